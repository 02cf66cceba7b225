#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Line and offset arithmetic on the text of an editing box, without a window.
//
// The box holds its lines joined by CR LF, and an offset counts UTF-16 units
// with the CR LF as two of them, exactly as the callers' offsets (selection
// start, caret, search hits) do. A character outside the Basic Multilingual
// Plane is a surrogate pair and counts two units in every view.
//
// A "document position" is the same place counted the way QTextDocument counts
// it: every line break is one position. Both views agree within a line; they
// differ by one for every line break before the place.
//
// Apart from normalize() and toDocument(), these functions take only the pair
// CR LF as a line break: a lone CR or LF is an ordinary character to them. Text
// that comes from outside is passed through normalize() first, as the box does.
class CrLfText
{
public:
    // True for every character that the box shows as a line break: CR, LF,
    // U+2028 (line separator), U+2029 (paragraph separator), and U+FDD0 and
    // U+FDD1, which the text engine takes as block boundaries.
    static bool isLineBreak(QChar c);

    // The text with each line break (CR LF, a lone CR, a lone LF or any other
    // character of isLineBreak()) written as one CR LF. The box always holds
    // this form, so that offsets mean the same in every view of it.
    static QString normalize(QStringView text);

    // The text as the text engine takes it: every line break (as normalize()
    // sees them) becomes one LF.
    static QString toDocument(QStringView text);

    // The engine's text back in box form: each LF and each paragraph separator
    // (U+2029, the engine's block boundary) becomes CR LF.
    static QString fromDocument(QStringView text);

    // Number of lines: one more than the number of CR LF; an empty text has one.
    static qsizetype lineCount(QStringView text);

    // Offset of the first character of the 0-based line; -1 for a negative
    // line or one beyond the last.
    static qsizetype lineIndex(QStringView text, qsizetype line);

    // 0-based line of an offset. An offset at the CR or between CR and LF
    // belongs to the line that the CR LF ends; an offset beyond the text
    // belongs to the last line, a negative one to the first.
    static qsizetype lineFromChar(QStringView text, qsizetype offset);

    // Length, without its CR LF, of the line that holds the offset; 0 for an
    // offset beyond the text.
    static qsizetype lineLength(QStringView text, qsizetype offset);

    // The lines, without their CR LF; always lineCount() of them.
    static QStringList splitLines(QStringView text);

    // Document position of an offset, clamped into the text. An offset between
    // CR and LF has no position of its own: it moves to the CR, or past the LF
    // when roundUp is set.
    static qsizetype positionOfOffset(QStringView text, qsizetype offset, bool roundUp = false);

    // Offset of a document position, clamped into the text.
    static qsizetype offsetOfPosition(QStringView text, qsizetype position);
};
