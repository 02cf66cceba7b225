#include "MainSoundCommands.h"

#include "ClassCommon.h"
#include "ClassVBMP3.h"
#include "Commands.h"
#include "FolderPane.h"
#include "HTMLfrm.h"
#include "MainParts.h"
#include "SoundFiles.h"
#include "VersionInfoText.h"

#include <QListWidget>

namespace {

// The full path of the list's selected file; "" when none is selected.
QString selectedFile(const MainParts &parts)
{
    const FolderPane *pane = parts.folderPane;
    return pane ? pane->selectedFile() : QString();
}

} // namespace

void MainSoundCommands::wire(const MainParts &parts)
{
    parts.commands->bind(
        CommandId::ListFileInfo, parts.window, [&parts] { showSelectedFile(parts); },
        [&parts] { return !selectedFile(parts).isEmpty(); });
    // The sound library is built into the program, so the version window
    // always finds it.
    VersionInfoText::setMp3VersionHook([] { return std::optional<QString>(ClassVBMP3().Vbmp3Version()); });
}

void MainSoundCommands::showSelectedFile(const MainParts &parts)
{
    const QString path = selectedFile(parts);
    if (path.isEmpty() || !ClassCommon().PathExists(path))
        return;
    SoundFiles::showInPlayer(parts.window, path);
}
