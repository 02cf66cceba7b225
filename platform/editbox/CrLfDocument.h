#pragma once

#include <QString>

class QTextDocument;

// The edit-control view of a QTextDocument that holds plain text: offsets
// count each line break as the two units of CR LF (see CrLfText), while the
// document counts it as one position. Every line is one block, so the offset
// of a line is its block's position plus its block number.
//
// Only the whole text is O(length); every other answer costs a few block
// look-ups (logarithmic in the number of blocks), so that a box with hundreds
// of thousands of lines stays quick.
class CrLfDocument
{
public:
    // The whole text with CR LF line breaks, exactly as stored (no blank or
    // separator is rewritten).
    static QString text(const QTextDocument *doc);

    // Length of text() in UTF-16 units.
    static int textLength(const QTextDocument *doc);

    // Number of lines (blocks); an empty document has one.
    static int lineCount(const QTextDocument *doc);

    // Document position of an offset, clamped into the text. An offset between
    // CR and LF moves to the CR, or past the LF when roundUp is set.
    static int positionOfOffset(const QTextDocument *doc, int offset, bool roundUp = false);

    // Offset of a document position (clamped into the document).
    static int offsetOfPosition(const QTextDocument *doc, int position);

    // Offset of the first character of a 0-based line; -1 for a negative line
    // or one beyond the last.
    static int lineIndex(const QTextDocument *doc, int line);

    // Line holding the offset; an offset at or inside a CR LF belongs to the
    // line that the pair ends, one beyond the text to the last line.
    static int lineFromChar(const QTextDocument *doc, int offset);

    // Length without CR LF of the line holding the offset; 0 beyond the text.
    static int lineLength(const QTextDocument *doc, int offset);

    // Text of a 0-based line without its CR LF; "" for a line that does not exist.
    static QString lineText(const QTextDocument *doc, int line);
};
