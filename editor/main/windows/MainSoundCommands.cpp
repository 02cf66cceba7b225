#include "MainSoundCommands.h"

#include "ClassCommon.h"
#include "ClassVBMP3.h"
#include "Commands.h"
#include "FolderPane.h"
#include "SoundFiles.h"
#include "VersionInfoText.h"

#include <QListWidget>

namespace {

// The full path of the list's selected file; "" when none is selected.
QString selectedFile(const FolderPane *pane)
{
    return pane ? pane->selectedFile() : QString();
}

} // namespace

void MainSoundCommands::wire(QWidget *window, Commands &commands, const FolderPane *folderPane)
{
    commands.bind(
        CommandId::ListFileInfo, window, [window, folderPane] { showSelectedFile(window, folderPane); },
        [folderPane] { return !selectedFile(folderPane).isEmpty(); });
    // The sound library is built into the program, so the version window
    // always finds it.
    VersionInfoText::setMp3VersionHook([] { return std::optional<QString>(ClassVBMP3().Vbmp3Version()); });
}

void MainSoundCommands::showSelectedFile(QWidget *window, const FolderPane *folderPane)
{
    const QString path = selectedFile(folderPane);
    if (path.isEmpty() || !ClassCommon().PathExists(path))
        return;
    SoundFiles::showInPlayer(window, path);
}
