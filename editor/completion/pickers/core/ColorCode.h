#pragma once

#include <QString>

#include <array>

// The colour picker's reading and writing of HTML colour codes: "#" and the
// red, green and blue parts as two-digit upper-case hexadecimal.
class ColorCode
{
public:
    using Parts = std::array<int, 3>;

    // The red, green and blue parts of "#RRGGBB" (either letter case); any
    // other text, a colour name or a short "#FFF" included, reads as black.
    static Parts parts(const QString &code);
    // "#RRGGBB" of three parts in 0..255 ("" when a part lies outside).
    static QString code(const Parts &parts);
};
