/*
 * Builds whole editor windows from short settings texts, works them as a user would and compares
 * the text, the document path, the files on disk, the status bar and the menu items with what is
 * expected. Most tests use the Editor fixture, which keeps its files in a folder of its own; three
 * go through ClassMain with a program folder set for the test. Answers to modal windows are armed
 * before the command that opens them, since that command waits for the answer. initTestCase has to
 * come first: it makes notices print instead of opening windows that nobody would close.
 */
#include "../dialogs/ModalDriver.h"
#include "AppVersion.h"
#include "ClassMain.h"
#include "CommonPaths.h"
#include "CompletionController.h"
#include "DirectoryTree.h"
#include "Documents.h"
#include "EditControl.h"
#include "EditorFixture.h"
#include "FileDataFrm.h"
#include "FileListFrm.h"
#include "FolderPane.h"
#include "HotButton.h"
#include "InstanceLog.h"
#include "MainAsciiArtCommands.h"
#include "MainDocumentHost.h"
#include "MainMenuPreparation.h"
#include "MainPreviewCommands.h"
#include "MainViewSwitches.h"
#include "MenuPictures.h"
#include "NoticeBox.h"
#include "TextDocumentLoader.h"
#include "Toolbar1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QToolBar>
#include <QUrl>

// The main window with the document module wired in: the first document,
// the File menu, its tool-bar buttons, drops, the chooser, the folder pane
// and the menu pictures.
class TestEditorMainFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void firstDocumentIsANewHtmlPage();
    void firstDocumentSkipsTakenNames();
    void saveAsThenOverwriteKeepsABackup();
    void keyTypedWhileALongFileIsRead();
    void saveQuestionGuardsReplacingCommands();
    void recentItemsFollowTheList();
    void clipboardBecomesADocument();
    void newButtonUsesTheTemplate();
    void droppedFile_data();
    void droppedFile();
    void dropWithoutFilesOnlyBeeps();
    void droppedText_data();
    void droppedText();
    void filePropertiesWindow();
    void statusBarPanels();
    void asciiArtPreview_data();
    void asciiArtPreview();
    void temporaryPageFollowsTheSetting_data();
    void temporaryPageFollowsTheSetting();
    void desktopRecentListFollowsTheSwitch_data();
    void desktopRecentListFollowsTheSwitch();
    void chooserFromTheCommandLine_data();
    void chooserFromTheCommandLine();
    void commandLineOpensTheDocument();
    void folderPaneListsTheWorkingFolder();
    void menuPictures_data();
    void menuPictures();
    void picturesFollowTheIconTheme_data();
    void picturesFollowTheIconTheme();
    void timeMenuHangsUnderTheContextMenu();
    void floatingToolBarAppliesTopMost();
    void roadOfADocument();

private:
    static QString read(const QString &path);
    static void write(const QString &path, const QByteArray &bytes);
};

void TestEditorMainFiles::initTestCase()
{
    // The variable lasts for the whole process, so a test that changes it has to set it back to
    // "1" for those that follow.
    qputenv("QUORVEL_NOTICE_TO_STDERR", "1");
    QVERIFY(NoticeBox::printsInstead());
}

// A file that cannot be opened gives "<missing>", so a comparison tells an absent file from an
// empty one. The file is read without text translation and each byte becomes one Latin-1
// character, so CR LF line ends show up exactly as they were written.
QString TestEditorMainFiles::read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QStringLiteral("<missing>");
}

// Replaces the whole content of an existing file. The folder must already exist, as QFile does not
// make it. If opening fails, QVERIFY records the failure and leaves this helper, but the calling
// test carries on.
void TestEditorMainFiles::write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void TestEditorMainFiles::firstDocumentIsANewHtmlPage()
{
    // %WORK% in the settings text stands for the folder that work() returns, as the path
    // comparison below shows.
    Editor e("[Setting]\r\nNawPath=%WORK%\r\n");
    QVERIFY(e.m_loaded);
    QCOMPARE(e->parts().documentHost->documentPath(), e.work() + "/無題.htm");
    QVERIFY(e->windowTitle().startsWith("無題.htm - Quorvel (Version "));
    QCOMPARE(statusText(e, 3), QStringLiteral("CR+LF"));
    // The beginning alone is compared, since a notice on this panel ends with the current time.
    QVERIFY(statusText(e, 1).startsWith("新規作成 (.htm)"));
    QVERIFY(!e->mainText()->isReadOnly());
    QVERIFY(!e->parts().documentHost->document().isModified());
    // Nothing is written for the new document, but the log names it.
    QVERIFY(!QFile::exists(e->parts().documentHost->documentPath()));
    QCOMPARE(e->parts().instanceLog->documentOf(1, QString()), e->parts().documentHost->documentPath());
    // There is no file on disk yet that the text could go back to.
    QVERIFY(!e->findChild<Commands *>()->action(CommandId::FileRevert)->isEnabled());
}

void TestEditorMainFiles::firstDocumentSkipsTakenNames()
{
    QTemporaryDir dir;
    // The taken name has to be on disk before the window is built, because the first document gets
    // its name during start-up. With 無題.htm present, the next try is 無題1.htm.
    write(dir.path() + "/無題.htm", "x");
    Editor e("[Setting]\r\nNawPath=" + dir.path().toUtf8() + "\r\n");
    QCOMPARE(e->parts().documentHost->documentPath(), dir.path() + "/無題1.htm");
}

// Takes one file through save as, a save without changes and a save with a change. Just the last
// one finds older content to keep, so exactly one backup may exist at the end.
void TestEditorMainFiles::saveAsThenOverwriteKeepsABackup()
{
    Editor e("[Setting]\r\nNawPath=%WORK%\r\n[Path]\r\nUserBackUp=%WORK%/backup\r\n");
    EditControl *box = e->mainText();
    box->setFocus();
    QTest::keyClicks(box, "<p>one</p>");
    QVERIFY(e->parts().documentHost->document().isModified());
    const QString target = e.work() + "/page.htm";
    whenModalShows([&](QWidget *modal) {
        auto *files = qobject_cast<QFileDialog *>(modal);
        QVERIFY(files);
        // "fileNameEdit" is the object name of the line edit in Qt's own file dialog. A native
        // dialog has no such child, so the test depends on the Qt one being used.
        files->findChild<QLineEdit *>("fileNameEdit")->setText(target);
        acceptDialog(files);
    });
    QVERIFY(e->findChild<Commands *>()->run(CommandId::FileSaveAs));
    // The typed text has no line end; saving adds the closing CR LF.
    QCOMPARE(read(target), QStringLiteral("<p>one</p>\r\n"));
    QCOMPARE(e->parts().documentHost->documentPath(), target);
    QVERIFY(e->windowTitle().startsWith("page.htm - "));
    QVERIFY(!e->parts().documentHost->document().isModified());
    QVERIFY(e->findChild<Commands *>()->action(CommandId::FileRevert)->isEnabled());
    // Saving under a new name also puts the file at the head of the recent list in the settings.
    QCOMPARE(e.setting("FileReg", "FileReg00"), target);
    // The item follows the document state, whoever changes it.
    e->parts().documentHost->document().setOnDisk(false);
    // The wait turns the event loop, so the item may follow the document a little later than the
    // call that changed it.
    QTRY_VERIFY(!e->findChild<Commands *>()->action(CommandId::FileRevert)->isEnabled());
    e->parts().documentHost->document().setOnDisk(true);
    QTRY_VERIFY(e->findChild<Commands *>()->action(CommandId::FileRevert)->isEnabled());

    // Unchanged text is not saved again, so no backup appears.
    QVERIFY(e->findChild<Commands *>()->run(CommandId::FileSave));
    QVERIFY(!QDir(e.work() + "/backup").exists());
    // The caret still stands behind the typed text, so the mark lands at the end: "<p>one</p>!".
    QTest::keyClicks(box, "!");
    QVERIFY(e->findChild<Commands *>()->run(CommandId::FileSave));
    QCOMPARE(read(target), QStringLiteral("<p>one</p>!\r\n"));
    const QStringList backups = QDir(e.work() + "/backup").entryList(QDir::Files);
    QCOMPARE(backups.size(), 1);
    // The backup keeps the base name and the extension and puts a varying part in brackets between
    // them, so the two ends are compared and not the whole name.
    QVERIFY2(backups.first().startsWith("page[") && backups.first().endsWith("].htm"),
             qPrintable(backups.first()));
    // The backup holds what was on disk before this save, without the "!".
    QCOMPARE(read(e.work() + "/backup/" + backups.first()), QStringLiteral("<p>one</p>\r\n"));
}

// In the real window a key typed while the rest of a long file is read
// lands on the head at once, with all the window does on a key, and the
// read goes on; the document afterwards is the key and the whole file.
void TestEditorMainFiles::keyTypedWhileALongFileIsRead()
{
    Editor e;
    EditControl *box = e->mainText();
    const QString path = e.work() + "/long.htm";
    const QByteArray line = "<p>a line of a long page</p>\r\n";
    // A line is 30 bytes with its CR LF, so 3145728 / 30 gives 104857 whole lines, 3145710 bytes.
    // Whole lines keep the end of the file predictable for the last comparison.
    const QByteArray bytes = line.repeated(3 * 1024 * 1024 / line.size());
    write(path, bytes);
    // The large-file question is answered on its box, as a user answers it.
    qputenv("QUORVEL_NOTICE_TO_STDERR", "0");
    // Puts printing back on every way out, also when a QVERIFY returns early. Otherwise a later
    // notice would open a box and the run would hang.
    const auto printAgain = qScopeGuard([] { qputenv("QUORVEL_NOTICE_TO_STDERR", "1"); });
    whenModalShows([](QWidget *modal) {
        auto *question = qobject_cast<QMessageBox *>(modal);
        QVERIFY(question);
        // The button is found by its role, so the wording on it does not matter.
        for (QAbstractButton *button : question->buttons()) {
            if (question->buttonRole(button) == QMessageBox::YesRole)
                button->click();
        }
    });
    // Holding the loader before the file is opened makes sure that the key arrives in the middle
    // of the read, however fast the machine is.
    TextDocumentLoader::setPausedForTesting(true);
    // This guard is for early exits. On the normal path it is dismissed below, because the read
    // has to go on while the test is still there to watch it finish.
    auto resume = qScopeGuard([] { TextDocumentLoader::setPausedForTesting(false); });
    QVERIFY(e->parts().documents->TextFileOpen(path, 0));
    QVERIFY(box->isLoading());
    box->setFocus();
    QTest::keyClicks(box, "q");
    QVERIFY(box->isLoading());
    QCOMPARE(box->lineText(0), QStringLiteral("q<p>a line of a long page</p>"));
    resume.dismiss();
    TextDocumentLoader::setPausedForTesting(false);
    QTRY_VERIFY(!box->isLoading());
    // The box text leaves out the line end that closes the file, hence the two bytes chopped off
    // before comparing.
    QCOMPARE(box->text(), QStringLiteral("q") + QString::fromLatin1(bytes.chopped(2)));
    QCOMPARE(e->parts().documentHost->documentPath(), path);
    QVERIFY(e->parts().documentHost->document().isModified());
}

// Runs three commands that would replace changed text and cancels each question, then answers No
// to one of them and sees it go through.
void TestEditorMainFiles::saveQuestionGuardsReplacingCommands()
{
    Editor e("[Setting]\r\nNawPath=%WORK%\r\n");
    const QString other = e.work() + "/other.txt";
    write(other, "other");
    // The recent list needs the path of the work folder, which is known once the fixture exists.
    // The settings are therefore rewritten under the running window, and the command has to read
    // the list when it runs.
    write(e.iniPath(), "[Setting]\r\nNawPath=" + e.work().toUtf8() +
                           "\r\n[FileReg]\r\nFileReg00=" + other.toUtf8() + "\r\n");
    // Text put in through setSelText counts as a change, which is what brings the question up.
    e->mainText()->setSelText(QStringLiteral("mine"));
    QStringList asked;
    bool answer = false;
    e->parts().documentHost->setMessageBoxFunction([&](const MessageRequest &request) {
        // The title is cut at the first double space, which leaves the name of the command that
        // asked.
        asked << request.title.section(QStringLiteral("  "), 0, 0);
        return answer ? MessageAnswer::No : MessageAnswer::Cancel;
    });
    // run returns true even though the question is cancelled: the result says that the command
    // ran, not that the document was replaced.
    QVERIFY(e->findChild<Commands *>()->run(CommandId::RecentFile0));
    QVERIFY(e->findChild<Commands *>()->run(CommandId::FileOpenClipboard));
    QVERIFY(e->findChild<Commands *>()->run(CommandId::FileNew));
    // One question per command, in the order they were run, shows that cancelling does not lead to
    // a second one.
    QCOMPARE(asked, QStringList({"開く", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞのﾃｷｽﾄ内容を開く", "新規"}));
    QCOMPARE(e->mainText()->text(), QStringLiteral("mine"));
    // From here the question is answered with No, so "mine" is dropped unsaved and the other file
    // takes its place.
    answer = true;
    QVERIFY(e->findChild<Commands *>()->run(CommandId::RecentFile0));
    QCOMPARE(e->mainText()->text(), QStringLiteral("other"));
    QCOMPARE(e->parts().documentHost->documentPath(), other);
}

void TestEditorMainFiles::recentItemsFollowTheList()
{
    Editor e;
    // "Empty!!" marks a place without a file. It sits between two real entries to show that the
    // later one keeps its own number.
    write(e.iniPath(), "[FileReg]\r\nFileReg00=/a/b/c/d&e.htm\r\nFileReg01=Empty!!\r\nFileReg02=/x.txt\r\n");
    // Opening the File menu is what brings the items up to date, so this call is repeated after
    // the list has been cleared.
    e->findChild<MainMenuPreparation *>()->Menu_Click(0);
    // The places 0 to 9, then 21 "more" and 23 "clear".
    const auto item = [&](int i) {
        // The result of recentFile is dereferenced directly, so the argument has to be a place the
        // table knows; 21 and 23 are therefore picked out first.
        const CommandId id = i == 21   ? CommandId::RecentFilesMore
                             : i == 23 ? CommandId::RecentFilesClear
                                       : *CommandTable::recentFile(i);
        return e->findChild<Commands *>()->action(id);
    };
    // Inner folders are shortened, so /a/b/c/d&e.htm shows as /.../c/d&e.htm. The "&" is doubled
    // because a menu text would otherwise take it as the mark of an access key. /x.txt below has
    // no folders to shorten.
    QCOMPARE(item(0)->text(), QStringLiteral("&0 ： /.../c/d&&e.htm"));
    QVERIFY(!item(1)->isVisible());
    QVERIFY(item(2)->isVisible());
    QCOMPARE(item(2)->text(), QStringLiteral("&2 ： /x.txt"));
    QVERIFY(item(21)->isEnabled() && item(23)->isEnabled());

    QVERIFY(e->findChild<Commands *>()->run(CommandId::RecentFilesClear));
    QCOMPARE(e.setting("FileReg", "FileReg00"), QStringLiteral("<none>"));
    e->findChild<MainMenuPreparation *>()->Menu_Click(0);
    // With nothing listed, place 0 carries the disabled "(なし)" and the other places are hidden.
    QCOMPARE(item(0)->text(), QStringLiteral("(なし)"));
    QVERIFY(!item(0)->isEnabled() && !item(21)->isEnabled() && !item(23)->isEnabled());
    QVERIFY(!item(2)->isVisible());
}

void TestEditorMainFiles::clipboardBecomesADocument()
{
    Editor e("[Setting]\r\nNawPath=%WORK%\r\n");
    // Set beforehand to show that the new document does not inherit the read-only state of the old
    // one.
    e->parts().documentHost->document().setReadOnly(true);
    QApplication::clipboard()->setText("a\tb");
    QVERIFY(e->findChild<Commands *>()->run(CommandId::FileOpenClipboard));
    // A tab becomes four spaces whatever its column: here it stands at column 1 and still gives
    // four, not three.
    QCOMPARE(e->mainText()->text(), QStringLiteral("a    b"));
    QVERIFY(!e->mainText()->isReadOnly());
    QVERIFY(!e->parts().documentHost->document().isModified());
    // The middle of the name varies, so its two ends and the folder are compared.
    QVERIFY2(QFileInfo(e->parts().documentHost->documentPath()).fileName().startsWith("(Text_") &&
                 e->parts().documentHost->documentPath().endsWith(").clped") &&
                 e->parts().documentHost->documentPath().startsWith(e.work() + "/"),
             qPrintable(e->parts().documentHost->documentPath()));
    // The path is just a name for the document; nothing has been written there.
    QVERIFY(!QFile::exists(e->parts().documentHost->documentPath()));
}

void TestEditorMainFiles::newButtonUsesTheTemplate()
{
    Editor e("[Setting]\r\nNawPath=%WORK%\r\n");
    // The templates are added after the window was built, so they have to be read when the button
    // is used.
    QDir(e.m_dir.path()).mkdir("DataFiles");
    write(e.m_dir.path() + "/DataFiles/NewData2.fmtdat", "<html>\r\n\t\r\n</html>\r\n");
    write(e.m_dir.path() + "/DataFiles/NewData14.fmtdat", "aa");
    QAction *button = nullptr;
    for (QAction *a : e->toolBar().bar()->actions())
        if (a->objectName() == "New")
            button = a;
    QVERIFY(button && button->isEnabled());
    button->trigger();
    QCOMPARE(e->mainText()->text(), QStringLiteral("<html>\r\n    \r\n</html>"));
    // The caret goes to the end of the indented line: 6 characters for "<html>", 2 for CR LF and 4
    // spaces from the tab make 12.
    QCOMPARE(e->mainText()->selStart(), 12);
    // The drop-down list is built as it opens; New4 is the ASCII-art sketch.
    emit button->menu()->aboutToShow();
    const QList<QAction *> items = button->menu()->actions();
    QCOMPARE(items.size(), 7);
    // Index 3 is the fourth entry. It takes its text from NewData14.fmtdat and gives the document
    // the .aat extension.
    QCOMPARE(items.at(3)->text(), QStringLiteral("AsciiArt下書き"));
    items.at(3)->trigger();
    QCOMPARE(e->mainText()->text(), QStringLiteral("aa"));
    QCOMPARE(e->parts().documentHost->documentPath(), e.work() + "/無題.aat");
}

void TestEditorMainFiles::droppedFile_data()
{
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<bool>("openedHere");
    QTest::newRow("here when switched off") << QByteArray("0") << true;
    // An empty value here means that the key is left out of the settings, so this row checks the
    // default.
    QTest::newRow("a new editor by default") << QByteArray() << false;
}

void TestEditorMainFiles::droppedFile()
{
    QFETCH(QByteArray, setting);
    QFETCH(bool, openedHere);
    QByteArray ini = "[Setting]\r\nNawPath=%WORK%\r\n";
    // The key is added just when the row has a value; an empty key would be a different case from
    // a missing one.
    if (!setting.isEmpty())
        ini += "DragAndDropFileData=" + setting + "\r\n";
    Editor e(ini);
    const QString dropped = e.work() + "/dropped.txt";
    write(dropped, "dropped text");
    // Typed text, which a drop opening the file here asks about first.
    e->mainText()->setSelText(QStringLiteral("mine"));
    QStringList asked;
    e->parts().documentHost->setMessageBoxFunction([&](const MessageRequest &request) {
        asked << request.title.section(QStringLiteral("  "), 0, 0);
        // No discards "mine" without saving, so a drop that opens the file here can go on.
        return MessageAnswer::No;
    });
    // The completion list is opened first so that the check after the drop can show that it was
    // taken down.
    e->completion().popup();
    QMimeData data;
    // second.txt is never written, and this window is expected to show the first file alone. The
    // path is also set as plain text, so the data could be taken for a text drop; the files have
    // to win.
    data.setUrls({QUrl::fromLocalFile(dropped), QUrl::fromLocalFile(e.work() + "/second.txt")});
    data.setText(dropped);
    // Files dropped on the editing box reach the window's handler, not the
    // text; the window watches the box for them.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The filter is called directly through a QObject pointer, where eventFilter is public,
    // instead of sending a real drop through the window system.
    QObject *watcher = &e.window();
    QVERIFY(watcher->eventFilter(e->mainText()->viewport(), &drop));
    QVERIFY(!e->completion().popupLoaded());
    // In the default case this window keeps its text and asks nothing, as the file goes to another
    // editor.
    QCOMPARE(e->mainText()->text(), openedHere ? QStringLiteral("dropped text") : QStringLiteral("mine"));
    QCOMPARE(asked, openedHere ? QStringList{"開く"} : QStringList());
}

void TestEditorMainFiles::dropWithoutFilesOnlyBeeps()
{
    Editor e;
    QMimeData data;
    data.setText("words");
    dropOn(&e.window(), data);
    QVERIFY(statusText(e, 1).startsWith("ﾌｧｲﾙ以外は転送できません"));
    // A disabled window, as under the splash, takes nothing at all.
    statusPanel(e, 1)->setText(QString());
    e->setEnabled(false);
    dropOn(&e.window(), data);
    QCOMPARE(statusText(e, 1), QString());
}

void TestEditorMainFiles::droppedText_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("refused");
    // select(1, 2) takes "bc" out of "abcd", so "XY" gives "aXYd".
    QTest::newRow("replaces the selection, not the place under the pointer") << false << "XY"
                                                                             << "aXYd\r\nefg" << false;
    // The lone LF in the dropped text becomes CR LF, and the rest of the old line follows the "2".
    QTest::newRow("line ends become CR LF") << false << "1\n2"
                                            << "a1\r\n2d\r\nefg" << false;
    QTest::newRow("read-only keeps the text") << true << "XY"
                                              << "abcd\r\nefg" << true;
}

void TestEditorMainFiles::droppedText()
{
    QFETCH(bool, readOnly);
    QFETCH(QString, dropped);
    QFETCH(QString, expected);
    QFETCH(bool, refused);
    Editor e;
    EditControl *box = e->mainText();
    box->setText("abcd\r\nefg");
    box->select(1, 2);
    e->parts().documentHost->document().setReadOnly(readOnly);
    // The history is kept across tests in one process, so its present length is remembered and
    // later entries alone are compared.
    const qsizetype notices = NoticeBox::history().size();
    QMimeData data;
    data.setText(dropped);
    // The pointer lets go over the second line; the text still goes to the selection.
    const QPoint second = box->cursorRect(QTextCursor(box->document()->findBlockByNumber(1))).center();
    QDropEvent drop(second, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QObject *watcher = &e.window();
    // The filter returns true in the read-only case too: the box must not get the event and insert
    // the text by itself.
    QVERIFY(watcher->eventFilter(box->viewport(), &drop));
    QCOMPARE(box->text(), expected);
    const QStringList shown = NoticeBox::history().mid(notices);
    QCOMPARE(shown, refused
                        ? QStringList{"ReadOnly " + AppVersion::title() + "\n読み取り専用で開かれています!!"}
                        : QStringList());
    if (!refused) {
        // One step takes the whole drop back.
        box->undo();
        QCOMPARE(box->text(), QStringLiteral("abcd\r\nefg"));
    }
    // Data the box cannot use changes nothing.
    QMimeData picture;
    picture.setImageData(QImage(2, 2, QImage::Format_RGB32));
    QDropEvent other(second, Qt::CopyAction, &picture, Qt::LeftButton, Qt::NoModifier);
    const QString before = box->text();
    // Data without usable text is also held back from the box, although nothing comes of it.
    QVERIFY(watcher->eventFilter(box->viewport(), &other));
    QCOMPARE(box->text(), before);
}

void TestEditorMainFiles::filePropertiesWindow()
{
    Editor e("[Setting]\r\nNawPath=%WORK%\r\n");
    // Typed, so that the document counts as changed since it was set.
    e->mainText()->setText("ｱ\r\n");
    // Position 3 is the end of the text: one character for the kana and two for CR LF.
    e->mainText()->setSelStart(3);
    e->mainText()->setSelText("b");
    QStringList shown;
    bool focusOnOk = false;
    whenDialogShows<FileDataFrm>([&](FileDataFrm *window) {
        // The texts are collected here and compared after run, since a failed comparison inside
        // the callback would leave the callback alone and the window would stay open.
        shown << window->windowTitle() << window->FileText(0)->text() << window->FileText(6)->text()
              << window->TextText(0)->text() << window->TextText(1)->text() << window->TextText(4)->text()
              << window->TextText(5)->text() << window->DirText()->text();
        // HotButton1 hands the focus to another widget, so the focused widget is compared with its
        // proxy and not with the button itself.
        focusOnOk = window->focusWidget() == window->HotButton1()->focusProxy();
        // The click closes the window; without it run would not return.
        window->HotButton1()->Click();
    });
    QVERIFY(e->findChild<Commands *>()->run(CommandId::FilePropertiesA));
    QVERIFY(focusOnOk);
    // The text is the kana, CR LF and "b", 1 + 2 + 1 = 4 characters. The size is also 4 byte, so
    // the half-width kana counts as one byte. In UTF-8 it would take three and the size would be
    // 6.
    QCOMPARE(shown, (QStringList{"ﾌｧｲﾙのﾌﾟﾛﾊﾟﾃｨ", "無題.htm", "ThisFile has Not been Saved yet.", "4 byte",
                                 "4", "CR+LF", "未保存", e.work()}));
}

void TestEditorMainFiles::statusBarPanels()
{
    // The panels' own rules, on a bar of their own.
    QStatusBar plain;
    MainStatusBar bar(&plain);
    // The panels are numbered 1 to 5. Text for 0 or 6 is dropped and reads back empty, without an
    // error.
    bar.setText(0, "none");
    bar.setText(6, "none");
    QCOMPARE(bar.text(0), QString());
    QCOMPARE(bar.text(6), QString());
    bar.notice("saved");
    // A notice adds the date, the time and a mark in parentheses. The pattern checks their shape,
    // since the values change from run to run.
    QVERIFY(QRegularExpression(R"(^saved \[ \d{4}/\d\d/\d\d \d\d:\d\d:\d\d\(\S+\) \]$)")
                .match(bar.text(1))
                .hasMatch());
    QCOMPARE(plain.findChild<QLabel *>("Panel1")->text(), bar.text(1));
    // An empty notice clears the panel and does not leave a time on its own.
    bar.notice(QString());
    QCOMPARE(bar.text(1), QString());
    // A text wider than the panel widens it rather than being cut.
    auto *lineEnds = plain.findChild<QLabel *>("Panel3");
    QVERIFY(lineEnds);
    bar.setText(3, "CR+LF CR+LF CR+LF CR+LF");
    // The minimum width has to grow along with the text, otherwise the layout could squeeze the
    // panel and cut it.
    QVERIFY(lineEnds->minimumWidth() >= lineEnds->sizeHint().width());
    // The window's bar carries the same five panels.
    Editor e;
    for (int panel = 1; panel <= 5; ++panel)
        QVERIFY(statusPanel(e, panel));
}

void TestEditorMainFiles::asciiArtPreview_data()
{
    QTest::addColumn<QByteArray>("pageTemplate");
    QTest::addColumn<QString>("page");
    QTest::newRow("without the template") << QByteArray() << "a<br>\r\n b\r\n";
    QTest::newRow("in the template") << QByteArray("<p>[%ID%]</p>[%AA%]") << "<p>?\?\?</p>a<br>\r\n b\r\n";
}

void TestEditorMainFiles::asciiArtPreview()
{
    QFETCH(QByteArray, pageTemplate);
    Editor e;
    if (!pageTemplate.isEmpty()) {
        // The template lies in the program folder and is written after the window was built, so
        // the command has to look for it when it runs.
        QDir(e.m_dir.path()).mkdir("DataFiles");
        write(e.m_dir.path() + "/DataFiles/2ch_temp.htm", pageTemplate);
    }
    e->mainText()->setText("a\r\n b");
    auto *preview = e->findChild<MainAsciiArtCommands *>();
    QVERIFY(preview);
    QString shown;
    // Replaces the step that shows the page, so the test gets the path of the file and no viewer
    // is started.
    preview->showPage = [&](const QString &page) { shown = page; };
    QVERIFY(e->findChild<Commands *>()->run(CommandId::AsciiArtPreview));
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown, preview->pagePath());
    QTEST(read(shown), "page");
}

void TestEditorMainFiles::temporaryPageFollowsTheSetting_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("page"); // below the program folder
    QTest::newRow("default") << QByteArray() << "/TmpFiles/HTMLTempFile.htm";
    // The pages folder does not exist beforehand, so writing the page also has to make it.
    QTest::newRow("chosen, folder made")
        << QByteArray("[Path]\r\nTempText=%WORK%/pages/mine.htm\r\n") << "/work/pages/mine.htm";
}

void TestEditorMainFiles::temporaryPageFollowsTheSetting()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, page);
    Editor e(ini);
    const QString expected = e.m_dir.path() + page;
    e->mainText()->setText("x");
    auto *preview = e->findChild<MainPreviewCommands *>();
    QVERIFY(preview);
    // The path returned is compared first and then the file itself, as a path alone would not
    // prove that anything was written.
    QCOMPARE(preview->writeTemporaryPage(), expected);
    QCOMPARE(read(expected), QStringLiteral("x\r\n"));
    // The text-board preview writes the same file.
    auto *board = e->findChild<MainAsciiArtCommands *>();
    QString shown;
    board->showPage = [&](const QString &file) { shown = file; };
    QVERIFY(e->findChild<Commands *>()->run(CommandId::AsciiArtPreview));
    QCOMPARE(shown, expected);
}

void TestEditorMainFiles::desktopRecentListFollowsTheSwitch_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("listed");
    QTest::newRow("off by default") << QByteArray() << false;
    QTest::newRow("on") << QByteArray("[Setting]\r\nWINDOWS_Favorites=1\r\n") << true;
}

void TestEditorMainFiles::desktopRecentListFollowsTheSwitch()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, listed);
    Editor e(ini);
    const QString data = e.m_dir.path() + "/xdg-data";
    // Points the desktop's recent list into the fixture's folder, which keeps the user's own list
    // untouched and lets the test start without one.
    qputenv("XDG_DATA_HOME", data.toUtf8());
    const QString opened = e.work() + "/opened.htm";
    const QString saved = e.work() + "/saved.htm";
    write(opened, "<p>o</p>");
    QVERIFY(e->parts().documents->TextFileOpen(opened, 0));
    // Saved under a second name so that opening and saving can each be seen to add an entry.
    QVERIFY(e->parts().documents->TextFileSave(saved));
    const QString list = read(data + "/recently-used.xbel");
    qunsetenv("XDG_DATA_HOME");
    // The list holds encoded URLs, so the paths are encoded before the search. If the switch is
    // off and no list was written, read gives "<missing>", which holds neither path, and the check
    // still works.
    for (const QString &path : {opened, saved})
        QCOMPARE(list.contains(QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded())), listed);
}

void TestEditorMainFiles::chooserFromTheCommandLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("startUpBox");
    QTest::newRow("/SN") << "/SN" << 1 << int(Qt::PartiallyChecked);
    // The switch is given in lower case here, so its case must not matter.
    QTest::newRow("/SF") << "/sf" << 0 << int(Qt::PartiallyChecked);
    // Without a switch it is WinF=1 from the settings that brings the chooser up, and its box is
    // then fully ticked. A switch on the command line leaves the box half ticked even though WinF
    // is set.
    QTest::newRow("empty with WinF") << "" << 0 << int(Qt::Checked);
}

void TestEditorMainFiles::chooserFromTheCommandLine()
{
    QFETCH(QString, line);
    QFETCH(int, page);
    QFETCH(int, startUpBox);
    QTemporaryDir dir;
    // Set before the settings and the start-up object are made, so that they find the Quorvo.ini
    // written below.
    Folders::setProgramFolderForTesting(dir.path());
    write(dir.path() + "/Quorvo.ini",
          "[Setting]\r\nTopWinShow=0\r\nWinF=1\r\nNawPath=" + dir.path().toUtf8() + "\r\n");
    // -1 is neither a page nor a check state, so the comparisons at the end fail if the chooser
    // never appeared.
    int shownPage = -1;
    int box = -1;
    whenModalShows([&](QWidget *modal) {
        auto *chooser = qobject_cast<FileListFrm *>(modal);
        QVERIFY(chooser);
        shownPage = chooser->Option1(1)->isChecked() ? 1 : 0;
        box = int(chooser->Check1()->checkState());
        // Turning the chooser down does not stop the start: Main still reports that the windows
        // are up.
        chooser->reject();
    });
    ProgramIniFiles ini;
    {
        // The start-up object has a block of its own so that it is gone before the program folder
        // is put back.
        ClassMain start(ini);
        QCOMPARE(start.Main(line), ClassMain::WindowsUp);
        start.mainWindow()->close();
    }
    Folders::setProgramFolderForTesting(QString());
    QCOMPARE(shownPage, page);
    QCOMPARE(box, startUpBox);
}

void TestEditorMainFiles::commandLineOpensTheDocument()
{
    QTemporaryDir dir;
    Folders::setProgramFolderForTesting(dir.path());
    write(dir.path() + "/Quorvo.ini", "[Setting]\r\nTopWinShow=0\r\n");
    const QString doc = dir.path() + "/a b.htm";
    write(doc, "<b>x</b>\r\n");
    ProgramIniFiles ini;
    {
        ClassMain start(ini);
        // The quotes keep the path together, since the file name has a space in it.
        QCOMPARE(start.Main("\"" + doc + "\""), ClassMain::WindowsUp);
        QCOMPARE(start.mainWindow()->mainText()->text(), QStringLiteral("<b>x</b>"));
        QCOMPARE(start.mainWindow()->parts().documentHost->documentPath(), doc);
        // The settings name no working folder, so it follows the folder of the opened document.
        QCOMPARE(start.mainWindow()->parts().documentHost->workingFolder(), dir.path());
        start.mainWindow()->close();
    }
    Folders::setProgramFolderForTesting(QString());
}

void TestEditorMainFiles::folderPaneListsTheWorkingFolder()
{
    QTemporaryDir dir;
    // The names differ in case and extension, and one has no extension, so the two filters below
    // give different lists.
    for (const char *name : {"b.htm", "a.HTML", "c.txt", "noext"})
        write(dir.path() + "/" + name, "x");
    QDir(dir.path()).mkdir("sub");
    write(dir.path() + "/sub/in.txt", "x");
    // ExtIndexNo counts from 1 and the combo box from 0, so 3 selects index 2.
    Editor e("[Setting]\r\nNawPath=" + dir.path().toUtf8() + "\r\nExtIndex=1\r\nExtIndexNo=3\r\n");
    FolderPane *pane = e->findChild<FolderPane *>();
    QVERIFY(pane->isVisible());
    QCOMPARE(pane->DirectoryTree1()->Path(), dir.path());
    QCOMPARE(pane->FileExtCombo()->count(), 13);
    QCOMPARE(pane->FileExtCombo()->currentIndex(), 2);
    // Reads the list afresh at each call, so it can be used again after every change of filter or
    // folder.
    const auto listed = [pane] {
        QStringList names;
        for (int i = 0; i < pane->DirTreeFile()->count(); ++i)
            names << pane->DirTreeFile()->item(i)->text();
        return names;
    };
    // The filter takes .htm and .HTML alike. The "sub" folder is not listed, as this list holds
    // files.
    QCOMPARE(listed(), QStringList({"a.HTML", "b.htm"}));
    // Index 12 is the last of the 13 filters and lets everything through, also a name without an
    // extension.
    pane->FileExtCombo()->setCurrentIndex(12);
    QCOMPARE(listed(), QStringList({"a.HTML", "b.htm", "c.txt", "noext"}));
    // The tree's own choice moves the list; hiding the pane keeps it.
    pane->DirectoryTree1()->setPath(dir.path() + "/sub");
    QCOMPARE(listed(), QStringList({"in.txt"}));
    // This call switches the pane over: the first hides it and the one further down shows it
    // again, which the geometry checks need.
    e->findChild<MainViewSwitches *>()->MenV_Click(2);
    QVERIFY(!pane->isVisible());
    QCOMPARE(listed(), QStringList({"in.txt"}));
    // The list takes the lower part of the pane, under the filter.
    e->findChild<MainViewSwitches *>()->MenV_Click(2);
    QVERIFY(pane->DirTreeFile()->geometry().top() >= pane->FileExtCombo()->geometry().bottom());
    QVERIFY(pane->DirectoryTree1()->geometry().bottom() < pane->FileExtCombo()->geometry().top());
}

void TestEditorMainFiles::menuPictures_data()
{
    QTest::addColumn<QByteArray>("menIcon");
    QTest::addColumn<bool>("pictures");
    // "1.0" has to count as on, just as a plain 1 would.
    QTest::newRow("on") << QByteArray("1.0") << true;
    QTest::newRow("off") << QByteArray("0") << false;
}

void TestEditorMainFiles::menuPictures()
{
    QFETCH(QByteArray, menIcon);
    QFETCH(bool, pictures);
    Editor e("[Setting]\r\nMenIcon=" + menIcon + "\r\n");
    // Two QIcon objects cannot be compared directly, so both are drawn at 16 pixels and the images
    // are compared.
    const auto shows = [](QAction *item, MenuPicture picture) {
        return item && item->icon().pixmap(16).toImage() == MenuPictures::icon(picture).pixmap(16).toImage();
    };
    QCOMPARE(!e->findChild<Commands *>()->action(CommandId::FileNew)->icon().isNull(), pictures);
    // With pictures off there is nothing further to compare, so the row ends here.
    if (!pictures)
        return;
    QVERIFY(shows(e->findChild<Commands *>()->action(CommandId::FileNew), MenuPicture::New));
    QVERIFY(shows(e->findChild<Commands *>()->action(CommandId::FileSave), MenuPicture::Save));
    QVERIFY(shows(e->findChild<Commands *>()->action(CommandId::FileExit), MenuPicture::Exit));
    QVERIFY(shows(e->findChild<Commands *>()->action(CommandId::FileExplorer), MenuPicture::Open));
    QVERIFY(shows(e->findChild<Commands *>()->action(CommandId::Cut), MenuPicture::Cut));
    QVERIFY(shows(e->findChild<Commands *>()->action(CommandId::ToHalfWidth), MenuPicture::HalfWidth));
    QVERIFY(shows(e->findChild<Commands *>()->action(CommandId::CallDovrel), MenuPicture::User));
    QVERIFY(shows(e->findChild<Commands *>()->action(CommandId::TagHint), MenuPicture::Hint));
    QVERIFY(shows(e->findChild<Commands *>()->action(CommandId::HelpHtml), MenuPicture::Help));
    // The menus hold their own view of a command, which has to carry the same picture as the
    // action.
    QVERIFY(shows(e.m_menus.items().view(CommandId::FileExplorer), MenuPicture::Open));
    QVERIFY(shows(e->findChild<Commands *>()->action(CommandId::InsertTime6), MenuPicture::NewWindow));
    // Switches show one picture unticked and another ticked.
    const QIcon tick = e->findChild<Commands *>()->action(CommandId::ToolMenuBar)->icon();
    // Draws straight from the program's own file, so the tick pictures are held against that
    // drawing and not against whatever an icon lookup returns.
    const auto own = [](MenuPicture picture) {
        return QIcon(MenuPictureTable::file(picture)).pixmap(16).toImage();
    };
    QCOMPARE(tick.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off).toImage(), own(MenuPicture::CheckOff));
    QCOMPARE(tick.pixmap(QSize(16, 16), QIcon::Normal, QIcon::On).toImage(), own(MenuPicture::CheckOn));
    // Without this, the two checks above would also pass if both states used one and the same
    // drawing.
    QVERIFY(own(MenuPicture::CheckOff) != own(MenuPicture::CheckOn));
}

void TestEditorMainFiles::picturesFollowTheIconTheme_data()
{
    QTest::addColumn<bool>("themed");
    QTest::newRow("the theme has a save picture") << true;
    QTest::newRow("no theme picture") << false;
}

void TestEditorMainFiles::picturesFollowTheIconTheme()
{
    QFETCH(bool, themed);
    // A theme whose save picture is plain red.
    QTemporaryDir themes;
    // Qt finds a themed icon through index.theme and the directory listed in it, so both have to
    // match the path made here.
    QVERIFY(QDir().mkpath(themes.path() + "/qvtest/16x16/actions"));
    write(themes.path() + "/qvtest/index.theme",
          "[Icon Theme]\nName=qvtest\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    if (themed)
        QVERIFY(red.save(themes.path() + "/qvtest/16x16/actions/document-save.png"));
    // The icon theme belongs to the whole process. The old values are kept and put back by the
    // guard on every exit, so later tests see the usual pictures.
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName("qvtest");
    const auto restore = qScopeGuard([&] {
        QIcon::setThemeSearchPaths(searchPaths);
        QIcon::setThemeName(themeName);
    });

    // The window is built after the theme has been set, so its pictures are looked up in the test
    // theme.
    Editor e("[Setting]\r\nMenIcon=1\r\n");
    const QImage ownSave = QIcon(MenuPictureTable::file(MenuPicture::Save)).pixmap(16).toImage();
    // QImage compares the pixel format as well as the pixels, so all images are brought to one
    // format before they are compared.
    const QImage expected = themed ? red.convertToFormat(ownSave.format()) : ownSave;
    QCOMPARE(e->findChild<Commands *>()
                 ->action(CommandId::FileSave)
                 ->icon()
                 .pixmap(16)
                 .toImage()
                 .convertToFormat(expected.format()),
             expected);
    // The tool-bar button must show the same picture as the menu item, whether it comes from the
    // theme or from the program.
    auto *save = e->findChild<QToolBar *>("ToolBar")->findChild<QAction *>("ReSave");
    QVERIFY(save);
    QCOMPARE(save->icon().pixmap(16).toImage().convertToFormat(expected.format()), expected);
    // Every picture has our own drawing: none is blank.
    for (int p = 0; p < int(MenuPicture::Count); ++p) {
        // One pixel that is not fully transparent is enough, and both loops stop as soon as it is
        // found. MenuPicture::Count is the bound of the loop and not a picture itself.
        const QImage own = QIcon(MenuPictureTable::file(MenuPicture(p))).pixmap(16).toImage();
        bool drawn = false;
        for (int y = 0; y < own.height() && !drawn; ++y)
            for (int x = 0; x < own.width() && !drawn; ++x)
                drawn = qAlpha(own.pixel(x, y)) != 0;
        QVERIFY2(drawn, qPrintable(MenuPictureTable::file(MenuPicture(p))));
    }
}

void TestEditorMainFiles::timeMenuHangsUnderTheContextMenu()
{
    Editor e("[Setting]\r\nMenIcon=0\r\n");
    QCOMPARE(e.m_menus.items().part(MenuPart::PopupTime)->menu(), e.m_menus.popup(1));
    // The position counts from 0, so an item added above this one in the context menu changes the
    // expected number.
    QCOMPARE(e.m_menus.popup(0)->actions().indexOf(e.m_menus.items().part(MenuPart::PopupTime)), 21);
}

void TestEditorMainFiles::floatingToolBarAppliesTopMost()
{
    Editor e;
    // Chosen before the floating bar exists: its activation applies the choice.
    QVERIFY(e->findChild<Commands *>()->run(CommandId::TopMost));
    EditorSettings::program().setOn(SettingId::Bar_Dkg, true);
    // Called with the floating setting already on. The bar may appear later, so the test waits
    // until it exists and is visible.
    e->findChild<MainViewSwitches *>()->BarSet(1, 1, true, 1);
    QTRY_VERIFY(e->findChild<MainLayout *>()->toolbar1() &&
                e->findChild<MainLayout *>()->toolbar1()->isVisible());
    // Activation is what carries the choice over to the bar, and in a test it has to be brought
    // about by hand.
    QApplication::setActiveWindow(e->findChild<MainLayout *>()->toolbar1());
    QTRY_VERIFY(e->findChild<MainLayout *>()->toolbar1()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(e->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(e->findChild<Commands *>()->run(CommandId::TopMost));
    QTRY_VERIFY(!e->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // No further wait: once the main window has lost the flag, the bar must have lost it as well.
    QVERIFY(!e->findChild<MainLayout *>()->toolbar1()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// The user's road through the start-up object, as the program runs it:
// type, save as, close, start again with the file, change it and save.
void TestEditorMainFiles::roadOfADocument()
{
    QTemporaryDir dir;
    Folders::setProgramFolderForTesting(dir.path());
    write(dir.path() + "/Quorvo.ini", "[Setting]\r\nTopWinShow=0\r\nNawPath=" + dir.path().toUtf8() +
                                          "\r\n[Path]\r\nUserBackUp=" + dir.path().toUtf8() + "/bak\r\n");
    const QString doc = dir.path() + "/road.htm";
    ProgramIniFiles ini;
    {
        // Each start has a ClassMain in its own block, so the first is destroyed before the second
        // begins, as with two runs of the program. What passes between them is the files on disk
        // and the shared settings object.
        ClassMain start(ini);
        QCOMPARE(start.Main(QString()), ClassMain::WindowsUp);
        HTMLfrm *main = start.mainWindow();
        QTest::keyClicks(main->mainText(), "first");
        whenModalShows([&](QWidget *modal) {
            modal->findChild<QLineEdit *>("fileNameEdit")->setText(doc);
            acceptDialog(modal);
        });
        // Triggers the menu action itself, so the way from the item to the command is covered too.
        // The dialog has been answered by the time this returns.
        main->findChild<Commands *>()->action(CommandId::FileSaveAs)->trigger();
        QCOMPARE(read(doc), QStringLiteral("first\r\n"));
        main->close();
        QVERIFY(!main->isVisible());
    }
    {
        ClassMain start(ini);
        QCOMPARE(start.Main(doc), ClassMain::WindowsUp);
        HTMLfrm *main = start.mainWindow();
        QCOMPARE(main->mainText()->text(), QStringLiteral("first"));
        // "first" has five characters, so the caret goes behind it and the typed text follows.
        main->mainText()->setSelStart(5);
        QTest::keyClicks(main->mainText(), " second");
        main->findChild<Commands *>()->action(CommandId::FileSave)->trigger();
        main->findChild<MainMenuPreparation *>()->Menu_Click(0);
        // The item's text is put together with CFile2, because the temporary folder, and so the
        // shortened path, differs from run to run.
        QCOMPARE(main->findChild<Commands *>()->action(CommandId::RecentFile0)->text(),
                 "&0 ： " + CommonPaths().CFile2(doc));
        main->close();
    }
    Folders::setProgramFolderForTesting(QString());
    QCOMPARE(read(doc), QStringLiteral("first second\r\n"));
    const QStringList backups = QDir(dir.path() + "/bak").entryList(QDir::Files);
    // The save under a new name had no earlier file to keep, so the single backup comes from the
    // second start and holds "first".
    QCOMPARE(backups.size(), 1);
    QCOMPARE(read(dir.path() + "/bak/" + backups.first()), QStringLiteral("first\r\n"));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Registers the pictures by hand, which Qt needs when a resource is linked in from a static
    // library. It has to come before the tests, as they draw pictures from it.
    Q_INIT_RESOURCE(quorvo);
    TestEditorMainFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editormain_files.moc"
