#include "MainArchiveCommands.h"

#include "ArchiveWindows.h"
#include "ClassArchiver.h"
#include "Commands.h"
#include "FolderPane.h"
#include "HTMLfrm.h"
#include "MainParts.h"
#include "VersionInfoText.h"

namespace {

QString selectedFile(const MainParts &parts)
{
    const FolderPane *pane = parts.folderPane;
    return pane ? pane->selectedFile() : QString();
}

QString selectedFolder(const MainParts &parts)
{
    const FolderPane *pane = parts.folderPane;
    return pane ? pane->folder() : QString();
}

// The pane shows what an extraction made without a refresh by hand.
void showExtracted(const MainParts &parts, const QString &folder)
{
    if (parts.folderPane)
        parts.folderPane->showExtractedFolder(folder);
}

} // namespace

void MainArchiveCommands::wire(const MainParts &parts)
{
    Commands &commands = *parts.commands;
    const auto fileSelected = [&parts] { return !selectedFile(parts).isEmpty(); };
    commands.bind(
        CommandId::ListUnpack, parts.window,
        [&parts] {
            ArchiveWindows::showExtraction(parts.window, selectedFile(parts),
                                           [&parts](const QString &folder) { showExtracted(parts, folder); });
        },
        fileSelected);
    commands.bind(
        CommandId::ListCompress, parts.window,
        [&parts] { ArchiveWindows::showCreation(parts.window, selectedFile(parts)); }, fileSelected);
    commands.bind(
        CommandId::FolderCompress, parts.window,
        [&parts] { ArchiveWindows::showCreation(parts.window, selectedFolder(parts)); },
        [&parts] { return !selectedFolder(parts).isEmpty(); });
    VersionInfoText::setArchiverVersionHook([](int library) { return ClassArchiver().GetVersion(library); });
    VersionInfoText::setArchiverNameHook([](int library) { return ClassArchiver().GetDllName(library); });
}
