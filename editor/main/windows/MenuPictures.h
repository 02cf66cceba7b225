#pragma once

#include "MenuPictureTable.h"

#include <QIcon>

#include <array>

class ClickMenH;
class QAction;
class QMenu;

// The menu and tool bar pictures of the main window: the icon theme's
// picture where the theme has one, our own drawing otherwise, attached to
// the items of the menu bar and of the pop-up holder by their positions.
class MenuPictures
{
public:
    // The picture, from the icon theme or else from our own file.
    static QIcon icon(MenuPicture picture);
    // A switch's picture: one when unticked, the other when ticked.
    static QIcon switchIcon(MenuPicture unchecked, MenuPicture checked);

    // Gives every item of the table its picture(s). Items that the menus do
    // not have are passed over. Answers the number of items decorated.
    static int attach(const std::array<QMenu *, 5> &mainMenus, ClickMenH *popUps);

    // Pop-up 1 (date and time) becomes the submenu of item 21 of pop-up 0.
    static void applyLayout(ClickMenH *popUps);

    // The item at a position path of a menu; nullptr when there is none.
    static QAction *itemAt(QMenu *menu, const QList<int> &path);
};
