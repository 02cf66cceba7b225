#include "MainBatchCommands.h"

#include "Commands.h"
#include "ComplForm.h"
#include "Documents.h"
#include "Folders.h"
#include "HTMLfrm.h"
#include "MainPreviewCommands.h"

#include <QFileInfo>

MainBatchCommands::MainBatchCommands(HTMLfrm &main) : QObject(&main), m_main(main) {}

MainBatchCommands *MainBatchCommands::install(HTMLfrm &main)
{
    auto *commands = new MainBatchCommands(main);
    main.commands().bind(CommandId::CompileSingle, commands, [commands] { commands->mnuCmpl_Click(); });
    return commands;
}

void MainBatchCommands::mnuCmpl_Click()
{
    // The script works on the file: the save question decides whether the
    // text is saved first or the file on disk is used as it is.
    const QString file = MainPreviewCommands::savedPage(m_main, QStringLiteral("保存確認 [単一ｺﾝﾊﾟｲﾙ]"));
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    auto *window =
        new ComplForm(m_main.settings(), BatchScript(Folders::programFolder() + QStringLiteral("/DataFiles")),
                      file, &m_main);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
}
