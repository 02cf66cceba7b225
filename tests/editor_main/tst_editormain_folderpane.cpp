// The folder pane's events and the commands of its two pop-up menus.

#include "DirectoryTree.h"
#include "Documents.h"
#include "EditControl.h"
#include "EditorFixture.h"
#include "FolderPane.h"
#include "FolderPaneCommands.h"
#include "MainDocumentHost.h"
#include "MainViewSwitches.h"
#include "NoticeBox.h"
#include "ToolTipWindow.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

// Each test builds its own Editor from settings text, acts on the pane, and reads the result from
// the pane, the document or the stored settings. NawPath sets the folder the pane starts in, and
// %WORK% there stands for the folder that work() returns. The static helpers use QVERIFY, which on
// failure records the error and returns from the helper alone, so the calling test runs on.
class TstEditorMainFolderPane : public QObject
{
    Q_OBJECT

    static void write(const QString &path, const QByteArray &bytes)
    {
        // The file closes when f leaves scope, so the bytes are on disk before the caller
        // refreshes the list.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    static void select(Editor &e, const QString &name)
    {
        QListWidget *list = e->findChild<FolderPane *>()->DirTreeFile();
        // The whole item text has to match. The emptiness check comes before first(), which must
        // not be called on an empty list.
        const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        list->setCurrentItem(found.first());
    }

    static void trigger(Editor &e, CommandId id)
    {
        // prepare() brings the enabled states up to date with the current selection, so it has to
        // run before isEnabled() is asked. A disabled QAction ignores trigger(), and the check
        // turns that silent nothing into a failure that names the command's key.
        e->findChild<Commands *>()->prepare();
        QAction *item = e->findChild<Commands *>()->action(id);
        QVERIFY2(item->isEnabled(), CommandTable::entry(id).key);
        item->trigger();
    }

private slots:
    // Qt Test calls this once before the first test, so the variable is set before any Editor
    // exists.
    void initTestCase() { qputenv("QUORVEL_NOTICE_TO_STDERR", "1"); }

    void openFromTheList()
    {
        Editor e("[Setting]\r\nNawPath=%WORK%\r\nFileArcOpen=0\r\n");
        const QString path = e.work() + "/locked.txt";
        // The path depends on work(), so the file can be written only once the editor is running.
        // The pane has already read its folder by then, which is why refreshFiles() follows.
        write(path, "locked text");
        // The last filter entry is the one that lets a .txt file into the list, and it is found by
        // count so that the test does not depend on how many filters there are.
        e->findChild<FolderPane *>()->FileExtCombo()->setCurrentIndex(
            e->findChild<FolderPane *>()->FileExtCombo()->count() - 1);
        e->findChild<FolderPane *>()->refreshFiles();
        select(e, "locked.txt");
        trigger(e, CommandId::ListOpen);
        QCOMPARE(e->mainText()->text(), QStringLiteral("locked text"));
        QCOMPARE(e->parts().documentHost->documentPath(), path);
    }

    void doubleClickOpensAndKeepsTheFilter()
    {
        Editor e("[Setting]\r\nNawPath=%WORK%\r\n");
        write(e.work() + "/a.htm", "<p>");
        e->findChild<FolderPane *>()->refreshFiles();
        select(e, "a.htm");
        // The handler is called directly and no mouse event is sent, so this covers what the
        // opening does but not how a double click reaches it.
        e->findChild<FolderPaneCommands *>()->openSelected();
        QCOMPARE(e->mainText()->text(), QStringLiteral("<p>"));
        // The stored filter number counts from one while the combo box counts from zero: with the
        // first entry current, index 0, the setting reads "1".
        QCOMPARE(e.setting("Setting", "ExtIndexNo"),
                 QString::number(e->findChild<FolderPane *>()->FileExtCombo()->currentIndex() + 1));
    }

    void infoSwitch()
    {
        Editor e("[Setting]\r\nNawPath=%WORK%\r\n");
        // Off when nothing is stored; the item switches it and shows it.
        const QAction *item = e->findChild<Commands *>()->action(CommandId::ListInfoOnSelect);
        QVERIFY(!item->isChecked());
        // The item is a toggle, so the second trigger has to bring it back to unchecked. Both go
        // through the helper and therefore also need the item to be enabled with no file chosen by
        // the test.
        trigger(e, CommandId::ListInfoOnSelect);
        QVERIFY(item->isChecked());
        trigger(e, CommandId::ListInfoOnSelect);
        QVERIFY(!item->isChecked());
    }

    void relativePathIsInserted()
    {
        QTemporaryDir site;
        // The folder and its file have to exist before the Editor is built, because NawPath points
        // at them.
        QDir(site.path()).mkdir("sub");
        write(site.path() + "/sub/x.png", "x");
        Editor e("[Setting]\r\nNawPath=" + site.path().toUtf8() + "/sub\r\n");
        write(site.path() + "/page.htm", "");
        // The inserted path is relative to the open document, so a document with a path is needed
        // first. page.htm lies in the site folder and x.png one level below it, which gives
        // "./sub/x.png".
        QVERIFY(e->parts().documents->TextFileOpen(site.path() + "/page.htm", 0));
        e->findChild<FolderPane *>()->FileExtCombo()->setCurrentIndex(
            e->findChild<FolderPane *>()->FileExtCombo()->count() - 1);
        e->findChild<FolderPane *>()->refreshFiles();
        select(e, "x.png");
        trigger(e, CommandId::ListPasteRelativePath);
        QCOMPARE(e->mainText()->text(), QStringLiteral("./sub/x.png"));
    }

    void missingFolderIsReported()
    {
        QTemporaryDir site;
        QDir(site.path()).mkdir("gone");
        Editor e("[Setting]\r\nNawPath=" + site.path().toUtf8() + "/gone\r\n");
        QCOMPARE(e->findChild<FolderPane *>()->folder(), site.path() + "/gone");
        // The folder is removed after start-up, so the pane still holds a path that no longer
        // exists when the retry command runs.
        QDir(site.path()).rmdir("gone");
        // The notice history is read through the class and not through this editor, so the test
        // compares against the size before the command instead of expecting a fixed count. The
        // growth by one also rules out a doubled notice.
        const qsizetype before = NoticeBox::history().size();
        trigger(e, CommandId::FolderRetry);
        QCOMPARE(NoticeBox::history().size(), before + 1);
        QVERIFY(NoticeBox::history().last().contains("/gone\" は準備されていません"));
    }

    void vanishedFolderDisablesTheList()
    {
        QTemporaryDir site;
        QDir(site.path()).mkdir("gone");
        write(site.path() + "/gone/a.htm", "<p>");
        Editor e("[Setting]\r\nNawPath=" + site.path().toUtf8() + "/gone\r\n");
        FolderPane *pane = e->findChild<FolderPane *>();
        QCOMPARE(pane->DirTreeFile()->count(), 1);
        QVERIFY(QDir(site.path() + "/gone").removeRecursively());
        // What the tree reports when its folder's node is chosen.
        emit pane->DirectoryTree1()->ChangeDirectory(pane->folder(), false);
        // With false as the second argument the pane must drop its entries and disable both the
        // list and the filter. The signal is emitted by hand, so no click in the tree is needed.
        QCOMPARE(pane->DirTreeFile()->count(), 0);
        QVERIFY(!pane->DirTreeFile()->isEnabled());
        QVERIFY(!pane->FileExtCombo()->isEnabled());
        // The filter changed meanwhile lists nothing either.
        pane->FileExtCombo()->setCurrentIndex(pane->FileExtCombo()->count() - 1);
        // A filter change would normally fill the list again. Here it must neither bring back old
        // entries nor enable the list while the folder is gone.
        QCOMPARE(pane->DirTreeFile()->count(), 0);
        QVERIFY(!pane->DirTreeFile()->isEnabled());

        QDir(site.path()).mkdir("gone");
        write(site.path() + "/gone/b.txt", "b");
        // The same path is reported again, now with true, and the pane has to recover without a
        // restart. The new folder holds b.txt instead of a.htm, so a single entry named b.txt
        // proves a fresh reading and not a restored old list.
        emit pane->DirectoryTree1()->ChangeDirectory(pane->folder(), true);
        QVERIFY(pane->DirTreeFile()->isEnabled());
        QVERIFY(pane->FileExtCombo()->isEnabled());
        QCOMPARE(pane->DirTreeFile()->count(), 1);
        QCOMPARE(pane->DirTreeFile()->item(0)->text(), QStringLiteral("b.txt"));
    }

    void bookmarks()
    {
        Editor e("[Setting]\r\nNawPath=%WORK%\r\n");
        trigger(e, CommandId::FolderGoDocuments);
        // Both sides need the same spelling of the path, so the system's answer goes through
        // normalForm() before it is compared with folder().
        QCOMPARE(e->findChild<FolderPane *>()->folder(),
                 Folders::normalForm(CommonPaths().GetSystemDirectory(Folders::MyDocuments)));
    }

    void filterDropDown()
    {
        Editor e("[Setting]\r\nNawPath=%WORK%\r\n");
        e.window().resize(900, 600);
        e->findChild<MainViewSwitches *>()->BarSet(1, 1, false, 1);
        QComboBox *combo = e->findChild<FolderPane *>()->FileExtCombo();
        // Showing the window and laying out the pane take some turns of the event loop, so the
        // test polls for visibility instead of checking once.
        QTRY_VERIFY(combo->isVisible());
        e->activateWindow();
        // The combo box can take keyboard focus only in an active window, so activation is awaited
        // before setFocus().
        QVERIFY(QTest::qWaitForWindowActive(&e.window()));
        combo->setFocus();
        QTRY_VERIFY(combo->hasFocus());
        // F4 leaves the list shut; Down opens it.
        const int index = combo->currentIndex();
        // A stock QComboBox opens its list on F4 and steps to the next entry on Down. This one
        // must do neither, and the index saved above shows that Down left the choice alone.
        QTest::keyClick(combo, Qt::Key_F4);
        QVERIFY(!combo->view()->isVisible());
        QTest::keyClick(combo, Qt::Key_Down);
        QTRY_VERIFY(combo->view()->isVisible());
        QCOMPARE(combo->currentIndex(), index);
        // The view sits inside a separate popup window, and it is that window's width which has to
        // be twice the combo box's.
        QWidget *list = combo->view()->window();
        QCOMPARE(list->width(), 2 * combo->width());
        // As many rows as fill two thirds of the screen, not one more.
        const int rows = combo->maxVisibleItems();
        const int row = combo->view()->sizeHintForRow(0);
        const int room = combo->screen()->geometry().height() * 2 / 3;
        // The two checks together pin the row count to the largest that fits. On a screen 1080
        // high, room is 720; with rows of 20 the count must be 36, since 36 * 20 = 720 fits and 37
        // * 20 = 740 does not.
        QVERIFY(rows * row <= room);
        QVERIFY((rows + 1) * row > room);
        // The popup is closed here so that it is not left open when the Editor is destroyed.
        combo->hidePopup();
    }

    void fileInformationTip()
    {
        Editor e("[Setting]\r\nNawPath=%WORK%\r\n");
        write(e.work() + "/a.htm", "<p>");
        write(e.work() + "/b.htm", "<b>");
        e.window().resize(900, 600);
        e->findChild<MainViewSwitches *>()->BarSet(1, 1, false, 1);
        e->findChild<FolderPane *>()->refreshFiles();
        QListWidget *list = e->findChild<FolderPane *>()->DirTreeFile();
        QTRY_VERIFY(list->isVisible());
        // The position is worked out at each call, in the viewport's coordinates, which is why the
        // mouse events below go to the viewport and not to the list itself.
        const auto at = [list](const QString &name) {
            return list->visualItemRect(list->findItems(name, Qt::MatchExactly).value(0)).center();
        };
        // The tip object stays the same throughout the test, while its tipWindow() can be null.
        // Code that uses the window therefore has to check it first.
        const ClassToolTip &tip = e->findChild<FolderPaneCommands *>()->infoTip();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at("a.htm"));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("a.htm"));
        // The program's own tip, a balloon titled with the file's name.
        QVERIFY(tip.tipWindow());
        QCOMPARE(tip.ToolTipTitle(), QStringLiteral("a.htm"));
        QVERIFY(tip.ToolTipType() & ToolTipWindow::Balloon);
        QCOMPARE(tip.tipWindow()->tool(), list->viewport());
        QVERIFY(tip.ToolTipString().startsWith(QStringLiteral("\r\n・ﾌｧｲﾙｻｲｽﾞ\r\n　　")));
        // Qt's shared tool tip must stay out of the way, or two tips would appear for one file.
        QVERIFY(!QToolTip::isVisible());
        // It shows while the pointer rests on the file, and goes when the
        // pointer moves on to another one.
        QTest::mouseMove(list->viewport(), at("a.htm"));
        // The expression is evaluated again on each poll, so the null check has to stand in the
        // same condition as the visibility check.
        QTRY_VERIFY(tip.tipWindow() && tip.tipWindow()->isVisible());
        QTest::mouseMove(list->viewport(), at("b.htm"));
        // Leaving the file must make tipWindow() null; a window that is merely hidden would fail
        // here.
        QTRY_VERIFY(!tip.tipWindow());
    }

    void listCommandsNeedAFile()
    {
        Editor e("[Setting]\r\nNawPath=%WORK%\r\n");
        e->findChild<FolderPane *>()->DirTreeFile()->setCurrentItem(nullptr);
        // Clearing the current item does not by itself promise a new enabled state, so prepare()
        // runs before the action is read.
        e->findChild<Commands *>()->prepare();
        QVERIFY(!e->findChild<Commands *>()->action(CommandId::ListOpen)->isEnabled());
    }
};

// This supplies main() with a QApplication. The moc file is included below because the Q_OBJECT
// class is declared in a .cpp file and not in a header.
QTEST_MAIN(TstEditorMainFolderPane)
#include "tst_editormain_folderpane.moc"
