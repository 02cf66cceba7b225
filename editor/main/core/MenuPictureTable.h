#pragma once

#include <QList>
#include <QString>

#include <optional>

// The pictures of the menus and the tool bar, named by what they show.
enum class MenuPicture
{
    Globe,
    GreenGlobe,
    Save,
    Open,
    New,
    Properties,
    Exit,
    Cut,
    Copy,
    Paste,
    FindUp,
    FindDown,
    Find,
    Brackets,
    LetterCase,
    List,
    Windows,
    Undo,
    Settings,
    About,
    Clock,
    Calendar,
    NewWindow,
    Print,
    Tag,
    Hint,
    Ellipsis,
    Tool,
    InputMethod,
    CheckOff,
    CheckOn,
    RadioOn,
    Palette,
    Link,
    Dots,
    IndentMore,
    IndentLess,
    Help,
    UpperCase,
    LowerCase,
    FullWidth,
    HalfWidth,
    User,
    Font,
    Run,
    Pin,
    SpecialChars,
    FontSize,
    Count
};

// Where each picture comes from, and which menu items carry which picture:
// items are found by their position in a menu (separators count) and, for
// an item of a submenu, by the position of the item that opens it.
class MenuPictureTable
{
public:
    // The icon theme's name for the picture (freedesktop naming), empty
    // where no standard name shows the same thing.
    static QString themeName(MenuPicture picture);
    // Our own drawing of the picture, a 16 × 16 SVG file in the resources.
    static QString file(MenuPicture picture);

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
        // The unticked picture; the ticked one for a switch.
        MenuPicture unchecked = MenuPicture::New;
        std::optional<MenuPicture> checked;
    };

    // Every entry, main menu bar first, then the pop-up menus, in the
    // order they are attached.
    static const QList<Entry> &entries();
};
