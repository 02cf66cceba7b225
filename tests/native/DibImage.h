#pragma once

#include <QImage>

// Reads the plug-in interface's two blocks back into an image, the way a
// caller would, so that a decoded picture can be compared pixel by pixel.
class DibImage
{
public:
    // An RGB32 image from a 40-byte header with its colour table and
    // bottom-up bits of 1, 8 or 24 bits per pixel; a null image otherwise.
    static QImage toImage(const void *info, const void *bits);
};
