#pragma once

#include "MenuBitmapTable.h"

#include <QPixmap>

#include <array>

class ClickMenH;
class QAction;
class QMenu;

// The menu and tool bar pictures of the main window: four image lists drawn by the
// program itself (16 × 16), attached to the items of the menu bar and of the
// pop-up holder by their positions.
class MenuBitmaps
{
public:
    // Empties the four lists and fills them anew.
    void fill();
    // The images of a list, image 1 first.
    const QList<QPixmap> &images(MenuBitmapTable::List list) const;
    // Image n (from 1) of a list; a null picture outside the list.
    QPixmap image(MenuBitmapTable::Image image) const;

    // Gives every item of the table its picture(s): a single picture for the
    // unchecked mark, a pair for unchecked and checked. Items that the menus
    // do not have are passed over. Answers the number of items decorated.
    int attach(const std::array<QMenu *, 5> &mainMenus, ClickMenH *popUps) const;

    // Pop-up 1 (date and time) becomes the submenu of item 21 of pop-up 0.
    static void applyLayout(ClickMenH *popUps);

    // The item at a position path of a menu; nullptr when there is none.
    static QAction *itemAt(QMenu *menu, const QList<int> &path);

    // The picture of a resource number 161 to 205, drawn on demand.
    static QPixmap picture(int resourceId);
    // Picture 1 to 14 of the tool bar's image list; a null picture otherwise.
    static QPixmap toolPicture(int number);

private:
    std::array<QList<QPixmap>, 4> m_lists;
};
