/*
 * Holds the fixed table of menu item pictures and turns an image's list and number into a resource
 * number. entries() joins the main menu bar's entries with those of the pop-ups, and
 * Image::resourceId leads from an entry's mark to its resource. The positions must agree with the
 * rows of MenuLayout, where hidden items take a place as well as separators.
 */
#include "MenuBitmapTable.h"

namespace {

using List = MenuBitmapTable::List;
using Image = MenuBitmapTable::Image;
using Entry = MenuBitmapTable::Entry;
using Owner = MenuBitmapTable::Owner;

Image M(int n)
{
    return {List::MenImg, n};
}
Image S(int n)
{
    return {List::SubMenImg, n};
}
Image C(int n)
{
    return {List::MenCheckImg, n};
}

void add(QList<Entry> &list, Owner owner, int menu, QList<int> path, Image unchecked, Image checked = {})
{
    list.append({owner, menu, std::move(path), unchecked, checked});
}

// A run of items first..last of one menu with the same picture(s).
void addRange(QList<Entry> &list, Owner owner, int menu, int first, int last, Image unchecked,
              Image checked = {})
{
    // Both ends are included: 23 to 25 adds three entries.
    for (int p = first; p <= last; ++p)
        add(list, owner, menu, {p}, unchecked, checked);
}

void addSubRange(QList<Entry> &list, Owner owner, int menu, int parent, int first, int last, Image unchecked,
                 Image checked = {})
{
    for (int p = first; p <= last; ++p)
        add(list, owner, menu, {parent, p}, unchecked, checked);
}

QList<Entry> mainMenuEntries()
{
    QList<Entry> t;
    const Owner o = Owner::MainMenu;
    // File
    add(t, o, 0, {0}, M(5));
    add(t, o, 0, {1}, M(4));
    add(t, o, 0, {2}, M(3));
    add(t, o, 0, {8, 0}, M(4));
    add(t, o, 0, {8, 4}, M(5));
    add(t, o, 0, {8, 5}, M(5));
    add(t, o, 0, {12}, M(6));
    add(t, o, 0, {13}, M(6));
    add(t, o, 0, {15}, M(24));
    add(t, o, 0, {18}, M(7));
    // Edit
    add(t, o, 1, {0}, M(18));
    add(t, o, 1, {2}, M(8));
    add(t, o, 1, {3}, M(9));
    add(t, o, 1, {4}, M(10));
    add(t, o, 1, {10, 0}, S(4));
    add(t, o, 1, {10, 1}, S(5));
    // The separator at 3 is counted, so the upper-case item is {10, 4}.
    add(t, o, 1, {10, 4}, S(7));
    add(t, o, 1, {10, 5}, S(8));
    add(t, o, 1, {10, 6}, S(9));
    add(t, o, 1, {10, 7}, S(10));
    add(t, o, 1, {10, 8}, M(28));
    add(t, o, 1, {10, 9}, M(28));
    add(t, o, 1, {11, 2}, S(1));
    add(t, o, 1, {11, 9}, S(2));
    add(t, o, 1, {11, 11}, S(11));
    add(t, o, 1, {14}, M(11));
    add(t, o, 1, {15}, M(12));
    add(t, o, 1, {16}, M(13));
    add(t, o, 1, {21}, M(14));
    add(t, o, 1, {22}, M(25));
    addRange(t, o, 1, 23, 25, M(16));
    add(t, o, 1, {26}, M(26));
    // Tools
    add(t, o, 2, {2}, M(1));
    add(t, o, 2, {3}, M(2));
    addRange(t, o, 2, 7, 10, C(1), C(2));
    add(t, o, 2, {15}, M(17));
    // Settings
    add(t, o, 3, {0}, M(19));
    add(t, o, 3, {1, 0}, S(11));
    add(t, o, 3, {3}, C(1), C(2));
    addSubRange(t, o, 3, 4, 0, 3, C(1), C(2));
    // Help
    add(t, o, 4, {0, 0}, S(6));
    add(t, o, 4, {0, 1}, S(6));
    add(t, o, 4, {2}, M(20));
    return t;
}

QList<Entry> popUpEntries()
{
    QList<Entry> t;
    const Owner o = Owner::PopUp;
    add(t, o, 0, {0}, M(18));
    add(t, o, 0, {2}, M(8));
    add(t, o, 0, {3}, M(9));
    add(t, o, 0, {4}, M(10));
    add(t, o, 0, {10}, M(14));
    add(t, o, 0, {11}, M(25));
    addRange(t, o, 0, 12, 14, M(16));
    add(t, o, 0, {15}, M(26));
    add(t, o, 0, {16}, S(2));
    add(t, o, 0, {17, 0}, M(13));
    add(t, o, 0, {17, 2}, S(11));
    addRange(t, o, 0, 18, 21, M(28));
    // Items that open a submenu carry one picture as both marks.
    add(t, o, 0, {23}, M(4), M(4));
    addSubRange(t, o, 0, 23, 0, 1, M(4));
    add(t, o, 0, {24}, M(3), M(3));
    addSubRange(t, o, 0, 24, 0, 1, M(3));
    add(t, o, 0, {30}, M(29), M(29));
    addSubRange(t, o, 0, 30, 0, 3, C(1), C(3));
    addSubRange(t, o, 0, 30, 4, 8, C(1), C(2));
    addRange(t, o, 1, 0, 3, M(21));
    addRange(t, o, 1, 4, 5, M(22));
    add(t, o, 1, {6}, M(23));
    add(t, o, 1, {7}, M(21));
    add(t, o, 1, {8}, M(22));
    // Menu 6 is the file list; pop-ups 2 to 5 have no entries.
    add(t, o, 6, {0}, M(4));
    add(t, o, 6, {8, 0}, C(1), C(2));
    return t;
}

} // namespace

int MenuBitmapTable::Image::resourceId() const
{
    return MenuBitmapTable::resourceId(list, number);
}

int MenuBitmapTable::imageCount(List list)
{
    switch (list) {
    case List::MenImg:
        return 29;
    case List::FileImg:
        return 1;
    case List::MenCheckImg:
        return 3;
    case List::SubMenImg:
        return 11;
    }
    // Reached only by a value outside the enum; resourceId then answers 0 for every number.
    return 0;
}

int MenuBitmapTable::resourceId(List list, int number)
{
    // This test also keeps the array index below within its four elements.
    if (number < 1 || number > imageCount(list))
        return 0;
    // First resource of each list, in the order of the List enum, which is the index; the two must
    // change together. Image 11 of SubMenImg gives 194 + 11 - 1 = 204.
    static const int first[] = {161, 190, 191, 194};
    return first[int(list)] + number - 1;
}

const QList<MenuBitmapTable::Entry> &MenuBitmapTable::entries()
{
    // Built on the first call; the reference handed out stays valid until the program ends.
    static const QList<Entry> all = mainMenuEntries() + popUpEntries();
    return all;
}
