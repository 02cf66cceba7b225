#pragma once

#include <QString>

class QWidget;

// How the editor hands a sound file to the file information window.
namespace SoundFiles {

// True when the file's extension is MP3 or WAV (any letter case) and the
// sound library opens it.
bool isPlayable(const QString &path);

// For a file with the extension MP3 or WAV that the sound library refuses,
// why it does, in the user's words; "" otherwise.
QString refusal(const QString &path);

// Shows the file in the file information window (loaded when it is not,
// owned by owner) with its summary (FileSummary), ready to play.
void showInPlayer(QWidget *owner, const QString &path);

} // namespace SoundFiles
