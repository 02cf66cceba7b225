/*
 * Exercises the wrapper functions on real widgets, processes and files. Most tests build a widget,
 * call one or two wrappers on it and compare the widget's state or the answer with values worked
 * out by hand. Positions and sizes often go in as twips, 15 to the pixel in the figures used here,
 * while the widgets are read back in pixels. Failure is expected as a plain answer, such as 0, -1,
 * NULL_LONG, a null icon or the caller's fallback text.
 */
#include "ClassCommon.h"
#include "DLLModule.h"
#include "EditControl.h"
#include "PictureBox.h"

#include <QComboBox>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using namespace DLLModule;

class TestDllModule : public QObject
{
    Q_OBJECT
private slots:
    void editLines_data();
    void editLines();
    void textUndoReplactionIsOneStep();
    void scrollToStopsAtTheEnd();
    void caretPointUnavailable();
    void caretPosTwips();
    void windowRegionInPixels();
    void topMostAndRestore();
    void menuPictures();
    void popupMenuRunsTheChosenItem();
    void listItemFromPoint();
    void comboResize();
    void systemIcons();
    void countProcesses();
    void fileVersion();
    void noOpsAnswerAsStated();

private:
    // The helper program must lie in the same directory as the test program, or the process, icon
    // and version tests fail.
    QString helperPath() const { return QCoreApplication::applicationDirPath() + "/qv_wrappers_helper"; }
};

// Three lines "abc", "defg", "hi": offsets 0-2, CR LF, 5-8, CR LF, 11-12.
static const QString ThreeLines = QStringLiteral("abc\r\ndefg\r\nhi");

void TestDllModule::editLines_data()
{
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("lineNo");
    QTest::addColumn<int>("lineStart");
    QTest::addColumn<int>("lineLength");
    QTest::newRow("start of first line") << 0 << 1 << 0 << 3;
    // Offset 3 lies after "c" and before the CR, so it still belongs to the first line.
    QTest::newRow("end of first line") << 3 << 1 << 0 << 3;
    QTest::newRow("inside second line") << 7 << 2 << 5 << 4;
    QTest::newRow("start of last line") << 11 << 3 << 11 << 2;
    // The text has 3 + 2 + 4 + 2 + 2 = 13 characters, so 13 is the position after the last one.
    QTest::newRow("end of text") << 13 << 3 << 11 << 2;
}

void TestDllModule::editLines()
{
    QFETCH(int, caret);
    QFETCH(int, lineNo);
    QFETCH(int, lineStart);
    QFETCH(int, lineLength);
    EditControl edit;
    edit.setText(ThreeLines);
    edit.setSelStart(caret);
    QCOMPARE(GetLineCount(&edit), 3);
    QCOMPARE(GetCurrentLineNo(&edit), lineNo);
    // The line break is not part of the selection: the second line gives start 5 and length 4.
    // SelectAllLines does include the breaks.
    SelectCaretLine(&edit);
    QCOMPARE(edit.selStart(), lineStart);
    QCOMPARE(edit.selLength(), lineLength);
    SelectAllLines(&edit);
    QCOMPARE(edit.selStart(), 0);
    QCOMPARE(edit.selLength(), int(ThreeLines.size()));
}

void TestDllModule::textUndoReplactionIsOneStep()
{
    for (bool keepRedraw : {true, false}) {
        EditControl edit;
        edit.setText(ThreeLines);
        // Offset 5 with length 4 is exactly "defg", the whole second line without its CR LF.
        edit.select(5, 4);
        TextUndoReplaction(&edit, QStringLiteral("X\r\nY"), keepRedraw, true);
        QCOMPARE(edit.text(), QStringLiteral("abc\r\nX\r\nY\r\nhi"));
        // Painting must be on again whichever value was passed, otherwise the control would stay
        // frozen.
        QVERIFY(edit.updatesEnabled());
        // A single undo has to bring back the old line, so removing and inserting may not be
        // recorded as two steps.
        edit.undo();
        QCOMPARE(edit.text(), ThreeLines);
    }
}

void TestDllModule::scrollToStopsAtTheEnd()
{
    EditControl edit;
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines.append(QString::number(i));
    edit.setText(lines.join("\r\n"));
    // The control must be much lower than its 200 lines, otherwise there would be nothing to
    // scroll.
    edit.resize(200, 120);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    ScrollTo(&edit, 1, 50);
    QCOMPARE(edit.firstVisibleLine(), 50);
    // A target past the end stops at the scroll bar's maximum instead of being ignored.
    ScrollTo(&edit, 1, 100000);
    QCOMPARE(edit.verticalScrollBar()->value(), edit.verticalScrollBar()->maximum());
    QVERIFY(edit.updatesEnabled());
    ScrollTo(&edit, 1, 3);
    QCOMPARE(edit.firstVisibleLine(), 3);
}

void TestDllModule::caretPointUnavailable()
{
    EditControl edit;
    QStringList lines(300, QStringLiteral("line"));
    edit.setText(lines.join("\r\n"));
    edit.resize(200, 100);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.setSelStart(0);
    edit.setFirstVisibleLine(100);
    QCOMPARE(GetCaretScreenPoint(nullptr, &edit, 0, 0), QPoint(NULL_LONG, NULL_LONG));
    QCOMPARE(GetCaretPosTwips(&edit), QPoint(NULL_LONG, NULL_LONG));
    // A widget without a caret gives the same NULL_LONG pair as a hidden caret, so callers test
    // for one value only.
    QWidget plain;
    QCOMPARE(GetCaretPosTwips(&plain), QPoint(NULL_LONG, NULL_LONG));
}

void TestDllModule::caretPosTwips()
{
    QWidget form;
    auto *edit = new EditControl(&form);
    edit->setText(ThreeLines);
    edit->move(30, 40);
    edit->resize(200, 100);
    form.resize(300, 200);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Offset 7 is on the second line and two characters in, so neither coordinate rests on the
    // start of the text.
    edit->setSelStart(7);
    const QRect caret = edit->caretRect();
    const ClassCommon c1;
    // Below the caret's line, whatever room the font leaves around its
    // characters.
    const int lineTwips = c1.ConvTwipY(caret.height());
    QVERIFY(caret.height() >= edit->fontMetrics().height());
    QCOMPARE(GetCaretPosTwips(edit), QPoint(c1.ConvTwipX(caret.x()), c1.ConvTwipY(caret.y()) + lineTwips));
    // Inside the container: the control's place, the text area's offset in
    // it, the caret and the offsets.
    const QPoint edge = edit->viewport()->mapTo(edit, QPoint(0, 0));
    // The offsets 15 and 30 are already twips and are added as they are; the pixel values are
    // converted first.
    const QPoint expected(c1.ConvTwipX(caret.x() + edge.x()) + c1.ConvTwipX(30) + 15,
                          c1.ConvTwipY(caret.y() + edge.y()) + c1.ConvTwipY(40) + 30 + lineTwips);
    QCOMPARE(GetCaretScreenPoint(nullptr, edit, 15, 30), expected);
}

void TestDllModule::windowRegionInPixels()
{
    QWidget window;
    window.resize(100, 100);
    // The four numbers are two corners in twips, not a corner and a size: (15, 30) and (150, 300)
    // become (1, 2) and (10, 20), which leaves 9 by 18 pixels.
    QCOMPARE(SetWindowRectRgn(&window, 15, 30, 150, 300), 1);
    QCOMPARE(window.mask(), QRegion(1, 2, 9, 18));
    QCOMPARE(SetWindowRectRgn(nullptr, 0, 0, 1, 1), 0);
}

void TestDllModule::topMostAndRestore()
{
    QWidget form;
    form.setGeometry(50, 60, 200, 100);
    QVERIFY(SetFormTopMost(&form, HWND_TOPMOST));
    QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Qt hides a window when its flags are changed through setWindowFlags, so visibility is
    // checked after each switch, and the size after the first.
    QVERIFY(form.isVisible());
    QCOMPARE(form.size(), QSize(200, 100));
    QVERIFY(SetFormTopMost(&form, HWND_NOTOPMOST));
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(form.isVisible());

    form.showMinimized();
    // The window system may change the state later than the call, so both states are waited for.
    QTRY_VERIFY(form.isMinimized());
    SendSysCommand(&form, SC_RESTORE);
    QTRY_VERIFY(!form.isMinimized());
}

void TestDllModule::menuPictures()
{
    QMainWindow form;
    QMenu *file = form.menuBar()->addMenu("File");
    file->addAction("Open");
    file->addSeparator();
    QAction *wrap = file->addAction("Wrap");
    QMenu *deeper = file->addMenu("More");
    QAction *inner = deeper->addAction("Inner");
    QPixmap off(12, 12);
    off.fill(Qt::white);
    QPixmap on(12, 12);
    on.fill(Qt::black);

    // Positions count from 0 and include the separator: menu 0 is File, and its item 2 is Wrap.
    // The first picture stands for unchecked, the second for checked.
    SetMenuItemBitmap(&form, 0, 2, off, on);
    QVERIFY(wrap->isCheckable());
    QCOMPARE(wrap->icon().pixmap(12, QIcon::Normal, QIcon::Off).toImage().pixelColor(5, 5),
             QColor(Qt::white));
    QCOMPARE(wrap->icon().pixmap(12, QIcon::Normal, QIcon::On).toImage().pixelColor(5, 5), QColor(Qt::black));
    // Item 3 of File is the submenu More, and the 0 after it picks Inner.
    SetSubMenuItemBitmap(&form, 0, 3, 0, off, on);
    QVERIFY(inner->isCheckable());
    // Positions beyond the menus change nothing and do not fail.
    SetMenuItemBitmap(&form, 5, 0, off, on);
    SetMenuItemBitmap(&form, 0, 9, off, on);

    QMenu attached;
    SetMenuItemSubMenu(&form, 0, file, &attached);
    QCOMPARE(file->actions().at(0)->menu(), &attached);
}

void TestDllModule::popupMenuRunsTheChosenItem()
{
    QMainWindow menuForm;
    QMenu *popupMenu = menuForm.menuBar()->addMenu("Pop");
    QAction *item = popupMenu->addAction("Item");
    QSignalSpy triggered(item, &QAction::triggered);
    QWidget owner;
    owner.setGeometry(100, 100, 300, 200);
    // The popup call does not return until the menu closes, so the key press is queued beforehand
    // and runs while the menu is open. Queued after the call, it would come too late.
    QTimer::singleShot(0, [popupMenu, item] {
        QTRY_VERIFY(popupMenu->isVisible());
        popupMenu->setActiveAction(item);
        QTest::keyClick(popupMenu, Qt::Key_Return);
    });
    QCOMPARE(PopupMenuAtControl(&menuForm, &owner, nullptr, 0, 150, 300), 1);
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(PopupMenuAtControl(&menuForm, nullptr, nullptr, 4, 0, 0), 0);
    // Item 0 of the menu has no submenu, so there is nothing to open and the answer is 0.
    QCOMPARE(PopupSubMenuAt(&menuForm, 0, 0, 0, 0), 0);
}

void TestDllModule::listItemFromPoint()
{
    QListWidget list;
    list.addItems({"one", "two", "three"});
    list.resize(200, 300);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const ClassCommon c1;
    const QRect second = list.visualItemRect(list.item(1));
    // -5 is no possible index, so it shows whether the function wrote to its output. A hit sets it
    // to 1; a miss must leave it as it was.
    int index = -5;
    QVERIFY(ListBoxItemFromPoint(&list, c1.ConvTwipX(second.center().x()), c1.ConvTwipY(second.center().y()),
                                 index));
    QCOMPARE(index, 1);
    index = -5;
    const QRect last = list.visualItemRect(list.item(2));
    QVERIFY(!ListBoxItemFromPoint(&list, c1.ConvTwipX(5), c1.ConvTwipY(last.bottom() + 20), index));
    QCOMPARE(index, -5);
}

void TestDllModule::comboResize()
{
    QComboBox combo;
    combo.addItems({"a", "b"});
    // 3000 twips are 200 pixels, and the width applies to the opened list, not to the box.
    QVERIFY(ResizeDDlistComboBox(&combo, 3000, "width"));
    QCOMPARE(combo.view()->minimumWidth(), 200);
    QWidget other;
    // A widget that is no combo box still gets true, so the answer does not prove that a list was
    // resized.
    QVERIFY(ResizeDDlistComboBox(&other, 3000, "height"));
    // 300 twips are 20 pixels, the height the box itself then has. A height of 0 is refused with
    // -1.
    QCOMPARE(SetComboItemHeight(&combo, 300), 0);
    QCOMPARE(combo.height(), 20);
    QCOMPARE(SetComboItemHeight(&combo, 0), -1);
}

void TestDllModule::systemIcons()
{
    PictureBox box;
    box.resize(64, 64);
    box.setBackColor(Qt::magenta);
    // Counts the pixels that differ from the magenta background, so 0 means an empty box.
    auto drawnPixels = [&box] {
        int count = 0;
        const QImage &image = box.image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) != QColor(Qt::magenta);
        return count;
    };
    DrawSystemIcon(&box, IDI_QUESTION, 4, 4);
    QVERIFY(drawnPixels() > 0);
    // An unknown icon number must also remove the icon drawn before, because the count falls back
    // to 0.
    DrawSystemIcon(&box, 12345, 4, 4);
    QCOMPARE(drawnPixels(), 0);
    int index = 0;
    QVERIFY(GetFileIconHandle("/no/such/file", index, true).isNull());
    DrawIconOnPicture(&box, GetFileIconHandle(helperPath(), index, true), 0, 0);
    QVERIFY(drawnPixels() > 0);
}

void TestDllModule::countProcesses()
{
    QProcess first;
    QProcess second;
    first.start(helperPath(), {});
    second.start(helperPath(), {});
    QVERIFY(first.waitForStarted());
    QVERIFY(second.waitForStarted());
    // The helpers run until their input is closed, which keeps the count at 2 for the checks that
    // follow. A bare file name and a full path both match, but upper and lower case are told
    // apart.
    QTRY_COMPARE(CountProcessesByPath("qv_wrappers_helper"), 2);
    QCOMPARE(CountProcessesByPath(helperPath()), 2);
    QCOMPARE(CountProcessesByPath("QV_WRAPPERS_HELPER"), 0);
    first.closeWriteChannel();
    QVERIFY(first.waitForFinished());
    // Closing one helper's input ends only that one, so the count drops to 1 while the second
    // still runs.
    QTRY_COMPARE(CountProcessesByPath("qv_wrappers_helper"), 1);
    second.closeWriteChannel();
    QVERIFY(second.waitForFinished());
}

void TestDllModule::fileVersion()
{
    QCOMPARE(GetFileVersionString(helperPath(), "none"), QStringLiteral("5.1.2600.0"));
    // An existing file without version data is treated like a missing one: the caller's fallback
    // text comes back unchanged.
    QCOMPARE(GetFileVersionString(QCoreApplication::applicationFilePath(), "none"), QStringLiteral("none"));
    QCOMPARE(GetFileVersionString("/no/such/file", "0.0.0.0"), QStringLiteral("0.0.0.0"));
}

void TestDllModule::noOpsAnswerAsStated()
{
    QVERIFY(SetSysAnimation(1, MENUANIMATION_COMNBOBOX));
    EditControl edit;
    QCOMPARE(ImeReconvert(&edit), 0);
    // SetRedraw answers 0 both ways, so the effect shows only in updatesEnabled: 0 stops painting
    // and -1 allows it again.
    QCOMPARE(SetRedraw(&edit, 0), 0);
    QVERIFY(!edit.updatesEnabled());
    QCOMPARE(SetRedraw(&edit, -1), 0);
    QVERIFY(edit.updatesEnabled());
}

QTEST_MAIN(TestDllModule)
#include "tst_dllmodule.moc"
