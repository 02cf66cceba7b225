#pragma once

#include <QString>
#include <QStringList>

// The special-character, colour and font menus: their titles, item captions
// and what each item inserts. A caption may hold a Tab, which the menus show
// as the gap before the item's comment.
class InsertMenus
{
public:
    // Menu positions in the menu bar.
    enum Menu
    {
        SpecialCharacters = 0,
        Colours = 1,
        Fonts = 2,
    };

    // The item that opens the colour picker, and the one that opens the
    // font picker.
    static constexpr int ColourPickerItem = 16;
    static constexpr int FontPickerItem = 10;

    static QString title(int menu);
    static QStringList captions(int menu);
    // What the item inserts; "" for the picker items, whose text comes from
    // the picker, and for indexes outside the menu.
    static QString insertion(int menu, int index);
};
