#pragma once

#include "CommandTable.h"
#include "MenuPictureTable.h"

#include <QString>

#include <optional>
#include <vector>

// Items of the menus that carry no command but that the window reaches: it
// captions, greys or watches them as the menus open.
enum class MenuPart
{
    None,
    // Main menus: File > other file operations; Edit > the two submenus of
    // advanced operations, the bracket width and line-end submenus, the
    // slot submenu with its submenus for creating and reading a slot;
    // Settings > View > the menu animation switch, which stays greyed.
    OtherFiles,
    Advanced1,
    Advanced2,
    BracketWidth,
    LineEnds,
    SlotMenu,
    SlotSave,
    SlotLoad,
    MenuAnimation,
    // The editing box's pop-up: the date and time item, the open submenu
    // and its recent-file submenu with ten places for the files.
    PopupTime,
    PopupOpen,
    PopupRecent,
    PopupRecent0,
    PopupRecent1,
    PopupRecent2,
    PopupRecent3,
    PopupRecent4,
    PopupRecent5,
    PopupRecent6,
    PopupRecent7,
    PopupRecent8,
    PopupRecent9,
    Count
};

// One row of a menu's declaration, in the order the user sees the items.
struct MenuRow
{
    enum class Kind
    {
        // The item that carries a command (its caption, shortcut and picture
        // come from the command table).
        Command,
        // A further item or tool-bar button that shows a command.
        View,
        // An item that carries no command.
        Item,
        Separator,
        // An item that opens a submenu; the rows up to the matching End are
        // the submenu's. At the top of a layout: a whole menu.
        Menu,
        End
    };
    enum Flag : unsigned
    {
        NoFlags = 0,
        // Shown only once the window fills it.
        Hidden = 1u << 0,
        Checkable = 1u << 1,
        // A view with a picture of its own rather than its command's.
        OwnPicture = 1u << 2,
    };

    Kind kind = Kind::Item;
    CommandId id = CommandId::Count;
    MenuPart part = MenuPart::None;
    // The item's object name: name, or name(index) when index >= 0.
    const char *name = "";
    int index = -1;
    // nullptr for a command's or a view's: the command's caption.
    const char *caption = nullptr;
    ItemPicture picture = NoPicture;
    unsigned flags = NoFlags;
};

// Where every command and every other item shows: the five menus of the
// menu bar, the seven pop-up menus and the tool bar's buttons.
class MenuLayout
{
public:
    // Five top-level Menu rows with their items.
    static const std::vector<MenuRow> &mainMenus();
    // Seven top-level Menu rows: 0 the editing box's context menu, 1 date
    // and time, 2 the tag tree, 3 a placeholder, 4 the WYSIWYG image menu,
    // 5 the folder tree, 6 the file list.
    static const std::vector<MenuRow> &popups();
    // The tool bar's buttons (View rows) and separators, left to right.
    static const std::vector<MenuRow> &toolBar();

    static QString objectName(const MenuRow &row);
    // The caption the row shows.
    static QString caption(const MenuRow &row);
    // The picture the row shows.
    static ItemPicture picture(const MenuRow &row);
    // The places of the pop-up's recent-file list by their number.
    static std::optional<MenuPart> popupRecent(int n);
};
