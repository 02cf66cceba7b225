#pragma once

#include <QString>
#include <QStringView>

class TextSource;

// Finds the tag around the caret and takes a tag text apart. Every scan
// starts at the caret and stops at the nearest delimiter on each side, so its
// cost follows the distance to the neighbouring tag, never the size of the
// document. Offsets are edit-control offsets (CR LF counts two).
class CaretTag
{
public:
    // The tag around a caret: its inside lies between the open and the close
    // delimiter, delimiters excluded.
    struct Found
    {
        bool inside = false; // true when the caret stands inside a tag
        QString text;        // the inside, each CR LF as one blank; "" when not inside
        int start = 0;       // offset just after the open delimiter
        int length = 0;      // offsets up to the close delimiter
    };

    // Kinds answered by GetCaretTagKind.
    enum Kind
    {
        NotInTag = 0,
        StartTag = -1,
        ClosingTag = -2,
        CommentOrDeclaration = -3,
        OpenInSelection = -4,
    };

    // The caret (the selection's start) is inside a tag when the nearest
    // delimiter before it is `open` and the nearest after it is `close`; a
    // caret at the very start of the text never is. `compare` 1 ignores
    // letter case in the delimiter search, 0 compares exactly. Selecting the
    // inside (modes other than 1) is the caller's business: start and length
    // tell it what.
    static Found GetCaretTag(const TextSource &text, int caret, QStringView open = u"<",
                             QStringView close = u">", int compare = 0);

    // The kind of the caret's context with "<" and ">": inside a tag, by the
    // first character of its trimmed inside ("/" closing, "!" comment or
    // declaration, anything else or nothing a start tag); outside, -4 when the
    // selected text holds a "<" behind its last ">", else 0.
    static Kind GetCaretTagKind(const TextSource &text, int caret, QStringView selText, int compare = 0);
    // The same for a tag already found.
    static Kind kindOf(const Found &found, QStringView selText);

    // The tag name of a tag text: CR LF as blanks, half-width blanks trimmed,
    // one leading "<" and one trailing ">" removed, trimmed again, then the
    // part before the first half-width blank.
    static QString GetTagName(QStringView text);

    // Half-width blanks removed at both ends (tabs and U+3000 stay).
    static QStringView trimBlanks(QStringView text);
};
