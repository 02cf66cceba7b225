#pragma once

#include <QPixmap>

// Plain file and folder pictures drawn by the program, shown where the icon
// theme has no picture for a file type, so a file never appears without one.
class OwnFileIcons
{
public:
    static QPixmap file(int side);
    static QPixmap folder(int side);
};
