/*
 * Checks the picker logic that needs no window: composing path text, listing and filtering files
 * by kind, formatting sizes, converting colour codes and choosing font rows. Most tests come in
 * pairs, where a slot ending in _data fills a table of named rows and Qt Test runs its partner
 * once per row. The partner fetches the columns by name and compares one result. The other tests
 * keep their inputs inline. The tested functions are called without an object, and the slots share
 * no member data.
 */
#include "ColorCode.h"
#include "FontChoice.h"
#include "PathComposer.h"
#include "PathFileKinds.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Form = PathComposer::Form;
using Separator = PathComposer::Separator;

// Qt Test runs the private slots in the order declared here. A _data slot is paired by name, so a
// test and its table must be renamed together.
class TestPickersCore : public QObject
{
    Q_OBJECT
private slots:
    void compose_data();
    void compose();
    void newDocumentText();
    void kindEntries();
    void matches_data();
    void matches();
    void filesOfFolder();
    void sizeText_data();
    void sizeText();
    void colourParts_data();
    void colourParts();
    void colourCode_data();
    void colourCode();
    void sizeIndex_data();
    void sizeIndex();
    void fontRows();
    void rowOf_data();
    void rowOf();
};

// The two enum values travel as int and compose() casts them back, so neither enum has to be known
// to Qt's meta-type system.
void TestPickersCore::compose_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("separator");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("expected");

    // For rows using this document, relative paths start from /site, the folder that holds it.
    const QString doc = QStringLiteral("/site/index.htm");
    // The full path of the chosen file is folder + "/" + name in every row.
    QTest::newRow("absolute") << int(Form::Absolute) << int(Separator::Slash) << "/site/img"
                              << "a.gif" << doc << "/site/img/a.gif";
    // Every separator is swapped, the leading one included.
    QTest::newRow("absolute backslash") << int(Form::Absolute) << int(Separator::Backslash) << "/site/img"
                                        << "a.gif" << doc << "\\site\\img\\a.gif";
    // The root already ends in a slash, so joining must not give "//a.gif".
    QTest::newRow("absolute in the root") << int(Form::Absolute) << int(Separator::Slash) << "/"
                                          << "a.gif" << doc << "/a.gif";
    // /site is common to both paths and drops out, leaving img/a.gif behind the fixed "./".
    QTest::newRow("relative below") << int(Form::Relative) << int(Separator::Slash) << "/site/img"
                                    << "a.gif" << doc << "./img/a.gif";
    QTest::newRow("relative below backslash")
        << int(Form::Relative) << int(Separator::Backslash) << "/site/img"
        << "a.gif" << doc << ".\\img\\a.gif";
    QTest::newRow("relative same folder") << int(Form::Relative) << int(Separator::Slash) << "/site"
                                          << "a.gif" << doc << "./a.gif";
    // The document lies in /site/sub, one level below the file. The "./" stays in front even when
    // ".." follows.
    QTest::newRow("relative one up") << int(Form::Relative) << int(Separator::Slash) << "/site"
                                     << "a.gif"
                                     << "/site/sub/page.htm"
                                     << "./../a.gif";
    // /a/b and /x/y share only the root, so both levels of /a/b are climbed before going down
    // again.
    QTest::newRow("relative across branches") << int(Form::Relative) << int(Separator::Slash) << "/x/y"
                                              << "b.png"
                                              << "/a/b/c.htm"
                                              << "./../../x/y/b.png";
    QTest::newRow("relative from the root") << int(Form::Relative) << int(Separator::Slash) << "/site"
                                            << "a.gif"
                                            << "/index.htm"
                                            << "./site/a.gif";
    // Folder names are compared exactly: /Site is not /site, so the path climbs out of one and
    // enters the other.
    QTest::newRow("relative folder names differ by case")
        << int(Form::Relative) << int(Separator::Slash) << "/Site"
        << "a.gif" << doc << "./../Site/a.gif";
    // With no document there is nothing to be relative to. The result is empty, neither the
    // absolute path nor the earlier text.
    QTest::newRow("relative without a base") << int(Form::Relative) << int(Separator::Slash) << "/site"
                                             << "a.gif"
                                             << ""
                                             << "";
    QTest::newRow("name only") << int(Form::NameOnly) << int(Separator::Backslash) << "/site/img"
                               << "a.gif" << doc << "a.gif";
    // The full path brings its own leading slash, which makes three after the colon.
    QTest::newRow("http") << int(Form::Http) << int(Separator::Slash) << "/site"
                          << "a.gif" << doc << "http:///site/a.gif";
    // Backslash is asked for here, but the address forms ignore the separator.
    QTest::newRow("http keeps slashes") << int(Form::Http) << int(Separator::Backslash) << "/site"
                                        << "a.gif" << doc << "http:///site/a.gif";
    QTest::newRow("file url") << int(Form::FileUrl) << int(Separator::Slash) << "/site"
                              << "a.gif" << doc << "file:///site/a.gif";
    // The blank stays as it is; the address is not percent-encoded.
    QTest::newRow("file url keeps slashes") << int(Form::FileUrl) << int(Separator::Backslash) << "/site"
                                            << "a b.gif" << doc << "file:///site/a b.gif";
    QTest::newRow("no file chosen") << int(Form::Absolute) << int(Separator::Slash) << "/site"
                                    << "" << doc << "";
    // A backslash is a legal character in a Unix file name, so it must not be turned into a
    // separator.
    QTest::newRow("backslash inside a name stays") << int(Form::Absolute) << int(Separator::Slash) << "/site"
                                                   << "a\\b.gif" << doc << "/site/a\\b.gif";
}

void TestPickersCore::compose()
{
    QFETCH(int, form);
    QFETCH(int, separator);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, base);
    QFETCH(QString, expected);
    PathComposer::Input input;
    input.form = Form(form);
    input.separator = Separator(separator);
    input.folder = folder;
    input.name = name;
    input.basePath = base;
    // An empty name stands for no file chosen. The full path is then left empty too, instead of
    // naming just the folder.
    input.fullPath = name.isEmpty() ? QString() : PathComposer::join(folder, name);
    // The second argument is the earlier text. No row expects "before", so a form that wrongly
    // kept it would fail.
    QCOMPARE(PathComposer::compose(input, QStringLiteral("before")), expected);
}

void TestPickersCore::newDocumentText()
{
    // Only the file name goes into the message; the folder /work is dropped.
    QCOMPARE(PathComposer::newDocumentText(QStringLiteral("/work/無題.htm")),
             QStringLiteral("新規ﾌｧｲﾙです  場所が特定できません \"無題.htm\""));
    PathComposer::Input input;
    // Without a form the earlier text comes back unchanged, even though a name is set.
    input.form = Form::NoForm;
    input.name = QStringLiteral("a.gif");
    QCOMPARE(PathComposer::compose(input, QStringLiteral("kept")), QStringLiteral("kept"));
}

void TestPickersCore::kindEntries()
{
    // The kind numbers are positions in this list, so reordering the entries would change what
    // each number selects.
    const QStringList entries = PathFileKinds::entries();
    QCOMPARE(entries.size(), 8);
    QCOMPARE(entries.at(PathFileKinds::HomePageKind), QStringLiteral("ﾎｰﾑﾍﾟｰｼﾞでよく使われそうなﾌｧｲﾙ"));
    QCOMPARE(entries.at(PathFileKinds::AllFilesKind), QStringLiteral("すべてのﾌｧｲﾙ"));
    QCOMPARE(PathFileKinds::pattern(3), QStringLiteral("*.SWF"));
    // A number below the range falls back to the pattern for all files.
    QCOMPARE(PathFileKinds::pattern(-1), QStringLiteral("*.*"));
}

void TestPickersCore::matches_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");
    // Kinds are given by number. Extensions match in either letter case.
    QTest::newRow("picture upper") << 0 << "A.GIF" << true;
    QTest::newRow("picture lower") << 0 << "photo.jpeg" << true;
    QTest::newRow("picture not css") << 0 << "site.css" << false;
    QTest::newRow("home page css") << 6 << "site.css" << true;
    QTest::newRow("home page not txt") << 6 << "notes.txt" << false;
    QTest::newRow("html txt") << 2 << "notes.TXT" << true;
    // ".gif" occurs in the name but does not end it.
    QTest::newRow("extension must end the name") << 0 << "a.gif.bak" << false;
    // The pattern of this kind is "*.*", which read literally would demand a dot. Names without
    // one must still match.
    QTest::newRow("all files without a dot") << 7 << "Makefile" << true;
    QTest::newRow("out of range is all files") << 42 << "x" << true;
    QTest::newRow("audio mpeg2") << 1 << "clip.mpeg2" << true;
}

void TestPickersCore::matches()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(bool, expected);
    QCOMPARE(PathFileKinds::matches(kind, name), expected);
}

void TestPickersCore::filesOfFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The names cover mixed letter case, another kind and a hidden file. Each file is left empty
    // and closes at the end of its pass.
    for (const char *name : {"b.gif", "A.png", "c.txt", ".hidden.gif", "a.gif"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A folder named like a picture must not be listed as a file.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.gif")));
    // Sorting ignores case: by character code "A.png" would come before "a.gif". The extra
    // parentheses keep the commas of the list from splitting the macro's arguments.
    QCOMPARE(PathFileKinds::files(dir.path(), 0), (QStringList{"a.gif", "A.png", "b.gif"}));
    QCOMPARE(PathFileKinds::files(dir.path(), 7), (QStringList{"a.gif", "A.png", "b.gif", "c.txt"}));
    QCOMPARE(PathFileKinds::files(dir.path(), 3), QStringList());
    // A folder that does not exist gives an empty list.
    QCOMPARE(PathFileKinds::files(dir.path() + QStringLiteral("/missing"), 7), QStringList());
}

void TestPickersCore::sizeText_data()
{
    // The streamed values must have exactly the column's type, hence the qint64(...) in each row.
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("expected");
    // One KB is 1000 bytes here: 1234 / 1000 = 1.234, shown as 1.23.
    QTest::newRow("1234") << qint64(1234) << "1.23KB";
    QTest::newRow("999") << qint64(999) << "1.00KB";
    QTest::newRow("empty") << qint64(0) << "0.00KB";
    QTest::newRow("grouped") << qint64(2500000) << "2,500.00KB";
    // 1005 bytes are exactly 1.005KB. As a double, 1.005 lies just below the half and would print
    // as 1.00, so the rounding needs care.
    QTest::newRow("half rounds up") << qint64(1005) << "1.01KB";
    QTest::newRow("five bytes") << qint64(5) << "0.01KB";
}

void TestPickersCore::sizeText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, expected);
    QCOMPARE(PathFileKinds::sizeText(bytes), expected);
}

void TestPickersCore::colourParts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    // Only "#" followed by six hexadecimal digits is read, two per part: ff is 255, 80 is 128, 00
    // is 0. The unreadable rows below give three zeros, the same as black.
    QTest::newRow("lower case") << "#ff8000" << 255 << 128 << 0;
    QTest::newRow("mixed case") << "#0a0B0c" << 10 << 11 << 12;
    QTest::newRow("empty") << "" << 0 << 0 << 0;
    QTest::newRow("colour name") << "red" << 0 << 0 << 0;
    // The short CSS form is not expanded to six digits.
    QTest::newRow("three digits") << "#FFF" << 0 << 0 << 0;
    QTest::newRow("not hexadecimal") << "#GG0000" << 0 << 0 << 0;
    QTest::newRow("leading blank") << " #FF0000" << 0 << 0 << 0;
    // Seven characters, the length of a valid code, so checking the length alone would not be
    // enough.
    QTest::newRow("no hash") << "FF00FF0" << 0 << 0 << 0;
    QTest::newRow("white") << "#FFFFFF" << 255 << 255 << 255;
}

void TestPickersCore::colourParts()
{
    QFETCH(QString, code);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QCOMPARE(ColorCode::parts(code), (ColorCode::Parts{red, green, blue}));
}

void TestPickersCore::colourCode_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("expected");
    // Each part takes two digits: 10 becomes 0A, not A.
    QTest::newRow("leading zero, upper case") << 10 << 0 << 255 << "#0A00FF";
    QTest::newRow("orange") << 255 << 128 << 0 << "#FF8000";
    QTest::newRow("black") << 0 << 0 << 0 << "#000000";
    // A part outside 0 to 255 empties the whole code; it is not clamped.
    QTest::newRow("out of range") << 256 << 0 << 0 << "";
    QTest::newRow("negative") << 0 << -1 << 0 << "";
}

void TestPickersCore::colourCode()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, expected);
    QCOMPARE(ColorCode::code({red, green, blue}), expected);
}

void TestPickersCore::sizeIndex_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("expected");
    // 13 lies midway between two listed sizes and takes the lower. Sizes below the smallest take
    // 8.
    QTest::newRow("13 gives 12") << 13 << "12";
    QTest::newRow("14 stays") << 14 << "14";
    QTest::newRow("100 gives 72") << 100 << "72";
    QTest::newRow("5 gives 8") << 5 << "8";
    QTest::newRow("0 gives 8") << 0 << "8";
    QTest::newRow("9 stays") << 9 << "9";
    QTest::newRow("47 gives 36") << 47 << "36";
    QTest::newRow("72 stays") << 72 << "72";
}

void TestPickersCore::sizeIndex()
{
    QFETCH(int, points);
    QFETCH(QString, expected);
    QCOMPARE(FontChoice::sizes().size(), 16);
    // sizeIndex() returns a position in sizes(), not a size, so the result is looked up before
    // comparing.
    QCOMPARE(FontChoice::sizes().at(FontChoice::sizeIndex(points)), expected);
}

void TestPickersCore::fontRows()
{
    const QStringList rows = FontChoice::rows({"DejaVu Sans", "ＭＳ ゴシック", "IPAGothic", "DejaVu Sans"});
    // The two ＭＳ faces lead the list, the second although it was not passed in. The repeated
    // DejaVu Sans appears once.
    QCOMPARE(rows, (QStringList{"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "DejaVu Sans", "IPAGothic"}));
}

void TestPickersCore::rowOf_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    const QStringList rows{"ＭＳ ゴシック", "DejaVu Sans", "IPAGothic"};
    QTest::newRow("exact") << rows << "IPAGothic" << 2;
    QTest::newRow("other letter case") << rows << "ipagothic" << 2;
    // Case is ignored for full-width letters as well.
    QTest::newRow("full-width letter case") << rows << "ｍｓ ゴシック" << 0;
    QTest::newRow("missing gives the default face") << rows << "Nothing Such" << 0;
    QTest::newRow("missing without the default") << QStringList{"A", "B"} << "C" << 0;
    // The first match ignoring case wins, so "x" in row 1 is taken before the exact "X" in row 2.
    QTest::newRow("first of equal rows") << QStringList{"A", "x", "X"} << "X" << 1;
    // Only an empty list gives -1; the other rows give a usable index.
    QTest::newRow("no rows") << QStringList() << "A" << -1;
}

void TestPickersCore::rowOf()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, name);
    QFETCH(int, expected);
    QCOMPARE(FontChoice::rowOf(rows, name), expected);
}

// This main creates a QCoreApplication without a GUI, so a test that needs a widget cannot be
// added here. The .moc include below is needed because the Q_OBJECT class is defined in a .cpp.
QTEST_GUILESS_MAIN(TestPickersCore)
#include "tst_pickers_core.moc"
