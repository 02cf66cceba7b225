#include "MainSoundCommands.h"

#include "ClassCommon.h"
#include "ClassVBMP3.h"
#include "FolderPane.h"
#include "HTMLfrm.h"
#include "SoundFiles.h"
#include "VersionInfoText.h"

#include <QListWidget>

namespace {

// The full path of the list's selected file; "" when none is selected.
QString selectedFile(HTMLfrm &window)
{
    const FolderPane *pane = window.folderPane();
    return pane ? pane->selectedFile() : QString();
}

} // namespace

void MainSoundCommands::wire(HTMLfrm &window)
{
    window.commands().bind(
        CommandId::ListFileInfo, &window, [&window] { showSelectedFile(window); },
        [&window] { return !selectedFile(window).isEmpty(); });
    // The sound library is built into the program, so the version window
    // always finds it.
    VersionInfoText::setMp3VersionHook([] { return std::optional<QString>(ClassVBMP3().Vbmp3Version()); });
}

void MainSoundCommands::showSelectedFile(HTMLfrm &window)
{
    const QString path = selectedFile(window);
    if (path.isEmpty() || !ClassCommon().PathExists(path))
        return;
    SoundFiles::showInPlayer(&window, path);
}
