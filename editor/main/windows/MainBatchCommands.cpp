#include "MainBatchCommands.h"

#include "Commands.h"
#include "ComplForm.h"
#include "Documents.h"
#include "Folders.h"
#include "HTMLfrm.h"
#include "QorvState.h"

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
    // The script works on the file, so the text must be there first; a save
    // that fails or is cancelled ends the command.
    if (!m_main.documents().OverwriteSave() || !QFileInfo(sQorv.NawFileName).isFile())
        return;
    auto *window =
        new ComplForm(m_main.settings(), BatchScript(Folders::programFolder() + QStringLiteral("/DataFiles")),
                      sQorv.NawFileName, &m_main);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
}
