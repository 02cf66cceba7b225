#include "MainBatchCommands.h"

#include "Commands.h"
#include "ComplForm.h"
#include "Documents.h"
#include "Folders.h"
#include "HTMLfrm.h"
#include "MainParts.h"
#include "MainPreviewCommands.h"
#include "MainSettings.h"

#include <QFileInfo>

MainBatchCommands::MainBatchCommands(const MainParts &parts) : QObject(parts.window), m_parts(parts) {}

MainBatchCommands *MainBatchCommands::install(const MainParts &parts)
{
    auto *commands = new MainBatchCommands(parts);
    parts.commands->bind(CommandId::CompileSingle, commands, [commands] { commands->mnuCmpl_Click(); });
    return commands;
}

void MainBatchCommands::mnuCmpl_Click()
{
    // The script works on the file: the save question decides whether the
    // text is saved first or the file on disk is used as it is.
    const QString file = MainPreviewCommands::savedPage(m_parts, QStringLiteral("保存確認 [単一ｺﾝﾊﾟｲﾙ]"));
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    auto *window =
        new ComplForm(*m_parts.settings, BatchScript(Folders::programFolder() + QStringLiteral("/DataFiles")),
                      file, m_parts.window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
}
