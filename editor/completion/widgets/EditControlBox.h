#pragma once

#include "CompletionBox.h"
#include "TextSource.h"

#include <functional>

class EditControl;

// The editing box seen by the completion core: its text read a piece at a
// time through the box's lines (never the whole text), and typing through
// the box's own character road.
class EditControlBox : public TextSource, public CompletionBox
{
public:
    // `tabToSpace` turns the tabs of an inserted text into blanks as pasting
    // does; none leaves them alone. The box must outlive this object.
    explicit EditControlBox(EditControl *box, std::function<QString(const QString &)> tabToSpace = {});

    EditControl *box() const { return m_box; }

    int length() const override;
    QString chunk(int offset, int count) const override;

    int caret() const override;
    QChar charAt(int offset) const override { return at(offset); }
    void sendChar(char32_t code) override;
    void replaceSelection(const QString &text) override;
    void setCaret(int offset) override;

private:
    EditControl *m_box;
    std::function<QString(const QString &)> m_tabToSpace;
};
