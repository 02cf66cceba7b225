#pragma once

#include <QChar>
#include <QString>

// The editing box as the completion pop-up drives it: it reads the caret and
// the characters around it and types into the box the way the keyboard does.
class CompletionBox
{
public:
    virtual ~CompletionBox();

    // Offset of the selection's start (the caret when nothing is selected).
    virtual int caret() const = 0;
    // The character at the offset; a null QChar outside the text.
    virtual QChar charAt(int offset) const = 0;
    // Types one character as a typed key would, but as the program's own
    // character: it never opens completion again.
    virtual void sendChar(char32_t code) = 0;
    // Replaces the selection by the text as one undoable step, the caret
    // after it.
    virtual void replaceSelection(const QString &text) = 0;
    // Puts the caret at the offset with nothing selected.
    virtual void setCaret(int offset) = 0;
};
