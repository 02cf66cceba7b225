#pragma once

#include <QString>

class QWidget;

// The colour and path pickers that the style-sheet picker's "..." buttons
// open. A picker that this build does not have leaves its buttons disabled.
class CssPickerLinks
{
public:
    static bool hasColourPicker();
    static bool hasPathPicker();
    // A colour code, "" when cancelled.
    static QString pickColour(const QString &initial, QWidget *owner);
    // A path relative to the document, "" when cancelled.
    static QString pickPath(const QString &documentPath, QWidget *owner);
};
