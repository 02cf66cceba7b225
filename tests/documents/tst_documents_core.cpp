/*
 * Calls the document module's functions one at a time and compares what they return or leave on
 * disk: text conversion, saved bytes, backup names, file filters, new documents, the error log,
 * the recent list and the read-only decision. A test with a table takes its rows from the function
 * of the same name ending in _data, and runs once per row. The tests share one temporary
 * directory, made before each run and set as the program folder, so templates and the log are
 * looked for there and no row meets files left by another. Tests that need a file on disk mostly
 * create it with file(), act, and then read the result back.
 */
#include "BackupCopy.h"
#include "Cp932Codec.h"
#include "DocumentPresenter.h"
#include "DocumentSettings.h"
#include "DocumentState.h"
#include "DocumentText.h"
#include "DocumentWriter.h"
#include "ErrorLog.h"
#include "FileFilters.h"
#include "Folders.h"
#include "NewDocuments.h"
#include "OpenedFileState.h"
#include "RecentFiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/file.h>

// The document module's rules that need no window.
class TestDocumentsCore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabToSpace_data();
    void tabToSpace();
    void lineEndsToEditor_data();
    void lineEndsToEditor();
    void currentLines_data();
    void currentLines();
    void offsetAfterLast();
    void pathToFileUrl();

    void writerBytes_data();
    void writerBytes();
    void writerRefusesUnencodableAndKeepsFile_data();
    void writerRefusesUnencodableAndKeepsFile();
    void writerKeepsModeAndLink();
    void writerRefusesWhileAnotherSaveRuns();

    void backupSwitchedOff_data();
    void backupSwitchedOff();
    void backupName_data();
    void backupName();
    void backupNamesNeverCollide();

    void openFilter();
    void saveFilterIndex_data();
    void saveFilterIndex();

    void newDocumentFormats();
    void untitledNameSkipsTakenNames();

    void errorLogLines();
    void errorLogKeepsCharactersCp932CannotHold();
    void errorLogFailureIsReported();

    void recentMovesToTop();
    void recentFullListDropsOldest();
    void recentGapsMoveDown();
    void recentOutDelDropsMissing();
    void recentComparesExactly();

    void readOnlyDecision_data();
    void readOnlyDecision();
    void folderOf_data();
    void folderOf();

private:
    // Returns the full path of the file written below the temporary directory, or an empty string
    // when it cannot be opened for writing. The default content is a single byte, for tests that
    // only need the file to exist.
    QString file(const QString &name, const QByteArray &bytes = "x");
    // Held by pointer so that a new directory can replace the old one between runs. Resetting it
    // deletes the directory with everything in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test runs this before every test function and, for a test with a table, before every row.
// That is why no test here removes the files it made.
void TestDocumentsCore::init()
{
    // The directory has to exist before the next line, which hands its path on as the program
    // folder.
    m_dir = std::make_unique<QTemporaryDir>();
    Folders::setProgramFolderForTesting(m_dir->path());
}

void TestDocumentsCore::cleanup()
{
    // The override is taken back first, so the program folder never names a directory that is
    // already deleted.
    Folders::setProgramFolderForTesting(QString());
    m_dir.reset();
}

QString TestDocumentsCore::file(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir->filePath(name);
    // Names may contain folders, as "DataFiles/NewData1.fmtdat" does, and QFile does not create
    // missing parents.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    // Nothing closes the file by hand: the destructor of f flushes and closes it on return, so the
    // caller can read the bytes at once.
    f.write(bytes);
    return path;
}

// A tab becomes four blanks times the count. In the row "every tab" the count is 2, so the two
// leading tabs give 2 * 8 = 16 blanks and the last one gives 8. The width is fixed and does not
// depend on the column the tab stands in: "a\tb" with count 1 gets four blanks after the "a", not
// three.
void TestDocumentsCore::tabToSpace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("subclassed");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one tab, count 1") << "a\tb" << true << 1 << "a    b";
    QTest::newRow("count 4") << "\t" << true << 4 << QString(16, u' ');
    QTest::newRow("every tab") << "\t\tx\t" << true << 2 << QString(16, u' ') + "x" + QString(8, u' ');
    // A count of 0 means that tabs are left alone. Multiplying it out would give zero blanks and
    // delete the tab, so it has to be handled as a case of its own.
    QTest::newRow("count 0 keeps") << "a\tb" << true << 0 << "a\tb";
    QTest::newRow("not subclassed keeps") << "a\tb" << false << 1 << "a\tb";
    QTest::newRow("empty") << "" << true << 1 << "";
}

void TestDocumentsCore::tabToSpace()
{
    QFETCH(QString, text);
    QFETCH(bool, subclassed);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(DocumentText::TabToSpace(text, subclassed, count), expected);
}

// The kind is CR, LF or mixed only if the text has no CR LF at all. A text without any line end,
// and a text that is not to be converted, both count as CR+LF.
void TestDocumentsCore::lineEndsToEditor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("convert");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("kind");
    QTest::newRow("crlf") << "a\r\nb" << true << "a\r\nb"
                          << "CR+LF";
    QTest::newRow("lf") << "a\nb\n"
                        << true << "a\r\nb\r\n"
                        << "LF";
    QTest::newRow("cr") << "a\rb\r" << true << "a\r\nb\r\n"
                        << "CR";
    // One CR LF decides the kind for the whole text, and the lone LF passes through this function
    // unchanged. Compare the next row, where CR and LF stand alone and each is turned into CR LF.
    QTest::newRow("crlf wins over lone lf") << "a\r\nb\nc" << true << "a\r\nb\nc"
                                            << "CR+LF";
    QTest::newRow("mixed lone cr and lf") << "a\rb\nc" << true << "a\r\nb\r\nc"
                                          << "(不明)";
    QTest::newRow("no line end") << "abc" << true << "abc"
                                 << "CR+LF";
    QTest::newRow("lf, check off") << "a\nb" << false << "a\nb"
                                   << "CR+LF";
}

void TestDocumentsCore::lineEndsToEditor()
{
    QFETCH(QString, text);
    QFETCH(bool, convert);
    QFETCH(QString, expected);
    QFETCH(QString, kind);
    // The result carries the converted text together with the line ends it had, and the last check
    // below needs both. For "a\rb\nc" the text becomes "a\r\nb\r\nc", and the remembered ends, CR
    // then LF, turn it back into the input. When the kind is CR+LF the way back changes nothing,
    // so the expected value is the converted text itself.
    const DocumentText::WithLineEnds result = DocumentText::toEditorLineEnds(text, convert);
    QCOMPARE(result.text, expected);
    QCOMPARE(LineEnds::text(result.ends.kind), kind);
    // What the box shows is written back as it was read.
    QCOMPARE(DocumentText::toFileLineEnds(result.text, result.ends),
             kind == QLatin1String("CR+LF") ? result.text : text);
}

// Given a caret or a selection, the range covers the whole lines it touches, without the line end
// of the last one. In the text named three, "abc" starts at 0, "def" at 5 and "ghi" at 10, with CR
// LF at 3 and 8, and the text ends at 13.
void TestDocumentsCore::currentLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    const QString three = QStringLiteral("abc\r\ndef\r\nghi");
    QTest::newRow("no line break: whole text") << "abcdef" << 2 << 0 << 0 << 6;
    QTest::newRow("caret inside middle line") << three << 6 << 0 << 5 << 3;
    QTest::newRow("caret at line start") << three << 5 << 0 << 5 << 3;
    // Offset 8 is the CR behind "def". A caret there still belongs to the line before it, so the
    // answer is the same as for a caret inside "def".
    QTest::newRow("caret at a line end") << three << 8 << 0 << 5 << 3;
    QTest::newRow("caret at first line end") << three << 3 << 0 << 0 << 3;
    QTest::newRow("caret at text end") << three << 13 << 0 << 10 << 3;
    // Start 1 and length 6 end at offset 7, inside "def". The range grows to both line borders, 0
    // to 8, and includes the CR LF between the two lines.
    QTest::newRow("selection over lines") << three << 1 << 6 << 0 << 8;
    // The second line is empty and starts at 3, directly between two line ends. The answer is a
    // length of 0 at that place, and neither neighbour is drawn in.
    QTest::newRow("empty line") << "a\r\n\r\nb" << 3 << 0 << 3 << 0;
    QTest::newRow("empty text") << "" << 0 << 0 << 0 << 0;
}

void TestDocumentsCore::currentLines()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    const DocumentText::Range range = DocumentText::currentLines(text, start, length);
    QTEST(range.start, "selStart");
    QTEST(range.length, "selLength");
    // Searching for the line start and the line end separately could cross over on an empty line.
    // A negative length must not come out of that.
    QVERIFY(range.length >= 0);
}

// Returns the offset just behind the last match, or 0 if there is none. In the first text the
// second run of four blanks fills 12 to 15, so the answer is 16; the earlier run at 5 is passed
// over.
void TestDocumentsCore::offsetAfterLast()
{
    QCOMPARE(DocumentText::offsetAfterLast(u"<p>\r\n    x\r\n    </p>", u"    "), 16);
    QCOMPARE(DocumentText::offsetAfterLast(u"no tabs", u"\t"), 0);
    QCOMPARE(DocumentText::offsetAfterLast(u"a\tb", u"\t"), 2);
}

// A target that can be reached from the base folder comes out as a relative address beginning with
// "./", also when it has to climb first, as in "./../b.htm". The last case has a base folder that
// was never created and a target elsewhere, and gives a full file address.
void TestDocumentsCore::pathToFileUrl()
{
    QDir().mkpath(m_dir->filePath("site/img"));
    const QString site = m_dir->filePath("site");
    QCOMPARE(DocumentText::PathToFileUrl(site, site + "/img/a.png"), QStringLiteral("./img/a.png"));
    QCOMPARE(DocumentText::PathToFileUrl(site + "/img", site + "/b.htm"), QStringLiteral("./../b.htm"));
    QCOMPARE(DocumentText::PathToFileUrl(m_dir->filePath("missing"), "/srv/www/a.png"),
             QStringLiteral("file:///srv/www/a.png"));
}

// The box text always separates lines with CR LF, and the writer turns each of these into the
// document's own kind. The flag finalLineEnd adds one more line end after the last line, in the
// same kind.
void TestDocumentsCore::writerBytes_data()
{
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("kind");
    // For a mixed file: its line ends in order.
    QTest::addColumn<QString>("own");
    QTest::addColumn<bool>("finalLineEnd");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("crlf with its final crlf") << "a\r\nb"
                                              << "CR+LF" << QString() << true << QByteArray("a\r\nb\r\n");
    QTest::newRow("crlf without a final line end") << "a\r\nb"
                                                   << "CR+LF" << QString() << false << QByteArray("a\r\nb");
    QTest::newRow("lf: the final line end is lf") << "a\r\nb"
                                                  << "LF" << QString() << true << QByteArray("a\nb\n");
    // Here the box text itself ends with a line end, which the box shows as an empty last line.
    // The flag is therefore false; with true the file would get a second LF at its end.
    QTest::newRow("lf, last line shown empty") << "a\r\nb\r\n"
                                               << "LF" << QString() << false << QByteArray("a\nb\n");
    QTest::newRow("cr: the final line end is cr") << "a\r\nb"
                                                  << "CR" << QString() << true << QByteArray("a\rb\r");
    QTest::newRow("cr without a final line end") << "a\r\nb"
                                                 << "CR" << QString() << false << QByteArray("a\rb");
    // The expected bytes come from the same codec the module uses, so this row checks that the
    // text is encoded as a whole with its final line end, not the code table itself.
    QTest::newRow("shift-jis") << QStringLiteral("日本語\r\nｶﾅ") << "CR+LF" << QString() << true
                               << Cp932Codec::encode(u"日本語\r\nｶﾅ\r\n");
    // With the flag set, even an empty text writes two bytes. The next row is the counterpart:
    // with the flag off, an empty text gives a file of zero bytes.
    QTest::newRow("empty crlf") << ""
                                << "CR+LF" << QString() << true << QByteArray("\r\n");
    QTest::newRow("empty file stays empty") << ""
                                            << "LF" << QString() << false << QByteArray();
    // In the column own, "\r\n" is a list of two separate line ends, a CR for the first line and
    // an LF for the second. It is not one CR LF pair.
    QTest::newRow("mixed: each line keeps its end") << "a\r\nb\r\nc"
                                                    << "(不明)"
                                                    << "\r\n"
                                                    << false << QByteArray("a\rb\nc");
    // The list holds LF and CR, but the text now has three line ends. The first two take theirs
    // from the list, and the third repeats the last one, CR.
    QTest::newRow("mixed: lines added take the last end") << "a\r\nb\r\nc\r\nd"
                                                          << "(不明)"
                                                          << "\n\r" << false << QByteArray("a\nb\rc\rd");
    QTest::newRow("mixed: lines taken away") << "a\r\nb"
                                             << "(不明)"
                                             << "\r\n\r" << false << QByteArray("a\rb");
    // The one line end inside the text uses up the LF, so the final line end takes the next in the
    // list, CR. The file becomes "a\nb\r".
    QTest::newRow("mixed: the final line end is the next own end") << "a\r\nb"
                                                                   << "(不明)"
                                                                   << "\n\r" << true << QByteArray("a\nb\r");
}

void TestDocumentsCore::writerBytes()
{
    QFETCH(QString, boxText);
    QFETCH(QString, kind);
    QFETCH(QString, own);
    QFETCH(bool, finalLineEnd);
    QFETCH(QByteArray, expected);
    // Starts out as mixed with the listed line ends. The loop replaces this only if the row's kind
    // is the text of one of the three plain kinds; the text used for mixed matches none of them
    // and leaves the value as it is.
    LineEnds ends(LineEnd::Mixed, own);
    for (const LineEnd each : {LineEnd::CrLf, LineEnd::Cr, LineEnd::Lf})
        if (LineEnds::text(each) == kind)
            ends = LineEnds(each);
    const QString path = m_dir->filePath("out.txt");
    QCOMPARE(DocumentWriter::write(path, boxText, ends, finalLineEnd).result,
             DocumentWriter::Result::Written);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), expected);
    // fileBytes works out the bytes without touching the disk. Comparing it with the same expected
    // value keeps the two ways from drifting apart.
    QCOMPARE(DocumentWriter::fileBytes(boxText, ends, finalLineEnd), std::optional<QByteArray>(expected));
}

void TestDocumentsCore::writerRefusesUnencodableAndKeepsFile_data()
{
    QTest::addColumn<QString>("character");
    QTest::newRow("accented letter") << QStringLiteral("\u00E9");
    QTest::newRow("yen sign, which would read back as a backslash") << QStringLiteral("\u00A5");
    QTest::newRow("overline, which would read back as a tilde") << QStringLiteral("\u203E");
}

// The line and column reported with a refusal count from 1 and point at the character itself. In
// "ok", line end, "ab", character, "c" it is the third character of the second line.
void TestDocumentsCore::writerRefusesUnencodableAndKeepsFile()
{
    QFETCH(QString, character);
    const QString path = file("keep.txt", "old");
    const DocumentWriter::Outcome outcome =
        DocumentWriter::write(path, QStringLiteral("ok\r\nab") + character + u'c', LineEnds(), true);
    QCOMPARE(outcome.result, DocumentWriter::Result::NotEncodable);
    QCOMPARE(outcome.character, character);
    QCOMPARE(outcome.line, 2);
    QCOMPARE(outcome.column, 3);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The old content must survive, so a text has to be encoded completely before the file is
    // opened for replacing.
    QCOMPARE(f.readAll(), QByteArray("old"));
    // A refused save must not leave a helper file beside the document either.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"keep.txt"});
}

// Saving through a symbolic link has to change the file it points to. Replacing the path by a new
// file would turn the link into a plain file and lose the target's permissions, so both are
// checked.
void TestDocumentsCore::writerKeepsModeAndLink()
{
    const QString target = file("target.htm", "old");
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QString link = m_dir->filePath("link.htm");
    QVERIFY(QFile::link(target, link));
    QCOMPARE(DocumentWriter::write(link, QStringLiteral("new"), LineEnds(), true).result,
             DocumentWriter::Result::Written);
    QVERIFY(QFileInfo(link).isSymLink());
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("new\r\n"));
    // Besides the owner's bits, Qt also reports the rights of the current user as ReadUser and
    // WriteUser. They were not set above, but appear here because the test runs as the owner.
    QCOMPARE(QFile::permissions(target),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadUser | QFile::WriteUser);
    // Hidden files are listed as well, so a leftover with a leading dot in its name would be
    // noticed.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"link.htm", "target.htm"}));
}

// A lock on the document's temporary file stands for another save in progress. The second save
// must give up with Failed and leave the document as it was, instead of waiting.
void TestDocumentsCore::writerRefusesWhileAnotherSaveRuns()
{
    const QString path = file("busy.htm", "old");
    // A flock lock belongs to the open file, not to the process, so this handle blocks the writer
    // although both run in the same test. It must stay open until the write has returned, because
    // closing it releases the lock.
    QFile held(DocumentWriter::temporaryPath(path));
    QVERIFY(held.open(QIODevice::WriteOnly));
    QCOMPARE(::flock(held.handle(), LOCK_EX), 0);
    QCOMPARE(DocumentWriter::write(path, QStringLiteral("new"), LineEnds(), true).result,
             DocumentWriter::Result::Failed);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("old"));
}

// Letter case does not matter for "null", with or without parentheses. The match is on the whole
// value, so "nul" counts as the name of a folder and backups stay on.
void TestDocumentsCore::backupSwitchedOff_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("off");
    QTest::newRow("none") << "(なし)" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("null") << "null" << true;
    QTest::newRow("(Null)") << "(Null)" << true;
    QTest::newRow("NULL") << "NULL" << true;
    QTest::newRow("folder") << "/home/u/bak" << false;
    QTest::newRow("nul") << "nul" << false;
}

void TestDocumentsCore::backupSwitchedOff()
{
    QFETCH(QString, value);
    QTEST(BackupCopy::isSwitchedOff(value), "off");
}

// The time and the number go in brackets between the base name and the extension, and the last dot
// divides the two. A name without a dot serves as both parts, giving "Makefile[...].Makefile",
// while an empty extension after a trailing dot drops the dot as well.
void TestDocumentsCore::backupName_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("expected");
    QTest::newRow("index.htm") << "/w/index.htm"
                               << "/b/index[20030415_093012_4711].htm";
    QTest::newRow("no dot") << "/w/Makefile"
                            << "/b/Makefile[20030415_093012_4711].Makefile";
    QTest::newRow("trailing dot") << "/w/odd."
                                  << "/b/odd[20030415_093012_4711]";
    QTest::newRow("two dots") << "/w/a.tar.gz"
                              << "/b/a.tar[20030415_093012_4711].gz";
}

void TestDocumentsCore::backupName()
{
    QFETCH(QString, document);
    QFETCH(QString, expected);
    const QDateTime when(QDate(2003, 4, 15), QTime(9, 30, 12));
    QCOMPARE(BackupCopy::copyName(QStringLiteral("/b/"), document, when, QStringLiteral("4711")), expected);
}

void TestDocumentsCore::backupNamesNeverCollide()
{
    // All fifty names are asked for with the same time, so their time parts are equal and only the
    // number can tell them apart.
    const QDateTime when = QDateTime::currentDateTime();
    const QString document = file("w/index.htm");
    QDir().mkpath(m_dir->filePath("bak"));
    QSet<QString> names;
    for (int i = 0; i < 50; ++i) {
        const QString name = BackupCopy::freeCopyName(m_dir->filePath("bak"), document, when);
        QVERIFY(!QFileInfo::exists(name));
        // The copy is really made in each pass, so the next call finds this name taken on disk.
        QVERIFY(BackupCopy::copy(document, name));
        QVERIFY(!names.contains(name));
        names.insert(name);
        QVERIFY(QRegularExpression(R"(/index\[\d{8}_\d{6}_\d+\]\.htm$)").match(name).hasMatch());
    }
    // An existing copy is never overwritten.
    QVERIFY(!BackupCopy::copy(document, *names.begin()));
}

// The filter string holds pairs divided by '|', a description and then its pattern. Pair n,
// counted from 0, has its description at 2n and its pattern at 2n + 1, so plain[11] is the pattern
// of the sixth pair.
void TestDocumentsCore::openFilter()
{
    const QStringList plain = FileFilters::OpenFilterString("*.txt", false).split('|');
    QCOMPARE(plain.size(), 2 * 13);
    QCOMPARE(plain[0], QStringLiteral("ﾕｰｻﾞｰ定義 (*.txt)"));
    QCOMPARE(plain[1], QStringLiteral("*.txt"));
    QCOMPARE(plain[11], QStringLiteral("*.c;*.h;*.cpp"));
    QCOMPARE(plain[24], QStringLiteral("すべてのﾌｧｲﾙ (*.*)"));
    const QStringList archives = FileFilters::OpenFilterString("*.txt", true).split('|');
    QCOMPARE(archives.size(), 2 * 14);
    // The archive pair is put in just before the last one. "All files" therefore moves from 24 to
    // 26, and an index counted from the front stays valid up to that point.
    QCOMPARE(archives[24], QStringLiteral("対応書庫ﾌｧｲﾙ (*.lzh;*.zip;*.cab;*.rar)"));
    QCOMPARE(archives[26], QStringLiteral("すべてのﾌｧｲﾙ (*.*)"));
    QCOMPARE(FileFilters::SaveFilterString().split('|').size(), 2 * 15);
}

// The index counts pairs from 1. An extension without a pair of its own, and a whole name such as
// "Makefile", fall back to 15, the last pair.
void TestDocumentsCore::saveFilterIndex_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("index");
    QTest::newRow("txt") << "txt" << 1;
    QTest::newRow("htm") << "htm" << 2;
    QTest::newRow("HTM capitals") << "HTM" << 2;
    QTest::newRow("html") << "html" << 3;
    QTest::newRow("ced") << "ced" << 12;
    QTest::newRow("lst") << "lst" << 14;
    QTest::newRow("xml") << "xml" << 15;
    QTest::newRow("whole name") << "Makefile" << 15;
}

void TestDocumentsCore::saveFilterIndex()
{
    QFETCH(QString, extension);
    QTEST(FileFilters::saveFilterIndex(extension), "index");
    const QStringList parts = FileFilters::SaveFilterString().split('|');
    QFETCH(int, index);
    // Pair i has its pattern at 2i - 1 once the list is split: "htm" has index 2, and parts[3] is
    // "*.htm". The last pair is left out, because it serves for extensions that differ from its
    // pattern.
    if (index < 15)
        QCOMPARE(parts[2 * index - 1], "*." + extension.toLower());
}

void TestDocumentsCore::newDocumentFormats()
{
    QCOMPARE(NewDocuments::row(2).name, QStringLiteral("HTML型"));
    QCOMPARE(NewDocuments::row(14).extension, QStringLiteral("aat"));
    // Format 0 has an extension that is empty, while the user format below has no value at all,
    // since the user has yet to give one. Callers must keep the two apart.
    QCOMPARE(NewDocuments::extensionOf(0), QString());
    QCOMPARE(NewDocuments::extensionOf(9), QStringLiteral(".java"));
    QVERIFY(!NewDocuments::extensionOf(NewDocuments::UserFormat));
    QCOMPARE(NewDocuments::userExtension("txt"), QStringLiteral(".txt"));
    QCOMPARE(NewDocuments::userExtension("a.b"), QStringLiteral(".a.b"));
    QCOMPARE(NewDocuments::userExtension(".md"), QStringLiteral(".md"));
    QVERIFY(!NewDocuments::userExtension(""));
    QCOMPARE(NewDocuments::templatePath(14), m_dir->path() + "/DataFiles/NewData14.fmtdat");
    // This template exists and is still not used: format 10 gives an empty text below although it
    // is asked for with true.
    file("DataFiles/NewData10.fmtdat", "clip\r\n");
    file("DataFiles/NewData1.fmtdat", "one\r\n");
    // The template's final CR LF is dropped, so "one\r\n" becomes "one". A missing template, as
    // for format 3, gives an empty text and not an error.
    QCOMPARE(NewDocuments::templateText(1, true), QStringLiteral("one"));
    QCOMPARE(NewDocuments::templateText(1, false), QString());
    QCOMPARE(NewDocuments::templateText(10, true), QString());
    QCOMPARE(NewDocuments::templateText(3, true), QString());
    QCOMPARE(NewDocuments::statusMessage(".htm"), QStringLiteral("新規作成 (.htm)"));
    QCOMPARE(NewDocuments::statusMessage(""), QStringLiteral("新規作成 (白紙)"));
}

// The plain name comes first, then numbers from 1 upwards until no such file exists. With the
// plain name and number 1 taken, the answer is number 2. Only the full name counts, so the name
// without an extension is still free at the end.
void TestDocumentsCore::untitledNameSkipsTakenNames()
{
    QCOMPARE(NewDocuments::untitledName(m_dir->path(), ".htm"), m_dir->path() + QStringLiteral("/無題.htm"));
    file(QStringLiteral("無題.htm"));
    file(QStringLiteral("無題1.htm"));
    QCOMPARE(NewDocuments::untitledName(m_dir->path(), ".htm"), m_dir->path() + QStringLiteral("/無題2.htm"));
    QCOMPARE(NewDocuments::untitledName(m_dir->path(), ""), m_dir->path() + QStringLiteral("/無題"));
}

void TestDocumentsCore::errorLogLines()
{
    const QDateTime when(QDate(2024, 1, 2), QTime(3, 4, 5));
    // The hour has no leading zero, while month, day, minutes and seconds have two digits. An
    // empty path adds nothing, not even a blank or a pair of quotes.
    QCOMPARE(ErrorLog::formatLine(when, "msg", ""), QStringLiteral("2024/01/02 3:04:05 msg"));
    QCOMPARE(ErrorLog::formatLine(when, QStringLiteral("ﾌｧｲﾙ \"a\" が見付かりません"), "/x y/z"),
             QStringLiteral("2024/01/02 3:04:05 ﾌｧｲﾙ \"a\" が見付かりません \"/x y/z\""));
    QVERIFY(ErrorLog::WriteErrorLog(QStringLiteral("一"), ""));
    QVERIFY(ErrorLog::WriteErrorLog(QStringLiteral("二"), "/p"));
    QFile log(m_dir->filePath("Quorvo.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    // Each entry ends with CR LF. Splitting at LF leaves the CR on every line and an empty part
    // after the last one, which makes three parts for two entries. This also shows that the second
    // call appended to the first.
    const QList<QByteArray> lines = log.readAll().split('\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].endsWith(Cp932Codec::encode(u" 一\r")));
    QVERIFY(lines[1].endsWith(Cp932Codec::encode(u" 二 \"/p\"\r")));
    QVERIFY(lines[2].isEmpty());
}

void TestDocumentsCore::errorLogKeepsCharactersCp932CannotHold()
{
    // A character CP932 cannot hold is written as a backslash, "u" and four hexadecimal digits, so
    // the log entry is kept and stays readable.
    QCOMPARE(ErrorLog::encodeLine(QStringLiteral("a\u00E9b")), QByteArray("a\\u00e9b"));
    // The second byte of this character in CP932 is the code of a backslash. It must go through as
    // it is and not be taken for an escape.
    QCOMPARE(ErrorLog::encodeLine(QStringLiteral("表")), Cp932Codec::encode(u"表"));
}

void TestDocumentsCore::errorLogFailureIsReported()
{
    // A folder with the log's name makes opening the log fail for any user, so the function has to
    // return false.
    QVERIFY(QDir().mkpath(m_dir->filePath("Quorvo.log")));
    QVERIFY(!ErrorLog::WriteErrorLog("x", ""));
}

// Registering a path that is already listed moves it to the top instead of adding it again. After
// a, b, c and again a the order is a, c, b, and registering the top entry once more changes
// nothing.
void TestDocumentsCore::recentMovesToTop()
{
    const QString a = file("a.txt"), b = file("b.txt"), c = file("c.txt");
    RecentFiles::RegisterRecentFile(a);
    RecentFiles::RegisterRecentFile(b);
    RecentFiles::RegisterRecentFile(c);
    RecentFiles::RegisterRecentFile(a);
    QCOMPARE(RecentFiles::paths(), (QStringList{a, c, b}));
    RecentFiles::RegisterRecentFile(a);
    QCOMPARE(RecentFiles::paths(), (QStringList{a, c, b}));
    // The stored list always has its full number of places. Unused ones are empty, and paths()
    // leaves them out.
    QCOMPARE(RecentFiles::storedEntries().size(), RecentFiles::Count);
    QCOMPARE(RecentFiles::storedEntries()[19], QString());
}

// Twenty-one paths go into twenty places. The newest, 20, stands first, 1 stands last and 0 has
// fallen out. None of the files exist, which does not matter while the setting FileReg_OutDel is
// not on.
void TestDocumentsCore::recentFullListDropsOldest()
{
    for (int i = 0; i < 21; ++i)
        RecentFiles::RegisterRecentFile(QStringLiteral("/f/%1").arg(i));
    const QStringList entries = RecentFiles::storedEntries();
    QCOMPARE(entries.first(), QStringLiteral("/f/20"));
    QCOMPARE(entries.last(), QStringLiteral("/f/1"));
    QVERIFY(!entries.contains("/f/0"));
}

// Both an empty string and "Empty!!" mark an unused place. Registering shifts all entries down as
// they are, gaps included, and only paths() skips them, so a place in storage is not the same as a
// position in the shown list.
void TestDocumentsCore::recentGapsMoveDown()
{
    DocumentSettings::write(SettingKeys::recentFile(0), "/f/a");
    DocumentSettings::write(SettingKeys::recentFile(1), "");
    DocumentSettings::write(SettingKeys::recentFile(2), "Empty!!");
    DocumentSettings::write(SettingKeys::recentFile(3), "/f/b");
    RecentFiles::RegisterRecentFile("/f/new");
    QCOMPARE(RecentFiles::storedEntries().mid(0, 5), (QStringList{"/f/new", "/f/a", "", "Empty!!", "/f/b"}));
    QCOMPARE(RecentFiles::paths(), (QStringList{"/f/new", "/f/a", "/f/b"}));
    QCOMPARE(RecentFiles::paths(2), (QStringList{"/f/new", "/f/a"}));
}

// With this setting on, registering also drops stored paths whose file is missing, as well as the
// unused places, so the kept file moves up to the second place. The new path itself is not tested
// for existence: "/f/new" does not exist and is still entered.
void TestDocumentsCore::recentOutDelDropsMissing()
{
    const QString kept = file("kept.txt");
    DocumentSettings::write(SettingId::FileReg_OutDel, "1");
    DocumentSettings::write(SettingKeys::recentFile(0), "/no/such/file");
    DocumentSettings::write(SettingKeys::recentFile(1), "Empty!!");
    DocumentSettings::write(SettingKeys::recentFile(2), kept);
    DocumentSettings::write(SettingKeys::recentFile(3), "");
    RecentFiles::RegisterRecentFile("/f/new");
    QCOMPARE(RecentFiles::storedEntries().mid(0, 3), (QStringList{"/f/new", kept, ""}));
}

// Paths that differ only in letter case are two files and two entries, as on a file system that
// tells them apart.
void TestDocumentsCore::recentComparesExactly()
{
    RecentFiles::RegisterRecentFile("/f/Read.txt");
    RecentFiles::RegisterRecentFile("/f/read.txt");
    QCOMPARE(RecentFiles::paths(), (QStringList{"/f/read.txt", "/f/Read.txt"}));
    RecentFiles::clear();
    QCOMPARE(RecentFiles::paths(), QStringList());
}

// Mode -1 gives a writable document whatever the file says, and mode 1 gives a read-only one even
// when the file is writable and the check is on. Mode 0 goes by the file, unless the check lifts
// the lock; only then does the status text say that it was lifted.
void TestDocumentsCore::readOnlyDecision_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("fileReadOnly");
    QTest::addColumn<bool>("check");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<bool>("readOnly");
    const QString opened = QStringLiteral("読み取り専用で開きました");
    QTest::newRow("-1 writable") << -1 << true << false << ""
                                 << "" << false;
    QTest::newRow("1 read-only") << 1 << false << true << opened << "(読取)" << true;
    QTest::newRow("0 writable file") << 0 << false << false << ""
                                     << "" << false;
    QTest::newRow("0 read-only file") << 0 << true << false << opened << "(読取)" << true;
    QTest::newRow("0 read-only, check on")
        << 0 << true << true << QStringLiteral("読み取り専用を解除して開きました") << "" << false;
}

void TestDocumentsCore::readOnlyDecision()
{
    QFETCH(int, mode);
    QFETCH(bool, fileReadOnly);
    QFETCH(bool, check);
    const OpenedFileState::ReadOnlyDecision decision =
        OpenedFileState::decide(qint16(mode), fileReadOnly, check);
    QTEST(decision.statusText, "status");
    // The status bar's mark follows the state the decision gives.
    DocumentState state;
    // Only the decision's flag is passed into a fresh state. The mark must follow from that alone,
    // without the mode or the file's own attribute.
    state.setReadOnly(decision.readOnly);
    QTEST(DocumentPresenter::stateMark(state), "mark");
    QTEST(decision.readOnly, "readOnly");
}

// An item in the root gives "/" and not an empty string. A bare name has no folder part and comes
// back unchanged.
void TestDocumentsCore::folderOf_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::newRow("file") << "/home/u/a.htm"
                          << "/home/u";
    QTest::newRow("root item") << "/a.htm"
                               << "/";
    QTest::newRow("bare name") << "a.htm"
                               << "a.htm";
}

void TestDocumentsCore::folderOf()
{
    QFETCH(QString, path);
    QTEST(OpenedFileState::folderOf(path), "folder");
}

// Starts a QCoreApplication only, so the program runs without a display. The moc include that
// follows is needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDocumentsCore)
#include "tst_documents_core.moc"
