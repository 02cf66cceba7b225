#include "MenuPictureTable.h"

#include <array>

namespace {

using Entry = MenuPictureTable::Entry;
using Owner = MenuPictureTable::Owner;
using P = MenuPicture;

struct Source
{
    // Our file's name in the resources' picture folder.
    const char *file;
    // The icon theme's name, nullptr where none fits.
    const char *themeName;
};

// In the order of MenuPicture.
const std::array<Source, std::size_t(MenuPicture::Count)> Sources = {{
    {"globe", nullptr},
    {"globe-green", nullptr},
    {"save", "document-save"},
    {"open", "document-open"},
    {"new", "document-new"},
    {"properties", "document-properties"},
    {"exit", "application-exit"},
    {"cut", "edit-cut"},
    {"copy", "edit-copy"},
    {"paste", "edit-paste"},
    {"find-up", nullptr},
    {"find-down", nullptr},
    {"find", "edit-find"},
    {"brackets", nullptr},
    {"letter-case", nullptr},
    {"list", nullptr},
    {"windows", nullptr},
    {"undo", "edit-undo"},
    {"settings", "preferences-system"},
    {"about", "help-about"},
    {"clock", nullptr},
    {"calendar", nullptr},
    {"new-window", nullptr},
    {"print", "document-print"},
    {"tag", nullptr},
    {"hint", nullptr},
    {"ellipsis", nullptr},
    {"tool", nullptr},
    {"input-method", nullptr},
    // The switches' marks stay ours: a theme's pictures would not pair up.
    {"check-off", nullptr},
    {"check-on", nullptr},
    {"radio-on", nullptr},
    {"palette", nullptr},
    {"link", "insert-link"},
    {"dots", nullptr},
    {"indent-more", "format-indent-more"},
    {"indent-less", "format-indent-less"},
    {"help", "help-contents"},
    {"upper-case", nullptr},
    {"lower-case", nullptr},
    {"full-width", nullptr},
    {"half-width", nullptr},
    {"user", nullptr},
    {"font", nullptr},
    {"run", nullptr},
    {"pin", nullptr},
    {"special-chars", nullptr},
    {"font-size", nullptr},
}};

void add(QList<Entry> &list, Owner owner, int menu, QList<int> path, MenuPicture unchecked,
         std::optional<MenuPicture> checked = std::nullopt)
{
    list.append({owner, menu, std::move(path), unchecked, checked});
}

// A run of items first..last of one menu with the same picture(s).
void addRange(QList<Entry> &list, Owner owner, int menu, int first, int last, MenuPicture unchecked,
              std::optional<MenuPicture> checked = std::nullopt)
{
    for (int p = first; p <= last; ++p)
        add(list, owner, menu, {p}, unchecked, checked);
}

void addSubRange(QList<Entry> &list, Owner owner, int menu, int parent, int first, int last,
                 MenuPicture unchecked, std::optional<MenuPicture> checked = std::nullopt)
{
    for (int p = first; p <= last; ++p)
        add(list, owner, menu, {parent, p}, unchecked, checked);
}

QList<Entry> mainMenuEntries()
{
    QList<Entry> t;
    const Owner o = Owner::MainMenu;
    // File
    add(t, o, 0, {0}, P::New);
    add(t, o, 0, {1}, P::Open);
    add(t, o, 0, {2}, P::Save);
    add(t, o, 0, {8, 0}, P::Open);
    add(t, o, 0, {8, 4}, P::New);
    add(t, o, 0, {8, 5}, P::New);
    add(t, o, 0, {12}, P::Properties);
    add(t, o, 0, {13}, P::Properties);
    add(t, o, 0, {15}, P::Print);
    add(t, o, 0, {18}, P::Exit);
    // Edit
    add(t, o, 1, {0}, P::Undo);
    add(t, o, 1, {2}, P::Cut);
    add(t, o, 1, {3}, P::Copy);
    add(t, o, 1, {4}, P::Paste);
    add(t, o, 1, {10, 0}, P::IndentMore);
    add(t, o, 1, {10, 1}, P::IndentLess);
    add(t, o, 1, {10, 4}, P::UpperCase);
    add(t, o, 1, {10, 5}, P::LowerCase);
    add(t, o, 1, {10, 6}, P::FullWidth);
    add(t, o, 1, {10, 7}, P::HalfWidth);
    add(t, o, 1, {10, 8}, P::Tool);
    add(t, o, 1, {10, 9}, P::Tool);
    add(t, o, 1, {11, 2}, P::Palette);
    add(t, o, 1, {11, 9}, P::Link);
    add(t, o, 1, {11, 11}, P::User);
    add(t, o, 1, {14}, P::FindUp);
    add(t, o, 1, {15}, P::FindDown);
    add(t, o, 1, {16}, P::Find);
    add(t, o, 1, {21}, P::Brackets);
    add(t, o, 1, {22}, P::Tag);
    addRange(t, o, 1, 23, 25, P::List);
    add(t, o, 1, {26}, P::Hint);
    // Tools
    add(t, o, 2, {2}, P::Globe);
    add(t, o, 2, {3}, P::GreenGlobe);
    addRange(t, o, 2, 7, 10, P::CheckOff, P::CheckOn);
    add(t, o, 2, {15}, P::Windows);
    // Settings
    add(t, o, 3, {0}, P::Settings);
    add(t, o, 3, {1, 0}, P::User);
    add(t, o, 3, {3}, P::CheckOff, P::CheckOn);
    addSubRange(t, o, 3, 4, 0, 3, P::CheckOff, P::CheckOn);
    // Help
    add(t, o, 4, {0, 0}, P::Help);
    add(t, o, 4, {0, 1}, P::Help);
    add(t, o, 4, {2}, P::About);
    return t;
}

QList<Entry> popUpEntries()
{
    QList<Entry> t;
    const Owner o = Owner::PopUp;
    add(t, o, 0, {0}, P::Undo);
    add(t, o, 0, {2}, P::Cut);
    add(t, o, 0, {3}, P::Copy);
    add(t, o, 0, {4}, P::Paste);
    add(t, o, 0, {10}, P::Brackets);
    add(t, o, 0, {11}, P::Tag);
    addRange(t, o, 0, 12, 14, P::List);
    add(t, o, 0, {15}, P::Hint);
    add(t, o, 0, {16}, P::Link);
    add(t, o, 0, {17, 0}, P::Find);
    add(t, o, 0, {17, 2}, P::User);
    addRange(t, o, 0, 18, 21, P::Tool);
    // Items that open a submenu carry one picture as both marks.
    add(t, o, 0, {23}, P::Open, P::Open);
    addSubRange(t, o, 0, 23, 0, 1, P::Open);
    add(t, o, 0, {24}, P::Save, P::Save);
    addSubRange(t, o, 0, 24, 0, 1, P::Save);
    add(t, o, 0, {30}, P::InputMethod, P::InputMethod);
    addSubRange(t, o, 0, 30, 0, 3, P::CheckOff, P::RadioOn);
    addSubRange(t, o, 0, 30, 4, 8, P::CheckOff, P::CheckOn);
    addRange(t, o, 1, 0, 3, P::Clock);
    addRange(t, o, 1, 4, 5, P::Calendar);
    add(t, o, 1, {6}, P::NewWindow);
    add(t, o, 1, {7}, P::Clock);
    add(t, o, 1, {8}, P::Calendar);
    add(t, o, 6, {0}, P::Open);
    add(t, o, 6, {8, 0}, P::CheckOff, P::CheckOn);
    return t;
}

} // namespace

QString MenuPictureTable::themeName(MenuPicture picture)
{
    return QString::fromLatin1(Sources.at(std::size_t(picture)).themeName);
}

QString MenuPictureTable::file(MenuPicture picture)
{
    return QStringLiteral(":/quorvo/pictures/%1.svg")
        .arg(QLatin1String(Sources.at(std::size_t(picture)).file));
}

const QList<MenuPictureTable::Entry> &MenuPictureTable::entries()
{
    static const QList<Entry> all = mainMenuEntries() + popUpEntries();
    return all;
}
