#pragma once

#include <QList>

// Which menu items carry which menu bitmap: items are found by their
// position in a menu (separators count) and, for an item of a submenu, by
// the position of the item that opens it.
class MenuBitmapTable
{
public:
    // The four image lists and the resource numbers they are filled from.
    enum class List
    {
        MenImg,      // bitmaps 161 to 189
        FileImg,     // icon 190
        MenCheckImg, // bitmaps 191 to 193
        SubMenImg    // bitmaps 194 to 204
    };
    // Image n (from 1) of a list.
    struct Image
    {
        List list = List::MenImg;
        int number = 0;
        bool isNull() const { return number == 0; }
        // The resource number the image is read from.
        int resourceId() const;
    };
    // Where an entry's item lives: a top-level menu of the main menu bar or
    // a pop-up menu of the pop-up holder.
    enum class Owner
    {
        MainMenu,
        PopUp
    };
    struct Entry
    {
        Owner owner = Owner::MainMenu;
        int menu = 0;
        // Positions from the menu down to the item (one or two).
        QList<int> path;
        // The unchecked mark; the checked mark when set (else the system's).
        Image unchecked;
        Image checked;
    };

    // Number of images in a list.
    static int imageCount(List list);
    // The resource number of image n of a list; 0 outside the list.
    static int resourceId(List list, int number);
    // Every entry, main menu bar first, then the pop-up menus, in the
    // order they are attached.
    static const QList<Entry> &entries();
};
