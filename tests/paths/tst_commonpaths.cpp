/*
 * Checks CommonPaths partly on plain strings and partly on real files and folders created for the
 * purpose. Tests with a _data twin run once per table row: the twin fills the columns, and the
 * test fetches them by name and compares the results. The scratch folder m_dir is shared by the
 * whole run, while tests that depend on a folder's exact contents create a temporary one of their
 * own. Process-wide settings such as the program folder, the current folder and environment
 * variables are changed by some tests and have to be put back for the next one.
 */
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

#include "CommonPaths.h"
#include "Folders.h"
#include "NormalUser.h"

namespace {

// A failed check in here returns from this helper only; the calling test is marked as failed but
// goes on. Opening with WriteOnly empties an existing file, so a name can be used again with
// another size.
void makeFile(const QString &path, qint64 size = 0)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    // resize leaves a sparse file, so even gigabytes cost no disk space.
    QVERIFY(f.resize(size));
}

} // namespace

class TstCommonPaths : public QObject
{
    Q_OBJECT
private:
    CommonPaths m_c;
    // Files put here stay until the test object is destroyed, so later tests still see them. Names
    // that stand for absent items, such as "missing", "gone", "nothing" and "none", must therefore
    // not be created here by any test.
    QTemporaryDir m_dir;

    // Test rows write the scratch folder as "$D".
    QString expand(const QString &text) const
    {
        // QString::replace changes the string in place, hence the copy. Text without "$D" comes
        // back unchanged, so rows such as "x.txt" can go through here too.
        QString out = text;
        return out.replace(QStringLiteral("$D"), m_dir.path());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The cPath rows below "$D/exists" need this folder to be real.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("exists")));
    }

    // Runs after every test function and every data row, even when a check has failed, so the
    // program folder set by pathExists or dllCheckReturn does not carry over into the next test.
    void cleanup() { Folders::setProgramFolderForTesting(QString()); }

    void appPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("appPath");
        QTest::addColumn<QString>("appPath2");
        // The root is the one row where the two methods part: AppPath gives "" and AppPath2 keeps
        // "/". Appending "/x" therefore yields "/x" with the first and "//x" with the second.
        QTest::newRow("root") << "/"
                              << ""
                              << "/";
        QTest::newRow("trailing") << "/a/"
                                  << "/a"
                                  << "/a";
        QTest::newRow("plain") << "/a"
                               << "/a"
                               << "/a";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        // Just the last slash goes, so "/a//" becomes "/a/" and not "/a".
        QTest::newRow("only one removed") << "/a//"
                                          << "/a/"
                                          << "/a/";
    }
    void appPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, appPath);
        QFETCH(QString, appPath2);
        QCOMPARE(m_c.AppPath(path), appPath);
        QCOMPARE(m_c.AppPath2(path), appPath2);
    }

    // root, whole, stem and ext are the results of CRoot(path, 0), CFile(path), CFile(path, 1) and
    // CFile(path, 2); shortForm comes from CFile2 and kind from FileTypeReturn. Kind follows the
    // ext column: 0 where it is empty, 9999 where the extension is not one of the recognised ones.
    void nameParts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("whole");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("shortForm");
        QTest::addColumn<int>("kind");
        // The name is split at its last dot, so "b.tar.gz" gives "b.tar" and "gz".
        QTest::newRow("double extension") << "/a/b.tar.gz"
                                          << "/"
                                          << "b.tar.gz"
                                          << "b.tar"
                                          << "gz"
                                          << "/a/b.tar.gz" << 9999;
        // Without a dot, both the stem and the extension are the whole name. Kind is then looked
        // up for "README", which gives 9999 and not 0.
        QTest::newRow("no extension") << "/a/README"
                                      << "/"
                                      << "README"
                                      << "README"
                                      << "README"
                                      << "/a/README" << 9999;
        // The only dot is the first character, so nothing is left for the stem and "profile"
        // counts as the extension.
        QTest::newRow("dot file") << "/h/.profile"
                                  << "/"
                                  << ".profile"
                                  << ""
                                  << "profile"
                                  << "/h/.profile" << 9999;
        // A path that ends in a slash has an empty file name, and the empty extension leads to
        // kind 0.
        QTest::newRow("folder") << "/dir/"
                                << "/"
                                << ""
                                << ""
                                << ""
                                << "/dir/" << 0;
        // The extension is returned in its own letter case, but the kind is found regardless of
        // case: "HTML" gives 1002 just as "htm" does below.
        QTest::newRow("upper-case HTML") << "index.HTML"
                                         << ""
                                         << "index.HTML"
                                         << "index"
                                         << "HTML"
                                         << "index.HTML" << 1002;
        // Only the last extension decides, so the inner ".txt" does not turn this into 1001.
        QTest::newRow("bak") << "notes.txt.bak"
                             << ""
                             << "notes.txt.bak"
                             << "notes.txt"
                             << "bak"
                             << "notes.txt.bak" << 9999;
        // Follows from the rule for names without a dot: the extension is taken to be "txt", so
        // the file gets 1001 although it has no real extension.
        QTest::newRow("file named txt") << "/x/txt"
                                        << "/"
                                        << "txt"
                                        << "txt"
                                        << "txt"
                                        << "/x/txt" << 1001;
        // Here the dot exists with nothing after it, so the extension is empty and the kind is 0,
        // unlike "README", which has no dot at all.
        QTest::newRow("ends with dot") << "a."
                                       << ""
                                       << "a."
                                       << "a"
                                       << ""
                                       << "a." << 0;
        // Outer blanks are dropped before anything is split. The short form keeps the last folder
        // and the name: of "/s/p/x.cpp" the "s" is replaced by "...", giving "/.../p/x.cpp".
        QTest::newRow("blanks trimmed") << "  /s/p/x.cpp  "
                                        << "/"
                                        << "x.cpp"
                                        << "x"
                                        << "cpp"
                                        << "/.../p/x.cpp" << 1004;
        // With a single folder above the name there is nothing to leave out, so no "..." appears.
        QTest::newRow("shallow path kept") << "/p/x.htm"
                                           << "/"
                                           << "x.htm"
                                           << "x"
                                           << "htm"
                                           << "/p/x.htm" << 1002;
        // Several folders collapse into one "...": both "a" and "b" go and "c" stays.
        QTest::newRow("deep path shortened") << "/a/b/c/f.Frm"
                                             << "/"
                                             << "f.Frm"
                                             << "f"
                                             << "Frm"
                                             << "/.../c/f.Frm" << 1005;
        // A relative path has an empty root, so its short form starts with "..." and has no slash
        // before it.
        QTest::newRow("relative deep") << "a/b/c/d.aat"
                                       << ""
                                       << "d.aat"
                                       << "d"
                                       << "aat"
                                       << ".../c/d.aat" << 1007;
        QTest::newRow("root alone") << "/"
                                    << "/"
                                    << ""
                                    << ""
                                    << ""
                                    << "/" << 0;
        QTest::newRow("htm") << "/w/p.htm"
                             << "/"
                             << "p.htm"
                             << "p"
                             << "htm"
                             << "/w/p.htm" << 1002;
        // Gives the same kind, 1004, as the "cpp" row.
        QTest::newRow("h and c") << "/w/m.h"
                                 << "/"
                                 << "m.h"
                                 << "m"
                                 << "h"
                                 << "/w/m.h" << 1004;
    }
    void nameParts()
    {
        QFETCH(QString, path);
        QFETCH(QString, root);
        QFETCH(QString, whole);
        QFETCH(QString, stem);
        QFETCH(QString, ext);
        QFETCH(QString, shortForm);
        QFETCH(int, kind);
        QCOMPARE(m_c.CRoot(path, 0), root);
        // With 1 as its second argument CRoot gives an empty string for every row, whether the
        // path is absolute or relative.
        QCOMPARE(m_c.CRoot(path, 1), QString());
        QCOMPARE(m_c.CFile(path), whole);
        QCOMPARE(m_c.CFile(path, 1), stem);
        QCOMPARE(m_c.CFile(path, 2), ext);
        QCOMPARE(m_c.CFile2(path), shortForm);
        // QCOMPARE needs the same type on both sides, and the kind column is an int.
        QCOMPARE(int(m_c.FileTypeReturn(path)), kind);
    }

    // The flags decide what comes back when the folder part of the path does not exist. In the
    // expected column "$D" is the scratch folder, "@prog" the program folder and "@36" special
    // folder number 36; cPath() resolves them when the row runs, as they differ between machines.
    void cPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("expected");
        QTest::newRow("existing folder") << "$D/exists/x.txt" << -998 << "$D/exists";
        // With -2 the file name is cut off and the folder is returned even though it does not
        // exist.
        QTest::newRow("missing, default") << "$D/missing/x.txt" << -2 << "$D/missing";
        // -998 insists on a real folder and gives an empty string otherwise; the row before last
        // shows the same flag succeeding.
        QTest::newRow("missing, -998") << "$D/missing/x.txt" << -998 << "";
        // -1 hands the argument back untouched, with its file name and outer blanks, whereas the
        // "trimmed" row loses them.
        QTest::newRow("missing, as given") << " $D/missing/x.txt " << -1 << " $D/missing/x.txt ";
        QTest::newRow("missing, Windows folder") << "$D/missing/x.txt" << 1 << "@36";
        QTest::newRow("missing, documents") << "$D/missing/x.txt" << 2 << "@5";
        QTest::newRow("missing, program folder") << "$D/missing/x.txt" << 3 << "@prog";
        // Without a slash there is no folder to cut out: -2 returns the text itself and -998, in
        // the next row, returns nothing.
        QTest::newRow("no slash, default") << "x.txt" << -2 << "x.txt";
        QTest::newRow("no slash, -998") << "x.txt" << -998 << "";
        // The folder of an item directly under the root is "/", so here the slash has to stay
        // although "$D/exists" above comes back without one.
        QTest::newRow("item of the root") << "/x.txt" << -998 << "/";
        QTest::newRow("trimmed") << "  $D/exists/x.txt " << -998 << "$D/exists";
    }
    void cPath()
    {
        QFETCH(QString, path);
        QFETCH(int, flags);
        QFETCH(QString, expected);
        // "@prog" has to be tested before the general "@" case; otherwise toInt() would turn
        // "prog" into 0 and special folder 0 would be asked for.
        if (expected == u"@prog")
            expected = Folders::programFolder();
        else if (expected.startsWith(u'@'))
            expected = Folders::specialFolder(expected.mid(1).toInt());
        // Both sides are expanded, because expected values contain "$D" as well.
        QCOMPARE(m_c.CPath(expand(path), qint16(flags)), expand(expected));
    }

    void cDir()
    {
        // With false the last part is taken as a file, so the result is the name of the folder
        // holding it. With true the path is itself the folder and its own last part is returned.
        QCOMPARE(m_c.CDir(QStringLiteral("/a/b/c.txt"), false), QStringLiteral("b"));
        QCOMPARE(m_c.CDir(QStringLiteral("/a/b"), true), QStringLiteral("b"));
        // The file lies in the root, which has no name to return.
        QCOMPARE(m_c.CDir(QStringLiteral("/x.txt"), false), QString());
    }

    // The base is a file, and the result leads from its folder to the item. It starts with "." and
    // then has one ".." for each level to climb before it descends.
    void relaPath_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("scs");
        QTest::addColumn<QString>("expected");
        QTest::newRow("below") << "/site/index.htm"
                               << "/site/img/a.gif"
                               << "/"
                               << "./img/a.gif";
        QTest::newRow("same folder") << "/site/index.htm"
                                     << "/site/a.gif"
                                     << "/"
                                     << "./a.gif";
        // From "/site/sub" to "/site" is one level up, hence "./../a.gif".
        QTest::newRow("up one") << "/site/sub/page.htm"
                                << "/site/a.gif"
                                << "/"
                                << "./../a.gif";
        // A backslash is accepted as the separator argument, yet the result is still written with
        // "/".
        QTest::newRow("sideways") << "/a/b/x.htm"
                                  << "/a/c/y.gif"
                                  << "\\"
                                  << "./../c/y.gif";
        // "/s/ab" is a textual prefix of "/s/abc", so folders have to be compared name by name. A
        // plain prefix test would take the item to lie below the base.
        QTest::newRow("name prefix is no folder") << "/s/ab/p.htm"
                                                  << "/s/abc/x.gif"
                                                  << "/"
                                                  << "./../abc/x.gif";
        // "/site" and "/Site" are two different folders, so the path climbs out of one and goes
        // into the other.
        QTest::newRow("letter case differs") << "/site/x.htm"
                                             << "/Site/a.gif"
                                             << "/"
                                             << "./../Site/a.gif";
        QTest::newRow("base at the root") << "/x.htm"
                                          << "/img/a.gif"
                                          << "/"
                                          << "./img/a.gif";
        // Any other single character replaces every slash in the result, the one after the leading
        // "." included.
        QTest::newRow("other separator") << "/a/b/x.htm"
                                         << "/a/c/y.gif"
                                         << "|"
                                         << ".|..|c|y.gif";
        // A separator longer than one character is not used; the result falls back to "/".
        QTest::newRow("long separator ignored") << "/a/x.htm"
                                                << "/a/y/z"
                                                << "::"
                                                << "./y/z";
        // One path is absolute and the other relative, so no route between them can be given and
        // the result is empty.
        QTest::newRow("roots differ") << "/a/x.htm"
                                      << "img/a.gif"
                                      << "/"
                                      << "";
    }
    void relaPath()
    {
        QFETCH(QString, base);
        QFETCH(QString, item);
        QFETCH(QString, scs);
        QFETCH(QString, expected);
        QCOMPARE(m_c.RelaPath(base, item, scs), expected);
    }

    void pathExists()
    {
        QVERIFY(!m_c.PathExists(QString()));
        QVERIFY(m_c.PathExists(m_dir.path()));
        QVERIFY(!m_c.PathExists(m_dir.filePath(QStringLiteral("nothing"))));
        makeFile(m_dir.filePath(QStringLiteral("beside.bin")));
        // The file exists in the scratch folder, but a bare name is not searched for there until
        // that folder becomes the program folder in the next step.
        QVERIFY(!m_c.PathExists(QStringLiteral("beside.bin")));
        Folders::setProgramFolderForTesting(m_dir.path());
        QVERIFY(m_c.PathExists(QStringLiteral("beside.bin")));
        QVERIFY(m_c.PathExists(QStringLiteral("sh"))); // along PATH
        QVERIFY(!m_c.PathExists(QStringLiteral("no-such-program-here")));
    }

    void specialFolders()
    {
        // The environment has to provide QUORVEL_WINDOWS_DIR for this test. normalForm brings its
        // value into the form in which GetSystemDirectory returns it.
        const QString windows = Folders::normalForm(qEnvironmentVariable("QUORVEL_WINDOWS_DIR"));
        // With an empty value the prefix check below would shrink to "starts with a slash" and
        // prove very little.
        QVERIFY(!windows.isEmpty());
        QCOMPARE(m_c.GetSystemDirectory(36), windows);
        // Folder 153 lies below folder 36, and like it comes without a closing slash.
        QVERIFY(m_c.GetSystemDirectory(153).startsWith(windows + u'/'));
        QVERIFY(!m_c.GetSystemDirectory(153).endsWith(u'/'));
        // A number that belongs to no folder gives an empty string.
        QCOMPARE(m_c.GetSystemDirectory(12345), QString());
        QVERIFY(m_c.DriveExists(QStringLiteral("/")));
        // "/" counts as a drive here, a drive letter does not.
        QVERIFY(!m_c.DriveExists(QStringLiteral("C:\\")));
        QVERIFY(!m_c.DriveExists(QString()));
    }

    void longAndShortPaths()
    {
        // An existing path comes back unchanged from both methods; a missing or empty one gives an
        // empty string.
        QCOMPARE(m_c.GetLongPath(m_dir.path()), m_dir.path());
        QCOMPARE(m_c.GetShortPath(m_dir.path()), m_dir.path());
        QCOMPARE(m_c.GetLongPath(m_dir.filePath(QStringLiteral("gone"))), QString());
        QCOMPARE(m_c.GetShortPath(QString()), QString());
    }

    // DLLCheckReturn looks for the .so that matches a .dll name and writes the full path it found
    // back into its argument. Spilink is placed only in the system folder, while Rimcut is in
    // both, so its result shows which folder is searched first.
    void dllCheckReturn()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("prog")) &&
                QDir(dir.path()).mkpath(QStringLiteral("sys")));
        Folders::setProgramFolderForTesting(dir.filePath(QStringLiteral("prog")));
        qputenv("QUORVEL_SYSTEM_DIR", dir.filePath(QStringLiteral("sys")).toUtf8());
        makeFile(dir.filePath(QStringLiteral("sys/Spilink.so")));
        makeFile(dir.filePath(QStringLiteral("sys/Rimcut.so")));
        makeFile(dir.filePath(QStringLiteral("prog/Rimcut.so")));

        QString name = QStringLiteral("Spilink.dll");
        QVERIFY(m_c.DLLCheckReturn(name));
        QCOMPARE(name, dir.filePath(QStringLiteral("sys/Spilink.so")));
        name = QStringLiteral("Rimcut.DLL");
        QVERIFY(m_c.DLLCheckReturn(name));
        // The program folder wins over the system folder, and the upper-case ".DLL" makes no
        // difference.
        QCOMPARE(name, dir.filePath(QStringLiteral("prog/Rimcut.so")));
        name = QStringLiteral("VBMP3.dll");
        QVERIFY(!m_c.DLLCheckReturn(name));
        // When nothing is found the argument keeps its old value.
        QCOMPARE(name, QStringLiteral("VBMP3.dll"));
        name.clear();
        QVERIFY(!m_c.DLLCheckReturn(name));
        // cleanup() resets the program folder but not this variable, so it is removed here.
        qunsetenv("QUORVEL_SYSTEM_DIR");
    }

    void makeDirectory()
    {
        QTemporaryDir dir;
        const QString deep = dir.filePath(QStringLiteral("a/b/Dummy.file"));
        // The last part of the path is taken as a file name: "a/b" is created and "Dummy.file" is
        // not. The second call shows that folders which already exist also count as success.
        QCOMPARE(m_c.MakeDirectory(deep), qint16(1));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("a/b"))).isDir());
        QVERIFY(!QFileInfo::exists(deep));
        QCOMPARE(m_c.MakeDirectory(deep), qint16(1));

        // A file where the folder should be: the folder does not exist at the end.
        makeFile(dir.filePath(QStringLiteral("plain")));
        QCOMPARE(m_c.MakeDirectory(dir.filePath(QStringLiteral("plain/x"))), qint16(0));
        // Here the missing folder "sub" would have to be created below a file, which cannot work
        // either.
        QCOMPARE(m_c.MakeDirectory(dir.filePath(QStringLiteral("plain/sub/x"))), qint16(0));

        // A relative path is refused. The current folder is moved into the temporary one so that a
        // folder created by mistake would show up there; it is moved back before that folder is
        // deleted.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        QCOMPARE(m_c.MakeDirectory(QStringLiteral("relative/x")), qint16(0));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("relative"))));
        QVERIFY(QDir::setCurrent(before));
    }

    void sameFileName()
    {
        QTemporaryDir dir;
        makeFile(dir.filePath(QStringLiteral("無題.htm")));
        makeFile(dir.filePath(QStringLiteral("無題1.htm")));
        // The plain name and the one with 1 are taken, so the first free number is 2. The folder
        // may be given with a closing slash, as here, or without one, as in the next call.
        QCOMPARE(m_c.SameFileName(dir.path() + u'/', QStringLiteral("無題"), QStringLiteral(".htm")),
                 dir.filePath(QStringLiteral("無題2.htm")));
        // A dangling link still takes its name.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), dir.filePath(QStringLiteral("無題2.htm"))));
        // QFileInfo::exists follows links and reports false for a dangling one, so a check based
        // on that alone would return the name with 2 again.
        QCOMPARE(m_c.SameFileName(dir.path(), QStringLiteral("無題"), QStringLiteral(".htm")),
                 dir.filePath(QStringLiteral("無題3.htm")));
        // The extension is appended exactly as given, with no dot put in, and a name that is free
        // gets no number.
        QCOMPARE(m_c.SameFileName(dir.path(), QStringLiteral("TopTitle"), QStringLiteral("dat")),
                 dir.filePath(QStringLiteral("TopTitledat")));
    }

    void randomFileName()
    {
        // Unlike SameFileName, GetRandomFileName adds the dot before the extension itself. The
        // backslashes make the parentheses literal characters.
        const QRegularExpression shape(QStringLiteral("^pre\\(Html_[0-9]+\\)\\.htm$"));
        // The number in the name is random, so one call would prove little.
        for (int i = 0; i < 20; ++i) {
            const QString name = m_c.GetRandomFileName(QStringLiteral("pre"), QStringLiteral("Html"),
                                                       QStringLiteral("htm"), m_dir.path());
            QVERIFY2(shape.match(name).hasMatch(), qPrintable(name));
            // The result is a bare name without its folder, so it is joined to the folder before
            // looking for the file.
            QVERIFY(!QFileInfo::exists(m_dir.filePath(name)));
        }
    }

    void killFile()
    {
        QTemporaryDir dir;
        // "*" is a legal file name here. KillFile has to take it literally, since expanding it as
        // a pattern would delete a.txt too.
        makeFile(dir.filePath(QStringLiteral("*")));
        makeFile(dir.filePath(QStringLiteral("a.txt")));
        QVERIFY(m_c.KillFile(dir.filePath(QStringLiteral("*"))));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("*"))));
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("a.txt"))));
        // No file has this literal name, so the call fails and a.txt survives.
        QVERIFY(!m_c.KillFile(dir.filePath(QStringLiteral("*.txt"))));
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("a.txt"))));
        QVERIFY(!m_c.KillFile(dir.filePath(QStringLiteral("missing"))));
        // A folder is refused, and so is an empty path.
        QVERIFY(!m_c.KillFile(dir.path()));
        QVERIFY(!m_c.KillFile(QString()));
    }

    void fileSizeFormat_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << qint64(0) << "0.00 KB  (0 byte)";
        QTest::newRow("500,000") << qint64(500000) << "500.00 KB  (500,000 byte)";
        // The unit is chosen from the byte count before rounding. 999,999 is below 1,000,000 and
        // stays in KB, although 999.999 then rounds up to 1,000.00.
        QTest::newRow("999,999") << qint64(999999) << "1,000.00 KB  (999,999 byte)";
        QTest::newRow("1,000,000") << qint64(1000000) << "1.00 MB  (1,000,000 byte)";
        QTest::newRow("1,234,567") << qint64(1234567) << "1.23 MB  (1,234,567 byte)";
        // Units are powers of 1000 and end at MB: 5,368,709,120 / 1,000,000 = 5,368.70912, shown
        // as 5,368.71.
        QTest::newRow("5 GB") << qint64(5368709120) << "5,368.71 MB  (5,368,709,120 byte)";
    }
    void fileSizeFormat()
    {
        QFETCH(qint64, size);
        QFETCH(QString, expected);
        const QString file = m_dir.filePath(QStringLiteral("sized.bin"));
        makeFile(file, size);
        QCOMPARE(m_c.GetFileSizeFormat(file), expected);
        QFile::remove(file);
    }

    void folderSizeFormat()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub/deeper")));
        makeFile(dir.filePath(QStringLiteral("one")), 1000);
        makeFile(dir.filePath(QStringLiteral("sub/deeper/.two")), 2500);
        // The link must not be counted. Files give 1000 + 2500 = 3,500 bytes, with the hidden one
        // two levels down included; following the link would make it 4,500.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("one")), dir.filePath(QStringLiteral("link"))));
        QCOMPARE(m_c.GetFileSizeFormat(dir.path()), QStringLiteral("3.50 KB  (3,500 byte)"));
        // A missing path gives an empty string, which keeps it apart from an empty file with its
        // "0.00 KB".
        QCOMPARE(m_c.GetFileSizeFormat(dir.filePath(QStringLiteral("none"))), QString());
    }

    void unreadableFolderSize()
    {
        // Permission bits do not hold back root, who could still list the closed folder, so the
        // result below can only be expected for a normal user.
        QV_VERIFY_NORMAL_USER();
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("closed")));
        makeFile(dir.filePath(QStringLiteral("closed/x")), 10);
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("closed")), QFile::WriteOwner));
        // A single unreadable subfolder makes the whole total unknown; no partial sum is shown.
        QCOMPARE(m_c.GetFileSizeFormat(dir.path()), QStringLiteral("?.?? MB  (?,??? byte)"));
        // Without these rights the temporary folder could not be emptied and removed at the end.
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("closed")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void attributes_data()
    {
        QTest::addColumn<QString>("name"); // ends with "/" for a folder
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bits");
        QTest::newRow("file") << "plain.txt"
                              << "Archive" << 32;
        // The blank after "Directory" is part of the result, as are the two blanks after "Hidden"
        // in the rows below.
        QTest::newRow("folder") << "folder/"
                                << "Directory " << 16;
        // The bits add up: 2 for hidden and 32 for archive make 34. For the hidden folder, 2 and
        // 16 make 18.
        QTest::newRow("hidden file") << ".hidden"
                                     << "Hidden  Archive" << 34;
        QTest::newRow("hidden folder") << ".cache/"
                                       << "Hidden  Directory " << 18;
    }
    void attributes()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, bits);
        QTemporaryDir dir;
        // Folder rows keep their closing slash in the path, so the leading dot of ".cache/" has to
        // be noticed even though nothing follows the last slash.
        const QString path = dir.filePath(name);
        if (name.endsWith(u'/'))
            QVERIFY(QDir().mkpath(path));
        else
            makeFile(path);
        QCOMPARE(m_c.GetFileAttribute(path), text);
        // Each bit is asked for on its own, so the absent ones are checked too: for 34, bits 2 and
        // 32 must be true and 1, 4 and 16 false.
        for (int bit : {1, 2, 4, 16, 32})
            QCOMPARE(m_c.IsFileAttribute(path, bit), (bits & bit) != 0);
    }

    void attributesOfMissingPath()
    {
        const QString missing = m_dir.filePath(QStringLiteral("missing"));
        QCOMPARE(m_c.GetFileAttribute(missing), QString());
        // The mask covers sixteen bits at once, so any attribute reported for a missing path would
        // show up here.
        QVERIFY(!m_c.IsFileAttribute(missing, 0xFFFF));
        QVERIFY(!m_c.IsFileAttribute(QString(), 0xFFFF));
    }

    void readOnlyAttribute()
    {
        QV_VERIFY_NORMAL_USER();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("ro.txt"));
        makeFile(file);
        // Taking away the owner's write permission is what makes a file ReadOnly, with bit 1 set.
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner));
        QCOMPARE(m_c.GetFileAttribute(file), QStringLiteral("ReadOnly  Archive"));
        QVERIFY(m_c.IsFileAttribute(file, 1));
    }

    void typeAndDate()
    {
        const QString file = m_dir.filePath(QStringLiteral("dated.txt"));
        makeFile(file, 3);
        // setFileTime works on an open file only, so the file is opened again. It is closed before
        // the date is read back through its path.
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        const QDateTime when(QDate(2003, 4, 15), QTime(9, 30, 12));
        QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
        f.close();
        QCOMPARE(m_c.GetFileDateTimeFormat(file), QStringLiteral("2003/04/15 09:30:12"));
        QCOMPARE(m_c.GetFileDateTimeFormat(m_dir.filePath(QStringLiteral("none"))), QString());
        // The desktop's Japanese type names, whatever the process's locale.
        static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
        for (const QString &path : {file, m_dir.path()}) {
            const QString type = m_c.GetFileType(path);
            QVERIFY2(!type.isEmpty() && !type.contains(latin), qPrintable(type));
        }
        QCOMPARE(m_c.GetFileType(m_dir.filePath(QStringLiteral("none"))), QString());
    }

    void fileIcon()
    {
        // A tiny icon theme of our own, so the result does not depend on the machine.
        QTemporaryDir themes;
        const QString root = themes.filePath(QStringLiteral("qvtest"));
        for (int side : {16, 32}) {
            // arg() fills both "%1" places with the same number, so 16 gives "/16x16/mimetypes", a
            // name that must match the Directories entry in index.theme.
            const QString folder = root + QStringLiteral("/%1x%1/mimetypes").arg(side);
            QVERIFY(QDir().mkpath(folder));
            QImage image(side, side, QImage::Format_ARGB32);
            image.fill(Qt::red);
            QVERIFY(image.save(folder + QStringLiteral("/text-plain.png")));
        }
        QFile index(root + QStringLiteral("/index.theme"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=qvtest\nDirectories=16x16/mimetypes,32x32/mimetypes\n\n"
                    "[16x16/mimetypes]\nSize=16\nType=Fixed\n\n[32x32/mimetypes]\nSize=32\nType=Fixed\n");
        index.close();
        // This replaces the search list, so themes installed in the usual places are not looked
        // at. Both icon settings hold for the whole process.
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(QStringLiteral("qvtest"));

        const QString file = m_dir.filePath(QStringLiteral("icon.txt"));
        makeFile(file, 1);
        // 1 asks for the small picture and 0 for the large one, matching the two sizes in the
        // theme.
        QCOMPARE(m_c.GetFileIcon(file, 1).size(), QSize(16, 16));
        QCOMPARE(m_c.GetFileIcon(file, 0).size(), QSize(32, 32));
        QVERIFY(m_c.GetFileIcon(m_dir.filePath(QStringLiteral("none.txt")), 1).isNull());

        // The theme has no picture for these types: the program draws its own.
        const QString page = m_dir.filePath(QStringLiteral("page.html"));
        makeFile(page, 1);
        const QString folder = m_dir.filePath(QStringLiteral("folder"));
        QVERIFY(QDir().mkpath(folder));
        for (const QString &path : {page, folder}) {
            const QImage drawn = m_c.GetFileIcon(path, 1).toImage();
            QCOMPARE(drawn.size(), QSize(16, 16));
            // An opaque pixel in the middle shows that something was really drawn and the picture
            // is not just a transparent square of the right size.
            QVERIFY2(drawn.pixelColor(8, 8).alpha() == 255, qPrintable(path));
        }
        // The page and the folder must not share one stand-by picture.
        QVERIFY(m_c.GetFileIcon(page, 0).toImage() != m_c.GetFileIcon(folder, 0).toImage());
    }
};

// Icons and pixmaps need a GUI application object, which QTEST_MAIN creates. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstCommonPaths)
#include "tst_commonpaths.moc"
