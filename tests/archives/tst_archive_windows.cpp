/*
 * Drives the extraction window ArchiverFrm and the creation window ArchiverZFrm through their
 * controls and click handlers, then compares the files on disk, the stored settings and the
 * message texts. A window reads its settings while it is constructed, so init() gives each row a
 * new folder and known settings first, and a test that needs other values writes them before
 * making the window. Message boxes pass through answerWith(), which replies at once and collects
 * the texts in m_boxes, and the end of the process is replaced by a counter, m_ends. Many tests
 * first make the archive that a window then opens with ClassArchiver.
 */
#include "ArchiveFixture.h"
#include "ArchiverFrm.h"
#include "ArchiverZFrm.h"
#include "ClassArchiver.h"
#include "ClassCommon.h"
#include "DirectoryTree.h"
#include "Folders.h"
#include "HotButton.h"
#include "ProgramFolderCopy.h"
#include "SettingKeyNames.h"
#include "SettingsFile.h"
#include "ZipWriter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using ArchiveFixture::Tree;

// The slots run in the order declared, and each row of a data-driven slot runs between its own
// init() and cleanup(). The settings file belongs to the whole run, not to one row, so what a
// window stores on closing would reach the next test if init() did not write both keys again.
class TestArchiveWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void settingsReadTheTable_data();
    void settingsReadTheTable();
    void closingWritesUnderTheTableSpelling_data();
    void closingWritesUnderTheTableSpelling();
    void sizeText_data();
    void sizeText();
    void captionsByState_data();
    void captionsByState();
    void extractAll();
    void overwriteQuestionNoChangesNothing();
    void checkedEntries();
    void closingEndsOnlyItsOwnMode_data();
    void closingEndsOnlyItsOwnMode();
    void itemDescription();
    void kindListDropsDownWiderThanTheBox_data();
    void kindListDropsDownWiderThanTheBox();
    void createArchives_data();
    void createArchives();
    void rarAsksFirstThenRefuses();
    void packingIntoTheItemsOwnFolder_data();
    void packingIntoTheItemsOwnFolder();
    void selfExtractorFromTheItemItself();
    void selfExtractorFromAFolder();
    void emptyDestinationIsRefused();

private:
    // Answers every message box with `answer` and keeps its text.
    void answerWith(ArchiveWindowBase &window, MessageAnswer answer);
    // Joins with "/" and does not look at the disk, so it also serves for nested names such as
    // "to/site" and for paths that must not exist, such as "none.zip".
    QString folder(const QString &name) const { return m_dir->path() + QLatin1Char('/') + name; }

    // The self-extractors' stub, and the settings file written beside it.
    ProgramFolderCopy m_programFolder{{QStringLiteral("QvSfxStub")}};
    // Replaced for each row by init(). Dropping the old QTemporaryDir deletes its folder with all
    // that the row before wrote there.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The texts in the order the boxes came, which several tests compare as a whole list. A test
    // that clicks more than once has to clear it between the clicks.
    QStringList m_boxes;
    // Counts how often a window asked to end the process since init() last set it to zero.
    int m_ends = 0;
};

// Runs once before all tests. The hook that counts the ends captures this object and stays
// installed for every test, so no row has to set it up.
void TestArchiveWindows::initTestCase()
{
    ArchiveWindowBase::setEndProcessForTesting([this] { ++m_ends; });
    QVERIFY(m_programFolder.isValid());
    Folders::setProgramFolderForTesting(m_programFolder.path());
}

// QTest calls this before each row but after the slot's _data function, so no _data function can
// use the folder made here.
void TestArchiveWindows::init()
{
    // The new folder is made before the old one is deleted, because the right-hand side is
    // evaluated first; the two can never have the same path.
    m_dir = std::make_unique<QTemporaryDir>();
    m_boxes.clear();
    m_ends = 0;
    // With an empty command line neither window counts as started in a mode of its own, so closing
    // one leaves m_ends at zero, as the "editor" row of closingEndsOnlyItsOwnMode expects.
    ArchiveWindowBase::setCommandLineForTesting([] { return QString(); });
    // The settings file lives beside a program folder of the test's own.
    ClassCommon().SetINI(QStringLiteral("Quorvo"), QStringLiteral("ARC"), QStringLiteral("ARC_PATH"),
                         m_dir->path());
    // createArchives leaves the last kind used in the settings file. Writing position 0 again
    // keeps that choice from opening the next creation window on another kind.
    ClassCommon().SetINI(QStringLiteral("Quorvo"), QStringLiteral("ARC"), QStringLiteral("ARC_INDEX"),
                         QStringLiteral("0"));
}

// Called after a failed row as well, so a command line set by closingEndsOnlyItsOwnMode does not
// outlive its row.
void TestArchiveWindows::cleanup()
{
    ArchiveWindowBase::setCommandLineForTesting({});
}

// Replaces the window's message function, so a second call on the same window changes the answer
// for the clicks that follow. It does not empty m_boxes. The function holds this object's address
// and a copy of the answer, so the window may be used only while the test object lives.
void TestArchiveWindows::answerWith(ArchiveWindowBase &window, MessageAnswer answer)
{
    window.messageBox = [this, answer](const MessageRequest &request) {
        m_boxes << request.text;
        return answer;
    };
}

void TestArchiveWindows::settingsReadTheTable_data()
{
    QTest::addColumn<bool>("creation");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored"); // "<missing>": not in the file; "<dir>": the test's folder
    QTest::addColumn<QString>("shown");  // "<table>": the table's default
    const QString missing = QStringLiteral("<missing>");
    const QString table = QStringLiteral("<table>");
    // The rows hold this mark instead of a path because the data function runs before init() has
    // made the row's folder.
    const QString dir = QStringLiteral("<dir>");
    const QString path = QStringLiteral("ARC_PATH");
    const QString index = QStringLiteral("ARC_INDEX");
    QTest::newRow("extraction folder missing") << false << path << missing << table;
    QTest::newRow("extraction folder stored") << false << path << dir << dir;
    QTest::newRow("creation folder missing") << true << path << missing << table;
    QTest::newRow("creation folder stored") << true << path << dir << dir;
    QTest::newRow("kind missing") << true << index << missing << table;
    // A position in the drop-down list counted from 0, compared as text with what Combo1 shows.
    QTest::newRow("kind stored") << true << index << QStringLiteral("3") << QStringLiteral("3");
}

// Writes or removes one key, constructs the window that reads it and compares what its control
// shows. The expected default is asked of the settings table at run time and not written down
// here, so a changed table does not need a changed test.
void TestArchiveWindows::settingsReadTheTable()
{
    QFETCH(bool, creation);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    stored.replace(QStringLiteral("<dir>"), m_dir->path());
    shown.replace(QStringLiteral("<dir>"), m_dir->path());
    // init() has written both keys already, so a "<missing>" row has to take its key out again. An
    // empty optional does that, where an empty text would be a stored value.
    ClassCommon().SetINI(QStringLiteral("Quorvo"), QStringLiteral("ARC"), key,
                         stored == u"<missing>" ? std::nullopt : std::optional<QString>(stored));
    if (shown == u"<table>")
        shown =
            SettingKeys::defaultValue(*SettingKeyNames::find(u"ARC", key), SettingsFile::editor().context());
    std::unique_ptr<ArchiveWindowBase> window;
    if (creation)
        window = std::make_unique<ArchiverZFrm>();
    else
        window = std::make_unique<ArchiverFrm>();
    // The cast to ArchiverZFrm is valid because both ARC_INDEX rows have `creation` set. A row
    // that asked the extraction window for the kind would cast to the wrong class.
    QCOMPARE(key == u"ARC_PATH"
                 ? window->DirectoryTree1()->Path()
                 : QString::number(static_cast<ArchiverZFrm &>(*window).Combo1()->currentIndex()),
             shown);
    // Both windows start on the desktop folder.
    if (stored == u"<missing>" && key == u"ARC_PATH")
        QCOMPARE(shown, ClassCommon().GetSystemDirectory(0));
}

void TestArchiveWindows::closingWritesUnderTheTableSpelling_data()
{
    QTest::addColumn<bool>("creation");
    QTest::addColumn<QString>("key");
    QTest::newRow("extraction folder") << false << QStringLiteral("ARC_PATH");
    QTest::newRow("creation folder") << true << QStringLiteral("ARC_PATH");
    QTest::newRow("kind") << true << QStringLiteral("ARC_INDEX");
}

// Checks the spelling in the bytes of the file and not through GetINI, because reading a key back
// would not show how its name was written.
void TestArchiveWindows::closingWritesUnderTheTableSpelling()
{
    QFETCH(bool, creation);
    QFETCH(QString, key);
    // The table has to spell the key just as the row does, or the search in the file below would
    // look for the wrong name.
    QCOMPARE(SettingKeyNames::find(u"ARC", key)->name, key);
    // Both keys stand in the file since init(). They have to go before the window closes, or the
    // search would find the lines init() wrote and prove nothing about closing.
    ClassCommon().SetINI(QStringLiteral("Quorvo"), QStringLiteral("ARC"), std::nullopt, std::nullopt);
    {
        std::unique_ptr<ArchiveWindowBase> window;
        if (creation)
            window = std::make_unique<ArchiverZFrm>();
        else
            window = std::make_unique<ArchiverFrm>();
        // The window is never shown; closing by reject() is enough to make it store its settings.
        // The block then destroys it before the file is read.
        window->reject();
    }
    QFile file(SettingsFile::editor().path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The line end in front and the "=" behind pin the whole name at the start of a line: for the
    // folder the bytes looked for are "\r\nARC_PATH=". The search is case-sensitive, so another
    // spelling fails.
    QVERIFY2(bytes.contains("\r\n" + key.toLatin1() + '='), bytes.constData());
}

void TestArchiveWindows::sizeText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    // A KB is 1000 bytes here: 1234 / 1000 is 1.234 and shows as 1.23. Division by 1024 would give
    // about 1.21.
    QTest::newRow("1234") << qint64(1234) << "1.23KB";
    // 0.999 is rounded up to 1.00 and not cut off to 0.99.
    QTest::newRow("999") << qint64(999) << "1.00KB";
    QTest::newRow("empty") << qint64(0) << "0.00KB";
    // The value lies beyond 32 bits, so it also shows that the size is not narrowed on its way.
    // 5000000000 / 1000 is 5000000, written with a comma after each three digits.
    QTest::newRow("big") << qint64(5000000000) << "5,000,000.00KB";
}

void TestArchiveWindows::sizeText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(ArchiverFrm::sizeText(bytes), text);
}

// In `label` the "@" and the file name together stand for the path as CFile2 gives it. The missing
// archive's label has no space after the colon, while the other rows have one.
void TestArchiveWindows::captionsByState_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("rows");
    QTest::newRow("missing") << "none.zip"
                             << "書庫が見つかりません"
                             << "中身：@none.zip" << 0;
    QTest::newRow("folder") << "site"
                            << "未対応書庫"
                            << "中身： @site (未対応)" << 0;
    QTest::newRow("plain file") << "site/a.txt"
                                << "未対応書庫"
                                << "中身： @site/a.txt (未対応)" << 0;
    // Three rows for two files: the archive also lists the folder "d/" beside "a.txt" and
    // "d/b.txt".
    QTest::newRow("zip") << "site.zip"
                         << "ZIP書庫の解凍"
                         << "中身： @site.zip" << 3;
    QTest::newRow("lzh") << "site.lzh"
                         << "LHA書庫の解凍"
                         << "中身： @site.lzh" << 3;
    // An archive without entries is still recognised and gets the ZIP caption, but its zero rows
    // leave both extraction buttons disabled.
    QTest::newRow("empty zip") << "empty.zip"
                               << "ZIP書庫の解凍"
                               << "中身： @empty.zip" << 0;
}

// Makes every file that a row may name and then opens only the row's own. The caption, the label,
// the row count and the buttons all have to follow from that one ArcFile() call.
void TestArchiveWindows::captionsByState()
{
    QFETCH(QString, file);
    QFETCH(QString, caption);
    QFETCH(QString, label);
    QFETCH(int, rows);
    QVERIFY(ArchiveFixture::write(folder(QStringLiteral("site")),
                                  {{QStringLiteral("a.txt"), "a"}, {QStringLiteral("d/b.txt"), "bb"}}));
    ClassArchiver arc;
    // Kind 2 makes site.zip and kind 1 on the next line site.lzh; without a name given, the
    // archive is named after the folder.
    QVERIFY(arc.Archive(nullptr, folder(QStringLiteral("site")), m_dir->path(), QString(), 2, QString()));
    QVERIFY(arc.Archive(nullptr, folder(QStringLiteral("site")), m_dir->path(), QString(), 1, QString()));
    // Written by ZipWriter directly, because ClassArchiver refuses to pack when there is nothing
    // to put in.
    QVERIFY(ZipWriter::write(folder(QStringLiteral("empty.zip")), {}, {}).ok());

    ArchiverFrm window;
    window.ArcFile(folder(file));
    QCOMPARE(window.windowTitle(), caption);
    const QString path = folder(file);
    QCOMPARE(window.Label1()->text(),
             QString(label).replace(QLatin1Char('@') + file, ClassCommon().CFile2(path)));
    QCOMPARE(window.ListView1()->topLevelItemCount(), rows);
    // Button 0 extracts the checked rows and button 1 all of them, so both need at least one row.
    // Button 2 closes the window and has to work in every state.
    QCOMPARE(window.HotButton1(0)->isEnabled(), rows > 0);
    QCOMPARE(window.HotButton1(1)->isEnabled(), rows > 0);
    QVERIFY(window.HotButton1(2)->isEnabled());
    if (rows > 0) {
        // The last row is the file in the subfolder. Its 2 bytes are 0.002 KB and show as 0.00KB,
        // and no row starts out checked.
        QTreeWidgetItem *row = window.ListView1()->topLevelItem(rows - 1);
        QCOMPARE(row->text(0), QStringLiteral("d/b.txt"));
        QCOMPARE(row->text(1), QStringLiteral("0.00KB"));
        QCOMPARE(row->checkState(0), Qt::Unchecked);
    }
}

// Extracts a whole archive through button 1 and expects it to close the window with Accepted, to
// ask nothing and to store the chosen folder.
void TestArchiveWindows::extractAll()
{
    QVERIFY(ArchiveFixture::write(folder(QStringLiteral("site")), ArchiveFixture::sampleTree()));
    ClassArchiver arc;
    QVERIFY(arc.Archive(nullptr, folder(QStringLiteral("site")), m_dir->path(), QString(), 1, QString()));
    QDir().mkpath(folder(QStringLiteral("to")));
    ArchiverFrm window;
    answerWith(window, MessageAnswer::Yes);
    window.DirectoryTree1()->setPath(folder(QStringLiteral("to")));
    QCOMPARE(window.Label2()->text(),
             QStringLiteral("解凍先： ") + ClassCommon().CFile2(folder(QStringLiteral("to"))));
    window.ArcFile(folder(QStringLiteral("site.lzh")));
    window.show();
    window.HotButton1_Click(1);
    // A QDialog that was never finished has the result Rejected, so Accepted can only come from
    // the click.
    QCOMPARE(window.result(), int(QDialog::Accepted));
    // The folder "to" exists, but "to/site" does not. The overwrite question is about the folder
    // named after the archive, so it does not come here.
    QVERIFY(m_boxes.isEmpty());
    QCOMPARE(ArchiveFixture::read(folder(QStringLiteral("to/site"))), ArchiveFixture::sampleTree());
    QCOMPARE(
        ClassCommon().GetINI(QStringLiteral("Quorvo"), QStringLiteral("ARC"), QStringLiteral("ARC_PATH"), {}),
        folder(QStringLiteral("to")));
}

// Clicks three times on one window over an existing "to/site": No leaves the old text and the open
// window, Yes with nothing checked gets a second box, and Yes for the whole archive replaces "old"
// with "new".
void TestArchiveWindows::overwriteQuestionNoChangesNothing()
{
    QVERIFY(ArchiveFixture::write(folder(QStringLiteral("site")), {{QStringLiteral("a.txt"), "new"}}));
    ClassArchiver arc;
    QVERIFY(arc.Archive(nullptr, folder(QStringLiteral("site")), m_dir->path(), QString(), 2, QString()));
    // This folder has the name the extraction will use, and that alone brings the question up.
    QVERIFY(ArchiveFixture::write(folder(QStringLiteral("to/site")), {{QStringLiteral("a.txt"), "old"}}));
    ArchiverFrm window;
    answerWith(window, MessageAnswer::No);
    window.DirectoryTree1()->setPath(folder(QStringLiteral("to")));
    window.ArcFile(folder(QStringLiteral("site.zip")));
    window.show();
    window.HotButton1_Click(1);
    QCOMPARE(m_boxes, QStringList{QStringLiteral("解凍先が存在します\r\n全てのﾌｧｲﾙを上書きしますか?")});
    QVERIFY(window.isVisible());
    QCOMPARE(ArchiveFixture::read(folder(QStringLiteral("to/site"))),
             (Tree{{QStringLiteral("a.txt"), "old"}}));

    // Nothing checked: the question comes first, then the selection text.
    answerWith(window, MessageAnswer::Yes);
    // The question from the first click is still in the list and would otherwise be counted with
    // the two texts expected next.
    m_boxes.clear();
    window.HotButton1_Click(0);
    QCOMPARE(m_boxes, (QStringList{QStringLiteral("解凍先が存在します\r\n全てのﾌｧｲﾙを上書きしますか?"),
                                   QStringLiteral("ﾌｧｲﾙが選択されていません")}));
    answerWith(window, MessageAnswer::Yes);
    window.HotButton1_Click(1);
    QCOMPARE(ArchiveFixture::read(folder(QStringLiteral("to/site"))),
             (Tree{{QStringLiteral("a.txt"), "new"}}));
}

// Shows that a checked folder row extracts nothing by itself and that only checked files come out:
// a.txt stays unchecked and is not in the result.
void TestArchiveWindows::checkedEntries()
{
    QVERIFY(ArchiveFixture::write(
        folder(QStringLiteral("site")),
        {{QStringLiteral("a.txt"), "a"}, {QStringLiteral("d/b.txt"), "b"}, {QStringLiteral("c.txt"), "c"}}));
    ClassArchiver arc;
    QVERIFY(arc.Archive(nullptr, folder(QStringLiteral("site")), m_dir->path(), QString(), 2, QString()));
    QDir().mkpath(folder(QStringLiteral("to1")));
    ArchiverFrm window;
    answerWith(window, MessageAnswer::Yes);
    window.DirectoryTree1()->setPath(folder(QStringLiteral("to1")));
    window.ArcFile(folder(QStringLiteral("site.zip")));
    window.show();
    // The rows are looked up by name so that the test does not depend on the order in which the
    // archive lists them.
    QMap<QString, QTreeWidgetItem *> rows;
    for (int i = 0; i < window.ListView1()->topLevelItemCount(); ++i)
        rows.insert(window.ListView1()->topLevelItem(i)->text(0), window.ListView1()->topLevelItem(i));
    QVERIFY(rows.contains(QStringLiteral("d/")));

    rows[QStringLiteral("d/")]->setCheckState(0, Qt::Checked);
    window.HotButton1_Click(0);
    QCOMPARE(m_boxes, QStringList{QStringLiteral("解凍できる項目が選択されていません")});
    QVERIFY(window.isVisible());

    // Folder rows with file rows: the files come out, nothing is said of the folders.
    m_boxes.clear();
    rows[QStringLiteral("d/b.txt")]->setCheckState(0, Qt::Checked);
    rows[QStringLiteral("c.txt")]->setCheckState(0, Qt::Checked);
    window.HotButton1_Click(0);
    // The empty list also shows that the refused click made no "to1/site"; otherwise the overwrite
    // question would have come now. The row "d/" is still checked.
    QVERIFY(m_boxes.isEmpty());
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(ArchiveFixture::read(folder(QStringLiteral("to1/site"))),
             (Tree{{QStringLiteral("d/b.txt"), "b"}, {QStringLiteral("c.txt"), "c"}}));
}

// Only "/DA" in capitals at the very start ends the process for the extraction window, and only
// "/AC" does for the creation window. Lower case, a blank in front or the other window's switch
// closes the window and leaves the process running.
void TestArchiveWindows::closingEndsOnlyItsOwnMode_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<bool>("extraction");
    QTest::addColumn<int>("ends");
    QTest::newRow("/DA closes extraction") << "/DA /x.zip" << true << 1;
    QTest::newRow("lower case") << "/da /x.zip" << true << 0;
    QTest::newRow("blank first") << " /DA /x.zip" << true << 0;
    QTest::newRow("/AC on extraction") << "/AC /x" << true << 0;
    QTest::newRow("/AC closes creation") << "/AC /x" << false << 1;
    QTest::newRow("editor") << "" << false << 0;
}

void TestArchiveWindows::closingEndsOnlyItsOwnMode()
{
    QFETCH(QString, commandLine);
    QFETCH(bool, extraction);
    QFETCH(int, ends);
    // The function holds its own copy of the text, so it does not depend on the local variable.
    ArchiveWindowBase::setCommandLineForTesting([commandLine] { return commandLine; });
    std::unique_ptr<ArchiveWindowBase> window;
    if (extraction) {
        auto *frm = new ArchiverFrm;
        // The archive need not exist: only the closing matters, and the close button is enabled
        // without one.
        frm->ArcFile(folder(QStringLiteral("none.zip")));
        window.reset(frm);
        window->show();
        frm->HotButton1_Click(2);
    } else {
        auto *frm = new ArchiverZFrm;
        frm->Item(folder(QStringLiteral("none")));
        window.reset(frm);
        window->show();
        // The close button is number 1 in the creation window and number 2 in the extraction
        // window.
        frm->HotButton1_Click(1);
    }
    QVERIFY(!window->isVisible());
    QCOMPARE(m_ends, ends);
}

// Item() is called twice on one window to show that the second item replaces the caption, the name
// and the description of the first. A second window shows what happens with a path that does not
// exist.
void TestArchiveWindows::itemDescription()
{
    QVERIFY(ArchiveFixture::write(folder(QStringLiteral("docs")), {{QStringLiteral("a.txt"), "abc"}}));
    ArchiverZFrm window;
    window.Item(folder(QStringLiteral("docs")));
    QCOMPARE(window.windowTitle(), QStringLiteral("ﾌｫﾙﾀﾞの圧縮"));
    QCOMPARE(window.Text2()->text(), QStringLiteral("docs"));
    const QStringList lines = window.Text1()->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QStringLiteral("選択ｱｲﾃﾑ：\t") + ClassCommon().CFile2(folder(QStringLiteral("docs"))));
    // The type is named in Japanese ("フォルダー"), not in the locale's language.
    static const QRegularExpression japaneseType(QStringLiteral("^種類：\t[^A-Za-z]+$"));
    QVERIFY2(japaneseType.match(lines[1]).hasMatch(), qPrintable(lines[1]));
    QVERIFY(lines[2].startsWith(QStringLiteral("ｻｲｽﾞ：\t")));
    QVERIFY(window.HotButton1(0)->isEnabled());

    window.Item(folder(QStringLiteral("docs/a.txt")));
    QCOMPARE(window.windowTitle(), QStringLiteral("ﾌｧｲﾙの圧縮"));
    // A folder's name is proposed whole, while a file loses its extension: a.txt gives "a".
    QCOMPARE(window.Text2()->text(), QStringLiteral("a"));
    const QString fileType = window.Text1()->toPlainText().split(QLatin1Char('\n')).value(1);
    QVERIFY2(japaneseType.match(fileType).hasMatch(), qPrintable(fileType));

    ArchiverZFrm missing;
    // Put there beforehand to show that an item that does not exist leaves the name field alone
    // instead of clearing it.
    missing.Text2()->setText(QStringLiteral("kept"));
    missing.Item(folder(QStringLiteral("none")));
    QCOMPARE(missing.windowTitle(), QStringLiteral("???の圧縮"));
    QVERIFY(missing.Text1()->toPlainText().endsWith(QStringLiteral("選択ｱｲﾃﾑは存在しません")));
    QCOMPARE(missing.Text2()->text(), QStringLiteral("kept"));
    QVERIFY(!missing.HotButton1(0)->isEnabled());
}

void TestArchiveWindows::kindListDropsDownWiderThanTheBox_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::newRow("as it opens") << 0;
    QTest::newRow("widened") << 900;
}

// The drop-down part is 1.2 times as wide as the box as the layout sized it
// (in whole twips), also after the window changed size.
void TestArchiveWindows::kindListDropsDownWiderThanTheBox()
{
    QFETCH(int, windowWidth);
    ArchiverZFrm window;
    window.show();
    // The layout gives the box its real width only once the window is on the screen, so nothing is
    // measured before that.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (windowWidth > 0)
        window.resize(windowWidth, window.height());
    QComboBox *box = window.Combo1();
    const ClassCommon c1;
    const auto expected = [&] { return c1.ConvPixelX(c1.ConvTwipX(box->width()) * 12 / 10); };
    // The macro evaluates both sides again at each try, so the expected width follows the box
    // while the resize is still being laid out. At 15 twips to the pixel, a box of 100 pixels is
    // 1500 twips, and 1800 twips make 120 pixels.
    QTRY_COMPARE(box->view()->minimumWidth(), expected());
}

// The position in the list is one less than the archiver's kind: 0 is LHA, 1 is ZIP and 2 is CAB.
// "pack.ZIP" already ends in the kind's extension, in capitals, so nothing is appended.
void TestArchiveWindows::createArchives_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("LHA") << 0 << "docs"
                         << "docs.lzh";
    QTest::newRow("ZIP given dot name") << 1 << "pack.ZIP"
                                        << "pack.ZIP";
    QTest::newRow("CAB") << 2 << "docs"
                         << "docs.cab";
}

void TestArchiveWindows::createArchives()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, file);
    QVERIFY(ArchiveFixture::write(folder(QStringLiteral("docs")), {{QStringLiteral("a.txt"), "abc"}}));
    QDir().mkpath(folder(QStringLiteral("out")));
    ArchiverZFrm window;
    answerWith(window, MessageAnswer::Yes);
    window.Item(folder(QStringLiteral("docs")));
    window.Combo1()->setCurrentIndex(position);
    // Set after Item(), which puts its own proposal into this field and would overwrite the name.
    window.Text2()->setText(name);
    window.DirectoryTree1()->setPath(folder(QStringLiteral("out")));
    window.show();
    window.HotButton1_Click(0);
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1Char('|'))));
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QVERIFY(QFileInfo::exists(folder(QStringLiteral("out/")) + file));
    // Closing stores the position in the list, not the archiver's kind.
    QCOMPARE(ClassCommon().GetINI(QStringLiteral("Quorvo"), QStringLiteral("ARC"),
                                  QStringLiteral("ARC_INDEX"), {}),
             QString::number(position));
}

// Position 3 is RAR, which can be read but not written. The refusal comes only after the overwrite
// question, and the window stays open for another choice.
void TestArchiveWindows::rarAsksFirstThenRefuses()
{
    QVERIFY(ArchiveFixture::write(folder(QStringLiteral("docs")), {{QStringLiteral("a.txt"), "abc"}}));
    // Without this file there would be no overwrite question, and the order of the two boxes could
    // not be seen.
    QVERIFY(ArchiveFixture::write(m_dir->path(), {{QStringLiteral("docs.rar"), "old"}}));
    ArchiverZFrm window;
    answerWith(window, MessageAnswer::Yes);
    window.Item(folder(QStringLiteral("docs")));
    window.Combo1()->setCurrentIndex(3);
    window.DirectoryTree1()->setPath(m_dir->path());
    window.show();
    window.HotButton1_Click(0);
    QCOMPARE(m_boxes, (QStringList{QStringLiteral("圧縮先が存在します\r\nﾌｧｲﾙを上書きしますか?"),
                                   QStringLiteral("RARへの書庫変換は対応していません")}));
    QVERIFY(window.isVisible());
}

void TestArchiveWindows::packingIntoTheItemsOwnFolder_data()
{
    // `boxes` and `files` are what the click has to show and leave behind. The "@" in a box text
    // is replaced by the test's folder once that exists.
    QTest::addColumn<bool>("emptyName");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("files");
    // The proposed name "a" plus the extension names the item itself: the
    // overwrite question comes, then the archiver refuses.
    QTest::newRow("proposed name")
        << false
        << QStringList{QStringLiteral("圧縮先が存在します\r\nﾌｧｲﾙを上書きしますか?"),
                       QStringLiteral("圧縮するｱｲﾃﾑと同じ名前の書庫は作成できません\r\n") +
                           QStringLiteral("@/a.lzh")}
        << QStringList{QStringLiteral("a.lzh")};
    // Without a name the item's whole name takes the extension.
    QTest::newRow("empty name") << true << QStringList()
                                << QStringList{QStringLiteral("a.lzh"), QStringLiteral("a.lzh.lzh")};
}

void TestArchiveWindows::packingIntoTheItemsOwnFolder()
{
    QFETCH(bool, emptyName);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, files);
    QVERIFY(ArchiveFixture::write(m_dir->path(), {{QStringLiteral("a.lzh"), "a file, not an archive"}}));
    ArchiverZFrm window;
    answerWith(window, MessageAnswer::Yes);
    window.Item(folder(QStringLiteral("a.lzh")));
    window.Combo1()->setCurrentIndex(0);
    QCOMPARE(window.Text2()->text(), QStringLiteral("a"));
    if (emptyName)
        window.Text2()->clear();
    window.DirectoryTree1()->setPath(m_dir->path());
    window.show();
    window.HotButton1_Click(0);
    // replaceInStrings() changes `boxes` itself and returns it, so the comparison sees the real
    // path.
    QCOMPARE(m_boxes, boxes.replaceInStrings(QStringLiteral("@"), m_dir->path()));
    // QDir sorts by name unless told otherwise, so the list can be compared as it comes.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), files);
    QCOMPARE(ArchiveFixture::read(m_dir->path()).value(QStringLiteral("a.lzh")), "a file, not an archive");
}

// The item is already an archive, so position 4 turns it into a program and does not pack it
// again. No is tried first on the same window, then Yes.
void TestArchiveWindows::selfExtractorFromTheItemItself()
{
    QVERIFY(ArchiveFixture::write(folder(QStringLiteral("docs")), {{QStringLiteral("a.txt"), "abc"}}));
    ClassArchiver arc;
    QVERIFY(arc.Archive(nullptr, folder(QStringLiteral("docs")), m_dir->path(), QString(), 1, QString()));
    const Tree before = ArchiveFixture::read(m_dir->path());

    ArchiverZFrm window;
    window.Item(folder(QStringLiteral("docs.lzh")));
    window.Combo1()->setCurrentIndex(4);
    window.DirectoryTree1()->setPath(m_dir->path());
    QCOMPARE(window.Text2()->text(), QStringLiteral("docs"));
    // The program exists already: No leaves every file as it was.
    QVERIFY(ArchiveFixture::write(m_dir->path(), {{QStringLiteral("docs.run"), "old program"}}));
    // Taken after the old program is written and before the first click, so it holds exactly the
    // state that No has to leave.
    const Tree withProgram = ArchiveFixture::read(m_dir->path());
    answerWith(window, MessageAnswer::No);
    window.show();
    window.HotButton1_Click(0);
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(ArchiveFixture::read(m_dir->path()), withProgram);

    answerWith(window, MessageAnswer::Yes);
    window.HotButton1_Click(0);
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QVERIFY(QFileInfo(folder(QStringLiteral("docs.run"))).isExecutable());
    // The program is still recognised as kind 1, LZH, because the archive is kept inside it. The
    // next check shows that docs.lzh itself was left as it was.
    QCOMPARE(arc.IsArchive(folder(QStringLiteral("docs.run")), true, 1), 1);
    QCOMPARE(ArchiveFixture::read(m_dir->path()).value(QStringLiteral("docs.lzh")),
             before.value(QStringLiteral("docs.lzh")));
}

// A folder has to be packed before it can become a program, and position 5 does it through a
// cabinet: the program is recognised as kind 3. Nothing but setup.run may stay in the destination.
void TestArchiveWindows::selfExtractorFromAFolder()
{
    QVERIFY(ArchiveFixture::write(folder(QStringLiteral("docs")), {{QStringLiteral("a.txt"), "abc"}}));
    QDir().mkpath(folder(QStringLiteral("out")));
    ArchiverZFrm window;
    answerWith(window, MessageAnswer::Yes);
    window.Item(folder(QStringLiteral("docs")));
    window.Combo1()->setCurrentIndex(5);
    window.Text2()->setText(QStringLiteral("setup"));
    window.DirectoryTree1()->setPath(folder(QStringLiteral("out")));
    window.show();
    window.HotButton1_Click(0);
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1Char('|'))));
    QCOMPARE(ArchiveFixture::read(folder(QStringLiteral("out"))).keys(),
             QStringList{QStringLiteral("setup.run")});
    QCOMPARE(ClassArchiver().IsArchive(folder(QStringLiteral("out/setup.run")), true, 1), 3);
    // The temporary archive is gone with its folder.
    QCOMPARE(QDir(Folders::temporaryFolder()).entryList({QStringLiteral("sfx-*")}, QDir::AllEntries),
             QStringList());
}

// The stored folder does not exist, so the window opens without a destination: its label has no
// path after the heading, and the click is refused with a text while the window stays open.
void TestArchiveWindows::emptyDestinationIsRefused()
{
    QVERIFY(ArchiveFixture::write(folder(QStringLiteral("docs")), {{QStringLiteral("a.txt"), "abc"}}));
    ClassCommon().SetINI(QStringLiteral("Quorvo"), QStringLiteral("ARC"), QStringLiteral("ARC_PATH"),
                         folder(QStringLiteral("gone")));
    ArchiverZFrm window;
    answerWith(window, MessageAnswer::Yes);
    window.Item(folder(QStringLiteral("docs")));
    QCOMPARE(window.Label1()->text(), QStringLiteral("圧縮先"));
    window.show();
    window.HotButton1_Click(0);
    QCOMPARE(m_boxes, QStringList{QStringLiteral("圧縮先のﾌｫﾙﾀﾞが選択されていません")});
    QVERIFY(window.isVisible());
}

// QTEST_MAIN makes the QApplication that widgets need. The .moc file is included because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestArchiveWindows)
#include "tst_archive_windows.moc"
