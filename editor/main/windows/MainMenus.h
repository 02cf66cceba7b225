#pragma once

#include "MenuItems.h"

#include <array>

class QMenu;
class QMenuBar;

// The main window's menu bar: five top-level menus built from the menu
// layout, and the items they hold.
class MainMenus
{
public:
    // Builds the menus into the bar.
    static MainMenus build(QMenuBar *bar);

    // Menu(0) to Menu(4).
    std::array<QMenu *, 5> top = {};
    // The command items, the views and the parts of the menus.
    MenuItems items;
};
