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

} // namespace

void MainArchiveCommands::wire(const MainParts &parts)
{
    Commands &commands = *parts.commands;
    const auto fileSelected = [&parts] { return !selectedFile(parts).isEmpty(); };
    commands.bind(
        CommandId::ListUnpack, parts.window,
        [&parts] { ArchiveWindows::showExtraction(parts.window, selectedFile(parts)); }, fileSelected);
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
