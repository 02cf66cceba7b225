#include "MainArchiveCommands.h"

#include "ArchiveWindows.h"
#include "ClassArchiver.h"
#include "FolderPane.h"
#include "HTMLfrm.h"
#include "VersionInfoText.h"

namespace {

QString selectedFile(HTMLfrm &window)
{
    const FolderPane *pane = window.folderPane();
    return pane ? pane->selectedFile() : QString();
}

QString selectedFolder(HTMLfrm &window)
{
    const FolderPane *pane = window.folderPane();
    return pane ? pane->folder() : QString();
}

} // namespace

void MainArchiveCommands::wire(HTMLfrm &window)
{
    Commands &commands = window.commands();
    const auto fileSelected = [&window] { return !selectedFile(window).isEmpty(); };
    commands.bind(
        CommandId::ListUnpack, &window,
        [&window] { ArchiveWindows::showExtraction(&window, selectedFile(window)); }, fileSelected);
    commands.bind(
        CommandId::ListCompress, &window,
        [&window] { ArchiveWindows::showCreation(&window, selectedFile(window)); }, fileSelected);
    commands.bind(
        CommandId::FolderCompress, &window,
        [&window] { ArchiveWindows::showCreation(&window, selectedFolder(window)); },
        [&window] { return !selectedFolder(window).isEmpty(); });
    VersionInfoText::setArchiverVersionHook([](int library) { return ClassArchiver().GetVersion(library); });
    VersionInfoText::setArchiverNameHook([](int library) { return ClassArchiver().GetDllName(library); });
}
