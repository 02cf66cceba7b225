#pragma once

#include "MenuPictureTable.h"

#include <QIcon>

class ClickMenH;
class MenuItems;

// The menu and tool bar pictures of the main window: the icon theme's
// picture where the theme has one, our own drawing otherwise.
class MenuPictures
{
public:
    // The picture, from the icon theme or else from our own file.
    static QIcon icon(MenuPicture picture);
    // A switch's picture: one when unticked, the other when ticked.
    static QIcon switchIcon(MenuPicture unchecked, MenuPicture checked);
    // The icon for an item's picture: a switch's pair or a single picture.
    static QIcon icon(const ItemPicture &picture);

    // Gives every item that has a picture its icon.
    static void attach(const MenuItems &items);

    // Pop-up 1 (date and time) becomes the submenu of the context menu's
    // date and time item.
    static void applyLayout(ClickMenH *popUps);
};
