#pragma once

#include <QColor>
#include <QtGlobal>

// Colours as the stored properties of the controls keep them: 0x00BBGGRR,
// or a system colour number with the top bit set (0x8000000F is the face of
// buttons). A system colour follows the application's palette.
class OleColor
{
public:
    // Top bit of a colour value that names a system colour.
    static constexpr quint32 SystemFlag = 0x80000000u;
    // The system colour of button faces.
    static constexpr quint32 ButtonFace = 0x8000000Fu;

    // The colour value of red, green and blue (each 0..255).
    static constexpr quint32 rgb(int red, int green, int blue)
    {
        return quint32(red & 0xFF) | quint32(green & 0xFF) << 8 | quint32(blue & 0xFF) << 16;
    }
    // The colour that the value stands for now; an unknown system colour
    // number answers the palette's button face.
    static QColor toColor(quint32 value);
};
