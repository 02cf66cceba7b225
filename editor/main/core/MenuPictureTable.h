#pragma once

#include <QString>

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

// The picture an item shows: none, one, or a switch's pair (one when
// unticked, the other when ticked).
struct ItemPicture
{
    MenuPicture unticked = MenuPicture::Count;
    MenuPicture ticked = MenuPicture::Count;

    bool isNull() const { return unticked == MenuPicture::Count; }
    bool isSwitch() const { return ticked != MenuPicture::Count && ticked != unticked; }
};

constexpr ItemPicture NoPicture{};
constexpr ItemPicture Picture(MenuPicture picture)
{
    return {picture, MenuPicture::Count};
}
constexpr ItemPicture Switch(MenuPicture unticked, MenuPicture ticked)
{
    return {unticked, ticked};
}

// Where each picture comes from.
class MenuPictureTable
{
public:
    // The icon theme's name for the picture (freedesktop naming), empty
    // where no standard name shows the same thing.
    static QString themeName(MenuPicture picture);
    // Our own drawing of the picture, a 16 × 16 SVG file in the resources.
    static QString file(MenuPicture picture);
};
