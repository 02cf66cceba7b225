#pragma once

#include <QString>

// File, folder and dialog icons come from the desktop's icon theme. A machine
// without a desktop session names no theme (or only "hicolor", which holds no
// file-type icons), so the programs then use the theme that the install script
// brings. Every program calls install() at start-up, after creating its
// application object.
class IconTheme
{
public:
    // The theme used when the desktop names none.
    static QString fallbackName();

    // Adds the freedesktop icon folders to Qt's search path and selects the
    // fallback theme when the desktop gave no usable theme and the fallback is
    // installed; a theme the desktop chose is kept.
    static void install();
};
