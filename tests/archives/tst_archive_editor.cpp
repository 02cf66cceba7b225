/*
 * Drives the archive windows through the editor's own entry points: opening a document, saving
 * with a backup, the folder pane's commands and the stand-alone start. The tests build a small
 * tree, mostly pack it with ClassArchiver, and then check window titles, files on disk or the
 * pane's tree. Where a modal window is expected, a whenModalShows() callback is set up before the
 * call that opens it, and its findings are compared after that call returns.
 */
#include "../dialogs/ModalDriver.h"
#include "../editor_main/EditorFixture.h"
#include "ArchiveFixture.h"
#include "ArchiverFrm.h"
#include "ArchiverZFrm.h"
#include "ArchiveWindows.h"
#include "ClassArchiver.h"
#include "ClassMain.h"
#include "Commands.h"
#include "DirectoryTree.h"
#include "Documents.h"
#include "EditControl.h"
#include "FolderPane.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using ArchiveFixture::Tree;

// The archive windows and back-ends as the editor reaches them: documents
// that are archives, LZH backups, and the stand-alone modes.
class TestArchiveEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void archiveDocumentOpensTheExtractionWindow();
    void archiveDocumentWithoutTheSettingIsNotRouted();
    void lzhBackupPacksTheCopy();
    void folderPaneCommands();
    void extractedFolderShowsInThePane_data();
    void extractedFolderShowsInThePane();
    void standAloneModes_data();
    void standAloneModes();

private:
    // Counts the calls of the end-process hook. Qt Test runs the slots in declared order, so
    // standAloneModes(), which raises the count, comes after the tests that expect 0.
    int m_ends = 0;
};

void TestArchiveEditor::initTestCase()
{
    qputenv("QUORVEL_NOTICE_TO_STDERR", "1");
    // The hook just counts, so a window that ends the program on closing leaves the test run
    // going.
    ArchiveWindowBase::setEndProcessForTesting([this] { ++m_ends; });
}

void TestArchiveEditor::archiveDocumentOpensTheExtractionWindow()
{
    Editor e("[Setting]\r\nNawPath=%WORK%\r\nFileArcOpen=1\r\n");
    QVERIFY(ArchiveFixture::write(e.work() + "/site", {{QStringLiteral("a.txt"), "a"}}));
    ClassArchiver arc;
    // Kind 2 packs a ZIP and kind 1 an LZH; with an empty archive name the result is called after
    // the folder, here site.zip.
    QVERIFY(arc.Archive(nullptr, e.work() + "/site", e.work(), QString(), 2, QString()));
    QString title;
    // No real row count is -1, so the comparison with 1 fails if the window never came.
    int rows = -1;
    whenModalShows([&](QWidget *modal) {
        auto *window = qobject_cast<ArchiverFrm *>(modal);
        if (window) {
            title = window->windowTitle();
            rows = window->ListView1()->topLevelItemCount();
        }
        // Closed whatever its class, so that TextFileOpen() can return even when an unexpected
        // window came up.
        modal->close();
    });
    QVERIFY(!e->parts().documents->TextFileOpen(e.work() + "/site.zip", 0));
    QCOMPARE(title, QStringLiteral("ZIP書庫の解凍"));
    QCOMPARE(rows, 1);
    // Closing an extraction window that the editor opened must not end the program.
    QCOMPARE(m_ends, 0);
}

// The settings differ from the previous test's by the absent FileArcOpen=1, and the same kind of
// archive must then not reach the extraction window.
void TestArchiveEditor::archiveDocumentWithoutTheSettingIsNotRouted()
{
    Editor e("[Setting]\r\nNawPath=%WORK%\r\n");
    QVERIFY(ArchiveFixture::write(e.work() + "/site", {{QStringLiteral("a.txt"), "a"}}));
    QVERIFY(ClassArchiver().Archive(nullptr, e.work() + "/site", e.work(), QString(), 2, QString()));
    // A watcher that dies with the test: no window may show up.
    QString shown;
    // Owns the timer and is the context of the connection. Declared after the string, it is
    // destroyed first, so the callback cannot write to a string that is gone.
    QObject scope;
    auto *watch = new QTimer(&scope);
    connect(watch, &QTimer::timeout, &scope, [&shown] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            shown = modal->metaObject()->className();
            modal->close();
        }
    });
    watch->start(10);
    QVERIFY(!e->parts().documents->TextFileOpen(e.work() + "/site.zip", 0));
    // Just the extraction window fails the test; another modal window is closed by the watcher and
    // tolerated.
    QVERIFY(shown != QLatin1String("ArchiverFrm"));
}

// The page is changed and saved once, and the backup of that save must hold the text from before
// the change, packed as LZH.
void TestArchiveEditor::lzhBackupPacksTheCopy()
{
    Editor e("[Setting]\r\nNawPath=%WORK%\r\nArcUnLha=True\r\n[Path]\r\nUserBackUp=%WORK%/backup\r\n");
    const QString page = e.work() + "/page.htm";
    QVERIFY(ArchiveFixture::write(e.work(), {{QStringLiteral("page.htm"), "<p>old</p>\r\n"}}));
    QVERIFY(e->parts().documents->TextFileOpen(page, 0));
    e->mainText()->setSelText(QStringLiteral("new"));
    QVERIFY(e->parts().documents->OverwriteSave());

    const QStringList backups = QDir(e.work() + "/backup").entryList(QDir::Files);
    // Exactly one file also shows that no unpacked copy stays beside the archive.
    QCOMPARE(backups.size(), 1);
    // The text between the brackets is left open; the two ends of the name are what counts.
    QVERIFY2(backups.first().startsWith("page[") && backups.first().endsWith("].htm.lzh"),
             qPrintable(backups.first()));
    const QString archive = e.work() + "/backup/" + backups.first();
    ClassArchiver arc;
    QCOMPARE(arc.IsArchive(archive, true, 1), 1);
    QVERIFY(arc.Dearchive(nullptr, archive, e.work() + "/restored", 1, QString()));
    const Tree restored = ArchiveFixture::read(e.work() + "/restored");
    QCOMPARE(restored.size(), 1);
    QCOMPARE(restored.first(), QByteArray("<p>old</p>\r\n"));
}

void TestArchiveEditor::folderPaneCommands()
{
    Editor e("[Setting]\r\nNawPath=%WORK%\r\n");
    QVERIFY(ArchiveFixture::write(e.work() + "/site", {{QStringLiteral("a.txt"), "a"}}));
    QVERIFY(ClassArchiver().Archive(nullptr, e.work() + "/site", e.work(), QString(), 1, QString()));
    FolderPane *pane = e->findChild<FolderPane *>();
    // Under the last entry the file list shows site.lzh, which the search below needs.
    pane->FileExtCombo()->setCurrentIndex(pane->FileExtCombo()->count() - 1);
    pane->DirectoryTree1()->setPath(e.work());
    // Nothing has been chosen in the file list so far, so unpacking must not be allowed.
    QVERIFY(!e->findChild<Commands *>()->isAllowed(CommandId::ListUnpack));
    const QList<QListWidgetItem *> found = pane->DirTreeFile()->findItems("site.lzh", Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    pane->DirTreeFile()->setCurrentItem(found.first());

    // Runs a command and answers the title of the archive window it opened. Another kind of modal
    // window is closed too but leaves the title empty, so the comparison fails instead of the test
    // hanging.
    const auto shownBy = [&e](CommandId id) {
        QString title;
        whenModalShows([&title](QWidget *modal) {
            if (qobject_cast<ArchiveWindowBase *>(modal))
                title = modal->windowTitle();
            modal->close();
        });
        e->findChild<Commands *>()->run(id);
        return title;
    };
    QCOMPARE(shownBy(CommandId::ListUnpack), QStringLiteral("LHA書庫の解凍"));
    QCOMPARE(shownBy(CommandId::ListCompress), QStringLiteral("ﾌｧｲﾙの圧縮"));
    QCOMPARE(shownBy(CommandId::FolderCompress), QStringLiteral("ﾌｫﾙﾀﾞの圧縮"));
    QCOMPARE(m_ends, 0);
}

// Each row runs the test once: the same extraction, started by the pane's command or by opening
// the archive as a document.
void TestArchiveEditor::extractedFolderShowsInThePane_data()
{
    QTest::addColumn<bool>("asDocument");
    QTest::newRow("from the file list") << false;
    QTest::newRow("opened as a document") << true;
}

// The folder that an extraction makes shows in the pane's tree at once,
// beside the folders listed before; the pane stays at its folder.
void TestArchiveEditor::extractedFolderShowsInThePane()
{
    QFETCH(bool, asDocument);
    Editor e("[Setting]\r\nNawPath=%WORK%\r\nFileArcOpen=1\r\n");
    // A folder the tree first lists with the archive and one folder in it.
    const QString area = e.work() + "/area";
    QVERIFY(ArchiveFixture::write(area + "/site", {{QStringLiteral("a.txt"), "a"}}));
    // Named unlike its source folder, so that the extraction makes a new folder area/pack and does
    // not fill the listed area/site.
    QVERIFY(ClassArchiver().Archive(nullptr, area + "/site", area, QStringLiteral("pack"), 2, QString()));
    FolderPane *pane = e->findChild<FolderPane *>();
    DirectoryTree *tree = pane->DirectoryTree1();
    pane->FileExtCombo()->setCurrentIndex(pane->FileExtCombo()->count() - 1);
    // The tree listed the work folder while it was empty: it starts afresh.
    tree->DeleteTree();
    tree->setPath(area);
    const QString shown = pane->folder();
    // The starting point: site is in the tree and pack is not. Without this the checks at the end
    // would prove nothing about the extraction.
    QVERIFY(tree->node(tree->keyOf(area + "/site")));
    QVERIFY(!tree->node(tree->keyOf(area + "/pack")));

    // Set in the callback and checked outside it, since a QVERIFY inside the lambda would leave
    // the lambda and not the test.
    bool extracted = false;
    whenModalShows([&](QWidget *modal) {
        auto *window = qobject_cast<ArchiverFrm *>(modal);
        if (!window) {
            modal->close();
            return;
        }
        // The target must be set before the click, and the handler has finished the extraction
        // when it returns, so the result can be read at once.
        window->DirectoryTree1()->setPath(area);
        window->HotButton1_Click(1);
        extracted = window->result() == QDialog::Accepted;
    });
    if (asDocument) {
        QVERIFY(!e->parts().documents->TextFileOpen(area + "/pack.zip", 0));
    } else {
        const QList<QListWidgetItem *> found = pane->DirTreeFile()->findItems("pack.zip", Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        pane->DirTreeFile()->setCurrentItem(found.first());
        e->findChild<Commands *>()->run(CommandId::ListUnpack);
    }
    QVERIFY(extracted);
    QVERIFY(QFileInfo::exists(area + "/pack/a.txt"));
    QVERIFY(tree->node(tree->keyOf(area + "/pack")));
    QVERIFY(tree->node(tree->keyOf(area + "/site")));
    // Showing the new folder must not move the pane to it.
    QCOMPARE(pane->folder(), shown);
}

// The modes keep their trailing blank because the test joins mode and item directly; the second
// row has its path in double quotes.
void TestArchiveEditor::standAloneModes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::newRow("/DA") << "/DA "
                         << "site.zip"
                         << "ZIP書庫の解凍";
    QTest::newRow("/AC quoted") << "/AC "
                                << "\"site\""
                                << "ﾌｫﾙﾀﾞの圧縮";
}

// Starts the program as a mode switch does and follows the window from opening to closing, which
// must end the program exactly once.
void TestArchiveEditor::standAloneModes()
{
    QFETCH(QString, mode);
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QTemporaryDir program;
    Folders::setProgramFolderForTesting(program.path());
    QVERIFY(ArchiveFixture::write(program.path() + "/site", {{QStringLiteral("a.txt"), "a"}}));
    QVERIFY(
        ClassArchiver().Archive(nullptr, program.path() + "/site", program.path(), QString(), 2, QString()));
    ClassMain::registerStandAlone(CommandLine::StandAlone::DA, &ArchiveWindows::standAloneExtraction);
    ClassMain::registerStandAlone(CommandLine::StandAlone::AC, &ArchiveWindows::standAloneCreation);
    // Puts the full path inside any quotes: with the program folder /tmp/x, "/AC " and "\"site\""
    // give /AC "/tmp/x/site".
    const QString commandLine = mode + QString(item).replace("site", program.path() + "/site");
    ArchiveWindowBase::setCommandLineForTesting([commandLine] { return commandLine; });
    // Reset for each row, as the count of the row before would otherwise add up to 2.
    m_ends = 0;
    {
        // The block destroys the starter before the window is looked for, so the window has to
        // outlive it.
        ProgramIniFiles ini;
        ClassMain start(ini);
        QCOMPARE(start.Main(commandLine), ClassMain::WindowsUp);
        QVERIFY(!start.mainWindow());
    }
    QWidget *shown = nullptr;
    // Main() has returned with the window still open, so it is searched among the visible
    // top-level widgets.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && qobject_cast<ArchiveWindowBase *>(widget))
            shown = widget;
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), caption);
    // Becomes null when the window is deleted, which may happen after close() returns; QTRY_VERIFY
    // keeps events running while it waits for that.
    QPointer<QWidget> guard(shown);
    shown->close();
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(m_ends, 1);
    // The command line hook and the program folder outlast this test, while its temporary folder
    // is deleted at the end, so both are reset.
    ArchiveWindowBase::setCommandLineForTesting({});
    Folders::setProgramFolderForTesting(QString());
}

// Supplies main() with the QApplication that the windows need. The include after it brings in the
// meta-object code, as the class is declared in a source file.
QTEST_MAIN(TestArchiveEditor)
#include "tst_archive_editor.moc"
