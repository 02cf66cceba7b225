#pragma once

#include "SoundFault.h"

#include <QString>

class ClassVBMP3;

// What the file information window shows of an open sound file and how its
// position bar is laid out.
namespace PlayerTexts {

// The audio lines (label, tab, value, CR LF) and, when the file has a tag,
// an empty line and the tag lines.
QString audioText(const ClassVBMP3 &sound);

// The position bar for a playing time in seconds.
struct SeekRange
{
    int maximum = 1;
    int largeChange = 0;
};
SeekRange seekRange(qint32 totalSeconds);

// "  幅:" width " / 高さ:" height.
QString pictureSizeText(int width, int height);

// True for a file whose extension is MP3 or WAV in any letter case: the
// window treats it as a sound file.
bool isSoundFileName(const QString &path);

// The reason in the user's words; "" for SoundFault::None.
QString faultText(SoundFault fault);

// Why the sound library refuses the file, in the user's words; "" when it
// plays it.
QString refusalText(const QString &path);

} // namespace PlayerTexts
