#pragma once

#include "GdiHandle.h"
#include "Pixel32.h"
#include "QvGdi.h"

// A bottom-up 32-bit copy of a picture: the first row in memory is the
// picture's bottom row, rows follow each other without gaps.
class Dib32
{
public:
    Dib32() = default;
    Dib32(const Dib32 &) = delete;
    Dib32 &operator=(const Dib32 &) = delete;

    // Copies the bitmap; throws RimcutError and keeps nothing on failure.
    void loadFromBitmap(QvHBITMAP bitmap);
    // Copies the bitmap selected into dc; throws RimcutError on failure.
    void loadFromDC(QvHDC dc);

    // Width in pixels (0 before a load).
    unsigned width() const { return unsigned(m_header.biWidth); }
    // Height in pixels (0 before a load).
    unsigned height() const { return unsigned(m_header.biHeight); }
    // The first pixel of the bottom row; nullptr before a load.
    const Pixel32 *bits() const { return m_bits; }

private:
    GdiObject m_section;
    QvBitmapInfoHeader m_header{};
    Pixel32 *m_bits = nullptr;
};
