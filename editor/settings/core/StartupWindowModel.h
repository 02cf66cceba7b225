#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

// The start-up window page without its widgets: the stored model codes and
// their options, the rule every rectangle field follows, and the geometry of
// the miniature drawn at a scale of 1/3 to 1/10.
class StartupWindowModel
{
public:
    // The options, by index: restore, default, random, fixed, maximised.
    static constexpr int Restore = 0;
    static constexpr int Default = 1;
    static constexpr int Random = 2;
    static constexpr int Fixed = 3;
    static constexpr int Maximised = 4;

    static constexpr int MinScale = 3;
    static constexpr int MaxScale = 10;
    static constexpr int DefaultScale = 5;

    // The option a stored code selects (compared exactly).
    static int optionFor(const QString &stored);
    // Whether the stored code's rectangle is read into the fields.
    static bool readsRectangle(const QString &stored);
    // The code stored for the option; Restore depends on the main window.
    static QString storedFor(int option, bool mainWindowMaximised);

    // What a rectangle field holds after its change handling: a number
    // rounded to a whole number (halves to even) and kept within 0..15000;
    // a text that is no number becomes "0", so every field always holds a
    // whole number.
    static QString fieldText(const QString &typed);
    // The field's whole number (fields always hold one after fieldText).
    static int fieldValue(const QString &text);

    // The window of the miniature for the real rectangle at scale s, and its
    // title bar (70 miniature twips high at every scale).
    static QRect windowRect(int width, int height, int left, int top, int scale);
    static QRect titleBar(int width, int height, int left, int top, int scale);

    // The left and top the position pad gives (0 centre, 1 top left,
    // 2 bottom left, 3 top right, 4 bottom right) as decimal text, a half
    // included; nothing for another button.
    struct PadPosition
    {
        QString left;
        QString top;
    };
    static std::optional<PadPosition> padPosition(int button, int width, int height, double screenWidth,
                                                  double screenHeight);

    // A pointer move in the miniature changes the size only where both
    // rounded coordinates are multiples of 30.
    static bool isDragStep(double x, double y);
};
