/*
 * Calls the click methods of the two windows directly, then reads back selection, text, labels and
 * messages. A search test fills the editing box of a TestDocumentHost, calls open() to build a
 * SearFrm on it, and uses SearchB_Click(0) to search or SearchB_Click(1) to replace throughout the
 * text. The window's questions go to a lambda that records them in m_messages and answers from
 * m_answers, so no message box waits for a user. The selection or m_searchStr must be set before
 * open(), because the window takes its first search text from there. The go-to-line tests build a
 * LineIndexFrm on the stack instead.
 */
#include "Documents.h"
#include "GrepPanel.h"
#include "HotButton.h"
#include "LineIndexFrm.h"
#include "ModalWatch.h"
#include "NormalUser.h"
#include "SearFrm.h"
#include "TestDocumentHost.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>

// The search and replace window and the go-to-line window on a real
// editing box.
class TstSearFrm : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // the text, messages or queued answers of the one before.
    void init()
    {
        m_host = std::make_unique<TestDocumentHost>();
        m_host->subclassed = true;
        m_host->tabCount = 1;
        // Documents is built on a reference to the host, so the host has to exist first; cleanup()
        // releases the two in the opposite order.
        m_documents = std::make_unique<Documents>(*m_host);
        m_settings = m_dir.filePath(QStringLiteral("Quorvo.ini"));
        // m_dir lives as long as the test object and the path stays the same, so without this
        // removal histories and options saved by one test would be loaded by the next.
        QFile::remove(m_settings);
        m_searchStr.clear();
        m_messages.clear();
        m_answers.clear();
    }
    // Runs after a failed test too. The window goes first because open() gave it raw pointers to
    // the box and to the Documents object. If it has already deleted itself, or was not opened,
    // the QPointer is null and the delete does nothing.
    void cleanup()
    {
        delete m_dialog;
        m_documents.reset();
        m_host.reset();
    }

    // The matches start at 0, 3 and 6. The selected one at 0 supplies the search text and is
    // itself passed over, so two clicks reach 3 and 6. The third finds nothing, leaves the
    // selection at 6 and gives the one message. Turning upward from there goes back to 3.
    void findsFromSelectionWithoutWrapping()
    {
        box()->setText(QStringLiteral("ab ab ab"));
        box()->select(0, 2);
        open();
        QCOMPARE(m_dialog->keyText(0)->currentText(), QStringLiteral("ab"));
        m_dialog->SearchB_Click(0);
        QCOMPARE(box()->selStart(), 3);
        m_dialog->SearchB_Click(0);
        QCOMPARE(box()->selStart(), 6);
        m_dialog->SearchB_Click(0);
        QCOMPARE(box()->selStart(), 6);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.last().text, QStringLiteral("文字列 \"ab\" が見つかりませんでした"));
        m_dialog->upwardOption()->setChecked(true);
        m_dialog->SearchB_Click(0);
        QCOMPARE(box()->selStart(), 3);
    }

    void upwardStepsThroughOneCharacterMatches_data()
    {
        QTest::addColumn<bool>("exact");
        QTest::newRow("exact") << true;
        QTest::newRow("folded") << false;
    }
    // The letter stands at 1, 4 and 7, and the caret starts at 8, the end of the text. Three
    // clicks step back through 7, 4 and 1; the fourth finds nothing, keeps the selection at 1 and
    // accounts for the single message. An upward search that began at the end of the selection
    // would hit the same one-character match again and stay at 7.
    void upwardStepsThroughOneCharacterMatches()
    {
        QFETCH(bool, exact);
        box()->setText(QStringLiteral("xa ya za"));
        box()->setSelStart(8);
        m_searchStr = QStringLiteral("a");
        open();
        m_dialog->searchCheck()->setChecked(exact);
        m_dialog->upwardOption()->setChecked(true);
        for (const int expected : {7, 4, 1, 1}) {
            m_dialog->SearchB_Click(0);
            QCOMPARE(box()->selStart(), expected);
            QCOMPARE(box()->selLength(), 1);
        }
        QCOMPARE(m_messages.size(), 1);
    }

    // Alt with a label's access key goes to its text box; the labels show
    // no "&".
    void labelsLeadToTheirBoxes()
    {
        box()->setText(QStringLiteral("x"));
        open();
        // The replacement part has to be open here, because its label has a buddy only while that
        // part is shown.
        m_dialog->HotButton1_Click(1);
        m_dialog->activateWindow();
        // Key presses reach access keys and move the focus only in an active window, so the test
        // waits for activation before typing.
        QVERIFY(QTest::qWaitForWindowActive(m_dialog));
        QCOMPARE(m_dialog->searchLabel()->buddy(), m_dialog->keyText(0));
        QCOMPARE(m_dialog->replaceLabel()->buddy(), m_dialog->keyText(1));
        QTest::keyClick(m_dialog, Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(m_dialog->keyText(1)->hasFocus());
        QTest::keyClick(m_dialog, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(m_dialog->keyText(0)->hasFocus());
        // Closed, the replacement part takes no access key.
        m_dialog->HotButton1_Click(1);
        QVERIFY(!m_dialog->replaceLabel()->buddy());
    }

    // Opening the lower parts near the screen's lower edge moves the window
    // up rather than past the edge.
    void partsStayOnTheScreen()
    {
        box()->setText(QStringLiteral("x"));
        open();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
        const QRect room = m_dialog->screen()->availableGeometry();
        // Leaves a few pixels below the window, enough for it to fit while compact but too little
        // for the parts opened next. The window must therefore move to stay inside.
        m_dialog->move(room.left() + 10, room.bottom() - m_dialog->frameGeometry().height() - 5);
        QTRY_VERIFY(room.contains(m_dialog->frameGeometry()));
        const int compact = m_dialog->frameGeometry().height();
        m_dialog->HotButton1_Click(1);
        m_dialog->HotButton1_Click(3);
        // Waits for the growth first. Otherwise the check after it could pass on the old, small
        // geometry, before the window has been resized at all.
        QTRY_VERIFY(m_dialog->frameGeometry().height() > compact);
        QTRY_VERIFY2(room.contains(m_dialog->frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(m_dialog->frameGeometry().x())
                                    .arg(m_dialog->frameGeometry().y())
                                    .arg(m_dialog->frameGeometry().width())
                                    .arg(m_dialog->frameGeometry().height())));
    }

    // The box holds exactly the search text, but the match lies after the caret. An upward search
    // must report that nothing was found and must not wrap round to the end of the text.
    void upwardFromStartFindsNothing()
    {
        box()->setText(QStringLiteral("abc"));
        m_searchStr = QStringLiteral("abc");
        open();
        m_dialog->upwardOption()->setChecked(true);
        m_dialog->SearchB_Click(0);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(box()->selLength(), 0);
    }

    void comparisonMode_data()
    {
        QTest::addColumn<bool>("exact");
        QTest::addColumn<int>("found");
        QTest::newRow("exact") << true << 7;
        QTest::newRow("folded") << false << 0;
    }
    // The text has the full-width letters at 0, the small ones at 3 and the plain capitals at 7.
    // An exact search passes over the first two and stops at 7, while a folded one already accepts
    // the hit at 0.
    void comparisonMode()
    {
        QFETCH(bool, exact);
        QFETCH(int, found);
        box()->setText(QStringLiteral("ＡＢＣabc ABC"));
        m_searchStr = QStringLiteral("ABC");
        open();
        // click() also sends the clicked signal, as a user's click would, while setChecked() sends
        // only toggled. It flips the state, hence the comparison before it.
        if (m_dialog->searchCheck()->isChecked() != exact)
            m_dialog->searchCheck()->click();
        m_dialog->SearchB_Click(0);
        QCOMPARE(box()->selStart(), found);
    }

    // Folded, a half-width kana and its mark are the one full-width kana:
    // the hit selects both, and replace-all replaces both.
    void foldedKanaWithMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("upward");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("replaced");
        QTest::newRow("downward") << "見本 ｻﾝﾌﾟﾙ"
                                  << "サンプル" << false << 3 << 5 << "見本 x";
        QTest::newRow("upward") << "ｻﾝﾌﾟﾙ サンプル"
                                << "サンプル" << true << 6 << 4 << "x x";
        QTest::newRow("half-width search text") << "サンプル ｻﾝﾌﾟﾙ"
                                                << "ｻﾝﾌﾟﾙ" << false << 0 << 4 << "x x";
        QTest::newRow("voiced mark at the end") << "ｶｶﾞ"
                                                << "ガ" << false << 1 << 2 << "ｶx";
        QTest::newRow("voiced mark at the start, upward") << "ｶﾞｶ"
                                                          << "ガ" << true << 0 << 2 << "xｶ";
    }
    // Positions and lengths count UTF-16 units of the box's text, not of the search text. In the
    // first row two characters and a blank put the hit at 3, and it is 5 units long although the
    // search text has 4, since the half-width mark is a unit of its own.
    void foldedKanaWithMarks()
    {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(bool, upward);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, replaced);
        box()->setText(text);
        // With the caret at 0 an upward search would have nothing before it, so the upward rows
        // start from the end of the text.
        box()->setSelStart(upward ? int(text.size()) : 0);
        m_searchStr = search;
        open();
        if (m_dialog->searchCheck()->isChecked())
            m_dialog->searchCheck()->click();
        m_dialog->upwardOption()->setChecked(upward);
        m_dialog->SearchB_Click(0);
        QCOMPARE(m_messages.size(), 0);
        QCOMPARE(box()->selStart(), start);
        QCOMPARE(box()->selLength(), length);
        // Replacing covers the whole text whatever the search before it has selected: in the
        // upward row the hit at 6 is selected, yet the half-width word at 0 is replaced as well.
        m_dialog->keyText(1)->setEditText(QStringLiteral("x"));
        m_answers = {MessageAnswer::Ok};
        m_dialog->SearchB_Click(1);
        QCOMPARE(box()->text(), replaced);
    }

    // The open history lists are twice as wide as their boxes, and the
    // result list's column header is flat.
    void listsAsWide()
    {
        box()->setText(QStringLiteral("x"));
        open();
        m_dialog->HotButton1_Click(1);
        m_dialog->HotButton1_Click(3);
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
        for (int i = 0; i < 2; ++i) {
            QComboBox *combo = m_dialog->keyText(i);
            // The width is settled by the layout after the parts open, so the comparison is
            // repeated until it holds.
            QTRY_COMPARE(combo->view()->minimumWidth(), 2 * combo->width());
            // A combo box without entries opens no list, so one is added before showPopup().
            combo->addItem(QStringLiteral("a"));
            combo->showPopup();
            QTRY_VERIFY(combo->view()->isVisible());
            // No list reaches past the screen.
            const int room = combo->screen()->availableGeometry().width();
            QVERIFY(combo->view()->window()->width() >= qMin(2 * combo->width(), room));
            combo->hidePopup();
        }
        QVERIFY(!m_dialog->grepPanel()->fileList()->header()->sectionsClickable());
    }

    // The selection is 8 units long: a letter, a two-unit line end, four blanks and a letter. In
    // the search box the line end becomes \n and the run of four blanks becomes \t, which makes
    // sense only with the escapes option on. The window therefore turns it on and stores it in the
    // settings file.
    void multiLineSelectionTurnsEscapesOn()
    {
        box()->setText(QStringLiteral("a\r\n    b"));
        box()->select(0, 8);
        open();
        QCOMPARE(m_dialog->keyText(0)->currentText(), QStringLiteral("a\\n\\tb"));
        QVERIFY(m_dialog->steCheck()->isChecked());
        QCOMPARE(option("SearTn"), QStringLiteral("1"));
        // The text is still selected from open(), and a search goes on behind the selection
        // without wrapping. Moving the caret to the start lets it find the same passage again.
        box()->setSelStart(0);
        m_dialog->SearchB_Click(0);
        QCOMPARE(box()->selText(), QStringLiteral("a\r\n    b"));
    }

    // The replacement contains the search text, so replaced text must not be searched again: three
    // single letters become three pairs and the count stays 3. One undo() then has to bring back
    // the whole old text.
    void replaceAllIsOneUndoStep()
    {
        box()->setText(QStringLiteral("a-a-a"));
        m_searchStr = QStringLiteral("a");
        open();
        m_dialog->HotButton1_Click(1);
        m_dialog->keyText(1)->setEditText(QStringLiteral("aa"));
        m_answers = {MessageAnswer::Ok};
        m_dialog->SearchB_Click(1);
        QCOMPARE(box()->text(), QStringLiteral("aa-aa-aa"));
        QVERIFY(m_messages.last().text.contains(QStringLiteral("3個の項目を置換しました")));
        box()->undo();
        QCOMPARE(box()->text(), QStringLiteral("a-a-a"));
    }

    // An empty message means that the row checks only the resulting text. Equality of search and
    // replacement is judged by exact characters, even in a folded search: "A" to "a" goes through
    // and changes the capital in "a A".
    void replaceAllOutcomes_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("result");
        QTest::newRow("same text refused") << "a"
                                           << "a" << true << "検索語句と置換語句が同じです"
                                           << "a A";
        QTest::newRow("other case accepted") << "a"
                                             << "A" << true << ""
                                             << "A A";
        QTest::newRow("folded same form") << "A"
                                          << "a" << false << ""
                                          << "a a";
        QTest::newRow("nothing to replace") << "x"
                                            << "y" << true << "置換は行われませんでした"
                                            << "a A";
    }
    void replaceAllOutcomes()
    {
        QFETCH(QString, search);
        QFETCH(QString, replacement);
        QFETCH(bool, exact);
        QFETCH(QString, message);
        QFETCH(QString, result);
        box()->setText(QStringLiteral("a A"));
        m_searchStr = search;
        open();
        if (m_dialog->searchCheck()->isChecked() != exact)
            m_dialog->searchCheck()->click();
        m_dialog->keyText(1)->setEditText(replacement);
        m_answers = {MessageAnswer::Ok};
        m_dialog->SearchB_Click(1);
        QCOMPARE(box()->text(), result);
        if (!message.isEmpty())
            QCOMPARE(m_messages.last().text, message);
    }

    // Checking canUndo() as well as the text shows that the question comes before any edit: a
    // cancelled replacement must not leave an empty undo step behind.
    void cancelledQuestionChangesNothing()
    {
        box()->setText(QStringLiteral("abc"));
        m_searchStr = QStringLiteral("b");
        open();
        m_answers = {MessageAnswer::Cancel};
        m_dialog->SearchB_Click(1);
        QCOMPARE(box()->text(), QStringLiteral("abc"));
        QVERIFY(!box()->canUndo());
    }

    // Searches for "two", "one" and "two" again. The repeated text moves to the front instead of
    // being entered twice, which leaves "two", "one". The second window has to load that list from
    // the settings file, since the first is gone.
    void historiesSurviveClosing()
    {
        box()->setText(QStringLiteral("one two"));
        m_searchStr = QStringLiteral("two");
        open();
        m_dialog->SearchB_Click(0);
        m_dialog->keyText(0)->setEditText(QStringLiteral("one"));
        m_dialog->SearchB_Click(0);
        m_dialog->keyText(0)->setEditText(QStringLiteral("two"));
        m_dialog->SearchB_Click(0);
        m_dialog->HotButton1_Click(0);
        // The window deletes itself after closing, so the event loop has to run until the QPointer
        // turns null. Calling open() earlier would leave two windows alive.
        QTRY_VERIFY(!m_dialog);
        open();
        QCOMPARE(m_dialog->keyText(0)->count(), 2);
        QCOMPARE(m_dialog->keyText(0)->itemText(0), QStringLiteral("two"));
        QCOMPARE(m_dialog->keyText(0)->itemText(1), QStringLiteral("one"));

        // Clearing the histories asks first. Cancel keeps both entries; Ok empties the list and
        // the search text with it, which disables searching and replacing alike.
        m_answers = {MessageAnswer::Cancel};
        m_dialog->HotButton1_Click(2);
        QCOMPARE(m_dialog->keyText(0)->count(), 2);
        m_answers = {MessageAnswer::Ok};
        m_dialog->HotButton1_Click(2);
        QCOMPARE(m_dialog->keyText(0)->count(), 0);
        QVERIFY(!m_dialog->searchButton(0)->isEnabled());
        QVERIFY(!m_dialog->searchButton(1)->isEnabled());
    }

    // part() is 0 for the compact window, 1 with the replacement part and 2 with the file search.
    // HotButton1_Click(1) switches between 0 and 1, but from 2 it leads back to 0, so it takes a
    // second click to reach 1. The button for the file search is disabled while part 2 is open.
    void parts()
    {
        m_searchStr = QStringLiteral("x");
        box()->setText(QStringLiteral("x"));
        open();
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("検索 [ ﾌﾟﾛﾊﾟﾃｨ ] (#01)"));
        m_dialog->HotButton1_Click(1);
        QCOMPARE(m_dialog->part(), 1);
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("検索．置換 [ ﾌﾟﾛﾊﾟﾃｨ ] (#01)"));
        QCOMPARE(m_dialog->replaceLabel()->text(), QStringLiteral("置換語句(&W)："));
        m_dialog->HotButton1_Click(3);
        QCOMPARE(m_dialog->part(), 2);
        QVERIFY(!m_dialog->sectionButton(3)->isEnabled());
        m_dialog->HotButton1_Click(1);
        QCOMPARE(m_dialog->part(), 0);
        m_dialog->HotButton1_Click(1);
        QCOMPARE(m_dialog->part(), 1);
        QVERIFY(m_dialog->sectionButton(3)->isEnabled());
        // A read-only document can still be searched, so with a search text present only the
        // replace button goes dark.
        m_host->document().setReadOnly(true);
        m_dialog->keyText(0)->setEditText(QStringLiteral("y"));
        QVERIFY(m_dialog->searchButton(0)->isEnabled());
        QVERIFY(!m_dialog->searchButton(1)->isEnabled());
    }

    void grepListsHitsAndSwitchesOff()
    {
        const QString root = m_dir.filePath(QStringLiteral("tree"));
        QVERIFY(QDir().mkpath(root + QStringLiteral("/sub")));
        QFile a(root + QStringLiteral("/a.html"));
        QVERIFY(a.open(QIODevice::WriteOnly));
        a.write("<p>needle</p>");
        a.close();
        QFile b(root + QStringLiteral("/sub/b.html"));
        QVERIFY(b.open(QIODevice::WriteOnly));
        b.write("NEEDLE");
        b.close();
        box()->setText(QStringLiteral("x"));
        m_searchStr = QStringLiteral("needle");
        open();
        // OpenGrep() goes straight to part 2 and switches the file search on. From then on
        // SearchB_Click(0) searches files below the given folder instead of the box, and the
        // direction option has no use.
        m_dialog->OpenGrep(root);
        QCOMPARE(m_dialog->part(), 2);
        QVERIFY(m_dialog->grepPanel()->isOn());
        QCOMPARE(m_dialog->searchButton(0)->Caption(), QStringLiteral("Grep開始(&G)"));
        QVERIFY(!m_dialog->upwardOption()->isEnabled());
        if (!m_dialog->searchCheck()->isChecked())
            m_dialog->searchCheck()->click();
        // The exact search hits only the small letters in a.html. After the click on the option
        // below, the folded one also accepts the capitals in sub/b.html, which shows that
        // subfolders are searched too.
        m_dialog->SearchB_Click(0);
        QTreeWidget *list = m_dialog->grepPanel()->fileList();
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("a.html"));
        QCOMPARE(list->topLevelItem(0)->text(1), root);
        QCOMPARE(m_dialog->grepPanel()->resultLabel()->text(), QStringLiteral("検索結果 [ needle ]"));
        m_dialog->searchCheck()->click();
        m_dialog->SearchB_Click(0);
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(1)->text(1), root + QStringLiteral("/sub"));

        // Files the search could not read, or read although they are not
        // CP932, are named in a warning afterwards.
        QFile utf8(root + QStringLiteral("/sub/utf8.txt"));
        QVERIFY(utf8.open(QIODevice::WriteOnly));
        utf8.write(QStringLiteral("needle あ").toUtf8());
        utf8.close();
        QFile locked(root + QStringLiteral("/locked.txt"));
        QVERIFY(locked.open(QIODevice::WriteOnly));
        locked.close();
        // A superuser can read a file even without permission bits, so whether this file ends up
        // in the warning depends on the account running the test.
        locked.setPermissions(QFileDevice::Permissions());
        // Counts the earlier messages so that the next check can prove that both problem files
        // share a single warning.
        const int before = m_messages.size();
        m_dialog->SearchB_Click(0);
        QCOMPARE(m_messages.size(), before + 1);
        QV_VERIFY_NORMAL_USER();
        QCOMPARE(m_messages.last().text, GrepPanel::skippedFilesText({locked.fileName()}, {utf8.fileName()}));
        QVERIFY(m_messages.last().text.contains(utf8.fileName()));

        // A missing folder must empty the list as well, or the hits of the previous search would
        // appear to belong to it.
        m_dialog->grepPanel()->dirText()->setText(m_dir.filePath(QStringLiteral("missing")));
        m_dialog->SearchB_Click(0);
        QVERIFY(m_messages.last().text.endsWith(QStringLiteral("\" が見つかりません")));
        QCOMPARE(list->topLevelItemCount(), 0);

        m_dialog->HotButton1_Click(1);
        QVERIFY(!m_dialog->grepPanel()->isOn());
        QCOMPARE(m_dialog->searchButton(0)->Caption(), QStringLiteral("検索，次へ(&N)"));
    }

    // At most 20 names are listed: of the 25 files, f0 to f19 appear, and a last line gives the
    // full number, 25. With no unreadable files the first section vanishes along with its blank
    // line, and a short list has no closing count.
    void skippedFilesText()
    {
        QStringList many;
        for (int i = 0; i < 25; ++i)
            many.append(QStringLiteral("/t/f%1").arg(i));
        const QString text = GrepPanel::skippedFilesText({QStringLiteral("/t/locked")}, many);
        QVERIFY(text.startsWith(
            QStringLiteral("次のﾌｧｲﾙは読み込めませんでした：\r\n/t/locked\r\n\r\n"
                           "次のﾌｧｲﾙはShift_JISとして正しく読めませんでした：\r\n/t/f0\r\n")));
        QVERIFY(text.contains(QStringLiteral("/t/f19")));
        QVERIFY(!text.contains(QStringLiteral("/t/f20")));
        QVERIFY(text.endsWith(QStringLiteral("\r\n... (25)")));
        QCOMPARE(GrepPanel::skippedFilesText({}, {QStringLiteral("/t/x")}),
                 QStringLiteral("次のﾌｧｲﾙはShift_JISとして正しく読めませんでした：\r\n/t/x"));
    }

    void goToLine_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("status");
        QTest::newRow("line 2") << "2" << 3 << "";
        QTest::newRow("fraction") << "2.5" << 3 << "";
        QTest::newRow("zero") << "0" << 0 << "0行目が見つかりません";
        QTest::newRow("beyond") << "4" << 0 << "4行目が見つかりません";
    }
    void goToLine()
    {
        QFETCH(QString, entry);
        QFETCH(int, caret);
        QFETCH(QString, status);
        box()->setText(QStringLiteral("a\r\nb\r\nc"));
        LineIndexFrm frm(box());
        // Starts with a text the window does not produce. A successful jump must clear the status
        // by sending an empty string, and this shows that it was really sent.
        QString shown = QStringLiteral("untouched");
        frm.statusMessage = [&shown](const QString &text) { shown = text; };
        QCOMPARE(frm.lineIndexBox()->text(), QStringLiteral("1"));
        frm.lineIndexBox()->setText(entry);
        QVERIFY(frm.goButton()->isEnabled());
        frm.HotButton1_Click(0);
        QCOMPARE(box()->selStart(), caret);
        QCOMPARE(shown, status);
        QCOMPARE(frm.result(), int(QDialog::Rejected) + (status.isEmpty() ? 1 : 0));
    }

    void goToLineRefusals()
    {
        box()->setText(QStringLiteral("a\r\nb"));
        box()->setSelStart(3);
        LineIndexFrm frm(box());
        QCOMPARE(frm.lineIndexBox()->text(), QStringLiteral("2"));
        frm.lineIndexBox()->setText(QStringLiteral("abc"));
        QVERIFY(!frm.goButton()->isEnabled());
        // The box carries the program's title, whatever the process is called.
        QString title;
        // Arranged before the click, because a modal box keeps HotButton1_Click() from returning
        // until it is closed. This part must also run before frm.warn is replaced, since no box
        // appears after that.
        whenModal<QMessageBox>([&title](QMessageBox *b) { title = b ? b->windowTitle() : QString(); });
        frm.lineIndexBox()->setText(QStringLiteral("99999999999"));
        frm.HotButton1_Click(0);
        QCOMPARE(title, QStringLiteral("Quorvel"));
        QString warned;
        frm.warn = [&warned](const QString &text) { warned = text; };
        frm.lineIndexBox()->setText(QStringLiteral("99999999999"));
        frm.HotButton1_Click(0);
        QCOMPARE(warned, QStringLiteral("入力値がｵｰﾊﾞｰﾌﾛｰしました"));

        // A text of one line offers nowhere to go, so both the entry and the button are disabled.
        box()->setText(QStringLiteral("single"));
        LineIndexFrm one(box());
        QCOMPARE(one.lineIndexBox()->text(), QStringLiteral("1"));
        QVERIFY(!one.lineIndexBox()->isEnabled());
        QVERIFY(!one.goButton()->isEnabled());
    }

private:
    EditControl *box() const { return m_host->editBox(); }
    // Reads the settings file itself, so the test sees what was really written and not what the
    // window remembers. The "=" belongs to the comparison, which keeps a longer key with the same
    // beginning from matching. trimmed() drops the "\r" that splitting at "\n" leaves. A missing
    // file or key gives an empty string.
    QString option(const char *key) const
    {
        QFile file(m_settings);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        for (const QByteArray &line : file.readAll().split('\n'))
            if (line.startsWith(QByteArray(key) + '='))
                return QString::fromLatin1(line.mid(qstrlen(key) + 1).trimmed());
        return {};
    }
    // m_dialog follows just the newest window, so a test that calls this twice has to close the
    // first one and wait until it is gone.
    void open()
    {
        SearFrm::Host host;
        host.box = box();
        host.documents = m_documents.get();
        host.settingsPath = m_settings;
        host.searchStr = &m_searchStr;
        host.instanceMark = QStringLiteral("#01");
        host.programTitle = QStringLiteral("Quorvo");
        m_dialog = new SearFrm(host, nullptr);
        // Set before Show2(), so that even a question asked while the window appears would be
        // recorded. Queued answers are used up from the front; with none left, the answer is Ok,
        // which is why tests queue Cancel explicitly.
        m_dialog->ask = [this](const MessageRequest &request) {
            m_messages.append(request);
            if (m_answers.isEmpty())
                return MessageAnswer::Ok;
            return m_answers.takeFirst();
        };
        m_dialog->Show2(0);
    }

    // Declared before m_documents, so it is destroyed after it should cleanup() not have run.
    std::unique_ptr<TestDocumentHost> m_host;
    std::unique_ptr<Documents> m_documents;
    QTemporaryDir m_dir;
    QString m_settings;
    QString m_searchStr;
    QPointer<SearFrm> m_dialog;
    QList<MessageRequest> m_messages;
    QList<MessageAnswer> m_answers;
};

// The windows are real widgets, so a full QApplication is needed here.
QTEST_MAIN(TstSearFrm)
#include "tst_searfrm.moc"
