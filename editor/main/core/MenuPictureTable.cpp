/*
 * Turns a menu picture into two texts it can be loaded by: an icon theme name and the resource
 * path of an SVG file. Both lookups use the picture's numeric value as the row of one shared
 * table, so the enum and the table must change together. Neither lookup checks that the icon or
 * the file exists.
 */
#include "MenuPictureTable.h"

#include <array>

namespace {

// A row is found by position alone: MenuPicture::Save is 2 and takes the third row. Swapped rows
// would still compile but show the wrong pictures.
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

} // namespace

QString MenuPictureTable::themeName(MenuPicture picture)
{
    // A null name gives an empty QString. MenuPicture::Count, which NoPicture holds, makes at()
    // throw, so isNull() has to be tested first.
    return QString::fromLatin1(Sources.at(std::size_t(picture)).themeName);
}

QString MenuPictureTable::file(MenuPicture picture)
{
    return QStringLiteral(":/quorvo/pictures/%1.svg")
        .arg(QLatin1String(Sources.at(std::size_t(picture)).file));
}
