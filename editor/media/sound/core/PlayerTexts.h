#pragma once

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

} // namespace PlayerTexts
