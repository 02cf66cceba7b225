#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The editor's numbered string resources of the menu hints, and the five
// hint tables built from them for the first five top-level menus.
class MenuHints
{
public:
    // Enters the hint texts (resources 1000 to 1074) into the program's
    // string resources; calling it again changes nothing.
    static void registerResources();

    // The string resource of a number; "" for a number without one.
    static QString resource(int number);

    // The first resource of top-level menu k (0 to 4).
    static int base(int menu);

    // Replaces every "%TITLE%", then "%(C)%", then "%WINDOWTITLE%".
    static QString expand(const QString &text, const QString &instanceMark);

    // Table k holds itemCounts[k] entries: resource base(k) + i, expanded.
    static std::array<QStringList, 5> build(const std::array<int, 5> &itemCounts,
                                            const QString &instanceMark);

    // The hint of item i of top-level menu k; "" beyond the table.
    static QString hint(const std::array<QStringList, 5> &tables, int menu, int item);

    // The status-bar text for an item of any other menu: its caption with
    // every "&" removed and cut before its last tab.
    static QString captionHint(const QString &caption);
};
