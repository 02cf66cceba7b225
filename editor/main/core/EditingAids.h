#pragma once

#include <QString>
#include <QStringView>

#include <functional>

// The editing box's small typing aids as plain text rules on CR LF text:
// the indentation Enter copies, the lines Tab and Ctrl+Backspace shift, the
// blanks Home skips, and where half-width blanks are refused in ASCII-art
// documents.
namespace EditingAids {

// The half-width blank, the ideographic space or the tab.
bool isBlank(QChar c);

// The run of blank characters at the start of the text: the indentation
// that Enter copies from the part of the line before the caret, and the
// blanks that Home skips from the caret on.
QString leadingBlanks(QStringView text);

// Every line of `selected` (whole lines) gains `unit` at its start, or with
// `indent` false loses it where it starts with exactly that unit.
QString shiftLines(const QString &selected, const QString &unit, bool indent);

// What a half-width blank typed into an ASCII-art document meets.
struct BlankCheck
{
    bool accepted = true;
    QString message;      // the status-bar message when refused
    int selectStart = -1; // the neighbouring blank to select, -1 for none
};

// Half-width blanks may not start a line, go into an empty text, or stand
// next to another half-width blank (before or after the caret, or at either
// end of the selection). `charAt` answers the character at an offset (a
// null character outside the text).
BlankCheck checkAsciiArtBlank(int textLength, int selStart, int selLength,
                              const std::function<QChar(int)> &charAt);

} // namespace EditingAids
