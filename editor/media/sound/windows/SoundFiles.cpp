/*
 * Decides whether a sound file can be played, and passes a file to the shared file information
 * window.
 */
#include "SoundFiles.h"

#include "FileSummary.h"
#include "PlayerTexts.h"
#include "SoundLibrary.h"
#include "ViewFrm.h"

bool SoundFiles::isPlayable(const QString &path)
{
    if (!PlayerTexts::isSoundFileName(path))
        return false;
    MP3FormatInfo info{};
    // The trial open uses a temporary library object, apart from the one that the window holds.
    return SoundLibrary().open(path, &info) != 0;
}

QString SoundFiles::refusal(const QString &path)
{
    return PlayerTexts::isSoundFileName(path) ? PlayerTexts::refusalText(path) : QString();
}

void SoundFiles::showInPlayer(QWidget *owner, const QString &path)
{
    ViewFrm *window = ViewFrm::instance(owner);
    window->setItemInfo(FileSummary::text(path));
    window->setViewPath(path);
    window->show();
    window->raise();
    window->activateWindow();
}
