#pragma once

#include <QImage>

#include <cstddef>

// The two blocks a plug-in hands back for a decoded picture: the info block
// (a 40-byte BITMAPINFOHEADER and its colour table) and the bits block
// (rows padded to 4 bytes, bottom-up unless the height is negative). A
// plug-in is outside code, so every field is checked against the sizes of
// the blocks before a single pixel is read.
class PluginDib
{
public:
    // Size of the copy of the info block: the header and 256 colours.
    static constexpr std::size_t InfoBufferBytes = 1064;
    static constexpr std::size_t HeaderBytes = 40;

    // The picture of the two blocks; a null image when a field is out of
    // range or the bits block is shorter than the header says. The info
    // block is read only up to infoBytes (its allocated size): colours
    // beyond it are black, as a shorter block leaves them zero.
    static QImage toImage(const void *info, std::size_t infoBytes, const void *bits, std::size_t bitsBytes);
};
