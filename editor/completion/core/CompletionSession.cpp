/*
 * Keeps the typed word, the selected row and the editing box in step while the pop-up is open.
 * Rows are set before the mode, since setting them resets it, and a preset comes before activate,
 * which uses up the start it stored. Each key then goes through keyPress, which updates box and
 * word and may search again, until insertSelected erases back to the word's start and types the
 * chosen row.
 */
#include "CompletionSession.h"

#include "CaretTag.h"
#include "CompletionBox.h"
#include "Cp932Codec.h"
#include "TextSource.h"

#include <QList>

#include <algorithm>

namespace {

constexpr char32_t kBackspace = 8;
constexpr char32_t kTab = 9;
constexpr char32_t kEnter = 13;
constexpr char32_t kEscape = 27;

bool isWordDelimiter(QChar c, QStringView trpString)
{
    return c == u' ' || c == QChar(0x3000) || c == u'\t' || c == u'\r' || c == u'\n' || trpString.contains(c);
}

} // namespace

CompletionBox::~CompletionBox() = default;

void CompletionSession::setRows(std::vector<CandidateRow> rows)
{
    m_rows = std::move(rows);
    // Starting from NoMode makes the next setMode with a real mode answer true, so the new rows
    // get marked.
    m_mode = NoMode;
    m_selected = m_rows.empty() ? -1 : 0;
}

bool CompletionSession::setMode(int mode)
{
    if (mode == m_mode)
        return false;
    m_mode = mode;
    return true;
}

bool CompletionSession::isActive(int row) const
{
    return row >= 0 && row < rowCount() && m_rows[size_t(row)].mode == m_mode;
}

bool CompletionSession::modeHasRows() const
{
    return std::any_of(m_rows.begin(), m_rows.end(),
                       [this](const CandidateRow &r) { return r.mode == m_mode; });
}

void CompletionSession::selectRow(int row)
{
    m_selected = (row >= 0 && row < rowCount()) ? row : -1;
}

CompletionSession::Word CompletionSession::wordBeforeCaret(const TextSource &text, int caret,
                                                           QStringView trpString)
{
    Word word;
    caret = std::min(caret, text.length());
    if (caret <= 0)
        return word;
    word.found = true;
    // Read backwards in growing pieces until a delimiter shows up, so that a
    // long document is never read whole.
    for (int width = 64;; width *= 2) {
        const int from = std::max(0, caret - width);
        const QString piece = text.chunk(from, caret - from);
        for (qsizetype i = piece.size(); i > 0; --i) {
            if (isWordDelimiter(piece[i - 1], trpString)) {
                // i is the index just after the delimiter: for "<a hre" with the caret at 6, the
                // blank at 2 gives start 3 and "hre".
                word.start = from + int(i);
                word.text = piece.mid(i);
                return word;
            }
        }
        if (from == 0) {
            word.text = piece;
            return word;
        }
    }
}

CompletionSession::Word CompletionSession::preset(const TextSource &text, int caret, QStringView trpString)
{
    const Word word = wordBeforeCaret(text, caret, trpString);
    if (!word.found)
        return word;
    m_presetStart = word.start;
    // Trying ever longer prefixes leaves the selection at the longest one that matches: with rows
    // "table" and "td", the word "tax" keeps "table" selected, because "ta" matched and "tax" did
    // not.
    for (qsizetype i = 1; i <= word.text.size(); ++i) {
        m_typedWord = word.text.left(i);
        if (!findRow())
            break;
    }
    m_typedWord = word.text;
    return word;
}

void CompletionSession::activate(int caret)
{
    // -1 means no preset is waiting; a waiting one keeps its typed word and serves this one
    // activation.
    if (m_presetStart < 0) {
        m_wordStart = caret;
        m_typedWord.clear();
    } else {
        m_wordStart = m_presetStart;
    }
    m_presetStart = -1;
    m_closingTag = false;
}

bool CompletionSession::findRow()
{
    if (!m_incrementalSearch)
        return false;
    QString search = m_typedWord;
    m_closingTag = false;
    if (m_mode == TagMode) {
        const QStringView trimmed = CaretTag::trimBlanks(m_typedWord);
        if (trimmed.startsWith(u'/')) {
            // In tag mode "/di" searches for "di", and m_closingTag remembers the slash for the
            // insertion.
            search = trimmed.sliced(1).toString();
            m_closingTag = true;
        }
    }
    for (int i = 0; i < rowCount(); ++i) {
        // The first row in list order wins whatever its mode, an empty word matches row 0, and a
        // miss leaves the earlier selection alone.
        if (m_rows[size_t(i)].text.startsWith(search, Qt::CaseInsensitive)) {
            m_selected = i;
            if (m_rowFound)
                m_rowFound(i);
            return true;
        }
    }
    return false;
}

CompletionSession::KeyResult CompletionSession::keyPress(CompletionBox &box, char32_t code)
{
    switch (code) {
    case kBackspace:
        // The box erases first so that its new caret can be compared: with the word's start at 5,
        // a Backspace at 5 leaves 4 and closes.
        box.sendChar(kBackspace);
        // Deleting past the word's start also took the trigger character.
        if (m_wordStart > box.caret())
            return KeyResult::Close;
        if (!m_typedWord.isEmpty()) {
            m_typedWord.chop(1);
            findRow();
        }
        return KeyResult::Handled;
    case kEscape:
        return KeyResult::Close;
    case kTab:
    case kEnter:
        return insertSelected(box) ? KeyResult::Inserted : KeyResult::Beep;
    default:
        break;
    }
    if (code >= 32 && code <= 126) {
        m_typedWord += QChar(char16_t(code));
        box.sendChar(code);
        findRow();
    }
    // Every other character, double-byte ones included, is dropped.
    return KeyResult::Handled;
}

bool CompletionSession::insertSelected(CompletionBox &box)
{
    if (m_selected < 0 || m_selected >= rowCount())
        return false;
    const QString text = m_rows[size_t(m_selected)].text;
    // Each Backspace must shorten the text; a box that ignores them (read
    // only, or a handler that drops them) ends the loop instead of hanging.
    for (int caret = box.caret(); caret > m_wordStart;) {
        box.sendChar(kBackspace);
        const int now = box.caret();
        if (now >= caret)
            break;
        caret = now;
    }
    switch (m_mode) {
    case TagMode:
        insertDelimited(box, text, u'<', u'>', true);
        break;
    case ValueMode:
        insertDelimited(box, text, u'"', u'"', false);
        break;
    default:
        typeText(box, text);
        break;
    }
    return true;
}

void CompletionSession::insertDelimited(CompletionBox &box, const QString &text, QChar open, QChar close,
                                        bool tagMode)
{
    // The trigger character just before the typed word is kept, not doubled.
    const bool openThere = box.caret() != 0 && m_wordStart >= 1 && box.charAt(m_wordStart - 1) == open;
    // After "<di" the word starts at 1 and the "<" at 0 survives the erasing, so no second one is
    // typed.
    if (!openThere)
        box.sendChar(open.unicode());
    if (tagMode && m_closingTag)
        box.sendChar(U'/');
    typeText(box, text);
    // At the text's end charAt answers a null character, so the closer is typed. A tag then leaves
    // the caret before ">", ready for attributes, while a value leaves it behind the quote.
    if (box.charAt(box.caret()) != close) {
        box.sendChar(close.unicode());
        if (tagMode)
            box.setCaret(box.caret() - 1);
    }
}

void CompletionSession::typeText(CompletionBox &box, const QString &text)
{
    // A double-byte character makes the byte count exceed the UTF-16 length: "aあ" is 3 bytes in 2
    // units.
    if (Cp932Codec::byteLength(text) != text.size()) {
        box.replaceSelection(text);
        return;
    }
    for (char32_t code : text.toUcs4())
        box.sendChar(code);
}
