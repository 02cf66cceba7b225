#pragma once

#include <array>

class MenuActions;
class QAction;
class QMenu;
class QMenuBar;

// The main window's menu bar: five top-level menus with every item and
// caption, registered by array name and index. Besides the top-level menus
// it hands out the items that carry no command but that the window captions,
// greys or watches as the menus open.
class MainMenus
{
public:
    // Builds the menus into the bar.
    static MainMenus build(QMenuBar *bar, MenuActions &items);

    // Menu(0) to Menu(4).
    std::array<QMenu *, 5> top = {};
    // Edit: the two submenus of advanced operations, and the slot submenu.
    QMenu *advanced1 = nullptr;
    QMenu *advanced2 = nullptr;
    QMenu *slotMenu = nullptr;
    // Items that open a submenu: the bracket width, the line-end kind, and
    // the slot submenus for creating and reading a slot.
    QAction *bracketWidth = nullptr;
    QAction *lineEnds = nullptr;
    QAction *slotSave = nullptr;
    QAction *slotLoad = nullptr;
    // Settings > View: the menu animation switch, which stays greyed.
    QAction *menuAnimation = nullptr;
};
