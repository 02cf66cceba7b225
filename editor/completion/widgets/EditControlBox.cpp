/*
 * Adapts the editing box to the completion core's interfaces for reading and typing. Offsets count
 * a line break as two characters, CR and LF, while QTextDocument keeps a single separator per
 * block, so chunk() rebuilds the text block by block. Typing, replacing and moving the caret are
 * handed on to the box.
 */
#include "EditControlBox.h"

#include "EditControl.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace {
// Lines up to this length are copied whole when a piece of them is read.
constexpr int kWholeLine = 4096;
} // namespace

EditControlBox::EditControlBox(EditControl *box, std::function<QString(const QString &)> tabToSpace)
    : m_box(box), m_tabToSpace(std::move(tabToSpace))
{}

int EditControlBox::length() const
{
    return m_box->textLength();
}

QString EditControlBox::chunk(int offset, int count) const
{
    const int total = length();
    // The offset is clamped first so that total - offset cannot be negative; a request past the
    // end gives a shorter or empty string.
    offset = std::clamp(offset, 0, total);
    count = std::clamp(count, 0, total - offset);
    const QTextDocument *doc = m_box->document();
    const int line = m_box->lineFromChar(offset);
    int skip = offset - m_box->lineIndex(line);
    QString out;
    out.reserve(count);
    for (QTextBlock block = doc->findBlockByNumber(line); block.isValid() && out.size() < count;
         block = block.next()) {
        // The block's length includes its separator, which is not part of the line.
        const int lineLength = block.length() - 1;
        if (skip < lineLength) {
            const int take = std::min(int(count - out.size()), lineLength - skip);
            if (lineLength <= kWholeLine) {
                out += QStringView(block.text()).sliced(skip, take);
            } else {
                // A very long line is read character by character rather
                // than copied whole for a few characters of it.
                for (int i = 0; i < take; ++i)
                    out += doc->characterAt(block.position() + skip + i);
            }
        }
        // What remains of skip lies inside the line break: for the line "abc" and offset 4, skip
        // goes from 4 to 1 and only the LF is added.
        skip = std::max(0, skip - lineLength);
        if (block.next().isValid() && out.size() < count) {
            const QStringView lineBreak = u"\r\n";
            out += lineBreak.sliced(skip, std::min(int(count - out.size()), 2 - skip));
        }
        skip = 0;
    }
    return out;
}

int EditControlBox::caret() const
{
    return m_box->selStart();
}

void EditControlBox::sendChar(char32_t code)
{
    m_box->sendChar(code);
}

void EditControlBox::replaceSelection(const QString &text)
{
    m_box->setSelText(m_tabToSpace ? m_tabToSpace(text) : text);
}

void EditControlBox::setCaret(int offset)
{
    m_box->setSelStart(offset);
}
