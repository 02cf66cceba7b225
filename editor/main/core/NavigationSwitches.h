#pragma once

#include "DocumentKind.h"

#include <QString>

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

    // HTML items are allowed for an HTML document, and for any other kind
    // when the stored switch htmlNAV is not "1".
    static bool htmlAllowed(DocumentKind documentKind, const QString &htmlNAV);
    static bool allowed(Need need, bool locked, bool html);
};
