#include "MainBatchCommands.h"

#include "Commands.h"
#include "ComplForm.h"
#include "Documents.h"
#include "Folders.h"
#include "MainPreviewCommands.h"
#include "MainSettings.h"

#include <QFileInfo>

MainBatchCommands::MainBatchCommands(QWidget *window, MainSettings &settings, MainPreviewCommands &preview)
    : QObject(window), m_window(window), m_settings(settings), m_preview(preview)
{}

MainBatchCommands *MainBatchCommands::install(QWidget *window, Commands &commands, MainSettings &settings,
                                              MainPreviewCommands &preview)
{
    auto *made = new MainBatchCommands(window, settings, preview);
    commands.bind(CommandId::CompileSingle, made, [made] { made->mnuCmpl_Click(); });
    return made;
}

void MainBatchCommands::mnuCmpl_Click()
{
    // The script works on the file: the save question decides whether the
    // text is saved first or the file on disk is used as it is.
    const QString file = m_preview.savedPage(QStringLiteral("保存確認 [単一ｺﾝﾊﾟｲﾙ]"));
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    auto *window = new ComplForm(
        m_settings, BatchScript(Folders::programFolder() + QStringLiteral("/DataFiles")), file, m_window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
}
