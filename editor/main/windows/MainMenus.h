#pragma once

#include <array>

class MenuActions;
class QMenu;
class QMenuBar;
class QWidget;

// The main window's menu bar: five top-level menus with every item and
// caption, registered by array name and index.
class MainMenus
{
public:
    // Builds the menus into the bar and answers the top-level menus Menu(0)
    // to Menu(4).
    static std::array<QMenu *, 5> build(QMenuBar *bar, MenuActions &items);
};
