/*
 * Handles the editing box's keys and mouse presses for the main window. A key first reaches
 * keyDown, which can cancel it, then its character reaches keyPress, and the release reaches
 * keyUp. The completion controller sees each key and character first, and the typing aids act only
 * on characters it leaves to them. An aid that has done the work itself sets the character to 0 so
 * that the box does not type it as well; an aid that leaves it alone hands it on to the box.
 */
#include "MainTextEvents.h"

#include "EditorSettings.h"
#include "MainDocumentHost.h"
#include "MainStatusBar.h"

#include "CompletionController.h"
#include "Documents.h"
#include "EditBoxUtilities.h"
#include "EditControl.h"
#include "EditControlBox.h"
#include "EditingAids.h"
#include "HintLabel.h"
#include "MainTagHints.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

constexpr qint16 kKeyMarkTaken = -1;
constexpr char32_t kTab = 9;
constexpr char32_t kEnter = 13;
constexpr char32_t kEscape = 27;
constexpr char32_t kBlank = 32;
// Ctrl+Backspace arrives as the DEL character, unlike plain Backspace, which is 8.
constexpr char32_t kCtrlBackspace = 127;

} // namespace

MainTextEvents::MainTextEvents(EditControl *mainText, MainStatusBar &statusBar, Documents &documents,
                               MainDocumentHost &documentHost, CompletionController &completion,
                               std::function<void()> endTextDrag, MainTagHints &tagHints)
    : m_statusBar(statusBar), m_documents(documents), m_documentHost(documentHost), m_tagHints(tagHints),
      m_completion(completion), m_endTextDrag(std::move(endTextDrag)), m_box(mainText)
{}

bool MainTextEvents::keyDown(QKeyEvent *event)
{
    // Told of the key before the checks below, so it also learns of keys that are then cancelled.
    m_completion.keyDown();
    // Undo's item is greyed in a read-only document, so its key arrives here;
    // it is refused aloud rather than ignored.
    if (m_documentHost.document().isReadOnly() && event->matches(QKeySequence::Undo)) {
        QApplication::beep();
        m_statusBar.notice(QStringLiteral("読み取り専用で開かれています"));
        return true;
    }
    // Ctrl+Tab belongs to the window switching of the desktop, not the text.
    return event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier;
}

void MainTextEvents::keyPress(char32_t &code)
{
    const CompletionTrigger::Decision decision = m_completion.keyPress(code);
    if (decision.action != CompletionTrigger::Action::OtherAid)
        return;
    switch (code) {
    case kEscape:
        escape();
        break;
    case kEnter:
        enter(code);
        break;
    case kTab:
    case kCtrlBackspace:
        // With a selection, Tab and Ctrl+Backspace move whole lines in opposite directions;
        // without one, only Tab has an effect.
        if (m_box->selLength() != 0)
            shiftLines(code);
        else
            tabWithoutSelection(code);
        break;
    case kBlank:
        asciiArtBlank(code);
        break;
    default:
        break;
    }
}

// Takes no character, so Esc still goes on to the box after the drag, the notice and the hint have
// been dealt with.
void MainTextEvents::escape()
{
    m_endTextDrag();
    if (!m_statusBar.text(1).isEmpty())
        m_statusBar.setText(1, QString());
    if (m_tagHints.label()->isVisible())
        m_tagHints.dismiss();
}

// Every early return leaves the character as it is, and the box then makes its own plain line
// break.
void MainTextEvents::enter(char32_t &code)
{
    if (EditorSettings::program().number(SettingId::TabASeT) != 1)
        return;
    const int caret = m_box->selStart();
    if (caret == 0)
        return;
    const int lineStart = m_box->lineIndex(m_box->lineFromChar(caret));
    // Only the text before the caret counts. With the caret after 2 of 4 leading blanks, 2 are
    // copied and the other 2 move down with the rest of the line, which keeps its indentation of
    // 4. At the start of a line there is nothing to copy.
    const QString head = m_box->lineText(m_box->lineFromChar(caret)).left(caret - lineStart);
    if (head.isEmpty())
        return;
    EditBoxUtilities::ReplaceSelText(m_documents, m_box,
                                     QStringLiteral("\r\n") + EditingAids::leadingBlanks(head), true, true);
    code = 0;
}

void MainTextEvents::shiftLines(char32_t &code)
{
    Documents &documents = m_documents;
    // One step of the shift is whatever a tab converts to under the current settings, so shifted
    // lines match typed tabs.
    const QString unit = documents.TabToSpace(QStringLiteral("\t"));
    // Painting waits until every line has moved, so the shift shows at once.
    m_box->setUpdatesEnabled(false);
    EditBoxUtilities::SelectCurrentLine(m_box);
    const QString selected = m_box->selText();
    const QString shifted = EditingAids::shiftLines(selected, unit, code == kTab);
    // Text that cannot shift any further is not replaced, which avoids an edit that changes
    // nothing.
    if (shifted != selected)
        EditBoxUtilities::InsertEditText(documents, m_box, shifted, true, true);
    m_box->setUpdatesEnabled(true);
    m_box->scrollCaret();
    code = 0;
}

void MainTextEvents::tabWithoutSelection(char32_t &code)
{
    // Dropped here, or the DEL character would end up in the text.
    if (code == kCtrlBackspace) {
        code = 0;
        return;
    }
    if (m_documentHost.document().kind() == DocumentKind::AsciiArt) {
        m_statusBar.notice(QStringLiteral("AAﾓｰﾄﾞでTabは挿入せきません"));
        code = 0;
        return;
    }
    // Returning with the character intact lets the box insert a real tab. Otherwise the tab is
    // replaced by four blanks for each unit of the setting: a value of 2 sends 8 blanks.
    if (!m_box->isSubclassed() || EditorSettings::program().number(SettingId::TabSpaceCount) == 0)
        return;
    // Sent as the program's own characters, the blanks pass the handler
    // untouched.
    for (int i = 0; i < 4 * EditorSettings::program().number(SettingId::TabSpaceCount); ++i)
        m_box->sendChar(U' ');
    code = 0;
}

void MainTextEvents::asciiArtBlank(char32_t &code)
{
    // The check reads single characters by offset through this wrapper and judges the blank before
    // it is typed.
    const EditControlBox text(m_box);
    const EditingAids::BlankCheck check =
        EditingAids::checkAsciiArtBlank(text.length(), m_box->selStart(), m_box->selLength(),
                                        [&text](int offset) { return text.at(offset); });
    if (check.accepted)
        return;
    m_statusBar.notice(check.message);
    // A negative position means there is no character to point out, and the selection stays as it
    // was. Otherwise the one character at that position is selected.
    if (check.selectStart >= 0)
        m_box->select(check.selectStart, 1);
    code = 0;
}

void MainTextEvents::keyUp(QKeyEvent *event)
{
    // The hint reads the text around the caret, which would wait for a long
    // text still being read: a key typed meanwhile shows at once, and the
    // hint comes with the first key after the load.
    if (m_documentHost.document().kind() == DocumentKind::Html &&
        EditorSettings::program().number(SettingId::htmlNAVkeyB_AUTO) == 1 && !m_box->isLoading())
        m_tagHints.seTagHint();
    // Placed after the hint, which works in read-only documents too; the key mark and the Home aid
    // do not.
    if (m_documentHost.document().isReadOnly())
        return;
    m_box->setKeyMark(kKeyMarkTaken);
    if (event->key() == Qt::Key_Home && EditorSettings::program().number(SettingId::TabASeT) == 1)
        skipIndentation();
}

// Runs when Home is released, after the box has moved the caret. Blanks are counted from the caret
// onwards: a line starting at offset 100 with 4 blanks takes the caret from 100 to 104, and a line
// without blanks leaves it where it is.
void MainTextEvents::skipIndentation()
{
    const int caret = m_box->selStart();
    const int line = m_box->lineFromChar(caret);
    const QString rest = m_box->lineText(line).mid(caret - m_box->lineIndex(line));
    m_box->setSelStart(caret + int(EditingAids::leadingBlanks(rest).size()));
    m_box->refreshGutter();
}

void MainTextEvents::mouseDown()
{
    // Hides the hint without dismissing it, so the same tag can show its hint again.
    m_tagHints.seTagHide();
}
