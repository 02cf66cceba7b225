#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The rows of the tag analysis window's add panel: the attribute names that
// can be added and the values offered for them, each with the kind code
// that decides how it is used (the attribute codes are TagAnalysis::Kind).
class TagAnalysisLists
{
public:
    enum Code
    {
        PlainValue = 0,
        PathPicker = 10,
        ColourPicker = 20,
        StyleSheetPicker = 30,
        FontPicker = 40, // no row of its own: the pop-up menu's font entry
        Favourite = 70,
        FontName = 80,
    };

    struct Row
    {
        QString text;
        int code = PlainValue;
        int image = 0; // index into the window's images, 0 for none

        bool operator==(const Row &) const = default;
    };

    // Option.lib's names; lower-cased when `lowerCase`. Empty when the file
    // is missing.
    static std::vector<Row> attributes(const QString &dataFolder, bool lowerCase);
    // The picker rows, Param.lib's values, the numbers -1 to 7, then the
    // fonts and the favourite strings when asked for.
    static std::vector<Row> values(const QString &dataFolder, const QStringList &fonts, bool withFonts,
                                   bool withFavourites);
};
