#pragma once

#include <QString>

// The progress shown while the print window fills its font list: a bar of
// ten squares, redrawn at every fifteenth font.
class FontListProgress
{
public:
    // Whether the bar is redrawn before the font with this index is added.
    static bool shownAt(int index) { return index % 15 == 0; }
    // The bar before the font with this index of count fonts is added:
    // " ﾌｫﾝﾄ展開中... " and n filled squares out of ten, with the percentage
    // and then its tenth each rounded half to even.
    static QString text(int index, int count);
};
