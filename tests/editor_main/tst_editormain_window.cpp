/*
 * Exercises the editor's main window from start to exit: stored settings, the numbering of running
 * editors, the line number gutter, the layout of the panes, the editing box, and the start modes
 * of ClassMain. Most tests build an Editor on its own settings text, act through its child objects
 * or through simulated keys and clicks, and then read widgets, settings or the history of
 * NoticeBox. Tests of the start-up run ClassMain directly on a temporary program folder. That
 * folder and the hooks of ClassMain are static, so they have to be reset after use.
 */
#include "ClassMain.h"
#include "ClickMenH.h"
#include "EditControl.h"
#include "EditorFixture.h"
#include "FolderPane.h"
#include "Folders.h"
#include "HintLabel.h"
#include "HTMLfrm.h"
#include "InstanceLog.h"
#include "LineNumberGutter.h"
#include "MainBoxAids.h"
#include "MainDocumentHost.h"
#include "MainSettings.h"
#include "MainSettingsCommands.h"
#include "MainTagHints.h"
#include "MainViewSwitches.h"
#include "NoticeBox.h"
#include "ProgramIniFiles.h"
#include "RunArtFrm.h"
#include "Toolbar1.h"
#include "TopFrm.h"
#include "Twips.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <limits>

class TestEditorMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls initTestCase before the first test wherever it is declared. The other slots run
    // in the order of declaration, so this one is the first real test.
    void settingsRefusedWhileOthersRun();
    void initTestCase();
    void cleanup();

    void firstStartWritesDefaults();
    void settingsRestoredAndWrittenAtExit();
    void hintTimerFollowsTheStoredSpeed_data();
    void hintTimerFollowsTheStoredSpeed();
    void secondWindowTakesNextNumber();
    void gutterFollowsEditsAndScrolling();
    void gutterWidensForSixDigits();
    void lineBoxFollowsTheClick_data();
    void lineBoxFollowsTheClick();
    void dateTimeMenuOpens_data();
    void dateTimeMenuOpens();
    void dateTimeItemInsertsAtCaret();
    void subclassSwitchTwiceIsHarmless();
    void panesDoNotOverlap_data();
    void panesDoNotOverlap();
    void paste_data();
    void paste();
    void pasteIntoReadOnlyChangesNothing();
    void doubleClick_data();
    void doubleClick();
    void escapeLeavesCaretAtSelectionStart();
    void menuHints();
    void floatingToolBarDocksWhenClosed();
    void floatingToolBarOutlivesItsWindow();
    void splitterDragSetsPaneWidth_data();
    void splitterDragSetsPaneWidth();
    void viewSwitchRefusedWhileOthersRun();
    void notice_data();
    void notice();

    void startModes_data();
    void startModes();
    void instanceLimitRefuses();
    void closedWhileStartingEndsTheSession();
    void splashShowsTheBuiltInPicture();
};

void TestEditorMainWindow::initTestCase()
{
    qputenv("QUORVEL_NOTICE_TO_STDERR", "1");
    // Stops the run at the outset if boxes would still open, since each of them would wait for a
    // click.
    QVERIFY(NoticeBox::printsInstead());
}

// startModes sets these hooks to lambdas that refer to its local variables. Clearing them after
// every test and row, failed ones included, keeps a later start from calling into variables that
// no longer exist.
void TestEditorMainWindow::cleanup()
{
    ClassMain::openDocument = nullptr;
    ClassMain::showChooser = nullptr;
}

void TestEditorMainWindow::firstStartWritesDefaults()
{
    Editor e;
    QVERIFY(e.m_loaded);
    // Act grows by one at each start. A missing key counts as zero, so the first start stores 1;
    // settingsRestoredAndWrittenAtExit goes from 7 to 8.
    QCOMPARE(e.setting("Setting", "Act"), QStringLiteral("1"));
    QVERIFY(e->windowTitle().startsWith(QStringLiteral("無題.htm - Quorvel (Version ")));
    QVERIFY(e->windowTitle().endsWith(QStringLiteral("  #01")));
    QCOMPARE(e->parts().instanceLog->number(), 1);
    QVERIFY(e->mainText()->isSubclassed());
    QVERIFY(e->findChild<LineNumberGutter *>()->isVisible());
    QCOMPARE(statusText(e, 3), QStringLiteral("CR+LF"));
    QCOMPARE(e->parts().instanceLog->documentOf(1, QString()), e->parts().documentHost->documentPath());
    QVERIFY(e->parts().instanceLog->handleOf(1) != QStringLiteral("0"));
    // The stored speed is turned into speed * 50 + 1 milliseconds, so 101 corresponds to a speed
    // of 2 when nothing is stored.
    QCOMPARE(e->findChild<QTimer *>("TimeP")->interval(), 101);
    QVERIFY(e->findChild<QTimer *>("TimeP")->isActive());
    // Items whose commands are not built yet stay disabled.
    QVERIFY(!e->findChild<Commands *>()->action(CommandId::Paste)->isEnabled());
    QVERIFY(e->findChild<Commands *>()->action(CommandId::ViewStatusBar)->isEnabled());
    QCOMPARE(e->findChild<Commands *>()->action(CommandId::FileOpen)->text(), QStringLiteral("開く(&O)..."));
    // actions() counts the separators too, so any item or separator added to this menu changes the
    // number.
    QCOMPARE(e->menus().top[1]->actions().size(), 30);
}

void TestEditorMainWindow::hintTimerFollowsTheStoredSpeed_data()
{
    QTest::addColumn<QByteArray>("speed");
    QTest::addColumn<int>("interval");
    QTest::newRow("fastest") << QByteArray("0") << 1;
    QTest::newRow("slowest") << QByteArray("5") << 251;
    // Fractions are kept until after the multiplication: 1.5 * 50 + 1 = 76. Rounding the speed
    // first would give 51 or 101.
    QTest::newRow("a fraction") << QByteArray("1.5") << 76;
    // A negative speed counts as zero. -3 * 50 + 1 would be -149, which is no interval.
    QTest::newRow("below zero") << QByteArray("-3") << 1;
    // 1e9 * 50 + 1 does not fit into an int, so the interval stops at the largest int instead of
    // wrapping round.
    QTest::newRow("beyond what a timer takes") << QByteArray("1e9") << std::numeric_limits<int>::max();
}

void TestEditorMainWindow::hintTimerFollowsTheStoredSpeed()
{
    QFETCH(QByteArray, speed);
    QFETCH(int, interval);
    Editor e("[Setting]\r\nClTimer=" + speed + "\r\n");
    QVERIFY(e.m_loaded);
    QCOMPARE(e->findChild<QTimer *>("TimeP")->interval(), interval);
    QVERIFY(e->findChild<QTimer *>("TimeP")->isActive());
}

void TestEditorMainWindow::settingsRestoredAndWrittenAtExit()
{
    // Each entry tries another way of reading: a fraction, a number with blanks around it, a
    // counter, a word that is not kept, plain text, and switches written both as 0 and as True.
    QByteArray ini = "[Setting]\r\nFontSize=10.5\r\nTabSpaceCount= 2 \r\nAct=7\r\nStartUpWindow=RAND\r\n"
                     "TrpString=<>\r\n[Bar]\r\nStatusBar0=0\r\nFileInfo=True\r\n";
    Editor e(ini);
    QVERIFY(e.m_loaded);
    QCOMPARE(e->mainText()->font().pointSizeF(), 10.5);
    QCOMPARE(EditorSettings::program().number(SettingId::TabSpaceCount), 2);
    QVERIFY(!e->statusBar()->isVisible());
    QVERIFY(e->findChild<Commands *>()->action(CommandId::ListInfoOnSelect)->isChecked());
    // Read before the window closes, so the counter is already stored during the start.
    QCOMPARE(e.setting("Setting", "Act"), QStringLiteral("8"));
    const QString log = e->parts().instanceLog->path();
    // The log must be seen to exist first; otherwise its absence after the close would prove
    // nothing.
    QVERIFY(QFile::exists(log));
    e->close();
    QCOMPARE(e.setting("Setting", "FontSize"), QStringLiteral("10.5"));
    QCOMPARE(e.setting("Setting", "TabSpaceCount"), QStringLiteral("2"));
    QCOMPARE(e.setting("Setting", "TrpString"), QStringLiteral("<>"));
    // RAND is not written back. The exit replaces it with DEFAULT, while the other values come
    // back as they were read.
    QCOMPARE(e.setting("Setting", "StartUpWindow"), QStringLiteral("DEFAULT"));
    // The settings text had no Dkg key, so the exit also writes switches that were never stored.
    QCOMPARE(e.setting("Bar", "Dkg"), QStringLiteral("False"));
    QCOMPARE(e.setting("Bar", "FileInfo"), QStringLiteral("True"));
    // The last editor deletes the log.
    QVERIFY(!QFile::exists(log));
    // Closing also takes the subclassing off the box, although the box itself still exists.
    QVERIFY(!e->mainText()->isSubclassed());
}

void TestEditorMainWindow::secondWindowTakesNextNumber()
{
    ProgramIniFiles ini;
    // Plays another running editor: it uses the log in the same folder and takes number 1, which
    // leaves number 2 for the window below.
    InstanceLog other(ini, Folders::windowsFolder());
    QCOMPARE(other.claim(), 1);
    {
        Editor e;
        QVERIFY(e->windowTitle().endsWith(QStringLiteral("#02")));
        e->close();
        // Another editor still runs: only this editor's keys go.
        QVERIFY(e->parts().instanceLog->handleOf(2) == QStringLiteral("0"));
    }
    // Gives number 1 back. Later tests that expect "#01" in the title would otherwise get a higher
    // number.
    other.release();
}

void TestEditorMainWindow::gutterFollowsEditsAndScrolling()
{
    Editor e;
    EditControl *box = e->mainText();
    QTRY_COMPARE(e->findChild<LineNumberGutter *>()->drawnLabels().value(0), QStringLiteral("00001"));
    QStringList lines;
    for (int i = 1; i <= 300; ++i)
        lines << QStringLiteral("line %1").arg(i);
    box->setText(lines.join("\r\n"));
    box->refreshGutter();
    QTRY_COMPARE(e->findChild<LineNumberGutter *>()->drawnLabels().value(1), QStringLiteral("00002"));
    // The first visible line counts from 0 and the labels from 1, so 100 puts the label 00101 at
    // the top.
    box->setFirstVisibleLine(100);
    QTRY_COMPARE(e->findChild<LineNumberGutter *>()->drawnLabels().value(0), QStringLiteral("00101"));
    box->setFocus();
    box->setSelStart(box->lineIndex(120));
    QTest::keyClick(box, Qt::Key_End);
    const QLabel *lineBox = e->toolBar().bar()->findChild<QLabel *>("TextFrame");
    QTRY_COMPARE(lineBox->text(), QStringLiteral(" 121 / 300"));
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_COMPARE(lineBox->text(), QStringLiteral(" 122 / 301"));
    QCOMPARE(e->findChild<LineNumberGutter *>()->caretLine(), 122);
}

void TestEditorMainWindow::gutterWidensForSixDigits()
{
    Editor e;
    EditControl *box = e->mainText();
    LineNumberGutter *gutter = e->findChild<LineNumberGutter *>();
    const int fiveDigits = gutter->width();
    // n line breaks make n + 1 lines. 99998 breaks give 99999 lines, the largest number with five
    // digits, so the width must not change yet.
    box->setText(QString(99998, QLatin1Char('\n')));
    QCOMPARE(gutter->width(), fiveDigits);
    // 100001 breaks give 100002 lines, the number that the gutter must have room for below.
    box->setText(QString(100001, QLatin1Char('\n')));
    QVERIFY(gutter->width() > fiveDigits);
    // The box and the ruler move over to make room.
    QCOMPARE(box->geometry().left(), gutter->geometry().right() + 1);
    QCOMPARE(gutter->ruler()->geometry().left(), gutter->geometry().right() + 1);
    // Labels are drawn for the visible lines only, so the last line has to be scrolled into view
    // before its label can be found.
    box->setFirstVisibleLine(box->lineCount() - 1);
    box->refreshGutter();
    QTRY_VERIFY(gutter->drawnLabels().contains(QStringLiteral("100002")));
    const int sixDigits = QFontMetrics(box->font()).horizontalAdvance(QStringLiteral("100002"));
    // With 3 pixels taken off the gutter's width, the six digits must still fit in the box's font.
    QVERIFY(gutter->width() - 3 >= sixDigits);
    // The gutter becomes narrow again when the text gets short; the width follows the line count
    // in both directions.
    box->setText(QStringLiteral("short"));
    QCOMPARE(gutter->width(), fiveDigits);
}

void TestEditorMainWindow::lineBoxFollowsTheClick_data()
{
    QTest::addColumn<int>("from");      // the caret's line before the click, 0-based
    QTest::addColumn<int>("to");        // the clicked line, 0-based
    QTest::addColumn<bool>("selected"); // a selection stands when the click comes
    QTest::newRow("down from the first line") << 0 << 11 << false;
    QTest::newRow("up from a later line") << 19 << 2 << false;
    QTest::newRow("away from a selection") << 5 << 16 << true;
}

void TestEditorMainWindow::lineBoxFollowsTheClick()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, selected);
    Editor e;
    EditControl *box = e->mainText();
    QStringList lines;
    for (int i = 1; i <= 23; ++i)
        lines << QStringLiteral("line %1").arg(i);
    box->setText(lines.join("\r\n"));
    box->setFocus();
    box->setSelStart(box->lineIndex(from));
    // Brings the caret to the starting line by a key, so that the line box shows that line before
    // the click comes.
    QTest::keyClick(box, Qt::Key_End);
    // Shift+Home from the end of the line selects the whole line and leaves the caret on it, so
    // the expected start is the same as without a selection.
    if (selected)
        QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
    const QLabel *lineBox = e->toolBar().bar()->findChild<QLabel *>("TextFrame");
    QTRY_COMPARE(lineBox->text(), QStringLiteral(" %1 / 23").arg(from + 1));
    // Clicks the middle of the third character of the target line, well away from the line's
    // edges.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier,
                      box->offsetRect(box->lineIndex(to) + 2).center());
    // Makes sure the click landed on the intended line, so that a failure below can only mean a
    // late line box.
    QCOMPARE(box->lineFromChar(box->caretOffset()), to);
    // What the click left to do, and no more: a later refresh for another
    // reason (the hint timer) would hide the lag.
    QCoreApplication::sendPostedEvents();
    // Compared once and without waiting, unlike the starting line above: the box has to be right
    // as soon as the posted events are done.
    QCOMPARE(lineBox->text(), QStringLiteral(" %1 / 23").arg(to + 1));
    QCOMPARE(e->findChild<LineNumberGutter *>()->caretLine(), to + 1);
}

void TestEditorMainWindow::dateTimeMenuOpens_data()
{
    QTest::addColumn<bool>("clockPanel"); // else the context menu's item
    QTest::newRow("click on the clock panel") << true;
    QTest::newRow("context menu item") << false;
}

void TestEditorMainWindow::dateTimeMenuOpens()
{
    QFETCH(bool, clockPanel);
    Editor e;
    // Both ways of opening must lead to this same popup menu.
    QMenu *menu = e.m_menus.popup(1);
    bool shown = false;
    // The menu runs its own loop; it is looked at, and closed, from there.
    QTimer watch;
    // Closing the menu from the timer ends its loop, and only then does the click or trigger below
    // return. If the menu never shows, shown stays false and the test fails.
    connect(&watch, &QTimer::timeout, menu, [&] {
        if (menu->isVisible()) {
            shown = true;
            menu->close();
        }
    });
    watch.start(10);
    // A way out after five seconds, so that a menu the timer above does not close cannot hold the
    // run for good.
    QTimer::singleShot(5000, menu, &QMenu::close);
    if (clockPanel) {
        auto *panel = e->statusBar()->findChild<QLabel *>(QStringLiteral("Panel5"));
        QVERIFY(panel);
        QTest::mouseClick(panel, Qt::LeftButton);
    } else {
        QAction *item = e.m_menus.items().part(MenuPart::PopupTime);
        QVERIFY(item->isEnabled());
        item->trigger();
    }
    QVERIFY(shown);
}

void TestEditorMainWindow::dateTimeItemInsertsAtCaret()
{
    Editor e;
    EditControl *box = e->mainText();
    box->setText(QStringLiteral("ab"));
    box->setSelStart(1);
    // The date is taken before and after the insertion, and either may match, because midnight can
    // pass between the two.
    const QString before = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
    e->findChild<Commands *>()->prepare();
    QAction *item = e->findChild<Commands *>()->action(CommandId::InsertTime5);
    QVERIFY(item->isEnabled());
    item->trigger();
    const QString after = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
    // The caret stood behind "a", so the inserted date begins at offset 1. "yyyy/MM/dd" is ten
    // characters long.
    const QString date = box->text().mid(1, 10);
    QVERIFY2(date == before || date == after, qPrintable(box->text()));
    QCOMPARE(box->text(), u'a' + date + u'b');
    // The inserted date stays selected, so the user can replace or delete it at once.
    QCOMPARE(box->selText(), date);
    // A read-only document takes no date.
    e->parts().documentHost->document().setReadOnly(true);
    e->findChild<Commands *>()->prepare();
    QVERIFY(!item->isEnabled());
}

void TestEditorMainWindow::subclassSwitchTwiceIsHarmless()
{
    Editor e;
    auto *aids = e->findChild<MainBoxAids *>();
    // Switching on or off twice must act like once. After two calls with 0 a single 1 is enough to
    // bring everything back, so the calls are not counted against each other.
    aids->SubClassSwitch(1);
    aids->SubClassSwitch(1);
    QVERIFY(e->mainText()->isSubclassed());
    aids->SubClassSwitch(0);
    aids->SubClassSwitch(0);
    QVERIFY(!e->mainText()->isSubclassed());
    QVERIFY(!e->findChild<LineNumberGutter *>()->isVisible());
    aids->SubClassSwitch(1);
    QVERIFY(e->mainText()->isSubclassed());
    QVERIFY(e->findChild<LineNumberGutter *>()->isVisible());
}

void TestEditorMainWindow::panesDoNotOverlap_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("paneShown");
    QTest::addColumn<int>("paneTwips");
    QTest::newRow("pane at default width") << QByteArray() << true << 3000;
    QTest::newRow("pane at stored width")
        << QByteArray("[Bar]\r\nDirectoryTreeWidth=2400\r\n") << true << 2400;
    // The width is given for the hidden pane too, because the second half of the test shows it and
    // then expects 3000 twips.
    QTest::newRow("pane hidden") << QByteArray("[Bar]\r\nDirTree=0\r\n") << false << 3000;
    QTest::newRow("tool bar and status bar hidden")
        << QByteArray("[Bar]\r\nToolBarShow0=0\r\nStatusBar0=0\r\n") << true << 3000;
}

void TestEditorMainWindow::panesDoNotOverlap()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, paneShown);
    QFETCH(int, paneTwips);
    Editor e(ini);
    // The widgets can have different parents, so their rectangles are brought into the window's
    // coordinates before they are compared.
    const auto place = [&e](const QWidget *w) {
        return QRect(w->mapTo(&e.window(), QPoint(0, 0)), w->size());
    };
    // Holds the rules for both states of the pane. A failing check inside leaves only the lambda
    // but still marks the test as failed.
    const auto check = [&](bool shown) {
        const QWidget *pane = e->findChild<FolderPane *>();
        const QList<QRect> aids = {place(e->findChild<LineNumberGutter *>()),
                                   place(e->findChild<LineNumberGutter *>()->ruler()), place(e->mainText())};
        for (int i = 0; i < aids.size(); ++i) {
            // An empty rectangle intersects nothing, so a widget without a size would pass the
            // overlap test unnoticed.
            QVERIFY(!aids[i].isEmpty());
            // Starting at i + 1 compares each pair of gutter, ruler and box once and never a
            // widget with itself.
            for (int j = i + 1; j < aids.size(); ++j)
                QVERIFY2(!aids[i].intersects(aids[j]), qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
            if (shown)
                QVERIFY(!place(pane).intersects(aids[i]));
        }
        QCOMPARE(pane->isVisible(), shown);
        if (shown) {
            QCOMPARE(pane->width(), Twips::toPixels(paneTwips));
            QVERIFY(place(pane).contains(place(e->findChild<FolderPane *>()->FileExtCombo())));
        }
    };
    QTRY_VERIFY(e->mainText()->isVisible());
    check(paneShown);
    // The view menu's switch lays the window out again.
    e->findChild<MainViewSwitches *>()->MenV_Click(2);
    // The switch must turn the state round whatever it was: a shown pane disappears, and the one
    // hidden by the settings appears at its width.
    check(!paneShown);
}

void TestEditorMainWindow::paste_data()
{
    QTest::addColumn<bool>("subclassed");
    QTest::addColumn<int>("tabSpaceCount");
    QTest::addColumn<QString>("expected");
    // A stored 1 gives four blanks for the tab, so the value is not itself the number of blanks.
    QTest::newRow("tab becomes four blanks") << true << 1 << "xa    by";
    QTest::newRow("zero keeps the tab") << true << 0 << "xa\tby";
    // The tab is replaced only while the box is subclassed; without that the setting has no
    // effect.
    QTest::newRow("without subclassing the tab stays") << false << 1 << "xa\tby";
}

void TestEditorMainWindow::paste()
{
    QFETCH(bool, subclassed);
    QFETCH(int, tabSpaceCount);
    QFETCH(QString, expected);
    Editor e;
    // Set explicitly in both cases, since the window starts with the box subclassed.
    e->findChild<MainBoxAids *>()->SubClassSwitch(subclassed ? 1 : 0);
    EditorSettings::program().setNumber(SettingId::TabSpaceCount, qint16(tabSpaceCount));
    EditControl *box = e->mainText();
    box->setText("xy");
    box->setSelStart(1);
    QApplication::clipboard()->setText("a\tb");
    box->paste();
    QCOMPARE(box->text(), expected);
    // Pasting and the replacement of the tab form one step, so a single undo returns to "xy".
    box->undo();
    QCOMPARE(box->text(), QStringLiteral("xy"));
    // A clipboard without text changes nothing.
    auto *picture = new QMimeData;
    // The clipboard takes ownership of the data object in setMimeData, so the test does not delete
    // it.
    picture->setImageData(QImage(2, 2, QImage::Format_RGB32));
    QApplication::clipboard()->setMimeData(picture);
    box->paste();
    QCOMPARE(box->text(), QStringLiteral("xy"));
}

void TestEditorMainWindow::pasteIntoReadOnlyChangesNothing()
{
    Editor e;
    EditControl *box = e->mainText();
    box->setText("abc");
    e->parts().documentHost->document().setReadOnly(true);
    QApplication::clipboard()->setText("zzz");
    // Tries the method and then the key, since each is a separate way to a paste and both must
    // respect the read-only state.
    box->paste();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("abc"));
}

void TestEditorMainWindow::doubleClick_data()
{
    QTest::addColumn<int>("textTrp");
    QTest::addColumn<QString>("expected");
    // Both settings must select the word alone, without the "<" before it. The expected text is
    // the same, but a different part of the code finds it.
    QTest::newRow("own selection stops at the bracket") << 1 << "table";
    QTest::newRow("the platform's word") << 0 << "table";
}

void TestEditorMainWindow::doubleClick()
{
    QFETCH(int, textTrp);
    QFETCH(QString, expected);
    Editor e;
    EditorSettings::program().setNumber(SettingId::TextTrp, qint16(textTrp));
    EditControl *box = e->mainText();
    box->setText("<table border=1>\r\nnext");
    // Offset 3 is the "b" of "<table", a place inside the word and away from both of its ends.
    const QPoint at = box->offsetRect(3).center();
    // As on screen, the first click of the double click places the caret.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_COMPARE(box->selText(), expected);
    // With a selection, a double click elsewhere does nothing.
    if (textTrp == 1) {
        // Offset 10 is the "d" of "border". The selection must stay on "table", so this own double
        // click only acts when nothing is selected.
        QTest::mouseDClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, box->offsetRect(10).center());
        QCOMPARE(box->selText(), expected);
    }
}

void TestEditorMainWindow::escapeLeavesCaretAtSelectionStart()
{
    Editor e;
    EditControl *box = e->mainText();
    box->setText("hello world");
    box->setFocus();
    box->select(6, 5);
    QTest::keyClick(box, Qt::Key_Escape);
    QCOMPARE(box->selLength(), 0);
    // The selection covers "world", offsets 6 to 11. Esc has to put the caret at its start, 6, and
    // not at its end.
    QCOMPARE(box->selStart(), 6);
}

void TestEditorMainWindow::menuHints()
{
    Editor e;
    QMenu *file = e->menus().top[0];
    // The signal is emitted by hand, so the hint appears without the menu being opened. Item 1 is
    // the second entry of the first menu.
    emit file->hovered(file->actions().at(1));
    QCOMPARE(statusText(e, 1), QStringLiteral("既存のﾌｧｲﾙを開きます"));
    QMenu *other = e->menus().items.menu(MenuPart::OtherFiles);
    emit other->hovered(e->findChild<Commands *>()->action(CommandId::FileExplorer));
    QCOMPARE(statusText(e, 1), QStringLiteral("ｴｸｽﾌﾟﾛｰﾗ(E)"));
    // Closing the menu has to clear the panel, or the last hint would stay there.
    emit file->aboutToHide();
    QCOMPARE(statusText(e, 1), QString());
    EditorSettings::program().setNumber(SettingId::MenuHints, 0);
    // With the hints switched off, hovering must not touch the panel at all. A text put there
    // first shows the difference between leaving it and clearing it.
    statusPanel(e, 1)->setText("kept");
    emit file->hovered(file->actions().at(1));
    QCOMPARE(statusText(e, 1), QStringLiteral("kept"));
}

void TestEditorMainWindow::floatingToolBarDocksWhenClosed()
{
    Editor e;
    // The setting is switched on before BarSet is called, the same order as in
    // floatingToolBarOutlivesItsWindow; the bar is expected to float afterwards.
    EditorSettings::program().setOn(SettingId::Bar_Dkg, true);
    e->findChild<MainViewSwitches *>()->BarSet(1, 1, true, 1);
    QVERIFY(e->findChild<MainLayout *>()->toolbar1());
    QTRY_VERIFY(e->findChild<MainLayout *>()->toolbar1()->isVisible());
    QVERIFY(e->findChild<MainLayout *>()->toolbar1()->windowTitle().startsWith("ToolBar for Quorvel (#01)"));
    // While the bar floats, the command that shows or hides it in the window is not available.
    QVERIFY(!e->findChild<Commands *>()->action(CommandId::ViewToolBar)->isEnabled());
    // The position is stored in twips at 15 to the pixel: 300 becomes 4500 and 200 becomes 3000 in
    // the settings below.
    e->findChild<MainLayout *>()->toolbar1()->move(300, 200);
    e->findChild<MainLayout *>()->toolbar1()->close();
    QTRY_VERIFY(!e->findChild<MainLayout *>()->toolbar1());
    // Closing the floating window itself means docking: the setting goes off and the bar returns
    // to the main window. Closing the main window, tried in the next test, leaves the setting on.
    QVERIFY(!EditorSettings::program().isOn(SettingId::Bar_Dkg));
    QCOMPARE(e->toolBar().bar()->parentWidget(), &e.window());
    QCOMPARE(e.setting("Bar", "Dkg_Left"), QStringLiteral("4500"));
    QCOMPARE(e.setting("Bar", "Dkg_Top"), QStringLiteral("3000"));
}

void TestEditorMainWindow::floatingToolBarOutlivesItsWindow()
{
    Editor e;
    EditorSettings::program().setOn(SettingId::Bar_Dkg, true);
    e->findChild<MainViewSwitches *>()->BarSet(1, 1, true, 1);
    QTRY_VERIFY(e->findChild<MainLayout *>()->toolbar1() &&
                e->findChild<MainLayout *>()->toolbar1()->isVisible());
    // The QPointer tells whether the bar still exists after each of the two steps below, without
    // reaching through a window that may be gone.
    const QPointer<QToolBar> bar = e->toolBar().bar();
    // The floating window closes with the main window, without docking,
    // and goes; the bar stays for the main window, which still reaches it.
    QVERIFY(e->close());
    QTRY_VERIFY(!e->findChild<MainLayout *>()->toolbar1());
    QVERIFY(bar);
    // The floating state is stored as True, because it was the main window that closed and not the
    // user docking the bar.
    QCOMPARE(e.setting("Bar", "Dkg"), QStringLiteral("True"));
    // Destroying the main window must destroy the bar as well. A bar that outlived it would have
    // no owner left.
    e.m_window.reset();
    QVERIFY(!bar);
}

void TestEditorMainWindow::splitterDragSetsPaneWidth_data()
{
    QTest::addColumn<int>("move");
    QTest::addColumn<bool>("escape");
    // Whether the pane takes a new width (and the layout runs), and whether
    // the editing box gets the focus afterwards.
    QTest::addColumn<bool>("widthChanges");
    QTest::addColumn<bool>("focusToBox");
    QTest::newRow("dragged and released") << 50 << false << true << true;
    QTest::newRow("dragged, Esc") << 50 << true << false << true;
    // A press and release without movement must not change the width, run the layout or move the
    // focus, although the press itself draws the grey bar.
    QTest::newRow("pressed and released in place") << 0 << false << false << false;
}

void TestEditorMainWindow::splitterDragSetsPaneWidth()
{
    QFETCH(int, move);
    QFETCH(bool, escape);
    QFETCH(bool, widthChanges);
    QFETCH(bool, focusToBox);
    Editor e;
    // A fixed size leaves room for the pane to grow by the 50 pixels of the drag.
    e.window().resize(800, 600);
    e->findChild<MainViewSwitches *>()->BarSet(1, 1, false, 1);
    e->findChild<MainBoxAids *>()->Form_Resize();
    e->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&e.window()));
    QTRY_VERIFY(e->findChild<FolderPane *>()->isVisible());
    auto *splitter = e->findChild<QWidget *>(QStringLiteral("FrameReSise"));
    QVERIFY(splitter);
    QTRY_VERIFY(splitter->isVisible());
    auto *hint = e->findChild<HintLabel *>();
    // A hint is put up beforehand so that the test can see the press on the splitter take it away.
    hint->TipComments(QStringLiteral("hint"), QPoint(4000, 1000));
    QVERIFY(hint->isVisible());
    const int before = e->findChild<FolderPane *>()->width();
    QVERIFY(before > 0);
    // The box put out of place: a layout would put it back.
    EditControl *box = e->mainText();
    // Only the top edge moves, by 7 pixels. Whether the box is still there at the end tells
    // whether the layout has run.
    const QRect outOfPlace = box->geometry().adjusted(0, 7, 0, 0);
    box->setGeometry(outOfPlace);
    // What the window shows where the splitter lies.
    const auto shown = [&e, splitter] {
        const QRect area(splitter->mapTo(&e.window(), QPoint(0, 0)), splitter->size());
        return e->grab(area).toImage().pixelColor(area.width() / 2, area.height() / 2);
    };
    const QColor grey(100, 100, 100);
    // The place must not be grey before the press, or the comparison after it would prove nothing.
    QVERIFY(shown() != grey);

    const QPoint grip(splitter->width() / 2, splitter->height() / 2);
    QTest::mousePress(splitter, Qt::LeftButton, {}, grip);
    QCOMPARE(shown(), grey);
    QVERIFY(!hint->isVisible());
    if (move)
        QTest::mouseMove(splitter, grip + QPoint(move, 0));
    // Esc ends the drag while the button is still down, and no release is sent. The grey bar must
    // go and the old width must stay.
    if (escape)
        QTest::keyClick(splitter, Qt::Key_Escape);
    else
        QTest::mouseRelease(splitter, Qt::LeftButton, {}, grip + QPoint(move, 0));
    QVERIFY(shown() != grey);

    // The splitter's left edge follows the pointer; its right edge is the pane's.
    const int after = widthChanges ? before + grip.x() + move : before;
    QCOMPARE(e->findChild<FolderPane *>()->width(), after);
    QCOMPARE(splitter->geometry().right() + 1, after);
    // A changed width runs the layout, which puts the box back in its place; without a change the
    // box must stay where the test put it.
    QCOMPARE(box->geometry() != outOfPlace, widthChanges);
    if (widthChanges)
        QVERIFY(box->mapTo(&e.window(), QPoint(0, 0)).x() >=
                e->findChild<FolderPane *>()->mapTo(&e.window(), QPoint(0, 0)).x() + after);
    if (focusToBox)
        QTRY_VERIFY(box->hasFocus());
    else
        QVERIFY(!box->hasFocus());
}

void TestEditorMainWindow::settingsRefusedWhileOthersRun()
{
    Editor e;
    const int before = NoticeBox::history().size();
    // Replaces the count of running editors, so a second one need not be started.
    e->parts().instanceLog->countRunningEditors = [] { return 2; };
    // The window's own handler of the settings command.
    MainSettingsCommands &commands = *e->findChild<MainSettingsCommands *>();
    // The refusal is seen twice: the call returns false without opening the dialog, and one notice
    // gives the reason.
    QVERIFY(!commands.showSettings());
    QCOMPARE(NoticeBox::history().size(), before + 1);
    QVERIFY(NoticeBox::history().last().endsWith("Quorvelが複数起動されている場合は設定が変更できません"));
}

void TestEditorMainWindow::viewSwitchRefusedWhileOthersRun()
{
    Editor e;
    const int before = NoticeBox::history().size();
    e->parts().instanceLog->countRunningEditors = [] { return 2; };
    e->findChild<MainViewSwitches *>()->MenV_Click(1);
    QCOMPARE(NoticeBox::history().size(), before + 1);
    QVERIFY(NoticeBox::history().last().endsWith("Quorvelが複数起動されている場合は設定が変更できません"));
    // The refused switch must leave the bar as it was; a notice alone would not be enough.
    QVERIFY(e->statusBar()->isVisible());
    // A count of 1 is this editor alone, so the same call now goes through.
    e->parts().instanceLog->countRunningEditors = [] { return 1; };
    e->findChild<MainViewSwitches *>()->MenV_Click(1);
    QVERIFY(!e->statusBar()->isVisible());
    // The new state is in the settings file right after the click, without waiting for the window
    // to close.
    QCOMPARE(e.setting("Bar", "StatusBar0"), QStringLiteral("0"));
}

void TestEditorMainWindow::notice_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("stored");
    QTest::newRow("ok as offered") << true << "1";
    QTest::newRow("cleared") << false << "0";
}

void TestEditorMainWindow::notice()
{
    QFETCH(bool, ticked);
    QFETCH(QString, stored);
    QTemporaryDir dir;
    ProgramIniFiles ini;
    MainSettings settings(ini, dir.path() + "/Quorvo.ini", dir.path());
    RunArtFrm frm(settings);
    frm.Check1->setChecked(ticked);
    frm.Command1_Click();
    // The default is an empty string, which matches neither row, so a value that was never stored
    // fails the test.
    QCOMPARE(settings.text("RunArt", "RunArt", QString()), stored);
}

void TestEditorMainWindow::startModes_data()
{
    QTest::addColumn<QString>("line");
    // What Main returns. Only 1 goes with a main window; the rows with 0 and -1 end without one.
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("notice");
    QTest::newRow("empty") << "" << 1 << ""
                           << "";
    // The switch is written in lower case and with a blank behind it, while the next row has it in
    // capitals and inside quotes. Both forms must be understood.
    QTest::newRow("new page") << "/sn " << 1 << "chooser new grey"
                              << "";
    QTest::newRow("recent page") << "\"/SF\"" << 1 << "chooser recent grey"
                                 << "";
    // A line that is not a switch is taken whole as one path, even with a blank in it and no
    // quotes around it.
    QTest::newRow("document") << "/home/u/a b.htm" << 1 << "open /home/u/a b.htm"
                              << "";
    // An unknown switch does not stop the start: the window comes up all the same and one notice
    // names the whole line.
    QTest::newRow("invalid switch") << "/SN x" << 1 << ""
                                    << "ｽｲｯﾁｴﾗｰ Quorvel\n\"/SN x\" は無効なｽｲｯﾁです";
    QTest::newRow("usage") << " /? " << 0 << ""
                           << "Quorvel\nQuorvel Ver.";
    QTest::newRow("viewer on a missing folder") << "/SL /no/such" << 0 << ""
                                                << "Quorvel\nﾌｫﾙﾀﾞ \"/no/such\" は 存在しません";
    QTest::newRow("extraction of a missing file") << "/DA \"/no/a.lzh\"" << -1 << ""
                                                  << "Quorvel\n\"/no/a.lzh\" は 存在しません";
}

void TestEditorMainWindow::startModes()
{
    QFETCH(QString, line);
    QFETCH(int, result);
    QFETCH(QString, action);
    QFETCH(QString, notice);
    QTemporaryDir dir;
    // The start reads Quorvo.ini from this folder, so the test's file has to be written there
    // before Main runs.
    Folders::setProgramFolderForTesting(dir.path());
    QFile f(dir.path() + "/Quorvo.ini");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[Setting]\r\nTopWinShow=0\r\n");
    f.close();
    QString done;
    // The two hooks note what the start asks for instead of doing it. done stays empty if neither
    // is called, which the rows with an empty action expect.
    ClassMain::openDocument = [&](const QString &path) { done = "open " + path; };
    ClassMain::showChooser = [&](bool recent, bool grey) {
        done = QStringLiteral("chooser ") + (recent ? "recent" : "new") + (grey ? " grey" : "");
    };
    const int before = NoticeBox::history().size();
    ProgramIniFiles ini;
    {
        ClassMain start(ini);
        QCOMPARE(int(start.Main(line)), result);
        QCOMPARE(start.mainWindow() != nullptr, result == 1);
        // Closed inside the block, so that the window and the ClassMain object are gone before the
        // program folder is set back.
        if (start.mainWindow())
            start.mainWindow()->close();
    }
    Folders::setProgramFolderForTesting(QString());
    QCOMPARE(done, action);
    if (notice.isEmpty()) {
        QCOMPARE(NoticeBox::history().size(), before);
    } else {
        QCOMPARE(NoticeBox::history().size(), before + 1);
        // Only the beginning is compared, because the usage text goes on behind "Ver.".
        QVERIFY2(NoticeBox::history().last().startsWith(notice), qPrintable(NoticeBox::history().last()));
    }
}

void TestEditorMainWindow::instanceLimitRefuses()
{
    QTemporaryDir dir;
    Folders::setProgramFolderForTesting(dir.path());
    QFile f(dir.path() + "/Quorvo.ini");
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A limit of 0 refuses even the first editor, so the refusal can be tested without another one
    // running. The message repeats the number from the settings.
    f.write("[Setting]\r\nAppECount=0\r\n");
    f.close();
    ProgramIniFiles ini;
    ClassMain start(ini);
    // A refused start returns its own code and must not leave a main window behind.
    QCOMPARE(start.Main(QString()), ClassMain::Refused);
    QVERIFY(!start.mainWindow());
    QCOMPARE(NoticeBox::history().last(),
             QStringLiteral("Quorvel\n\"Quorvel\"は 0個以上起動できないように設定されています"));
    Folders::setProgramFolderForTesting(QString());
}

void TestEditorMainWindow::closedWhileStartingEndsTheSession()
{
    QTemporaryDir dir;
    Folders::setProgramFolderForTesting(dir.path());
    ProgramIniFiles ini;
    // The user closes the window as soon as it shows, while the splash
    // window still reports the start-up's progress.
    QTimer closer;
    // An interval of 0 fires whenever events are processed, so the close comes at the first chance
    // after the window shows. The cast passes over the splash window, and the timer stops itself
    // after its one close.
    QObject::connect(&closer, &QTimer::timeout, [&closer] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *window = qobject_cast<HTMLfrm *>(widget);
            if (window && window->isVisible()) {
                window->close();
                closer.stop();
            }
        }
    });
    closer.start(0);
    {
        ClassMain start(ini);
        // Main must notice that its window was closed during the start and report a finished
        // session instead of going on with it.
        QCOMPARE(start.Main(QString()), ClassMain::OneShotDone);
        // The timer stops only when it has closed the window, so this shows that the close really
        // took place.
        QVERIFY(!closer.isActive());
    }
    // The close stored the window's settings.
    QCOMPARE(ini.read(dir.path() + "/Quorvo.ini", "Setting", "TabASeT", QString()), QStringLiteral("1"));
    Folders::setProgramFolderForTesting(QString());
}

void TestEditorMainWindow::splashShowsTheBuiltInPicture()
{
    QTemporaryDir dir;
    Folders::setProgramFolderForTesting(dir.path());
    ProgramIniFiles ini;
    MainSettings settings(ini, dir.path() + "/Quorvo.ini", dir.path());
    TopFrm *splash = TopFrm::instance();
    splash->IMGTopFrm(settings);
    // Both pictures use the same format, so the comparison sees differences in colour only and
    // none in how the pixels are stored.
    const QImage shown = splash->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(splash->size(), QImage::Format_RGB32);
    // The picture is expected on white, which shows wherever the drawing itself covers nothing.
    expected.fill(Qt::white);
    QPainter painter(&expected);
    QSvgRenderer(QStringLiteral(":/quorvo/splash.svg")).render(&painter);
    // Painting has to be finished before the image is read.
    painter.end();
    // The rows above the version label show nothing but the picture.
    int top = splash->height();
    // Looks for the highest label. The rows from there down also carry text, which the picture
    // alone would not match.
    for (const QLabel *label : splash->findChildren<QLabel *>())
        top = std::min(top, label->y());
    // Guards the comparison below: with a label close to the top, hardly any rows would be left
    // and the test would pass on almost nothing.
    QVERIFY(top > 10);
    QCOMPARE(shown.copy(0, 0, shown.width(), top), expected.copy(0, 0, expected.width(), top));
    // The splash window is a shared instance, so it is removed here and not left for whatever asks
    // for it next.
    TopFrm::unload();
    Folders::setProgramFolderForTesting(QString());
}

// Written out instead of using QTEST_MAIN, because the resources have to be registered between the
// making of the application and the first test.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Registers the resources that hold :/quorvo/splash.svg. Resources in a static library are not
    // registered by themselves, and the picture would then not be found.
    Q_INIT_RESOURCE(quorvo);
    TestEditorMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editormain_window.moc"
