#pragma once

#include "CandidateRow.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

class CompletionBox;
class TextSource;

// The completion pop-up without its window: the rows and their marking for
// the current mode, the word typed since the pop-up opened, the incremental
// search, and the keys that type into the editing box and insert the chosen
// row with the delimiters still missing.
class CompletionSession
{
public:
    // What a key did; the window acts on it.
    enum class KeyResult
    {
        Handled,  // typed, searched or dropped; the pop-up stays open
        Close,    // hide and give the box the focus
        Inserted, // the chosen row was typed; hide and follow up
        Beep,     // nothing happened (no row to insert); stay open
    };

    // The word before a caret, taken by Preset.
    struct Word
    {
        bool found = false; // false for an empty text or a caret at the start
        int start = 0;      // offset where the word starts
        QString text;       // from start up to the caret
    };

    CompletionSession() = default;

    // The rows, in the order shown; the mode and selection start afresh.
    void setRows(std::vector<CandidateRow> rows);
    const std::vector<CandidateRow> &rows() const { return m_rows; }
    int rowCount() const { return int(m_rows.size()); }

    // The switch [Setting] AutTag: only while it is on does the selection
    // follow the typed word.
    void setIncrementalSearch(bool on) { m_incrementalSearch = on; }
    bool incrementalSearch() const { return m_incrementalSearch; }

    // The current mode; setMode answers true when it changed (the rows are
    // then marked anew), false for the mode already set.
    int mode() const { return m_mode; }
    bool setMode(int mode);
    // True when the row belongs to the current mode.
    bool isActive(int row) const;
    // True when some row belongs to the current mode.
    bool modeHasRows() const;

    // The selected row, -1 for none.
    int selectedRow() const { return m_selected; }
    void selectRow(int row);
    // Called with the row that a search selected, so that the window can
    // bring it to the top of the visible rows.
    void setRowFoundHandler(std::function<void(int)> handler) { m_rowFound = std::move(handler); }

    // The word before the caret: after the last blank, U+3000, tab, CR, LF
    // or character of `trpString` before the caret.
    static Word wordBeforeCaret(const TextSource &text, int caret, QStringView trpString);
    // Takes the word before the caret for the next activation and
    // pre-selects the row that begins like it; false (nothing changed) for
    // an empty text or a caret at the start.
    Word preset(const TextSource &text, int caret, QStringView trpString);

    // The pop-up has opened with the box's caret at `caret`: the word starts
    // there, or where Preset found it.
    void activate(int caret);

    // A character typed while the pop-up is open (Backspace, Tab, Enter, Esc
    // or any other code).
    KeyResult keyPress(CompletionBox &box, char32_t code);
    // Replaces the typed word by the selected row as the current mode types
    // it; false when no row is selected.
    bool insertSelected(CompletionBox &box);

    // The search of the typed word; true when a row matched and is selected.
    bool findRow();

    const QString &typedWord() const { return m_typedWord; }
    bool closingTag() const { return m_closingTag; }

    // Types the text: character by character when every character is one
    // CP932 byte, else as one undoable replacement.
    static void typeText(CompletionBox &box, const QString &text);

private:
    void insertDelimited(CompletionBox &box, const QString &text, QChar open, QChar close, bool tagMode);

    std::vector<CandidateRow> m_rows;
    std::function<void(int)> m_rowFound;
    int m_mode = NoMode;
    int m_selected = -1;
    int m_wordStart = 0;
    int m_presetStart = -1;
    QString m_typedWord;
    bool m_closingTag = false;
    bool m_incrementalSearch = false;
};
