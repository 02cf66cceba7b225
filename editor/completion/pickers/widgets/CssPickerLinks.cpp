#include "CssPickerLinks.h"

// The colour and path pickers are not part of this build yet.

bool CssPickerLinks::hasColourPicker()
{
    return false;
}

bool CssPickerLinks::hasPathPicker()
{
    return false;
}

QString CssPickerLinks::pickColour(const QString &initial, QWidget *owner)
{
    (void)initial;
    (void)owner;
    return {};
}

QString CssPickerLinks::pickPath(const QString &documentPath, QWidget *owner)
{
    (void)documentPath;
    (void)owner;
    return {};
}
