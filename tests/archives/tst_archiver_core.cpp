/*
 * Packs small file trees with ClassArchiver or with one of the writers beneath it, extracts them
 * again and compares the trees byte for byte. Names, links and sizes that must be refused come
 * from craft(), which writes an archive straight from a list of names, or from fixture files.
 * Other programs read the archives too, so that an error shared by our writer and our reader would
 * still show. The library switches are static and are set back by init(), while m_dir is shared by
 * all tests, so each test there uses a folder name of its own.
 */
#include "ArchiveFixture.h"
#include "ArchiveReader.h"
#include "CabWriter.h"
#include "ClassArchiver.h"
#include "EntryPathRules.h"
#include "Folders.h"
#include "LzhWriter.h"
#include "PartialFile.h"
#include "RecordedTypes.h"
#include "ZipWriter.h"

#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using ArchiveFixture::Tree;

namespace {

// The macro must be a string literal, because it is joined with the "/" inside QStringLiteral at
// compile time.
QString fixture(const QString &name)
{
    return QStringLiteral(QV_ARCHIVE_FIXTURES "/") + name;
}

// Goes through the archive by OpenArchive, GetArchive until it returns false, and CloseArchive,
// then sorts the names so that callers need not know the order of the entries. The text "<not
// opened>" tells a refused archive from one without entries. A walk cut short by damage looks like
// a short list here; brokenArchiveEndsTheWalk checks that case.
QStringList listing(const QString &archive)
{
    ClassArchiver arc;
    QStringList names;
    if (!arc.OpenArchive(nullptr, archive))
        return {QStringLiteral("<not opened>")};
    while (arc.GetArchive(nullptr, QStringLiteral("*.*")))
        names << arc.ArchiveFileName();
    arc.CloseArchive(nullptr);
    names.sort();
    return names;
}

// Extracts the archive with another program into the folder `out`; false
// when the program fails.
bool extractWith(const QStringList &command, const QString &archive, const QString &out)
{
    QDir().mkpath(out);
    QProcess reader;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Fixes the character set for the other program, so that names outside ASCII come out alike
    // whatever locale the tests run in.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    reader.setProcessEnvironment(environment);
    // The readers get no destination argument and unpack into their working directory. The archive
    // path therefore has to be absolute.
    reader.setWorkingDirectory(out);
    reader.start(command.first(), command.mid(1) << archive);
    // The order counts: the exit code means something only after the program has finished, and
    // finished normally. A program that does not start, or runs longer than 60 seconds, counts as
    // failed.
    const bool ran = reader.waitForFinished(60000) && reader.exitStatus() == QProcess::NormalExit &&
                     reader.exitCode() == 0;
    if (!ran)
        qWarning() << command << reader.readAllStandardError();
    return ran;
}

// An archive whose entries have the given names and contents, written by
// one of our writers straight from PackItems.
template <typename Writer>
QString craft(const QString &folder, const QString &fileName, const Tree &entries, int permissions = 0644)
{
    QList<PackItem> items;
    int n = 0;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        // The sources are called src0, src1 and so on, so the entry name is only ever text in the
        // archive. That lets a test record "../evil.txt" without a file of that name on the disk.
        const QString source = folder + QStringLiteral("/src%1").arg(n++);
        QFile file(source);
        file.open(QIODevice::WriteOnly);
        file.write(it.value());
        file.close();
        PackItem item;
        item.path = source;
        item.name = it.key();
        // The writers compare the size listed here with what they read, as
        // fileChangedSizeAfterListing shows, so it has to be the content's exact length.
        item.size = it.value().size();
        item.permissions = permissions;
        items.append(item);
    }
    const QString target = folder + QLatin1Char('/') + fileName;
    const ArchiveTypes::Outcome outcome = Writer::write(target, items, {});
    // An empty path reports that the writer failed, so a caller can check the result before using
    // it.
    return outcome.ok() ? target : QString();
}

} // namespace

// Most slots come in pairs: the one ending in _data fills a table, and the one without it runs
// once for each row.
class TestArchiverCore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void roundTrip_data();
    void roundTrip();
    void lzhReadBackWithLhasa();
    void lzhStoresWhatDoesNotShrink();
    void namesBeyondCp932_data();
    void namesBeyondCp932();
    void rarFixturesExtract();
    void hostileRarEntriesAreRefused();
    void craftedEscapesAreRefused_data();
    void craftedEscapesAreRefused();
    void entryPathRules_data();
    void entryPathRules();
    void destinationName_data();
    void destinationName();
    void namesAreExactNotPatterns();
    void cancelledExtractionLeavesNoHalfFile();
    void packingNeverIncludesTheArchive();
    void overwriteReplacesTheArchive();
    void archiveNamesAndCommands_data();
    void archiveNamesAndCommands();
    void archiveNeverTakesItsItemsPlace_data();
    void archiveNeverTakesItsItemsPlace();
    void refusalsBeforeAnyWork();
    void missingLibraries();
    void listingStates();
    void brokenArchiveEndsTheWalk();
    void errorTexts_data();
    void errorTexts();
    void tablesAndVersions();
    void selfExtractingPrograms_data();
    void selfExtractingPrograms();
    void selfExtractorNeedsOnlyExtraction();
    void archivesGetTheUsersPermissions_data();
    void archivesGetTheUsersPermissions();
    void linkChainsAreRefused_data();
    void linkChainsAreRefused();
    void specialFilesAreRefused_data();
    void specialFilesAreRefused();
    void lzhBlockOfOneSymbol_data();
    void lzhBlockOfOneSymbol();
    void emptyArchivesAreRefused_data();
    void emptyArchivesAreRefused();
    void randomTreesRoundTrip_data();
    void randomTreesRoundTrip();
    void oversizedEntriesAreRefused_data();
    void oversizedEntriesAreRefused();
    void leftoversOfKilledRunsAreRemoved_data();
    void leftoversOfKilledRunsAreRemoved();
    void zipPiecesAtTheirEdges_data();
    void zipPiecesAtTheirEdges();
    void fileChangedSizeAfterListing_data();
    void fileChangedSizeAfterListing();
    void extractedFilesAreWhole_data();
    void extractedFilesAreWhole();
    void zipSpaceBound_data();
    void zipSpaceBound();

private:
    // Lives as long as the test object and is not emptied between tests or rows. Whatever is
    // written here must not clash with the names another test uses.
    QTemporaryDir m_dir;
};

// The program folder comes from the environment, so whatever starts the tests has to set this
// variable. The self-extractor tests depend on it.
void TestArchiverCore::initTestCase()
{
    Folders::setProgramFolderForTesting(qEnvironmentVariable("QUORVEL_PROGRAM_BIN"));
}

// missingLibraries switches some of the seven libraries off. The switches are static and outlive
// each ClassArchiver, so they are all set on again before every row.
void TestArchiverCore::init()
{
    for (int dll = 1; dll <= 7; ++dll)
        ClassArchiver::setLibraryPresent(dll, true);
}

// The numbers 1 for LZH, 2 for ZIP and 3 for CAB are the archiver's kinds throughout; 4 is RAR,
// which is only read. A cabinet has no entries for folders, so an empty one is lost.
void TestArchiverCore::roundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("keepsEmptyFolders");
    QTest::newRow("LZH") << 1 << true;
    QTest::newRow("ZIP") << 2 << true;
    QTest::newRow("CAB") << 3 << false;
}

// Packs the sample tree, checks the kind and the listing, extracts and compares. The item is
// "site", so the archive is called site.<extension> and is extracted into a folder "site" again.
void TestArchiverCore::roundTrip()
{
    QFETCH(int, kind);
    QFETCH(bool, keepsEmptyFolders);
    // All rows share m_dir, so the kind is part of the folder name.
    const QString root = m_dir.path() + QStringLiteral("/rt%1").arg(kind);
    const QString source = root + QStringLiteral("/site");
    QVERIFY(ArchiveFixture::write(source, ArchiveFixture::sampleTree()));

    ClassArchiver arc;
    QVERIFY2(
        arc.Archive(nullptr, source, root + QStringLiteral("/out/"), QString(), kind, QStringLiteral("*.*")),
        qPrintable(arc.ErrorMessage()));
    const QString archive = root + QStringLiteral("/out/site.") + arc.DefExt(kind);
    QVERIFY(QFileInfo::exists(archive));
    QCOMPARE(arc.IsArchive(archive, true, 1), kind);

    QStringList expected;
    // A name ending in "/" is a folder in a Tree. For a cabinet such names are not expected.
    for (const QString &name : ArchiveFixture::sampleTree().keys())
        if (keepsEmptyFolders || !name.endsWith(QLatin1Char('/')))
            expected << name;
    // Checked with contains() and not for equality, because an archive may list folders that the
    // tree only implies through its files.
    const QStringList names = listing(archive);
    for (const QString &name : expected)
        QVERIFY2(names.contains(name),
                 qPrintable(name + QStringLiteral(" in ") + names.join(QLatin1Char(','))));

    // Kind 0 leaves it to the archiver to recognise the format by itself.
    QVERIFY2(arc.Dearchive(nullptr, archive, root + QStringLiteral("/x"), 0, QStringLiteral("*.*")),
             qPrintable(arc.ErrorMessage()));
    Tree want = ArchiveFixture::sampleTree();
    if (!keepsEmptyFolders)
        want.remove(QStringLiteral("emptydir/"));
    QCOMPARE(ArchiveFixture::read(root + QStringLiteral("/x/site")), want);
}

// Has lhasa check and unpack an archive of ours, since our own reader might accept a mistake that
// our writer makes.
void TestArchiverCore::lzhReadBackWithLhasa()
{
    const QString lha = QStandardPaths::findExecutable(QStringLiteral("lha"));
    QVERIFY2(!lha.isEmpty(), "lhasa (lha) is installed by tools/install-deps");
    const QString root = m_dir.path() + QStringLiteral("/lhasa");
    // lhasa writes names as their bytes stand, so the tree keeps to ASCII names.
    Tree want = ArchiveFixture::sampleTree();
    want.remove(QStringLiteral("日本語/ﾌｧｲﾙ.txt"));
    QVERIFY(ArchiveFixture::write(root + QStringLiteral("/site"), want));
    ClassArchiver arc;
    QVERIFY(arc.Archive(nullptr, root + QStringLiteral("/site"), root, QString(), 1, QString()));

    // The command "t" only tests the entries against their checksums and writes nothing.
    QProcess test;
    test.start(lha, {QStringLiteral("t"), root + QStringLiteral("/site.lzh")});
    QVERIFY(test.waitForFinished(60000));
    QCOMPARE(test.exitCode(), 0);

    QDir().mkpath(root + QStringLiteral("/lx"));
    QProcess extract;
    extract.setWorkingDirectory(root + QStringLiteral("/lx"));
    extract.start(lha, {QStringLiteral("xq"), root + QStringLiteral("/site.lzh")});
    QVERIFY(extract.waitForFinished(60000));
    QCOMPARE(extract.exitCode(), 0);
    // The tree lies directly in "lx", without a folder "site" above it: the entry names are
    // relative to the packed folder, and it is our Dearchive that adds a folder named after the
    // archive.
    QCOMPARE(ArchiveFixture::read(root + QStringLiteral("/lx")), want);
}

// Packs one file that does not shrink and one that does, and expects a method of its own for each
// entry in the same archive.
void TestArchiverCore::lzhStoresWhatDoesNotShrink()
{
    const QString folder = m_dir.path() + QStringLiteral("/stored");
    QDir().mkpath(folder);
    const QByteArray noise = ArchiveFixture::noise(50000, 9);
    const QString archive =
        craft<LzhWriter>(folder, QStringLiteral("s.lzh"),
                         {{QStringLiteral("noise.bin"), noise},
                          {QStringLiteral("prose.htm"), ArchiveFixture::prose(50000, 4)}});
    QVERIFY(!archive.isEmpty());
    QFile file(archive);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // In the LZH format "-lh0-" marks an entry stored as it is and "-lh5-" one that is compressed.
    QVERIFY(bytes.contains("-lh0-"));
    QVERIFY(bytes.contains("-lh5-"));
    // The noise alone takes its full 50000 bytes, so the total stays below 100000 only if the
    // prose shrank by more than the headers add.
    QVERIFY(bytes.size() < 50000 + 50000);
    ClassArchiver arc;
    QVERIFY(arc.Dearchive(nullptr, archive, folder, 1, QString()));
    QFile back(folder + QStringLiteral("/s/noise.bin"));
    QVERIFY(back.open(QIODevice::ReadOnly));
    QCOMPARE(back.readAll(), noise);
}

void TestArchiverCore::namesBeyondCp932_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Tree>("tree");
    // Korean has no CP932 form, so these names travel as UTF-8; a folder
    // outside CP932 above a Japanese name puts the whole name in UTF-8, and
    // the entries after it still come out.
    const Tree korean{{QStringLiteral("한국어/파일.txt"), "k"}, {QStringLiteral("日本/ｶﾅ.txt"), "j"}};
    const Tree mixed{{QStringLiteral("😀/日本.txt"), "e"},
                     {QStringLiteral("é/日本.txt"), "a"},
                     {QStringLiteral("z/日本.txt"), "z"}};
    // Three kinds with two trees each make six rows.
    for (int kind : {1, 2, 3}) {
        const QString type = ClassArchiver().DefExt(kind);
        QTest::addRow("%s korean", qPrintable(type)) << kind << korean;
        QTest::addRow("%s folder beyond", qPrintable(type)) << kind << mixed;
    }
}

// Packs and extracts with our own code only. Every name has to come back exactly, since the names
// are the keys of the compared trees.
void TestArchiverCore::namesBeyondCp932()
{
    QFETCH(int, kind);
    QFETCH(Tree, tree);
    QTemporaryDir dir;
    QVERIFY(ArchiveFixture::write(dir.path() + QStringLiteral("/names"), tree));
    ClassArchiver arc;
    QVERIFY(
        arc.Archive(nullptr, dir.path() + QStringLiteral("/names"), dir.path(), QString(), kind, QString()));
    QVERIFY2(arc.Dearchive(nullptr, dir.path() + QStringLiteral("/names.") + arc.DefExt(kind),
                           dir.path() + QStringLiteral("/x"), 0, QString()),
             qPrintable(arc.ErrorMessage()));
    QCOMPARE(ArchiveFixture::read(dir.path() + QStringLiteral("/x/names")), tree);
}

// The RAR file is a fixture because the archiver cannot write that kind. The folder "dir/" has an
// entry of its own and is listed, but it is not in the compared tree, where it shows only through
// its file.
void TestArchiverCore::rarFixturesExtract()
{
    const QString rar = fixture(QStringLiteral("plain.rar"));
    ClassArchiver arc;
    QCOMPARE(arc.IsArchive(rar, true, 1), 4);
    QCOMPARE(listing(rar), (QStringList{QStringLiteral("dir/"), QStringLiteral("dir/inner.txt"),
                                        QStringLiteral("hello.txt")}));
    // Asks for kind 4 outright and does not leave the kind to be recognised, so the explicit
    // request is tried as well.
    QVERIFY2(arc.Dearchive(nullptr, rar, m_dir.path(), 4, QString()), qPrintable(arc.ErrorMessage()));
    QCOMPARE(ArchiveFixture::read(m_dir.path() + QStringLiteral("/plain")),
             (Tree{{QStringLiteral("hello.txt"), "Hello RAR\n"},
                   {QStringLiteral("dir/inner.txt"), QByteArray("inner file\n").repeated(3)}}));
}

// One entry of the fixture may be extracted and five may not. The call has to return false, name
// every refused entry and still write the good one.
void TestArchiverCore::hostileRarEntriesAreRefused()
{
    // The destination lies two folders deep, so that an entry climbing a step or two would still
    // land under "hostile", where the comparison below sees it.
    const QString base = m_dir.path() + QStringLiteral("/hostile/a/b");
    QVERIFY(QDir().mkpath(base));
    ClassArchiver arc;
    QVERIFY(!arc.Dearchive(nullptr, fixture(QStringLiteral("hostile.rar")), base, 0, QString()));
    const QString message = arc.ErrorMessage();
    for (const char *name : {"../escape.txt", "/tmp/absolute.txt", "link", "fifo", "device"})
        QVERIFY2(message.contains(QString::fromUtf8(name)), qPrintable(message));
    // The safe entry came out: the archive is not called broken.
    QVERIFY2(!message.contains(QStringLiteral("ﾌｧｲﾙが壊れています")), qPrintable(message));
    QVERIFY(message.endsWith(QStringLiteral("ほかの項目は解凍しました")));
    // The safe entry is there and nothing else, inside or outside.
    QCOMPARE(ArchiveFixture::read(m_dir.path() + QStringLiteral("/hostile")),
             (Tree{{QStringLiteral("a/b/hostile/kept.txt"), "kept\n"}}));
    // An absolute name would leave the compared folder altogether, so that place is checked by
    // itself.
    QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/absolute.txt")));

    // Nothing else asked for, nothing extracted: then it failed.
    QVERIFY(!arc.Dearchive(nullptr, fixture(QStringLiteral("hostile.rar")),
                           m_dir.path() + QStringLiteral("/one"), 0, QStringLiteral("../escape.txt")));
    QVERIFY2(arc.ErrorMessage().endsWith(QStringLiteral("\r\n解凍に失敗しました")),
             qPrintable(arc.ErrorMessage()));
    QVERIFY(!arc.ErrorMessage().contains(QStringLiteral("ﾌｧｲﾙが壊れています")));
}

// Each name would leave the destination if it were used as it stands. "a/../../evil.txt" goes one
// folder down and two up. The backslash and drive rows matter because Windows programs write such
// names.
void TestArchiverCore::craftedEscapesAreRefused_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("lzh parent") << 1 << QStringLiteral("../evil.txt");
    QTest::newRow("lzh deep parent") << 1 << QStringLiteral("a/../../evil.txt");
    QTest::newRow("zip parent") << 2 << QStringLiteral("../evil.txt");
    QTest::newRow("zip backslash parent") << 2 << QStringLiteral("..\\evil.txt");
    QTest::newRow("zip drive") << 2 << QStringLiteral("C:\\evil.txt");
}

// Each archive holds the bad name and good.txt, so the row shows both that the one is refused and
// that the other is still extracted.
void TestArchiverCore::craftedEscapesAreRefused()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QTemporaryDir dir;
    // The writer is a template argument and has to be known at compile time, so the kind picks
    // between two calls.
    const QString archive = kind == 1
                                ? craft<LzhWriter>(dir.path(), QStringLiteral("bad.lzh"),
                                                   {{name, "evil"}, {QStringLiteral("good.txt"), "good"}})
                                : craft<ZipWriter>(dir.path(), QStringLiteral("bad.zip"),
                                                   {{name, "evil"}, {QStringLiteral("good.txt"), "good"}});
    QVERIFY(!archive.isEmpty());
    // The files go to "to/here/bad", so an entry that climbed one step would appear as
    // "to/here/evil.txt". Reading all of "to" would show it.
    QDir().mkpath(dir.path() + QStringLiteral("/to/here"));
    ClassArchiver arc;
    QVERIFY(!arc.Dearchive(nullptr, archive, dir.path() + QStringLiteral("/to/here"), 0, QString()));
    // Only the last part of the name is looked for, which fits every row however the folders in
    // front are shown.
    QVERIFY2(arc.ErrorMessage().contains(QStringLiteral("evil.txt")), qPrintable(arc.ErrorMessage()));
    QCOMPARE(ArchiveFixture::read(dir.path() + QStringLiteral("/to")),
             (Tree{{QStringLiteral("here/bad/good.txt"), "good"}}));
}

// `components` holds the allowed path with "|" between its parts, and "!" stands for a refusal.
// `target` is where a link points and is empty for the types that have none.
void TestArchiverCore::entryPathRules_data()
{
    using T = EntryPathRules::Type;
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("components");
    QTest::newRow("plain") << "a/b.txt" << int(T::File) << ""
                           << "a|b.txt";
    // The path is worked out part by part: "." is dropped and ".." takes back "c", which leaves a
    // and b.txt.
    QTest::newRow("dots inside") << "a/./c/../b.txt" << int(T::File) << ""
                                 << "a|b.txt";
    QTest::newRow("backslashes") << "a\\b.txt" << int(T::File) << ""
                                 << "a|b.txt";
    // One step down and two up ends above the destination, so the name is refused and not cut back
    // to "b.txt".
    QTest::newRow("climbs out") << "a/../../b.txt" << int(T::File) << ""
                                << "!";
    QTest::newRow("absolute") << "/etc/passwd" << int(T::File) << ""
                              << "!";
    // Nothing is left of "./" once the dot is dropped, and a file needs a name. For a folder, as
    // in the "dot folder" row, it is the destination itself and is allowed with no components.
    QTest::newRow("dot only file") << "./" << int(T::File) << ""
                                   << "!";
    QTest::newRow("dot folder") << "./" << int(T::Folder) << ""
                                << "";
    // A target is followed from the folder the link lies in: from "a", "../b" leads to "b", which
    // is still inside.
    QTest::newRow("link inside") << "a/l" << int(T::SymLink) << "../b"
                                 << "a|l";
    // From "a" the first ".." reaches the destination itself and the second one leaves it.
    QTest::newRow("link out") << "a/l" << int(T::SymLink) << "../../b"
                              << "!";
    QTest::newRow("link absolute") << "l" << int(T::SymLink) << "/etc"
                                   << "!";
    // Allowed because all the climbing comes before the first name: from "a/b" two steps up reach
    // the destination, and x/y goes down from there.
    QTest::newRow("link climbs first") << "a/b/l" << int(T::SymLink) << "./../../x/y"
                                       << "a|b|l";
    // Read as text, "up/.." is just "d". But if "up" is itself a link to "..", the path ends above
    // the destination, so ".." behind a name is refused.
    QTest::newRow("link climbs through a name") << "d/esc" << int(T::SymLink) << "up/.."
                                                << "!";
    QTest::newRow("link climbs out through a name") << "d/out" << int(T::SymLink) << "up/../outside"
                                                    << "!";
    // This target would end at "a/c", inside the destination, and is refused all the same: the
    // rule looks at where ".." stands and not at what the names turn out to be.
    QTest::newRow("link climbs back") << "a/l" << int(T::SymLink) << "b/../c"
                                      << "!";
    // Hard links, FIFOs and devices are refused by their type, even with a plain name.
    QTest::newRow("hard link") << "h" << int(T::HardLink) << "x"
                               << "!";
    QTest::newRow("fifo") << "f" << int(T::Fifo) << ""
                          << "!";
    QTest::newRow("device") << "d" << int(T::Device) << ""
                            << "!";
}

void TestArchiverCore::entryPathRules()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QString, target);
    QFETCH(QString, components);
    const EntryPathRules::Decision decision =
        EntryPathRules::decide(name, EntryPathRules::Type(type), target);
    if (components == QLatin1String("!")) {
        QVERIFY(!decision.allowed);
        // A refusal has to come with a reason, so that it can be explained.
        QVERIFY(!decision.reason.isEmpty());
    } else {
        QVERIFY2(decision.allowed, qPrintable(decision.reason));
        // An allowed path without components joins to an empty text, which is what the "dot
        // folder" row expects.
        QCOMPARE(decision.components.join(QLatin1Char('|')), components);
    }
}

// Only the last extension is cut, so "b.tar.lzh" gives "b.tar".
void TestArchiverCore::destinationName_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "/a/b.zip"
                           << "b";
    QTest::newRow("double extension") << "/a/b.tar.lzh"
                                      << "b.tar";
    QTest::newRow("no extension") << "/a/archive"
                                  << "archive";
    // Without its extension this name would be ".", the destination itself, so the whole name is
    // kept.
    QTest::newRow("dot dot lzh") << "/a/..lzh"
                                 << "..lzh";
    // Here the rest would be "..", the folder above the destination. Keeping the whole name makes
    // it an ordinary folder.
    QTest::newRow("three dots") << "/a/...lzh"
                                << "...lzh";
    // Nothing would be left in front of the extension, and the files would have no folder of their
    // own.
    QTest::newRow("hidden") << "/a/.lzh"
                            << ".lzh";
}

void TestArchiverCore::destinationName()
{
    QFETCH(QString, archive);
    QFETCH(QString, folder);
    QCOMPARE(ClassArchiver::destinationName(archive), folder);
}

// The archive really holds an entry called "*.txt". Asking for it has to give that entry alone,
// not the two other names it would match as a pattern.
void TestArchiverCore::namesAreExactNotPatterns()
{
    QTemporaryDir dir;
    const QString archive = craft<ZipWriter>(
        dir.path(), QStringLiteral("n.zip"),
        {{QStringLiteral("a.txt"), "a"}, {QStringLiteral("b.txt"), "b"}, {QStringLiteral("*.txt"), "star"}});
    ClassArchiver arc;
    QVERIFY2(arc.Dearchive(nullptr, archive, dir.path() + QStringLiteral("/one"), 0, QStringLiteral("*.txt")),
             qPrintable(arc.ErrorMessage()));
    QCOMPARE(ArchiveFixture::read(dir.path() + QStringLiteral("/one")),
             (Tree{{QStringLiteral("n/*.txt"), "star"}}));

    // No entry has this very name, so the call fails and names it, although "?.txt" would match
    // a.txt and b.txt as a pattern.
    QVERIFY(
        !arc.Dearchive(nullptr, archive, dir.path() + QStringLiteral("/two"), 0, QStringLiteral("?.txt")));
    QVERIFY(arc.ErrorMessage().contains(QStringLiteral("?.txt")));

    // This overload takes a list of names. The entry "*.txt" was not asked for and stays out.
    QVERIFY(arc.Dearchive(nullptr, archive, dir.path() + QStringLiteral("/three"), 0,
                          QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    QCOMPARE(ArchiveFixture::read(dir.path() + QStringLiteral("/three")),
             (Tree{{QStringLiteral("n/a.txt"), "a"}, {QStringLiteral("n/b.txt"), "b"}}));
    // Several names: a failure of any is reported, the others still come out.
    QVERIFY(!arc.Dearchive(nullptr, archive, dir.path() + QStringLiteral("/four"), 0,
                           QStringList{QStringLiteral("missing.txt"), QStringLiteral("b.txt")}));
    QVERIFY(arc.ErrorMessage().contains(QStringLiteral("missing.txt")));
    QCOMPARE(ArchiveFixture::read(dir.path() + QStringLiteral("/four")),
             (Tree{{QStringLiteral("n/b.txt"), "b"}}));
}

// Stops the extraction from the progress function in the middle of the large file. The message has
// to say that the user stopped it, and the entry behind it must not come out either.
void TestArchiverCore::cancelledExtractionLeavesNoHalfFile()
{
    QTemporaryDir dir;
    // 12 MB leave room for several progress reports before the file is complete, and noise keeps
    // the archive as large as the file.
    const QByteArray big = ArchiveFixture::noise(12 * 1024 * 1024, 5);
    const QString archive =
        craft<ZipWriter>(dir.path(), QStringLiteral("big.zip"),
                         {{QStringLiteral("big.bin"), big}, {QStringLiteral("z.txt"), "z"}});
    QVERIFY(!archive.isEmpty());
    ClassArchiver arc;
    int calls = 0;
    arc.setProgress([&](qint64 done, qint64 total) {
        Q_UNUSED(total);
        ++calls;
        // True lets the work go on. The first two calls return true; from the third on it goes on
        // only while nothing is done yet, so it stops once some bytes have been written.
        return done == 0 || calls < 3;
    });
    QVERIFY(!arc.Dearchive(nullptr, archive, dir.path() + QStringLiteral("/out"), 0, QString()));
    QVERIFY(arc.ErrorMessage().startsWith(QStringLiteral("ﾕｰｻﾞｰにより処理が中断されました")));
    // Neither the entry's name nor a leftover temporary file.
    QCOMPARE(ArchiveFixture::read(dir.path() + QStringLiteral("/out")), (Tree{{QStringLiteral("big/"), {}}}));
}

void TestArchiverCore::packingNeverIncludesTheArchive()
{
    QTemporaryDir dir;
    QVERIFY(ArchiveFixture::write(dir.path() + QStringLiteral("/self"), {{QStringLiteral("a.txt"), "a"}}));
    ClassArchiver arc;
    QVERIFY(arc.Archive(nullptr, dir.path() + QStringLiteral("/self"), dir.path() + QStringLiteral("/self"),
                        QString(), 2, QString()));
    QVERIFY(arc.Archive(nullptr, dir.path() + QStringLiteral("/self"), dir.path() + QStringLiteral("/self"),
                        QString(), 2, QString()));
    QCOMPARE(listing(dir.path() + QStringLiteral("/self/self.zip")), QStringList{QStringLiteral("a.txt")});
}

void TestArchiverCore::overwriteReplacesTheArchive()
{
    QTemporaryDir dir;
    QVERIFY(ArchiveFixture::write(dir.path() + QStringLiteral("/one"), {{QStringLiteral("old.txt"), "old"}}));
    QVERIFY(ArchiveFixture::write(dir.path() + QStringLiteral("/two"), {{QStringLiteral("new.txt"), "new"}}));
    for (int kind : {1, 2, 3}) {
        ClassArchiver arc;
        QVERIFY(arc.Archive(nullptr, dir.path() + QStringLiteral("/one"), dir.path(), QStringLiteral("same"),
                            kind, QString()));
        QVERIFY(arc.Archive(nullptr, dir.path() + QStringLiteral("/two"), dir.path(), QStringLiteral("same"),
                            kind, QString()));
        QCOMPARE(listing(dir.path() + QStringLiteral("/same.") + arc.DefExt(kind)),
                 QStringList{QStringLiteral("new.txt")});
    }
}

// "@" stands for the test's folder. `command` is the text that lastCommand() has to give, with the
// archive, the folder packed from and either the file's name or "*.*" for a whole folder.
void TestArchiverCore::archiveNamesAndCommands_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("toDir");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QString>("command");
    // Without a name given, the whole file name takes the extension: a.txt becomes a.txt.lzh, not
    // a.lzh.
    QTest::newRow("file lzh") << "docs/a.txt"
                              << "out"
                              << "" << 1 << "out/a.txt.lzh"
                              << "a -d1 \"@/out/a.txt.lzh\" \"@/docs/\" \"a.txt\"";
    QTest::newRow("trailing slash") << "docs/a.txt"
                                    << "out/"
                                    << "" << 1 << "out/a.txt.lzh"
                                    << "a -d1 \"@/out/a.txt.lzh\" \"@/docs/\" \"a.txt\"";
    // The given name already ends in the kind's extension. Capitals count as the same, and the
    // spelling is kept.
    QTest::newRow("given upper extension") << "docs"
                                           << "out"
                                           << "Backup.LZH" << 1 << "out/Backup.LZH"
                                           << "a -d1 \"@/out/Backup.LZH\" \"@/docs/\" \"*.*\"";
    QTest::newRow("extension appended") << "docs"
                                        << "out"
                                        << "Backup" << 1 << "out/Backup.lzh"
                                        << "a -d1 \"@/out/Backup.lzh\" \"@/docs/\" \"*.*\"";
    QTest::newRow("zip with dot name") << "docs"
                                       << "out"
                                       << "x.ZIP" << 2 << "out/x.ZIP"
                                       << "-r \"@/out/x.ZIP\" \"@/docs/\" \"*.*\"";
    QTest::newRow("cab folder") << "docs"
                                << "out"
                                << "" << 3 << "out/docs.cab"
                                << "-a -r \"@/out/docs.cab\" \"@/docs/\" \"*.*\"";
    // Without a name the item's own extension stays, even the kind's own.
    QTest::newRow("file with the kind's extension") << "docs/a.lzh"
                                                    << "out"
                                                    << "" << 1 << "out/a.lzh.lzh"
                                                    << "a -d1 \"@/out/a.lzh.lzh\" \"@/docs/\" \"a.lzh\"";
    QTest::newRow("file with the kind's extension in capitals")
        << "docs/B.ZIP"
        << "out"
        << "" << 2 << "out/B.ZIP.zip"
        << "-r \"@/out/B.ZIP.zip\" \"@/docs/\" \"B.ZIP\"";
    // The archive goes beside its own item. That works because a.lzh.lzh is a name of its own;
    // archiveNeverTakesItsItemsPlace has the case where the two names meet.
    QTest::newRow("file with the kind's extension, into its own folder")
        << "docs/a.lzh"
        << "docs"
        << "" << 1 << "docs/a.lzh.lzh"
        << "a -d1 \"@/docs/a.lzh.lzh\" \"@/docs/\" \"a.lzh\"";
}

// Packs once and compares the place and the command, then extracts the same archive twice to
// compare those commands with each other.
void TestArchiverCore::archiveNamesAndCommands()
{
    QFETCH(QString, item);
    QFETCH(QString, toDir);
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(QString, archive);
    QFETCH(QString, command);
    QTemporaryDir dir;
    QVERIFY(ArchiveFixture::write(dir.path() + QStringLiteral("/docs"),
                                  {{QStringLiteral("a.txt"), "a"},
                                   {QStringLiteral("a.lzh"), "not packed"},
                                   {QStringLiteral("B.ZIP"), "not packed"}}));
    ClassArchiver arc;
    QVERIFY2(arc.Archive(nullptr, dir.path() + QLatin1Char('/') + item, dir.path() + QLatin1Char('/') + toDir,
                         name, kind, QString()),
             qPrintable(arc.ErrorMessage()));
    QVERIFY(QFileInfo::exists(dir.path() + QLatin1Char('/') + archive));
    QCOMPARE(arc.lastCommand(), QString(command).replace(QLatin1Char('@'), dir.path()));
    // A successful call has to leave no message behind.
    QCOMPARE(arc.ErrorMessage(), QString());

    // Extraction: a destination with or without its trailing "/" gives one command.
    const QString packed = dir.path() + QLatin1Char('/') + archive;
    QVERIFY(arc.Dearchive(nullptr, packed, dir.path() + QStringLiteral("/x"), 0, QString()));
    const QString first = arc.lastCommand();
    QVERIFY(arc.Dearchive(nullptr, packed, dir.path() + QStringLiteral("/x/"), 0, QString()));
    QCOMPARE(arc.lastCommand(), first);
    // The command names the folder the archive is extracted into, with its "/", and "*.*" for all
    // entries.
    QVERIFY(first.endsWith(QStringLiteral("/x/") + ClassArchiver::destinationName(packed) +
                           QStringLiteral("/\" \"*.*\"")));
}

void TestArchiverCore::archiveNeverTakesItsItemsPlace_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    // Three ways to reach the item's own path: the full name given, "a" with ".lzh" appended, and
    // a folder called site.zip packed as "site" with ".zip" appended.
    QTest::newRow("file, its whole name given") << "docs/a.lzh"
                                                << "a.lzh" << 1;
    QTest::newRow("file, the extension appended") << "docs/a.lzh"
                                                  << "a" << 1;
    QTest::newRow("folder named like its archive") << "docs/site.zip"
                                                   << "site" << 2;
}

// An archive written where its own item stands would replace the item: the
// packing is refused before anything is written, and the item stays.
void TestArchiverCore::archiveNeverTakesItsItemsPlace()
{
    QFETCH(QString, item);
    QFETCH(QString, name);
    QFETCH(int, kind);
    QTemporaryDir dir;
    const QString docs = dir.path() + QStringLiteral("/docs");
    QVERIFY(ArchiveFixture::write(docs, {{QStringLiteral("a.lzh"), "a file, not an archive"},
                                         {QStringLiteral("site.zip/index.htm"), "<html>"}}));
    // Read before the attempt, so that the comparison covers the item itself and the other one
    // beside it.
    const Tree before = ArchiveFixture::read(docs);
    ClassArchiver arc;
    const QString path = dir.path() + QLatin1Char('/') + item;
    QVERIFY(!arc.Archive(nullptr, path, docs, name, kind, QString()));
    // The message ends with the path of the item, on a line of its own.
    QCOMPARE(arc.ErrorMessage(), QStringLiteral("圧縮するｱｲﾃﾑと同じ名前の書庫は作成できません\r\n") + path);
    QCOMPARE(ArchiveFixture::read(docs), before);
    // Lists hidden names too, since a temporary file left behind would have a name with a dot in
    // front.
    QCOMPARE(QDir(docs).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("a.lzh"), QStringLiteral("site.zip")}));
}

// Each call fails for a reason found before any file is written, and each has to give its own
// text. The one ClassArchiver is used throughout, so a text also has to replace the one before it.
void TestArchiverCore::refusalsBeforeAnyWork()
{
    QTemporaryDir dir;
    QVERIFY(ArchiveFixture::write(dir.path() + QStringLiteral("/d"), {{QStringLiteral("a.txt"), "a"}}));
    // A plain QObject with a property "enabled" takes the place of the owner window. After all the
    // refusals it has to be enabled still or again.
    QObject window;
    window.setProperty("enabled", true);
    ClassArchiver arc;
    QVERIFY(!arc.Archive(&window, dir.path() + QStringLiteral("/d"), dir.path(), QString(), 4, QString()));
    QCOMPARE(arc.ErrorMessage(), QStringLiteral("RARへの書庫変換は対応していません"));
    // The refusal of kind 4 must leave no file behind under the name the archive would have had.
    QVERIFY(!QFileInfo::exists(dir.path() + QStringLiteral("/d.rar")));
    QVERIFY(!arc.Archive(&window, dir.path() + QStringLiteral("/none"), dir.path(), QString(), 1, QString()));
    QCOMPARE(arc.ErrorMessage(), QStringLiteral("ﾊﾟｽが見つかりません"));
    QVERIFY(!arc.Archive(&window, dir.path() + QStringLiteral("/d"), QString(), QString(), 1, QString()));
    QVERIFY(!arc.ErrorMessage().isEmpty());
    QVERIFY(!arc.Dearchive(&window, dir.path() + QStringLiteral("/none.zip"), dir.path(), 0, QString()));
    QCOMPARE(arc.ErrorMessage(), QStringLiteral("圧縮ﾌｧｲﾙが見つかりません"));
    QVERIFY(!arc.Dearchive(&window, dir.path() + QStringLiteral("/d/a.txt"), dir.path(), 0, QString()));
    QCOMPARE(arc.ErrorMessage(), QStringLiteral("対応していない形式です"));
    QVERIFY(window.property("enabled").toBool());

    // A kind asked for that the archive is not: that kind's missing-library text.
    QVERIFY(arc.Archive(nullptr, dir.path() + QStringLiteral("/d"), dir.path(), QString(), 1, QString()));
    // The file is an LZH archive but kind 3 is asked for. The call does not fall back on the kind
    // it finds; it fails with the text for CAB.
    QVERIFY(!arc.Dearchive(nullptr, dir.path() + QStringLiteral("/d.lzh"), dir.path(), 3, QString()));
    QCOMPARE(arc.ErrorMessage(), QStringLiteral("CAB32.DLLが見つかりません"));
    QVERIFY(!arc.Dearchive(nullptr, dir.path() + QStringLiteral("/d.lzh"), QString(), 0, QString()));
    QVERIFY(!arc.ErrorMessage().isEmpty());

    // Only LZH and CAB archives can become programs. A file that is no archive gets a different
    // text from a ZIP or a RAR, whose kind is named.
    QVERIFY(!arc.ChangeZArchive(nullptr, dir.path() + QStringLiteral("/d/a.txt"), dir.path()));
    QCOMPARE(arc.ErrorMessage(), QStringLiteral("ﾌｧｲﾙ形式が異常な為,自己解凍型書庫に変換できません"));
    QVERIFY(arc.Archive(nullptr, dir.path() + QStringLiteral("/d"), dir.path(), QString(), 2, QString()));
    QVERIFY(!arc.ChangeZArchive(nullptr, dir.path() + QStringLiteral("/d.zip"), dir.path()));
    QCOMPARE(arc.ErrorMessage(), QStringLiteral("ZIP書庫は自己解凍型書庫に変換できません"));
    QVERIFY(!arc.ChangeZArchive(nullptr, fixture(QStringLiteral("plain.rar")), dir.path()));
    QCOMPARE(arc.ErrorMessage(), QStringLiteral("RAR書庫は自己解凍型書庫に変換できません"));
}

// Switches single libraries off and checks which calls stop working. No file is removed: the
// switches are enough, and init() sets them again for the next test.
void TestArchiverCore::missingLibraries()
{
    QTemporaryDir dir;
    QVERIFY(ArchiveFixture::write(dir.path() + QStringLiteral("/d"), {{QStringLiteral("a.txt"), "a"}}));
    {
        // The ZIP archive has to be packed while everything is still present, because packing one
        // is refused further down.
        ClassArchiver arc;
        QVERIFY(arc.Archive(nullptr, dir.path() + QStringLiteral("/d"), dir.path(), QString(), 2, QString()));
    }
    // 7 is zip32.dll, 6 is Unrar.dll and 1 is the library for LZH. Packing a ZIP needs number 7,
    // while reading one does not.
    ClassArchiver::setLibraryPresent(7, false);
    ClassArchiver::setLibraryPresent(6, false);
    ClassArchiver::setLibraryPresent(1, false);
    ClassArchiver arc;
    QVERIFY(!arc.Archive(nullptr, dir.path() + QStringLiteral("/d"), dir.path(), QString(), 2, QString()));
    QCOMPARE(arc.ErrorMessage(), QStringLiteral("zip32.dllかZIP32J.DLLが見つかりません"));
    QVERIFY(!arc.Archive(nullptr, dir.path() + QStringLiteral("/d"), dir.path(), QString(), 1, QString()));
    QCOMPARE(arc.ErrorMessage(), QStringLiteral("UNLHA32.DLLが見つかりません"));
    // ZIP reading stays; RAR is not recognised without both of its libraries.
    QCOMPARE(arc.IsArchive(dir.path() + QStringLiteral("/d.zip"), false, 1), 2);
    QCOMPARE(arc.IsArchive(fixture(QStringLiteral("plain.rar")), false, 1), 0);
    // Asking for RAR outright names both of its libraries in the message, although only number 6
    // is switched off.
    QVERIFY(!arc.Dearchive(nullptr, fixture(QStringLiteral("plain.rar")), dir.path(), 4, QString()));
    QCOMPARE(arc.ErrorMessage(), QStringLiteral("Unrar.dllとUNRAR32.DLLが見つかりません"));
    // Number 4 was left on and still has a version; the two that were switched off give an empty
    // text.
    QVERIFY(!arc.GetVersion(4).isEmpty());
    QCOMPARE(arc.GetVersion(6), QString());
    QCOMPARE(arc.GetVersion(1), QString());
}

// Walks through the states closed, open, walking and ended, and checks which calls each of them
// refuses. ErrorMessage() is read after each step, because the text tells the states apart.
void TestArchiverCore::listingStates()
{
    QTemporaryDir dir;
    const QString archive =
        craft<ZipWriter>(dir.path(), QStringLiteral("l.zip"),
                         {{QStringLiteral("a.txt"), "aaaa"}, {QStringLiteral("b.txt"), "b"}});
    ClassArchiver arc;
    QVERIFY(!arc.GetArchive(nullptr, QString()));
    QCOMPARE(arc.ErrorMessage(), QStringLiteral("ﾌｧｲﾙは開かれていません"));
    QVERIFY(!arc.CloseArchive(nullptr));
    QCOMPARE(arc.ErrorMessage(), QStringLiteral("ﾌｧｲﾙは開かれていません"));
    // The script in the fixture folder serves as a file that exists but is no archive.
    QVERIFY(!arc.OpenArchive(nullptr, fixture(QStringLiteral("make_rar_fixtures.py"))));
    QCOMPARE(arc.ErrorMessage(), QStringLiteral("対応した書庫ではありません"));

    QVERIFY(arc.OpenArchive(nullptr, archive));
    // The second open fails without closing the first: the walk below still starts at a.txt.
    QVERIFY(!arc.OpenArchive(nullptr, archive));
    QCOMPARE(arc.ErrorMessage(), QStringLiteral("ﾌｧｲﾙは既に開かれています"));
    QVERIFY(arc.GetArchive(nullptr, QString()));
    QCOMPARE(arc.ArchiveFileName(), QStringLiteral("a.txt"));
    QCOMPARE(arc.OriginalSize(), 4);
    QVERIFY(arc.GetArchive(nullptr, QString()));
    QCOMPARE(arc.ArchiveFileName(), QStringLiteral("b.txt"));
    QVERIFY(!arc.GetArchive(nullptr, QString()));
    QCOMPARE(arc.ErrorMessage(), QStringLiteral("取得が終了しました"));
    // The name is cleared at the end of the walk, so an old one cannot be taken for an entry.
    // Asking again gives the same answer and does not start over.
    QCOMPARE(arc.ArchiveFileName(), QString());
    QVERIFY(!arc.GetArchive(nullptr, QString()));
    QCOMPARE(arc.ErrorMessage(), QStringLiteral("取得が終了しました"));
    // Closing succeeds and leaves the last text in place, so an empty ErrorMessage() is no sign of
    // success here.
    QVERIFY(arc.CloseArchive(nullptr));
    QCOMPARE(arc.ErrorMessage(), QStringLiteral("取得が終了しました"));

    // A first call with an exact name walks to that entry alone.
    QVERIFY(arc.OpenArchive(nullptr, archive));
    QVERIFY(arc.GetArchive(nullptr, QStringLiteral("b.txt")));
    QCOMPARE(arc.ArchiveFileName(), QStringLiteral("b.txt"));
    QVERIFY(!arc.GetArchive(nullptr, QString()));
}

// Damages the header of the second entry. The first entry must still be listed, and the walk then
// has to end with an error and not go on for ever.
void TestArchiverCore::brokenArchiveEndsTheWalk()
{
    QTemporaryDir dir;
    QVERIFY(ArchiveFixture::write(dir.path() + QStringLiteral("/d"),
                                  {{QStringLiteral("a.txt"), ArchiveFixture::prose(20000, 1)},
                                   {QStringLiteral("b.txt"), ArchiveFixture::prose(20000, 2)}}));
    ClassArchiver arc;
    QVERIFY(arc.Archive(nullptr, dir.path() + QStringLiteral("/d"), dir.path(), QString(), 1, QString()));
    QFile file(dir.path() + QStringLiteral("/d.lzh"));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Damage the second header.
    const qsizetype second = bytes.indexOf("-lh", 10) - 2;
    QVERIFY(second > 10);
    bytes[second + 2] = 'X';
    bytes[second + 21] = 'Z';
    file.seek(0);
    file.write(bytes);
    file.close();
    QVERIFY(arc.OpenArchive(nullptr, dir.path() + QStringLiteral("/d.lzh")));
    int found = 0;
    int calls = 0;
    // The limit of ten calls only guards against a walk without an end. Here the second call
    // fails, so `calls` stops at 2 with one entry found.
    while (calls++ < 10 && arc.GetArchive(nullptr, QString()))
        ++found;
    QCOMPARE(found, 1);
    QVERIFY(calls < 10);
    QVERIFY(arc.ErrorMessage().startsWith(QStringLiteral("ﾌｧｲﾙが壊れています")));
    // The walk stays ended after an error and does not try the damaged header again.
    QVERIFY(!arc.GetArchive(nullptr, QString()));
}

void TestArchiverCore::errorTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // The code is shown as an unsigned 32-bit number in capitals, so -1 gives FFFFFFFF. It is not
    // padded with zeros, as the code 9 shows.
    QTest::newRow("-1") << -1 << "ﾕｰｻﾞｰにより処理が中断されました (ErrorCode:0xFFFFFFFF)";
    QTest::newRow("9") << 9 << "ﾕｰｻﾞｰにより処理が中断されました (ErrorCode:0x9)";
    QTest::newRow("8020") << 0x8020 << "ﾕｰｻﾞｰにより処理が中断されました (ErrorCode:0x8020)";
    // The row gives the code in decimal: 32773 is 0x8005.
    QTest::newRow("disk") << 32773 << "ﾃﾞｨｽｸの容量が足りません (ErrorCode:0x8005)";
    QTest::newRow("write") << 0x8013 << "書き込みｴﾗｰが発生しました (ErrorCode:0x8013)";
    QTest::newRow("broken 14") << 0x8014 << "ﾌｧｲﾙが壊れています (ErrorCode:0x8014)";
    QTest::newRow("broken 17") << 0x8017 << "ﾌｧｲﾙが壊れています (ErrorCode:0x8017)";
    QTest::newRow("heap") << 0x801D << "ﾋｰﾌﾟﾒﾓﾘが不足しています (ErrorCode:0x801D)";
    QTest::newRow("global") << 0x801E << "ｸﾞﾛｰﾊﾞﾙﾒﾓﾘが不足しています (ErrorCode:0x801E)";
    // A code that is not in the table still gets a text, with its number behind it.
    QTest::newRow("other") << 2 << "不明なｴﾗｰが発生しました (ErrorCode:0x2)";
}

void TestArchiverCore::errorTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(ClassArchiver().GetErrorMessage(code), text);
}

// Looks at both ends of the tables: numbers outside them give an empty text and no failure.
void TestArchiverCore::tablesAndVersions()
{
    ClassArchiver arc;
    QCOMPARE(arc.DefExt(1), QStringLiteral("lzh"));
    QCOMPARE(arc.DefExt(4), QStringLiteral("rar"));
    QCOMPARE(arc.DefExt(5), QString());
    QCOMPARE(arc.GetDllName(0), QString());
    QCOMPARE(arc.GetDllName(6), QStringLiteral("Unrar.dll"));
    QCOMPARE(arc.GetDllName(7), QStringLiteral("zip32.dll"));
    QCOMPARE(arc.GetVersion(8), QString());
    // This library has no version number to show and answers with a word; number 1 on the next
    // line has to give the form "1.23".
    QCOMPARE(arc.GetVersion(7), QStringLiteral("Installed"));
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d\\d$")).match(arc.GetVersion(1)).hasMatch());
    // A missing path and a folder both give 0, "no archive". The missing path also sets a message.
    QCOMPARE(arc.IsArchive(m_dir.path() + QStringLiteral("/none"), true, 1), 0);
    QCOMPARE(arc.ErrorMessage(), QStringLiteral("圧縮ﾌｧｲﾙが見つかりません"));
    QCOMPARE(arc.IsArchive(m_dir.path(), false, 1), 0);
}

void TestArchiverCore::selfExtractingPrograms_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("LZH") << 1;
    QTest::newRow("CAB") << 3;
}

// Packs a tree, turns the archive into a program, then runs that program and compares what it
// unpacked with the tree.
void TestArchiverCore::selfExtractingPrograms()
{
    QFETCH(int, kind);
    QTemporaryDir dir;
    Tree tree = ArchiveFixture::sampleTree();
    // A cabinet would lose the empty folder, and both rows compare with the same tree.
    tree.remove(QStringLiteral("emptydir/"));
    QVERIFY(ArchiveFixture::write(dir.path() + QStringLiteral("/pack"), tree));
    ClassArchiver arc;
    QVERIFY(
        arc.Archive(nullptr, dir.path() + QStringLiteral("/pack"), dir.path(), QString(), kind, QString()));
    const QString archive = dir.path() + QStringLiteral("/pack.") + arc.DefExt(kind);
    QVERIFY2(arc.ChangeZArchive(nullptr, archive, dir.path() + QStringLiteral("/prog"),
                                QStringLiteral("setup.run")),
             qPrintable(arc.ErrorMessage()));
    // Only the switches at the start are compared, 13 characters for LZH and 4 for CAB, because
    // paths follow them.
    QCOMPARE(arc.lastCommand().left(kind == 1 ? 13 : 4),
             kind == 1 ? QStringLiteral("s -d1 -gw -m ") : QStringLiteral("-f  "));
    const QString program = dir.path() + QStringLiteral("/prog/setup.run");
    QVERIFY(QFileInfo(program).isExecutable());
    // The program is still an archive of its kind to us.
    QCOMPARE(arc.IsArchive(program, true, 1), kind);

    QDir().mkpath(dir.path() + QStringLiteral("/unpack"));
    QProcess run;
    // The program takes the destination as its argument and makes a folder there named after
    // itself without the extension, "setup".
    run.start(program, {dir.path() + QStringLiteral("/unpack")});
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitCode(), 0);
    QCOMPARE(ArchiveFixture::read(dir.path() + QStringLiteral("/unpack/setup")), tree);
}

// Reads the libraries that the stub asks for and compares the full list. Any new one fails the
// test, since a self-extracting program has to start where nothing but these is installed.
void TestArchiverCore::selfExtractorNeedsOnlyExtraction()
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), ClassArchiver::stubPath()});
    QVERIFY(readelf.waitForFinished(30000));
    QCOMPARE(readelf.exitCode(), 0);
    QStringList needed;
    static const QRegularExpression library(QStringLiteral("\\(NEEDED\\).*\\[(.+)\\]"));
    for (const QString &line :
         QString::fromLocal8Bit(readelf.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // The text up to the first "." is the library's name, so "libc.so.6" gives "libc" and a
        // new version number does not matter. Lines that are not NEEDED entries have no match and
        // are passed over.
        const QRegularExpressionMatch match = library.match(line);
        // A sanitized build adds its runtimes to every program.
        const QString name = match.captured(1).section(QLatin1Char('.'), 0, 0);
        if (match.hasMatch() && name != QLatin1String("libasan") && name != QLatin1String("libubsan"))
            needed << name;
    }
    needed.sort();
    QCOMPARE(needed, (QStringList{"libQt6Core", "libarchive", "libc", "libgcc_s", "libm", "libstdc++"}));
}

void TestArchiverCore::archivesGetTheUsersPermissions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("program");
    QTest::addColumn<int>("mask");
    // The mask 022 has to give files 0644 and programs 0755, the mask 077 files 0600 and programs
    // 0700. %o puts the mask into the row name in octal.
    for (const int mask : {022, 077}) {
        QTest::addRow("LZH %o", mask) << 1 << false << mask;
        QTest::addRow("ZIP %o", mask) << 2 << false << mask;
        QTest::addRow("CAB %o", mask) << 3 << false << mask;
        QTest::addRow("CAB program %o", mask) << 3 << true << mask;
    }
}

void TestArchiverCore::archivesGetTheUsersPermissions()
{
    QFETCH(int, kind);
    QFETCH(bool, program);
    QFETCH(int, mask);
    QTemporaryDir dir;
    QVERIFY(ArchiveFixture::write(dir.path() + QStringLiteral("/d"), {{QStringLiteral("a.txt"), "a"}}));
    // The mask belongs to the whole process. The results are therefore kept in variables and
    // checked only after it is set back; a failing QVERIFY returns at once and would leave the
    // mask changed for later tests.
    const mode_t before = ::umask(mode_t(mask));
    ClassArchiver arc;
    const bool packed =
        arc.Archive(nullptr, dir.path() + QStringLiteral("/d"), dir.path(), QString(), kind, {});
    QString made = dir.path() + QStringLiteral("/d.") + arc.DefExt(kind);
    const bool converted = !program || arc.ChangeZArchive(nullptr, made, dir.path(), QStringLiteral("d.run"));
    ::umask(before);
    QVERIFY2(packed && converted, qPrintable(arc.ErrorMessage()));
    if (program)
        made = dir.path() + QStringLiteral("/d.run");
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(made).constData(), &st), 0);
    // What the user's mask takes away is missing, and nothing else. An archive left with the tight
    // permissions of a temporary file would fail here.
    QCOMPARE(int(st.st_mode & 0777), (program ? 0777 : 0666) & ~mask);
}

void TestArchiverCore::linkChainsAreRefused_data()
{
    QTest::addColumn<QString>("archive");
    QTest::newRow("ZIP") << QStringLiteral("chain.zip");
    QTest::newRow("LZH") << QStringLiteral("chain.lzh");
}

// The links in the fixtures lead outside only when one is followed through another, such as d/esc
// through d/up. Three have to be refused by name, while the other two links and the file are
// extracted.
void TestArchiverCore::linkChainsAreRefused()
{
    QFETCH(QString, archive);
    QTemporaryDir dir;
    ClassArchiver arc;
    QVERIFY(!arc.Dearchive(nullptr, fixture(archive), dir.path(), 0, QString()));
    const QString message = arc.ErrorMessage();
    for (const char *name : {"d/esc", "d/out", "d/deep"})
        QVERIFY2(message.contains(QString::fromUtf8(name)), qPrintable(message));
    QVERIFY2(message.endsWith(QStringLiteral("ほかの項目は解凍しました")), qPrintable(message));
    // The links whose targets only climb at their start are kept; every one
    // of them ends inside the destination.
    QCOMPARE(ArchiveFixture::read(dir.path()), (Tree{{QStringLiteral("chain/kept.txt"), "kept\n"},
                                                     {QStringLiteral("chain/d/up"), "link:.."},
                                                     {QStringLiteral("chain/d/fine"), "link:../kept.txt"}}));
    // canonicalFilePath() follows every link to its end, so the comparison is about where the
    // links really lead and not about their text.
    const QString inside = QFileInfo(dir.path() + QStringLiteral("/chain")).canonicalFilePath();
    for (const QString &link : {QStringLiteral("d/up"), QStringLiteral("d/fine")})
        QVERIFY(
            QFileInfo(dir.path() + QStringLiteral("/chain/") + link).canonicalFilePath().startsWith(inside));
}

// `refused` holds each name with its type in brackets, in the order the message has to list them.
// The types tell FIFOs, devices and other special files apart.
void TestArchiverCore::specialFilesAreRefused_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QStringList>("refused");
    QTest::newRow("ZIP FIFO") << QStringLiteral("fifo.zip") << QStringList{QStringLiteral("fifo (FIFO)")};
    QTest::newRow("LZH FIFOs, three header levels")
        << QStringLiteral("fifo.lzh")
        << QStringList{QStringLiteral("fifo2 (FIFO)"), QStringLiteral("fifo1 (FIFO)"),
                       QStringLiteral("fifo0 (FIFO)")};
    QTest::newRow("ZIP devices and socket")
        << QStringLiteral("device.zip")
        << QStringList{QStringLiteral("chr (ﾃﾞﾊﾞｲｽﾌｧｲﾙ)"), QStringLiteral("blk (ﾃﾞﾊﾞｲｽﾌｧｲﾙ)"),
                       QStringLiteral("sock (特殊ﾌｧｲﾙ)")};
    QTest::newRow("LZH devices, three header levels, and socket")
        << QStringLiteral("device.lzh")
        << QStringList{QStringLiteral("chr2 (ﾃﾞﾊﾞｲｽﾌｧｲﾙ)"), QStringLiteral("chr1 (ﾃﾞﾊﾞｲｽﾌｧｲﾙ)"),
                       QStringLiteral("chr0 (ﾃﾞﾊﾞｲｽﾌｧｲﾙ)"), QStringLiteral("blk (ﾃﾞﾊﾞｲｽﾌｧｲﾙ)"),
                       QStringLiteral("sock (特殊ﾌｧｲﾙ)")};
}

// FIFOs, devices and sockets are never written, not even as empty files:
// they are listed, each named as what it is, and the rest comes out.
void TestArchiverCore::specialFilesAreRefused()
{
    QFETCH(QString, archive);
    QFETCH(QStringList, refused);
    QTemporaryDir dir;
    ClassArchiver arc;
    QVERIFY(!arc.Dearchive(nullptr, fixture(archive), dir.path(), 0, QString()));
    const QString lineEnd = QStringLiteral("\r\n");
    // Builds the whole message that is expected: a heading, one line for each refused entry and a
    // last line saying that the rest was extracted. Comparing all of it would also show an entry
    // listed twice or in another place.
    QStringList lines{QStringLiteral("次の項目は解凍しませんでした")};
    for (const QString &entry : refused)
        lines << QStringLiteral("・") + entry;
    lines << QStringLiteral("ほかの項目は解凍しました");
    QCOMPARE(arc.ErrorMessage(), lines.join(lineEnd));
    const QString folder = ClassArchiver::destinationName(archive);
    QCOMPARE(ArchiveFixture::read(dir.path()), (Tree{{folder + QStringLiteral("/kept.txt"), "kept\n"}}));
}

void TestArchiverCore::lzhBlockOfOneSymbol_data()
{
    // A match covers at most 256 bytes. One literal and 32767 matches fill the first block with 1
    // + 32767 * 256 = 8388353 bytes, so one byte more starts a second block with a single literal.
    // 10240001 is 1 + 40000 * 256, which leaves 7233 full matches for the second block.
    QTest::addColumn<int>("size");
    // Zeros pack into blocks of 32768 codes: the second block then holds one
    // literal, or nothing but matches of one length.
    QTest::newRow("one literal") << 8388354;
    QTest::newRow("one match length") << 10240001;
}

// A block that uses only one symbol has no ordinary code table, and readers may differ about it.
// The archive is therefore read by our code, by lhasa and by bsdtar, and all three have to give
// the same zeros.
void TestArchiverCore::lzhBlockOfOneSymbol()
{
    QFETCH(int, size);
    const QString lha = QStandardPaths::findExecutable(QStringLiteral("lha"));
    const QString bsdtar = QStandardPaths::findExecutable(QStringLiteral("bsdtar"));
    QVERIFY2(!lha.isEmpty() && !bsdtar.isEmpty(),
             "lhasa and libarchive-tools are installed by tools/install-deps");
    QTemporaryDir dir;
    const Tree tree{{QStringLiteral("zero.bin"), QByteArray(size, '\0')}};
    QVERIFY(ArchiveFixture::write(dir.path() + QStringLiteral("/z"), tree));
    ClassArchiver arc;
    QVERIFY(arc.Archive(nullptr, dir.path() + QStringLiteral("/z"), dir.path(), QString(), 1, QString()));
    const QString archive = dir.path() + QStringLiteral("/z.lzh");
    QVERIFY2(arc.Dearchive(nullptr, archive, dir.path() + QStringLiteral("/ours"), 0, QString()),
             qPrintable(arc.ErrorMessage()));
    QCOMPARE(ArchiveFixture::read(dir.path() + QStringLiteral("/ours/z")), tree);
    for (const QStringList &reader :
         {QStringList{lha, QStringLiteral("xq")}, QStringList{bsdtar, QStringLiteral("-xf")}}) {
        // Each program gets a folder named after itself, so one reader's result cannot hide what
        // another failed to write.
        const QString out = dir.path() + QLatin1Char('/') + QFileInfo(reader.first()).fileName();
        QVERIFY(extractWith(reader, archive, out));
        QCOMPARE(ArchiveFixture::read(out), tree);
    }
}

// Folders count as content for LZH and ZIP, which record them, but not for a cabinet. A cabinet of
// folders only would have nothing in it and is refused like an empty folder.
void TestArchiverCore::emptyArchivesAreRefused_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Tree>("tree");
    QTest::addColumn<bool>("refused");
    const Tree folders{{QStringLiteral("a/b/"), {}}, {QStringLiteral("c/"), {}}};
    QTest::newRow("LZH of an empty folder") << 1 << Tree{} << true;
    QTest::newRow("ZIP of an empty folder") << 2 << Tree{} << true;
    QTest::newRow("CAB of an empty folder") << 3 << Tree{} << true;
    QTest::newRow("CAB of folders only") << 3 << folders << true;
    QTest::newRow("LZH of folders only") << 1 << folders << false;
    QTest::newRow("ZIP of folders only") << 2 << folders << false;
}

void TestArchiverCore::emptyArchivesAreRefused()
{
    QFETCH(int, kind);
    QFETCH(Tree, tree);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    const QString source = dir.path() + QStringLiteral("/empty");
    // An empty Tree writes nothing, so the folder to be packed has to be made here.
    QVERIFY(QDir().mkpath(source));
    QVERIFY(ArchiveFixture::write(source, tree));
    ClassArchiver arc;
    const QString archive = dir.path() + QStringLiteral("/out/empty.") + arc.DefExt(kind);
    const bool packed =
        arc.Archive(nullptr, source, dir.path() + QStringLiteral("/out"), QString(), kind, {});
    if (refused) {
        QVERIFY(!packed);
        QCOMPARE(arc.ErrorMessage(), QStringLiteral("圧縮するﾌｧｲﾙがありません"));
        // QDir gives an empty list for a folder that does not exist, so this holds whether or not
        // the destination was made. What must not be there is an archive or a hidden temporary
        // file.
        QCOMPARE(QDir(dir.path() + QStringLiteral("/out"))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        return;
    }
    // What is written can be read back.
    QVERIFY2(packed, qPrintable(arc.ErrorMessage()));
    QVERIFY2(arc.Dearchive(nullptr, archive, dir.path() + QStringLiteral("/x"), 0, QString()),
             qPrintable(arc.ErrorMessage()));
    QCOMPARE(ArchiveFixture::read(dir.path() + QStringLiteral("/x/empty")), tree);
}

void TestArchiverCore::randomTreesRoundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<quint32>("seed");
    // Six seeds for three kinds make 18 rows. The seed is in the row name, so a failing tree can
    // be made again by itself.
    for (quint32 seed = 1; seed <= 6; ++seed)
        for (int kind : {1, 2, 3})
            QTest::addRow("%s seed %u", qPrintable(ClassArchiver().DefExt(kind)), seed) << kind << seed;
}

// Packs a generated tree and has three readers unpack it, each into its own folder. All of the
// results have to be the same as the tree on the disk.
void TestArchiverCore::randomTreesRoundTrip()
{
    QFETCH(int, kind);
    QFETCH(quint32, seed);
    // Each kind is read by our extractor, by bsdtar and by a reader of its
    // own that shares no code with libarchive.
    const QMap<int, QStringList> others{{1, {QStringLiteral("lha"), QStringLiteral("xq")}},
                                        {2, {QStringLiteral("unzip"), QStringLiteral("-q")}},
                                        {3, {QStringLiteral("cabextract"), QStringLiteral("-q")}}};
    const QList<QStringList> readers{{QStringLiteral("bsdtar"), QStringLiteral("-xf")}, others.value(kind)};
    // All programs are looked for before any work, so a missing one is named and does not look
    // like a broken archive.
    for (const QStringList &reader : readers)
        QVERIFY2(!QStandardPaths::findExecutable(reader.first()).isEmpty(),
                 qPrintable(reader.first() + QStringLiteral(" is installed by tools/install-deps")));
    QTemporaryDir dir;
    const Tree tree = ArchiveFixture::randomTree(seed);
    QVERIFY(ArchiveFixture::write(dir.path() + QStringLiteral("/tree"), tree));
    // A cabinet keeps files only.
    const bool folders = kind != ArchiveTypes::Cab;
    // The expected tree is read back from the disk in the same way as the results, with folders
    // left out on both sides for a cabinet.
    const Tree want = ArchiveFixture::read(dir.path() + QStringLiteral("/tree"), folders);
    ClassArchiver arc;
    QVERIFY2(arc.Archive(nullptr, dir.path() + QStringLiteral("/tree"), dir.path(), QString(), kind, {}),
             qPrintable(arc.ErrorMessage()));
    const QString archive = dir.path() + QStringLiteral("/tree.") + arc.DefExt(kind);
    QVERIFY2(arc.Dearchive(nullptr, archive, dir.path() + QStringLiteral("/ours"), 0, QString()),
             qPrintable(arc.ErrorMessage()));
    QCOMPARE(ArchiveFixture::read(dir.path() + QStringLiteral("/ours/tree"), folders), want);
    for (const QStringList &reader : readers) {
        const QString out = dir.path() + QLatin1Char('/') + reader.first();
        QVERIFY2(extractWith(reader, archive, out), qPrintable(reader.first()));
        // The other programs unpack straight into `out`, while our extractor puts a folder "tree"
        // in between.
        QCOMPARE(ArchiveFixture::read(out, folders), want);
    }
}

// One archive records more than the disk can hold, the other delivers more than it records. The
// texts have to differ, because only the first has to do with free space.
void TestArchiverCore::oversizedEntriesAreRefused_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QString>("text");
    QTest::newRow("more than the disk holds")
        << QStringLiteral("bomb.zip") << QStringLiteral("ﾃﾞｨｽｸの容量が足りません");
    QTest::newRow("more than recorded")
        << QStringLiteral("liar.zip") << QStringLiteral("書庫に記録されたｻｲｽﾞを超えています");
}

void TestArchiverCore::oversizedEntriesAreRefused()
{
    QFETCH(QString, archive);
    QFETCH(QString, text);
    QTemporaryDir dir;
    ClassArchiver arc;
    // Kind 0 lets the archive be recognised first, so the refusal comes from the sizes and not
    // from the format.
    QVERIFY(!arc.Dearchive(nullptr, fixture(archive), dir.path(), 0, QString()));
    QVERIFY2(arc.ErrorMessage().contains(text), qPrintable(arc.ErrorMessage()));
    // Nothing was written, not even the small entry behind the big one.
    const QString folder = dir.path() + QLatin1Char('/') + ClassArchiver::destinationName(archive);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

namespace {

// Temporary files have names that start with a dot. QDir passes over those unless Hidden is given,
// and the filter then takes away the ordinary files.
QStringList hidden(const QString &folder)
{
    return QDir(folder)
        .entryList(QDir::Files | QDir::Hidden | QDir::System)
        .filter(QRegularExpression("^\\."));
}

// A file that disappears between the listing and the size query counts as 0, so the sum can be
// taken while another process is at work in the folder.
qint64 hiddenBytes(const QString &folder)
{
    qint64 total = 0;
    for (const QString &name : hidden(folder))
        total += QFileInfo(folder + QLatin1Char('/') + name).size();
    return total;
}

// Bytes that the process holds in files without a name in the folder: the
// kernel shows each as "<folder>/#<inode> (deleted)".
qint64 unnamedBytes(qint64 pid, const QString &folder)
{
    // Each entry here is a link to a file the process has open. System is needed in the listing
    // because the shown target does not exist as a path, and QDir leaves out broken links
    // otherwise. stat() on the entry still reaches the open file and its size.
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    // The kernel shows the real path, so the folder's own links have to be resolved before the two
    // can be compared.
    const QString prefix = QFileInfo(folder).canonicalFilePath() + QStringLiteral("/#");
    qint64 total = 0;
    for (const QString &fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString path = fds + QLatin1Char('/') + fd;
        struct stat st;
        if (QFileInfo(path).symLinkTarget().startsWith(prefix) &&
            ::stat(QFile::encodeName(path).constData(), &st) == 0)
            total += st.st_size;
    }
    return total;
}

} // namespace

void TestArchiverCore::leftoversOfKilledRunsAreRemoved_data()
{
    QTest::addColumn<bool>("extraction");
    QTest::addColumn<int>("kind");
    QTest::newRow("CAB packing") << false << 3;
    QTest::newRow("LZH packing") << false << 1;
    QTest::newRow("ZIP extraction") << true << 2;
}

// Kills a worker process while it writes, then packs or extracts in the same folder. That run has
// to remove what the dead run left and keep what a living run or another program owns.
void TestArchiverCore::leftoversOfKilledRunsAreRemoved()
{
    QFETCH(bool, extraction);
    QFETCH(int, kind);
    QTemporaryDir dir;
    // Packing reports progress between files, extraction every few megabytes.
    Tree tree;
    // Extraction gets one file of 64 MB, which is still being written when the kill comes. Packing
    // gets 24 files of 512 KB, 12 MB in all, of noise that does not shrink.
    if (extraction)
        tree.insert(QStringLiteral("zeros.bin"), QByteArray(64 * 1024 * 1024, '\0'));
    for (int i = 0; !extraction && i < 24; ++i)
        tree.insert(QStringLiteral("part%1.bin").arg(i), ArchiveFixture::noise(512 * 1024, quint32(i)));
    QVERIFY(ArchiveFixture::write(dir.path() + QStringLiteral("/src"), tree));
    ClassArchiver arc;
    QString archive = dir.path() + QStringLiteral("/src.") + arc.DefExt(kind);
    if (extraction)
        QVERIFY(arc.Archive(nullptr, dir.path() + QStringLiteral("/src"), dir.path(), QString(), kind, {}));
    const QString out = dir.path() + QStringLiteral("/out");
    QVERIFY(QDir().mkpath(out));
    // Where the killed run leaves its temporary files.
    const QString folder = extraction ? out + QStringLiteral("/src") : out;

    // The work has to run in a process of its own, because only then can it be killed without any
    // of its cleaning up taking place.
    QProcess worker;
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/tst_archive_worker");
    worker.start(program, extraction ? QStringList{QStringLiteral("extract"), archive, out}
                                     : QStringList{QStringLiteral("pack"), QString::number(kind),
                                                   dir.path() + QStringLiteral("/src"), out});
    QVERIFY(worker.waitForStarted());
    const qint64 pid = worker.processId();
    // Extraction writes files that have no name until they are whole, where
    // the file system allows it: a killed run leaves nothing of them.
    const auto writing = [&] { return hiddenBytes(folder) + (extraction ? unnamedBytes(pid, folder) : 0); };
    // Waits for the first bytes or for the end of the worker, whichever comes first, so a worker
    // that fails at once does not use up the whole minute.
    QTRY_VERIFY_WITH_TIMEOUT(writing() > 0 || worker.state() == QProcess::NotRunning, 60000);
    // Has to be read before the kill: files without a name vanish together with the process that
    // holds them.
    const bool caughtWriting = writing() > 0;
    worker.kill();
    QVERIFY(worker.waitForFinished());
    QVERIFY2(caughtWriting, "the worker ended before it could be killed");
    // Never a half-written file under a final name.
    const QStringList finalNames =
        extraction ? tree.keys() : QStringList{QStringLiteral("src.") + arc.DefExt(kind)};
    for (const QString &name : finalNames)
        QVERIFY2(!QFileInfo::exists(folder + QLatin1Char('/') + name), qPrintable(name));
    // One left over by a run killed long ago, which nobody holds.
    QVERIFY(ArchiveFixture::write(folder, {{QStringLiteral(".qvpart-1-1-stale"), "stale"}}));

    // Another run still writing in the same folder, and files of others.
    const int folderFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(folderFd >= 0);
    // Made in this process and left open during the next run, so it counts as the temporary file
    // of a run still at work.
    PartialFile running;
    QVERIFY(running.create(folderFd, 0600));
    // The first name follows another program's pattern. The second starts like one of ours, and
    // only the lock taken below shows that somebody still holds it.
    ArchiveFixture::write(folder, {{QStringLiteral(".goutputstream-ABC123"), "not ours"},
                                   {QStringLiteral(".qvpart-notes.txt"), "held"}});
    QFile held(folder + QStringLiteral("/.qvpart-notes.txt"));
    QVERIFY(held.open(QIODevice::ReadOnly));
    // A flock belongs to the opened file and not to the process, so the archiver is kept out by it
    // even though it runs in this same process.
    QVERIFY(::flock(held.handle(), LOCK_EX) == 0);

    const bool done =
        extraction ? arc.Dearchive(nullptr, archive, out, 0, QString())
                   : arc.Archive(nullptr, dir.path() + QStringLiteral("/src"), out, QString(), kind, {});
    QVERIFY2(done, qPrintable(arc.ErrorMessage()));
    QStringList left = hidden(folder);
    left.sort();
    QStringList expected{QStringLiteral(".goutputstream-ABC123"), QStringLiteral(".qvpart-notes.txt"),
                         QString::fromLatin1(running.name())};
    expected.sort();
    // The stale file and the killed worker's files are gone, and three names stay: the foreign
    // one, the locked one and that of the run still open.
    QCOMPARE(left, expected);
    // create() was given the folder's descriptor, so the file is discarded before that descriptor
    // is closed.
    running.discard();
    ::close(folderFd);
}

// These tests need no window, so only a QCoreApplication is made and no display is required. The
// methods defined below it belong to the class declared above, so their place after the macro
// makes no difference.
QTEST_GUILESS_MAIN(TestArchiverCore)
void TestArchiverCore::zipPiecesAtTheirEdges_data()
{
    // The sizes lie on both sides of ZipWriter::Piece, where a reader working piece by piece could
    // lose a byte, write one twice or add an empty piece.
    QTest::addColumn<int>("size");
    QTest::newRow("empty") << 0;
    QTest::newRow("one byte short of a piece") << ZipWriter::Piece - 1;
    QTest::newRow("a piece") << ZipWriter::Piece;
    QTest::newRow("a piece and a byte") << ZipWriter::Piece + 1;
    QTest::newRow("three pieces") << 3 * ZipWriter::Piece;
}

void TestArchiverCore::zipPiecesAtTheirEdges()
{
    QFETCH(int, size);
    // Noise does not shrink, so the archive's own size crosses the edges
    // of its output blocks as the file does those of the read pieces.
    const Tree entries{{QStringLiteral("a.bin"), ArchiveFixture::noise(size, 7)},
                       {QStringLiteral("b.bin"), ArchiveFixture::noise(size, 8)},
                       {QStringLiteral("empty.txt"), {}}};
    // The size is part of the folder name because all rows share m_dir.
    const QString folder = m_dir.path() + QStringLiteral("/edges%1").arg(size);
    QVERIFY(QDir().mkpath(folder));
    const QString archive = craft<ZipWriter>(folder, QStringLiteral("e.zip"), entries);
    QVERIFY(!archive.isEmpty());
    QFile written(archive);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The end record of a ZIP without a comment is 22 bytes long and starts with "PK", 5, 6. Found
    // exactly 22 bytes from the end, it shows that nothing follows it.
    const QByteArray bytes = written.readAll();
    QVERIFY(bytes.size() > 2 * qint64(size));
    // The last block is not padded: the archive ends with its end record.
    QVERIFY(bytes.right(22).startsWith(QByteArray("PK\x05\x06", 4)));
    ClassArchiver arc;
    QVERIFY2(arc.Dearchive(nullptr, archive, folder + QStringLiteral("/x"), 2, QString()),
             qPrintable(arc.ErrorMessage()));
    QCOMPARE(ArchiveFixture::read(folder + QStringLiteral("/x/e")), entries);
}

void TestArchiverCore::fileChangedSizeAfterListing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("listedSize");
    QTest::addColumn<int>("size");
    // Text packs smaller; noise is stored as it is.
    QTest::addColumn<bool>("text");
    // `listedSize` is what the list of files says and `size` what the file has when it is packed.
    // This file ends within the first read.
    QTest::newRow("ZIP, shrunk within the first piece") << 2 << 1000 << 10 << false;
    // The first piece comes in full, and the file ends 5 bytes into the second, so the loss shows
    // only in a later read.
    QTest::newRow("ZIP, shrunk in a later piece")
        << 2 << 2 * ZipWriter::Piece << ZipWriter::Piece + 5 << false;
    QTest::newRow("ZIP, emptied") << 2 << 1000 << 0 << false;
    QTest::newRow("ZIP, grown") << 2 << 100000 << 150000 << false;
    // The listed size ends exactly where a piece ends. The extra byte is noticed only if the
    // writer reads on after it has everything that was listed.
    QTest::newRow("ZIP, grown by one byte past a piece")
        << 2 << ZipWriter::Piece << ZipWriter::Piece + 1 << false;
    // With 0 bytes listed there seems to be nothing to read, and the file still has to be looked
    // at.
    QTest::newRow("ZIP, grown from empty") << 2 << 0 << 10 << false;
    QTest::newRow("LZH, shrunk") << 1 << 100000 << 60000 << false;
    QTest::newRow("LZH, shrunk, packed") << 1 << 100000 << 60000 << true;
    QTest::newRow("LZH, grown, stored") << 1 << 100000 << 150000 << false;
    QTest::newRow("LZH, grown by one byte, packed") << 1 << 100000 << 100001 << true;
    QTest::newRow("LZH, grown from empty") << 1 << 0 << 10 << false;
    QTest::newRow("CAB, shrunk") << 3 << 100000 << 60000 << false;
    QTest::newRow("CAB, emptied") << 3 << 1000 << 0 << false;
    QTest::newRow("CAB, grown") << 3 << 100000 << 150000 << false;
}

// A file that loses or gains bytes between the listing and its packing
// cannot be packed as listed: the packing fails naming it, and no archive,
// not even a partial one, is left.
void TestArchiverCore::fileChangedSizeAfterListing()
{
    QFETCH(int, kind);
    QFETCH(int, listedSize);
    QFETCH(int, size);
    QFETCH(bool, text);
    // The row's name makes the folder unique. The check at the end lists this folder, so no other
    // row may write there.
    const QString folder = m_dir.path() + QStringLiteral("/resized-%1").arg(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder));
    const QString source = folder + QStringLiteral("/site");
    const QByteArray listed =
        text ? ArchiveFixture::prose(listedSize, 2) : ArchiveFixture::noise(listedSize, 2);
    // The changed file lies between two that stay as they are, so the packing is already under way
    // when it fails.
    QVERIFY(ArchiveFixture::write(source, {{QStringLiteral("a.htm"), ArchiveFixture::prose(3000, 1)},
                                           {QStringLiteral("b.bin"), listed},
                                           {QStringLiteral("c.htm"), ArchiveFixture::prose(3000, 3)}}));
    QList<PackItem> items;
    // Takes the sizes as they are now. The resize must come after this call and before the writer,
    // since that gap is what the test is about.
    QVERIFY(PackList::collect(source, QStringLiteral("*.*"), QString(), items).ok());
    QVERIFY(QFile::resize(source + QStringLiteral("/b.bin"), size));
    const QString target = folder + QStringLiteral("/out.") + ClassArchiver().DefExt(kind);
    // The writers are called directly, because ClassArchiver::Archive makes the list and packs it
    // in one call and leaves no moment to change a file in between.
    const ArchiveTypes::Outcome outcome = kind == 2   ? ZipWriter::write(target, items, {})
                                          : kind == 3 ? CabWriter::write(target, items, {})
                                                      : LzhWriter::write(target, items, {});
    QVERIFY(!outcome.ok());
    QVERIFY2(outcome.message(QString()).contains(QStringLiteral("b.bin")),
             qPrintable(outcome.message(QString())));
    // Only files are listed, so the folder "site" does not count. Neither out.<extension> nor a
    // hidden temporary file may be there.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestArchiverCore::extractedFilesAreWhole_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("size");
    // Text packs smaller; noise is stored as it is.
    QTest::addColumn<bool>("text");
    // What stands under the entry's name before: "", "file" (longer than
    // the entry) or "link" (to a file outside the destination).
    QTest::addColumn<QString>("before");
    // The entry's recorded permissions: the file gets them whatever the
    // mask (022 here) would take away.
    QTest::addColumn<int>("permissions");
    // Three buffers and 7 bytes are 786439 bytes, so the last part is much shorter than a full
    // buffer.
    const int buffer = 256 * 1024;
    for (int kind : {1, 2}) {
        const char *name = kind == 1 ? "LZH" : "ZIP";
        QTest::addRow("%s, empty", name) << kind << 0 << false << QString() << 0644;
        QTest::addRow("%s, one byte", name) << kind << 1 << false << QString() << 0644;
        QTest::addRow("%s, stored, larger than a buffer", name)
            << kind << 3 * buffer + 7 << false << QString() << 0644;
        QTest::addRow("%s, packed, larger than a buffer", name)
            << kind << 3 * buffer + 7 << true << QString() << 0644;
        QTest::addRow("%s, past a progress step", name)
            << kind << 5 * 1024 * 1024 << true << QString() << 0644;
        QTest::addRow("%s, over a file", name) << kind << 1000 << true << QStringLiteral("file") << 0644;
        QTest::addRow("%s, empty over a file", name) << kind << 0 << false << QStringLiteral("file") << 0644;
        QTest::addRow("%s, larger than a buffer over a file", name)
            << kind << buffer + 1 << false << QStringLiteral("file") << 0644;
        QTest::addRow("%s, over a link", name) << kind << 1000 << true << QStringLiteral("link") << 0644;
        QTest::addRow("%s, executable", name) << kind << 10 << true << QString() << 0755;
        QTest::addRow("%s, private", name) << kind << 10 << true << QString() << 0600;
        QTest::addRow("%s, group-writable", name) << kind << 10 << true << QString() << 0664;
        // Creating a file under the mask 022 turns 0666 into 0644, so this row passes only if the
        // permissions are set apart from the creation.
        QTest::addRow("%s, writable by all, over a file", name)
            << kind << 10 << true << QStringLiteral("file") << 0666;
    }
}

// Each file comes out whole under its name, replacing whatever stood there
// (a link is replaced, never followed), with no temporary file left beside it.
void TestArchiverCore::extractedFilesAreWhole()
{
    QFETCH(int, kind);
    QFETCH(int, size);
    QFETCH(bool, text);
    QFETCH(QString, before);
    QFETCH(int, permissions);
    QTemporaryDir dir;
    const QByteArray content = text ? ArchiveFixture::prose(size, 4) : ArchiveFixture::noise(size, 4);
    // The large entry lies in a subfolder and the small one at the top, so both folders are
    // checked for leftovers at the end.
    const Tree entries{{QStringLiteral("sub/f.bin"), content}, {QStringLiteral("g.txt"), "g"}};
    const QString archive = kind == 1
                                ? craft<LzhWriter>(dir.path(), QStringLiteral("w.lzh"), entries, permissions)
                                : craft<ZipWriter>(dir.path(), QStringLiteral("w.zip"), entries, permissions);
    QVERIFY(!archive.isEmpty());
    const QString out = dir.path() + QStringLiteral("/out/w");
    const QString outside = dir.path() + QStringLiteral("/outside.txt");
    QVERIFY(ArchiveFixture::write(dir.path(), {{QStringLiteral("outside.txt"), "outside"}}));
    QVERIFY(QDir().mkpath(out + QStringLiteral("/sub")));
    const QString target = out + QStringLiteral("/sub/f.bin");
    // The old file has twice the entry's size and 100 bytes more. Had the new content been written
    // into it without cutting it, the rest of the "x" would show.
    if (before == QLatin1String("file"))
        QVERIFY(ArchiveFixture::write(out, {{QStringLiteral("sub/f.bin"), QByteArray(2 * size + 100, 'x')}}));
    else if (before == QLatin1String("link"))
        QVERIFY(QFile::link(outside, target));

    ClassArchiver arc;
    // The mask is set back before the first check, since a failing QVERIFY leaves the method at
    // once.
    const mode_t mask = ::umask(022);
    const bool done = arc.Dearchive(nullptr, archive, dir.path() + QStringLiteral("/out"), 0, QString());
    ::umask(mask);
    QVERIFY2(done, qPrintable(arc.ErrorMessage()));
    // Checked before stat(), which follows links and would otherwise report on the file outside.
    QVERIFY(!QFileInfo(target).isSymLink());
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), permissions);
    QCOMPARE(ArchiveFixture::read(out), entries);
    QFile outsideFile(outside);
    QVERIFY(outsideFile.open(QIODevice::ReadOnly));
    // The file the link pointed to must keep its text. Writing through the link would have put the
    // entry's bytes there.
    QCOMPARE(outsideFile.readAll(), QByteArray("outside"));
    QCOMPARE(hidden(out + QStringLiteral("/sub")), QStringList());
    QCOMPARE(hidden(out), QStringList());
}

void TestArchiverCore::zipSpaceBound_data()
{
    QTest::addColumn<QString>("change");
    // The bound expected: the sizes rounded up to 4096-byte blocks, plus
    // `more`; -1 when the headers must be walked instead.
    QTest::addColumn<qint64>("more");
    QTest::newRow("as written") << QString() << qint64(0);
    // The first entry then counts 10000000 bytes, which take 2442 blocks of 4096, or 10002432. One
    // block is taken off because the sum in the test already holds it for the 100 bytes recorded
    // before.
    QTest::newRow("local header records more") << QStringLiteral("local") << qint64(10'002'432 - 4096);
    QTest::newRow("ZIP64 sizes") << QStringLiteral("zip64") << qint64(-1);
    QTest::newRow("directory moved") << QStringLiteral("prefix") << qint64(-1);
    // The end record is changed to count one entry while the directory still holds two, so the two
    // no longer agree.
    QTest::newRow("a record more than counted") << QStringLiteral("count") << qint64(-1);
    QTest::newRow("not a ZIP") << QStringLiteral("lzh") << qint64(-1);
}

// The bound that lets a ZIP extraction skip walking every header for the
// space check is never below what the walk would add up, and gives up on
// whatever it does not read plainly.
void TestArchiverCore::zipSpaceBound()
{
    QFETCH(QString, change);
    QFETCH(qint64, more);
    QTemporaryDir dir;
    // The first entry lies first, its local header at the very start.
    const Tree entries{{QStringLiteral("a.txt"), QByteArray(100, 'a')},
                       {QStringLiteral("b.bin"), ArchiveFixture::noise(5000, 3)}};
    QString archive = change == QLatin1String("lzh")
                          ? craft<LzhWriter>(dir.path(), QStringLiteral("s.lzh"), entries)
                          : craft<ZipWriter>(dir.path(), QStringLiteral("s.zip"), entries);
    if (change == QLatin1String("zip64"))
        archive = fixture(QStringLiteral("bomb.zip"));
    QVERIFY(!archive.isEmpty());
    QFile file(archive);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    if (change == QLatin1String("local")) {
        QVERIFY(bytes.startsWith("PK\x03\x04"));
        // In a local header the uncompressed size stands at byte 22. The central directory still
        // says 100 for the same entry, so the larger of the two numbers has to count.
        qToLittleEndian<quint32>(10'000'000, bytes.data() + 22);
    } else if (change == QLatin1String("prefix")) {
        // 64 bytes in front move everything, while the offsets recorded in the archive stay as
        // they were and now point 64 bytes too low.
        bytes.prepend(QByteArray(64, 'x'));
    } else if (change == QLatin1String("count")) {
        // The end record is the last one with this mark, so it is searched from the back. Its
        // entry counts, for this disk and in all, stand at bytes 8 and 10, and both are set to 1.
        const qsizetype end = bytes.lastIndexOf("PK\x05\x06");
        QVERIFY(end > 0);
        qToLittleEndian<quint16>(1, bytes.data() + end + 8);
        qToLittleEndian<quint16>(1, bytes.data() + end + 10);
    }
    const QString changed = dir.path() + QStringLiteral("/changed");
    // The changed bytes go into a new file, so the fixture used by the ZIP64 row is not written
    // to.
    QVERIFY(ArchiveFixture::write(changed, {{QStringLiteral("x.zip"), bytes}}));
    const int fd = ::open(QFile::encodeName(changed + QStringLiteral("/x.zip")).constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    const qint64 bound = RecordedTypes::zipSpaceBound(fd, 0, bytes.size(), 4096);
    ::close(fd);
    // 100 and 5000 bytes take one and two blocks.
    QCOMPARE(bound, more < 0 ? more : 3 * 4096 + more);
}

#include "tst_archiver_core.moc"
