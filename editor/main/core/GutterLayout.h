#pragma once

#include <QList>
#include <QString>

// What the line-number gutter shows, apart from how it is painted.
class GutterLayout
{
public:
    // The gutter text of line n: five zero-padded digits, every digit of a
    // larger number.
    static QString lineLabel(int n);

    // How many digits the gutter must fit for a text of lineCount lines:
    // five, or more when the last line's number is longer.
    static int labelDigits(int lineCount);

    // The line box text: " 12 / 340".
    static QString lineBoxText(int caretLine, int lineCount);

    // The line-end and end-of-file marks are off for a proportional font
    // (a name with the full-width "Ｐ"), else as the setting says.
    static bool marksEnabled(const QString &fontName, int eofMarkSetting);

    // The 1-based numbers of the lines shown from firstVisible (0-based)
    // when rows lines fit, never beyond lineCount.
    static QList<int> visibleNumbers(int firstVisible, int rows, int lineCount);

    // Kind of the ruler tick at blank column j: 10 long with its number,
    // 5 middle, any other short.
    enum class Tick
    {
        Long,
        Middle,
        Short
    };
    static Tick rulerTick(int column);
};
