#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The free-indent tool's arithmetic: which character one indent unit is, how
// the count box reads and corrects its text, and how whole lines are shifted
// right or left by that unit.
class FreeIndent
{
public:
    // Rows of the unit list, in their order.
    enum UnitRow
    {
        TabUnit = 0,
        HalfWidthBlank = 1,
        FullWidthBlank = 2,
        OwnCharacter = 3,
    };

    // The captions of the unit list.
    static QStringList unitCaptions();
    // The unit of a row; for OwnCharacter the user's character, a blank when
    // none was typed.
    static QString indentChar(int row, const QString &own);

    // The count box after an edit: nothing when the text is not a number
    // (OK stays disabled), else the text the box should show, a number
    // below 1 or above 999 corrected to "1" or "999".
    static std::optional<QString> correctedCount(const QString &text);
    // The count a numeric box text stands for, rounded half to even; 1 when
    // the text is not a number.
    static int count(const QString &text);

    // Lines (CR LF separated) shifted by `count` units: indenting puts them
    // in front of every line but a first empty one; unindenting takes up to
    // `count` units from the front of every line, other characters left as
    // they are.
    static QString shift(const QString &lines, const QString &unit, int count, bool indent);
};
