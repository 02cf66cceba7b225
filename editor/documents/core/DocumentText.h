#pragma once

#include "LineEnds.h"

#include <QString>
#include <QStringView>

// The document module's text rules as plain functions on editing-box text
// (lines joined by CR LF, offsets counting CR LF as two).
class DocumentText
{
public:
    // A text and the line ends it came with.
    struct WithLineEnds
    {
        QString text;
        LineEnds ends;
    };

    // A selection: start offset and length.
    struct Range
    {
        int start = 0;
        int length = 0;
    };

    // Every tab replaced by 4 × tabSpaceCount blanks, but only while the box
    // is subclassed and the count is not 0; otherwise the text unchanged.
    static QString TabToSpace(const QString &text, bool subclassed, int tabSpaceCount);
    // What one tab becomes under the same rule.
    static QString expandedTab(bool subclassed, int tabSpaceCount);

    // The text as read from a file, made ready for the box. With convert,
    // a text whose only line ends are lone CRs (Cr), lone LFs (Lf) or both
    // (Mixed, each end remembered) gets CR LF in their place; every other
    // text, and any text without convert, stays as it is with CrLf.
    static WithLineEnds toEditorLineEnds(const QString &text, bool convert);
    // The line ends toEditorLineEnds() finds, without making the text.
    static LineEnds lineEndsOf(const QString &text, bool convert);
    // The box's text with each CR LF written back as the file's line end.
    static QString toFileLineEnds(const QString &text, const LineEnds &ends);

    // The selection widened to whole lines: from the start of the line that
    // holds the selection's start to the end (before the CR LF) of the line
    // that holds its end. A caret right before a CR LF belongs to the line
    // that CR LF ends.
    static Range currentLines(QStringView text, int start, int length);

    // The offset right behind the last occurrence of `mark` in the text; 0
    // when it does not occur (or is empty).
    static int offsetAfterLast(QStringView text, QStringView mark);

    // A link to `path` for a page in the folder `baseFolder`: the relative
    // path when the folder exists and one can be made, else a file URL.
    static QString PathToFileUrl(const QString &baseFolder, const QString &path);

    // The 1-based line and column (in characters) of an offset.
    static void lineAndColumn(QStringView text, qsizetype offset, int *line, int *column);
};
