/*
 * Binds the unpack and compress commands for the file selected in the folder pane, and the
 * compress command for the pane's folder. Each handler asks the pane for its path when it runs,
 * and each binding carries a test that this path is not empty. An extraction reports its folder
 * back to the pane. The version text gets its archiver lines through two hooks.
 */
#include "MainArchiveCommands.h"

#include "ArchiveWindows.h"
#include "ClassArchiver.h"
#include "Commands.h"
#include "FolderPane.h"
#include "VersionInfoText.h"

namespace {

QString selectedFile(const FolderPane *pane)
{
    // A missing pane gives an empty path, which the tests in wire() treat as nothing to act on.
    return pane ? pane->selectedFile() : QString();
}

QString selectedFolder(const FolderPane *pane)
{
    return pane ? pane->folder() : QString();
}

// The pane shows what an extraction made without a refresh by hand.
void showExtracted(FolderPane *pane, const QString &folder)
{
    if (pane)
        pane->showExtractedFolder(folder);
}

} // namespace

void MainArchiveCommands::wire(QWidget *window, Commands &commands, FolderPane *folderPane)
{
    const auto fileSelected = [folderPane] { return !selectedFile(folderPane).isEmpty(); };
    commands.bind(
        CommandId::ListUnpack, window,
        [window, folderPane] {
            ArchiveWindows::showExtraction(
                window, selectedFile(folderPane),
                [folderPane](const QString &folder) { showExtracted(folderPane, folder); });
        },
        fileSelected);
    commands.bind(
        CommandId::ListCompress, window,
        [window, folderPane] { ArchiveWindows::showCreation(window, selectedFile(folderPane)); },
        fileSelected);
    commands.bind(
        CommandId::FolderCompress, window,
        [window, folderPane] { ArchiveWindows::showCreation(window, selectedFolder(folderPane)); },
        [folderPane] { return !selectedFolder(folderPane).isEmpty(); });
    // The hooks capture nothing and build a new ClassArchiver for each query, so they depend on
    // neither window nor pane.
    VersionInfoText::setArchiverVersionHook([](int library) { return ClassArchiver().GetVersion(library); });
    VersionInfoText::setArchiverNameHook([](int library) { return ClassArchiver().GetDllName(library); });
}
