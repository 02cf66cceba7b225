#pragma once

#include <QString>

#include <vector>

// Which HTML assistance items of the main window and its pop-up menus may be
// used for the current document: those that change the text need a writable
// box, those that know HTML need an HTML document (or the switch that allows
// them for every kind).
class NavigationSwitches
{
public:
    enum class Need
    {
        WritableHtml,
        Html,
        Writable
    };

    struct Entry
    {
        QString name;
        // First and last element of the item array; last -1 means every
        // element from first on, and first -1 a single item.
        int first;
        int last;
        // The item lives on the pop-up menu holder, not the main window.
        bool onPopup;
        Need need;
    };

    // The entries in the order in which they are switched.
    static const std::vector<Entry> &entries();

    // HTML items are allowed for an HTML document, and for any other kind
    // when the stored switch htmlNAV is not "1".
    static bool htmlAllowed(int documentKind, const QString &htmlNAV);
    static bool allowed(Need need, bool locked, bool html);
};
