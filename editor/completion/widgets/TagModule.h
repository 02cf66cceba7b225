#pragma once

#include <QString>

class EditControl;

// The caret tag routines on an editing box, for the main window, the
// completion pop-up and the tag analysis: the tag around the box's caret
// (the selection's start) with "<" and ">" or other delimiters.
namespace TagModule {

// True when the caret stands inside a tag; `text` becomes its inside (each
// CR LF as one blank), "" otherwise. A mode other than 1 also selects the
// inside in the box; mode 1 only looks. `compare` 1 ignores letter case in
// the delimiter search.
bool GetCaretTag(EditControl *box, int mode, QString &text, const QString &open = QStringLiteral("<"),
                 const QString &close = QStringLiteral(">"), int compare = 0);

// The kind of the caret's context: -1 start tag, -2 closing tag, -3 comment
// or declaration, 0 outside any tag, -4 outside with a "<" behind the last
// ">" of the selected text.
int GetCaretTagKind(EditControl *box, int mode, int compare = 0);

// The tag name of a tag text (see CaretTag::GetTagName).
QString GetTagName(const QString &text);

} // namespace TagModule
