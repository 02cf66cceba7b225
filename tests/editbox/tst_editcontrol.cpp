/*
 * Drives an EditControl through its public calls and through simulated keys, mouse events, input
 * method commits and the clipboard, then compares text, offsets, selection, undo state and scroll
 * position with expected values. Offsets are UTF-16 units in a text whose line breaks are stored
 * as CR LF, so a break counts as two and a surrogate pair as two. A recording handler stands in
 * for the owner: a key reaches it first as a key-down and then as a character it may zero, while a
 * sent character arrives without a key-down. Tests build their own box and handler, so the
 * clipboard is the state that outlives a test, and those that paste fill it first.
 */
#include <QtTest>

#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QScrollBar>

#include "EditControl.h"
#include "EditControlHandler.h"

// Records what the box tells its owner and can act on it the way the
// editor's handlers do (drop a character, type a trigger itself, take a paste).
class RecordingHandler : public EditControlHandler
{
public:
    // Returning true cancels the key before it becomes a character, so boxKeyPress isn't called
    // for it. The key is recorded either way.
    bool boxKeyDown(EditControl *, QKeyEvent *event) override
    {
        keyDowns.append(event->key());
        return cancelKey != 0 && event->key() == cancelKey;
    }
    void boxKeyPress(EditControl *box, char32_t &code) override
    {
        // The mark is taken and cleared before anything else because sendChar below comes back
        // into this method. The nested call then finds no mark, counts as a sent character and
        // can't fire the trigger again, which would otherwise recurse without end.
        const bool fromKey = markSet;
        markSet = false;
        // Recorded before the code is changed, so presses also holds characters that are dropped
        // or swallowed, and an outer press stands ahead of the nested one it causes.
        presses.append({code, fromKey});
        if (code == dropCode)
            code = 0;
        else if (fromKey && code == triggerCode) {
            // As the editor's trigger: type the character itself, swallow the key.
            box->sendChar(code);
            // Code is a reference: zeroing it tells the box to type nothing for this key. Without
            // it the trigger character would appear twice.
            code = 0;
        }
    }
    void boxMouseDown(EditControl *, QMouseEvent *) override { ++mouseDowns; }
    bool boxMouseEvent(EditControl *, QMouseEvent *event) override
    {
        // The count goes up only when the first two conditions hold, and being nonzero by then it
        // also makes the result true, which claims the event. Other mouse events return false and
        // stay with the box.
        return takeDoubleClick && event->type() == QEvent::MouseButtonDblClick && ++doubleClicks;
    }
    bool boxContextMenu(EditControl *, QContextMenuEvent *) override { return ++contextMenus; }
    bool boxPaste(EditControl *box, const QString &text) override
    {
        pasted.append(text);
        // Tabs become four blanks so that a test can tell this insertion from the box's own paste,
        // which keeps the tab. The text is copied first because replace changes a string in place.
        box->setSelText(QString(text).replace(u'\t', u"    "_qs));
        return true;
    }
    void boxCharDone(EditControl *, char32_t code) override { charsDone.append(code); }
    void boxGutterRefresh(EditControl *) override { ++gutterRefreshes; }

    // Set by the test's key-down stand-in, as the editor's key-down mark.
    bool markSet = false;
    // Zero cancels nothing. Modifiers aren't compared, so Qt::Key_Tab also matches Ctrl+Tab.
    int cancelKey = 0;
    char32_t dropCode = 0;
    char32_t triggerCode = 0;
    bool takeDoubleClick = false;
    QList<int> keyDowns;
    // The character as it arrived, and whether a marked key-down came before it. With a plain
    // RecordingHandler the second value stays false, since nothing sets the mark.
    QList<QPair<char32_t, bool>> presses;
    QList<char32_t> charsDone;
    QStringList pasted;
    int mouseDowns = 0;
    int doubleClicks = 0;
    int contextMenus = 0;
    int gutterRefreshes = 0;
};

// A handler that marks real key-downs, as the editor does.
class MarkingHandler : public RecordingHandler
{
public:
    bool boxKeyDown(EditControl *box, QKeyEvent *event) override
    {
        // Set before the base class decides, so the mark is up by the time the character of this
        // key reaches boxKeyPress.
        markSet = true;
        return RecordingHandler::boxKeyDown(box, event);
    }
};

using Codes = QList<uint>;

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. QFETCH looks columns up by name and type, so both must agree between the
// two.
class TstEditControl : public QObject
{
    Q_OBJECT
private slots:
    void textIsStoredWithCrLf_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("crlf") << u"a\r\nb\r\n"_qs << u"a\r\nb\r\n"_qs;
        QTest::newRow("lone cr and lf") << u"a\rb\nc"_qs << u"a\r\nb\r\nc"_qs;
        QTest::newRow("line separator") << u"a\u2028b"_qs << u"a\r\nb"_qs;
        // Non-breaking spaces must survive. QTextDocument's own plain text conversion turns U+00A0
        // into an ordinary blank, so text() can't simply return that.
        QTest::newRow("blanks kept") << u"\u00a0\t\u3000x"_qs << u"\u00a0\t\u3000x"_qs;
        // CR LF must be taken as one break before lone characters are looked at: LF, CR LF, CR
        // gives three breaks ahead of x, not four.
        QTest::newRow("empty lines first and last") << u"\n\r\n\rx\r\n\r\n"_qs << u"\r\n\r\n\r\nx\r\n\r\n"_qs;
        QTest::newRow("only line breaks") << u"\r\n\r\n"_qs << u"\r\n\r\n"_qs;
        QTest::newRow("japanese and pair") << u"日本\r\n\U0001F600"_qs << u"日本\r\n\U0001F600"_qs;
    }
    void textIsStoredWithCrLf()
    {
        QFETCH(QString, input);
        QFETCH(QString, stored);
        EditControl box;
        box.setText(input);
        QCOMPARE(box.text(), stored);
        // The length counts the stored form: "a\rb\nc" goes in with 5 units and comes out with 7.
        QCOMPARE(box.textLength(), stored.size());
        QCOMPARE(box.selStart(), 0);
        // Loading text isn't an edit: it leaves neither a modified flag nor an undo step.
        QVERIFY(!box.isModified());
        QVERIFY(!box.canUndo());
    }

    void selectionRoundTrip_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("selText");
        // "ab" CR LF "日本" CR LF pair "x": offsets a0 b1 CR2 LF3 日4 本5 CR6 LF7 pair8-9 x10.
        QTest::newRow("caret only") << 1 << 0 << 1 << 0 << QString();
        QTest::newRow("across line break") << 1 << 4 << 1 << 4 << u"b\r\n日"_qs;
        QTest::newRow("whole text") << 0 << 11 << 0 << 11 << u"ab\r\n日本\r\n\U0001F600x"_qs;
        // The length has to be limited without first adding it to the start, since 4 + INT_MAX
        // overflows an int. The text ends at 11, so 7 units remain.
        QTest::newRow("huge length clamps") << 4 << INT_MAX << 4 << 7 << u"日本\r\n\U0001F600x"_qs;
        QTest::newRow("start beyond end") << 40 << 2 << 11 << 0 << QString();
        // A negative start becomes 0 and the length is kept, giving 0 to 2. Working out the end
        // from the raw start would give -3 and an empty selection.
        QTest::newRow("negative start") << -5 << 2 << 0 << 2 << u"ab"_qs;
        // A selection never splits a line break; it grows outwards instead. Here 3 to 5 becomes 2
        // to 5, so the length rises from 2 to 3.
        QTest::newRow("start between CR and LF") << 3 << 2 << 2 << 3 << u"\r\n日"_qs;
        // The end moves forward past the LF: 1 to 3 becomes 1 to 4.
        QTest::newRow("end between CR and LF") << 1 << 2 << 1 << 3 << u"b\r\n"_qs;
        // With nothing selected there is nothing to widen, so the caret steps back in front of the
        // CR, from 7 to 6.
        QTest::newRow("caret between CR and LF") << 7 << 0 << 6 << 0 << QString();
        QTest::newRow("surrogate pair") << 8 << 2 << 8 << 2 << u"\U0001F600"_qs;
    }
    void selectionRoundTrip()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, selText);
        EditControl box;
        box.setText(u"ab\r\n日本\r\n\U0001F600x"_qs);
        box.select(start, length);
        QCOMPARE(box.selStart(), selStart);
        QCOMPARE(box.selLength(), selLength);
        QCOMPARE(box.selText(), selText);
        // The caret sits at the far end of a selection made with select, not at its start.
        QCOMPARE(box.caretOffset(), selStart + selLength);
    }

    void selStartCollapsesAndSelLengthExtends()
    {
        EditControl box;
        box.setText(u"abc\r\ndef"_qs);
        box.select(1, 3);
        // Setting the start drops the old selection rather than keeping its length, so setSelStart
        // has to come before setSelLength.
        box.setSelStart(5);
        QCOMPARE(box.selStart(), 5);
        QCOMPARE(box.selLength(), 0);
        box.setSelLength(2);
        QCOMPARE(box.selText(), u"de"_qs);
        box.setSelStart(2);
        box.setSelLength(3);
        // Offset 2 is "c" and the break takes 3 and 4, so a length of 3 covers one letter and one
        // line break.
        QCOMPARE(box.selText(), u"c\r\n"_qs);
    }

    void selTextIsOneUndoStep_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("caret");
        QTest::newRow("insert at caret") << u"ab"_qs << 1 << 0 << u"XY"_qs << u"aXYb"_qs << 3;
        QTest::newRow("replace across lines") << u"ab\r\ncd"_qs << 1 << 4 << u"-"_qs << u"a-d"_qs << 2;
        // Inserted breaks are brought to CR LF too, and the caret is counted in the stored form: 2
        // for "ab", then 2 + 1 + 2 + 1 + 2 for the insert, giving 10.
        QTest::newRow("multi-line insert")
            << u"ab"_qs << 2 << 0 << u"\r\nx\ny\r"_qs << u"ab\r\nx\r\ny\r\n"_qs << 10;
        QTest::newRow("empty text deletes") << u"abc"_qs << 0 << 2 << QString() << u"c"_qs << 0;
        QTest::newRow("japanese") << u"<>"_qs << 1 << 0 << u"ＭＳ ゴシック"_qs << u"<ＭＳ ゴシック>"_qs << 8;
    }
    void selTextIsOneUndoStep()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, insert);
        QFETCH(QString, result);
        QFETCH(int, caret);
        EditControl box;
        box.setText(text);
        box.sendChar(u'z'); // typing before must stay a step of its own
        // The typed z moves everything one unit to the right, hence the + 1 here and on the caret,
        // and the remove(0, 1) when comparing with the row's result.
        box.select(start + 1, length);
        box.setSelText(insert);
        QCOMPARE(box.text().remove(0, 1), result);
        QCOMPARE(box.selStart(), caret + 1);
        QCOMPARE(box.selLength(), 0);
        QVERIFY(box.isModified());
        // One undo must bring back both the replaced text and the state before the insert, with
        // the z still there. If the replacement were split, or joined with the typing, this
        // comparison would fail.
        box.undo();
        QCOMPARE(box.text(), u"z"_qs + text);
        box.undo();
        QCOMPARE(box.text(), text);
        QVERIFY(!box.canUndo());
    }

    // Read-only stops edits made as the user, such as sendChar, paste and cut. Replacing the
    // selection from the program still works and leaves the flag on.
    void selTextWorksOnReadOnlyBox()
    {
        EditControl box;
        box.setText(u"ab"_qs);
        box.setReadOnly(true);
        box.setSelStart(1);
        box.setSelText(u"X"_qs);
        QCOMPARE(box.text(), u"aXb"_qs);
        QVERIFY(box.isReadOnly());
    }

    void sendChar_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<Codes>("codes");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("caret");
        QTest::newRow("printable") << u"ab"_qs << 1 << 0 << Codes{'<', 'p'} << u"a<pb"_qs << 3;
        QTest::newRow("replaces selection") << u"abc"_qs << 0 << 2 << Codes{'='} << u"=c"_qs << 1;
        // One code inserts two units, so the caret goes from 1 to 3.
        QTest::newRow("enter is two units") << u"ab"_qs << 1 << 0 << Codes{13} << u"a\r\nb"_qs << 3;
        QTest::newRow("line feed is enter too") << u"ab"_qs << 2 << 0 << Codes{10} << u"ab\r\n"_qs << 4;
        QTest::newRow("backspace") << u"abc"_qs << 2 << 0 << Codes{8} << u"ac"_qs << 1;
        // Offset 4 is the start of "cd". One backspace takes both CR and LF, leaving the caret at
        // 2 and no stray half of a break.
        QTest::newRow("backspace joins lines") << u"ab\r\ncd"_qs << 4 << 0 << Codes{8} << u"abcd"_qs << 2;
        QTest::newRow("backspace on selection") << u"ab\r\ncd"_qs << 1 << 4 << Codes{8} << u"ad"_qs << 1;
        QTest::newRow("backspace at start") << u"ab"_qs << 0 << 0 << Codes{8} << u"ab"_qs << 0;
        QTest::newRow("backspace surrogate pair") << u"a\U0001F600"_qs << 3 << 0 << Codes{8} << u"a"_qs << 1;
        // Halves sent one after the other must end up as one character. The row above checks the
        // reverse, that one backspace removes both halves.
        QTest::newRow("pair sent as two units")
            << QString() << 0 << 0 << Codes{0xd83d, 0xde00} << u"\U0001F600"_qs << 2;
        QTest::newRow("code point above BMP")
            << QString() << 0 << 0 << Codes{0x1f600} << u"\U0001F600"_qs << 2;
        QTest::newRow("tab") << u"a"_qs << 0 << 0 << Codes{9} << u"\ta"_qs << 1;
        QTest::newRow("japanese") << QString() << 0 << 0 << Codes{0x65e5, 0x3000} << u"日\u3000"_qs << 2;
        // Code 127 is what Ctrl+Backspace delivers, and it must not delete or insert anything
        // here.
        QTest::newRow("control codes type nothing")
            << u"a"_qs << 1 << 0 << Codes{27, 28, 127, 1} << u"a"_qs << 1;
    }
    void sendChar()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(Codes, codes);
        QFETCH(QString, result);
        QFETCH(int, caret);
        EditControl box;
        box.setText(text);
        box.select(start, length);
        for (uint code : codes)
            box.sendChar(char32_t(code));
        QCOMPARE(box.text(), result);
        QCOMPARE(box.selStart(), caret);
        QCOMPARE(box.selLength(), 0);
    }

    void readOnlyBoxRefusesUserEdits()
    {
        EditControl box;
        RecordingHandler handler;
        box.setHandler(&handler);
        box.setText(u"abc"_qs);
        box.setReadOnly(true);
        box.select(0, 2);
        box.sendChar(u'x');
        box.sendChar(char32_t(8));
        QTest::keyClick(&box, Qt::Key_Y);
        QGuiApplication::clipboard()->setText(u"pasted"_qs);
        box.paste();
        box.cut();
        box.deleteSelection();
        QCOMPARE(box.text(), u"abc"_qs);
        QVERIFY(!box.isModified());
        // The owner still hears every character, as its handler decides on them.
        QCOMPARE(handler.presses.size(), 3);
        // The caret still moves and selects from the keyboard.
        QTest::keyClick(&box, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(box.selText(), u"abc"_qs);
        // The whole text is still selected from Shift+End, so the next character replaces all of
        // it and leaves just "x".
        box.setReadOnly(false);
        box.sendChar(u'x');
        QCOMPARE(box.text(), u"x"_qs);
    }

    // A key goes down before its character; a sent character has no key-down,
    // so a handler that marks key-downs tells the two apart.
    void keysAndSentCharactersTakeTheSameRoad()
    {
        EditControl box;
        MarkingHandler handler;
        box.setHandler(&handler);
        QTest::keyClick(&box, Qt::Key_A);
        box.sendChar(u'b');
        QCOMPARE(box.text(), u"ab"_qs);
        QCOMPARE(handler.keyDowns, QList<int>{Qt::Key_A});
        // The second entry is false because handling the A key used up the mark. A mark left
        // standing would make the sent b look like a key.
        const QList<QPair<char32_t, bool>> expected{{U'a', true}, {U'b', false}};
        QCOMPARE(handler.presses, expected);
    }

    void handlerChangesDropsAndRetypesCharacters()
    {
        EditControl box;
        MarkingHandler handler;
        handler.dropCode = 28;
        handler.triggerCode = '<';
        box.setHandler(&handler);
        // Ctrl+Backslash delivers code 28. It is listed in presses even though the handler drops
        // it.
        QTest::keyClick(&box, Qt::Key_Backslash, Qt::ControlModifier);
        QCOMPARE(box.text(), QString());
        // The trigger types its own "<" (nested) and swallows the key's: one "<".
        QTest::keyClick(&box, Qt::Key_Less, Qt::ShiftModifier);
        QCOMPARE(box.text(), u"<"_qs);
        QCOMPARE(box.selStart(), 1);
        // The key's "<" is recorded first, then the one sent from inside its handling, which has
        // no mark.
        const QList<QPair<char32_t, bool>> expected{{28, true}, {U'<', true}, {U'<', false}};
        QCOMPARE(handler.presses, expected);
    }

    void keyDownCanCancelAKey()
    {
        EditControl box;
        RecordingHandler handler;
        handler.cancelKey = Qt::Key_Tab;
        box.setHandler(&handler);
        QTest::keyClick(&box, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(box.text(), QString());
        // Cancelling at key-down means no character is offered at all, unlike a dropped character,
        // which is still recorded.
        QVERIFY(handler.presses.isEmpty());
    }

    void keysTypeTheirCharacters_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<uint>("code");
        QTest::addColumn<QString>("result");
        QTest::newRow("enter") << int(Qt::Key_Return) << 0 << 13u << u"ab\r\n"_qs;
        QTest::newRow("shift enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << 13u << u"ab\r\n"_qs;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 13u << u"ab\r\n"_qs;
        QTest::newRow("tab") << int(Qt::Key_Tab) << 0 << 9u << u"ab\t"_qs;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << 8u << u"a"_qs;
        // Ctrl changes the code from 8 to 127, which types nothing, so "ab" stays whole where a
        // plain backspace leaves "a".
        QTest::newRow("ctrl backspace")
            << int(Qt::Key_Backspace) << int(Qt::ControlModifier) << 127u << u"ab"_qs;
        QTest::newRow("escape") << int(Qt::Key_Escape) << 0 << 27u << u"ab"_qs;
    }
    void keysTypeTheirCharacters()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(uint, code);
        QFETCH(QString, result);
        EditControl box;
        RecordingHandler handler;
        box.setHandler(&handler);
        box.setText(u"ab"_qs);
        box.setSelStart(2);
        QTest::keyClick(&box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Checked before the first entry is read: a failed QCOMPARE leaves the function, and
        // constFirst needs a list that isn't empty.
        QCOMPARE(handler.presses.size(), 1);
        QCOMPARE(uint(handler.presses.constFirst().first), code);
        QCOMPARE(box.text(), result);
    }

    void deleteKeyIsNotACharacter()
    {
        EditControl box;
        RecordingHandler handler;
        box.setHandler(&handler);
        box.setText(u"ab\r\ncd"_qs);
        box.setSelStart(2);
        // The caret is in front of the break, and one Delete removes both CR and LF. The owner
        // hears of it as a key-down only, so a handler that filters characters doesn't see this
        // edit.
        QTest::keyClick(&box, Qt::Key_Delete);
        QCOMPARE(box.text(), u"abcd"_qs);
        QVERIFY(handler.presses.isEmpty());
        QCOMPARE(handler.keyDowns, QList<int>{Qt::Key_Delete});
    }

    void composedTextArrivesAsCharacters()
    {
        EditControl box;
        RecordingHandler handler;
        handler.dropCode = U'本';
        box.setHandler(&handler);
        QInputMethodEvent event(QString(), {});
        // A commit can carry several characters at once. They are offered to the handler one at a
        // time, so it can drop the middle one and keep its neighbours.
        event.setCommitString(u"日本語"_qs);
        QCoreApplication::sendEvent(&box, &event);
        QCOMPARE(box.text(), u"日語"_qs);
        QCOMPARE(handler.presses.size(), 3);
    }

    void lineFunctionsOnThreeLines_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("lineOfSelection");
        QTest::addColumn<int>("caretLineIndex");
        QTest::addColumn<int>("unselected");
        // "one" CR LF "" CR LF "three": line starts 0, 5, 7.
        QTest::newRow("caret in first line") << 2 << 0 << 0 << 0 << 3;
        QTest::newRow("caret on empty line") << 5 << 0 << 1 << 5 << 0;
        QTest::newRow("caret at text end") << 12 << 0 << 2 << 7 << 5;
        QTest::newRow("selection over three lines") << 1 << 8 << 0 << 7 << 4;
        QTest::newRow("selection inside a line") << 8 << 2 << 2 << 7 << 3;
    }
    void lineFunctionsOnThreeLines()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(int, lineOfSelection);
        QFETCH(int, caretLineIndex);
        QFETCH(int, unselected);
        EditControl box;
        box.setText(u"one\r\n\r\nthree"_qs);
        box.select(start, length);
        QCOMPARE(box.lineCount(), 3);
        // For -1 the three functions look at different things: lineFromChar uses the start of the
        // selection, lineIndex the caret's line, and lineLength counts what is left unselected in
        // the lines the selection touches.
        QCOMPARE(box.lineFromChar(-1), lineOfSelection);
        QCOMPARE(box.lineIndex(-1), caretLineIndex);
        QCOMPARE(box.lineLength(-1), unselected);
        // Lines count from 0, so 3 is past the last one and gives -1, not the end of the text.
        QCOMPARE(box.lineIndex(3), -1);
        // An offset inside a line break belongs to the line it ends: 4 is the LF after "one", so
        // the length is 3, without the break.
        QCOMPARE(box.lineLength(4), 3);
        QCOMPARE(box.lineLength(5), 0);
        // The text ends at 12, so 13 lies beyond it and gives 0.
        QCOMPARE(box.lineLength(13), 0);
        QCOMPARE(box.lineFromChar(6), 1);
        QCOMPARE(box.lineText(2), u"three"_qs);
    }

    void offsetsFollowUndoAndRedo()
    {
        EditControl box;
        box.setText(u"a\r\nb"_qs);
        box.setSelStart(4);
        box.setSelText(u"\r\nc\r\nd"_qs);
        QCOMPARE(box.lineCount(), 4);
        QCOMPARE(box.lineIndex(3), 9);
        box.undo();
        QCOMPARE(box.text(), u"a\r\nb"_qs);
        QCOMPARE(box.lineCount(), 2);
        QCOMPARE(box.lineIndex(2), -1);
        QCOMPARE(box.textLength(), 4);
        box.redo();
        QCOMPARE(box.lineFromChar(10), 3);
        QCOMPARE(box.textLength(), 10);
    }

    void modifiedFlag()
    {
        EditControl box;
        box.setText(u"abc"_qs);
        QVERIFY(!box.isModified());
        box.sendChar(u'x');
        QVERIFY(box.isModified());
        box.setModified(false);
        QVERIFY(!box.isModified());
        box.select(0, 1);
        // Moving the selection isn't an edit and must not set the flag.
        QVERIFY(!box.isModified());
        box.setSelText(u"y"_qs);
        QVERIFY(box.isModified());
        box.setText(u"new"_qs);
        QVERIFY(!box.isModified());
        box.setModified(true);
        QVERIFY(box.isModified());
    }

    void tabStopsFollowTheFont()
    {
        EditControl box;
        QFont font(u"monospace"_qs);
        font.setPixelSize(10);
        box.setFont(font);
        const qreal average = QFontMetricsF(box.font()).averageCharWidth();
        // The default is a stop every 8 average characters. The argument of setTabStops is in
        // quarters of that width, so 16 means 4 characters.
        QCOMPARE(box.tabStopDistance(), average * 8);
        box.setTabStops(16);
        QCOMPARE(box.tabStopDistance(), average * 4);
        font.setPixelSize(30);
        box.setFont(font);
        // A distance in pixels goes stale when the font changes, so the box must work it out again
        // from the stops it was given.
        QCOMPARE(box.tabStopDistance(), QFontMetricsF(box.font()).averageCharWidth() * 4);
        // Makes sure the larger font really is wider; with equal widths the comparison above would
        // prove nothing.
        QVERIFY(box.tabStopDistance() > average * 4);
    }

    void pasteIsPlainNormalisedAndOneStep()
    {
        EditControl box;
        box.setText(u"ab"_qs);
        box.setSelStart(1);
        auto *data = new QMimeData;
        // Both formats are offered so that the test fails if the box prefers the rich one.
        data->setHtml(u"<b>rich</b>"_qs);
        data->setText(u"x\ny\u2029z"_qs);
        // The clipboard takes ownership of the data, so it isn't deleted here.
        QGuiApplication::clipboard()->setMimeData(data);
        box.paste();
        QCOMPARE(box.text(), u"ax\r\ny\r\nzb"_qs);
        // The paste covers x, CR LF, y, CR LF and z, which is 7 units after the "a".
        QCOMPARE(box.selStart(), 8);
        box.undo();
        QCOMPARE(box.text(), u"ab"_qs);
    }

    void copyGivesLinuxLineEnds()
    {
        EditControl box;
        box.setText(u"a\u00a0\r\nb"_qs);
        box.select(0, 5);
        box.copy();
        // The selection holds CR LF, but other programs get a plain LF. The non-breaking space
        // must come through unchanged here too.
        QCOMPARE(QGuiApplication::clipboard()->text(), u"a\u00a0\nb"_qs);
    }

    void subclassingRoutesPasteMenuAndDoubleClick()
    {
        EditControl box;
        RecordingHandler handler;
        handler.takeDoubleClick = true;
        box.setHandler(&handler);
        box.resize(300, 200);
        box.show();
        // Mouse events are aimed at rectangles taken from the layout, so the window has to be on
        // screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setText(u"word other"_qs);
        QGuiApplication::clipboard()->setText(u"a\tb"_qs);
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(5, 5), box.mapToGlobal(QPoint(5, 5)));

        // Off: the box's own behaviour, nothing reaches the handler.
        box.refreshGutter();
        box.setSelStart(0);
        box.paste();
        QCOMPARE(box.text(), u"a\tbword other"_qs);
        QCOMPARE(handler.gutterRefreshes, 0);
        QVERIFY(handler.pasted.isEmpty());
        QVERIFY(handler.charsDone.isEmpty());

        // On, twice: one interception each time.
        box.setSubclassed(true);
        // Repeating the call must not stack a second interception, or the paste below would be
        // recorded twice.
        box.setSubclassed(true);
        box.setText(u"word other"_qs);
        box.setSelStart(0);
        box.paste();
        QCOMPARE(handler.pasted, QStringList{u"a\tb"_qs});
        // Four blanks and one copy of the text show that the handler did the paste and the box
        // didn't add its own.
        QCOMPARE(box.text(), u"a    bword other"_qs);
        box.sendChar(u'!');
        QCOMPARE(handler.charsDone, QList<char32_t>{U'!'});
        box.refreshGutter();
        QCOMPARE(handler.gutterRefreshes, 1);
        QCoreApplication::sendEvent(&box, &menu);
        QCOMPARE(handler.contextMenus, 1);
        box.setSelStart(2);
        QTest::mouseDClick(box.viewport(), Qt::LeftButton, {}, box.caretRect().center());
        QCOMPARE(handler.doubleClicks, 1);
        // The handler claimed the double click, so the box selects no word.
        QCOMPARE(box.selLength(), 0);
        // Read just before the click, because the double click above may have counted presses of
        // its own.
        const int downs = handler.mouseDowns;
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, box.offsetRect(1).center());
        QCOMPARE(handler.mouseDowns, downs + 1);
        // The owner is told of the press, but the box still moves the caret itself.
        QCOMPARE(box.selStart(), 1);

        // Off again: the double click selects a word as usual.
        box.setSubclassed(false);
        // The text is now "a    b!word other", so offset 12 is the "o" of "other", inside a word.
        QTest::mouseDClick(box.viewport(), Qt::LeftButton, {}, box.offsetRect(12).center());
        QCOMPARE(handler.doubleClicks, 1);
        QVERIFY(box.selLength() > 0);
    }

    void firstVisibleLineFollowsScrolling()
    {
        EditControl box;
        box.resize(300, 150);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QStringList lines;
        for (int i = 0; i < 200; ++i)
            lines.append(QString::number(i));
        box.setText(lines.join(u"\r\n"_qs));
        QCOMPARE(box.firstVisibleLine(), 0);
        QVERIFY(box.visibleLineCount() > 2);
        box.setFirstVisibleLine(40);
        // Scrolling may settle only after events have run, so the value is waited for and not read
        // once.
        QTRY_COMPARE(box.firstVisibleLine(), 40);
        box.scrollLines(-5);
        QTRY_COMPARE(box.firstVisibleLine(), 35);
        // The line rectangles follow: line 35 is now at the top.
        QTRY_VERIFY(qAbs(box.lineRect(35).top()) < box.lineHeight());
        // The caret (still on line 0) lies above the text area now.
        QVERIFY(box.caretRect().bottom() < 0);
        QCOMPARE(box.caretGlobalRect().topLeft(), box.viewport()->mapToGlobal(box.caretRect().topLeft()));
        // Moving the caret does scroll: the box must bring it fully into view, which the two
        // checks on caretRect confirm.
        box.setSelStart(box.lineIndex(199));
        QTRY_VERIFY(box.firstVisibleLine() > 150);
        QVERIFY(box.caretRect().top() >= 0);
        QVERIFY(box.caretRect().bottom() <= box.viewport()->height());
    }

    void setTextStartsAfresh()
    {
        EditControl box;
        box.resize(300, 150);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QStringList lines;
        for (int i = 0; i < 200; ++i)
            lines.append(QString(80, QChar(u'a' + i % 26)));
        box.setText(lines.join(u"\r\n"_qs));
        box.setSelStart(box.textLength());
        box.setSelText(u"tail"_qs);
        // Both scroll positions must first be away from zero, or finding them at zero after
        // setText would prove nothing.
        QTRY_VERIFY(box.firstVisibleLine() > 150);
        QTRY_VERIFY(box.horizontalScrollOffset() > 0);

        box.setText(u"one\r\ntwo"_qs);
        QCOMPARE(box.text(), u"one\r\ntwo"_qs);
        QCOMPARE(box.caretOffset(), 0);
        QCOMPARE(box.selLength(), 0);
        QTRY_COMPARE(box.firstVisibleLine(), 0);
        QTRY_COMPARE(box.horizontalScrollOffset(), 0);
        QVERIFY(!box.isModified());
        QVERIFY(!box.canUndo());
        // The undo stack is empty, so this must change nothing. It must not bring back the 200
        // lines that were replaced.
        box.undo();
        QCOMPARE(box.text(), u"one\r\ntwo"_qs);
        // Edits after it are undone one by one as before.
        box.setSelText(u"x"_qs);
        QVERIFY(box.canUndo());
        box.undo();
        QCOMPARE(box.text(), u"one\r\ntwo"_qs);
    }

    // The lines are not laid out again when the text area's width changes;
    // they must still start at its left edge and scroll to their ends.
    void linesKeepTheirPlaceWhenTheWidthChanges()
    {
        EditControl box;
        box.resize(300, 150);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Long enough to need scrolling at each width tried below.
        const QString longLine(300, u'w');
        const QString hebrew = u"\u05e9\u05dc\u05d5\u05dd"_qs;
        box.setText(u"short\r\n"_qs + longLine + u"\r\n"_qs + hebrew);
        const int longStart = box.lineIndex(1);
        const int hebrewStart = box.lineIndex(2);
        // Growing, shrinking and growing again catches positions left over from an earlier width.
        for (int width : {600, 200, 450}) {
            box.resize(width, 150);
            QTRY_COMPARE(box.width(), width);
            QScrollBar *bar = box.horizontalScrollBar();
            // The left edge is measured with the view scrolled fully left. The resize may have
            // left it elsewhere.
            bar->setValue(0);
            const int left = box.offsetRect(0).left();
            QCOMPARE(box.offsetRect(longStart).left(), left);
            // Right-to-left text ends at the left edge, as in an edit control.
            QCOMPARE(box.offsetRect(hebrewStart + int(hebrew.size())).left(), left);
            // At the far right the end of the long line must be visible and in the right half of
            // the area. Further right it would be out of reach, and further left the scroll range
            // would run past the text.
            bar->setValue(bar->maximum());
            const int end = box.offsetRect(longStart + int(longLine.size())).left();
            QVERIFY2(end <= box.viewport()->width() && end > box.viewport()->width() / 2,
                     qPrintable(QString::number(end)));
        }
    }
};

// Creates the application object, which widgets and the clipboard need, and runs the test slots.
QTEST_MAIN(TstEditControl)
#include "tst_editcontrol.moc"
