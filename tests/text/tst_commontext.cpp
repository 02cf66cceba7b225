/*
 * Tests the text helpers of CommonText: reading and writing CP932 files, replacing and surrounding
 * text, line ends, HTML colours and a few value conversions. Most tests are tables of input and
 * expected output run against one shared object. The file tests go through real files in a
 * temporary directory and compare raw bytes, so encoding and line ends are checked as stored.
 * Reading and writing mirror each other: writing adds one CR LF at the end and reading takes one
 * away. Failed calls are also checked for what they leave alone, both in files and in output
 * arguments.
 */
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "CommonText.h"
#include "NormalUser.h"

namespace {

// The answer of CrLfWinOrMac for text that mixes single CRs and single LFs.
const QString kUnknown = QStringLiteral("(不明)");

// A failing check in here returns from this helper only. The failure is recorded, but the calling
// test carries on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Returns a marker text when the file cannot be opened, so that a missing file is not mistaken for
// an empty one.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class TstCommonText : public QObject
{
    Q_OBJECT
private:
    // Shared by all tests in the class, as is the directory. The table tests reuse one file name
    // and overwrite the file for each row.
    CommonText m_c;
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void readTextFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The number of bytes to read, or -1 for the whole file. The "text" column is compared
        // only in rows where the read succeeds.
        QTest::addColumn<int>("byteSize");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // One CR LF goes and the second stays, which undoes exactly what WriteTextFile adds.
        QTest::newRow("one trailing CR LF dropped") << QByteArray("abc\r\n\r\n") << -1 << true << "abc\r\n"
                                                    << true;
        QTest::newRow("no line end") << QByteArray("abc") << -1 << true << "abc" << true;
        QTest::newRow("lone LF kept") << QByteArray("abc\n") << -1 << true << "abc\n" << true;
        QTest::newRow("Shift-JIS") << QByteArray("\x82\xa0\x82\xa2\r\n") << -1 << true << "あい" << true;
        QTest::newRow("NUL survives")
            << QByteArray("a\0b", 3) << -1 << true << QString::fromUtf16(u"a\0b", 3) << true;
        // The literal is split because a hex escape takes in as many hex digits as follow, and "c"
        // and "d" are hex digits.
        QTest::newRow("Ctrl-Z fails") << QByteArray("ab\x1a"
                                                    "cd")
                                      << -1 << false << "" << true;
        QTest::newRow("empty file") << QByteArray() << -1 << true << "" << true;
        QTest::newRow("first bytes") << QByteArray("abcdef") << 3 << true << "abc" << true;
        // The Ctrl-Z is the fourth byte and three are asked for, so it is never reached and the
        // read succeeds.
        QTest::newRow("Ctrl-Z beyond the part read") << QByteArray("abc\x1a") << 3 << true << "abc" << true;
        // A file with fewer bytes than asked for is a failure, not a shorter result.
        QTest::newRow("shorter than asked") << QByteArray("ab") << 3 << false << "" << true;
        // The first byte of a pair with no second one does not fail the read. It becomes a
        // replacement character, and the text is reported as not valid.
        QTest::newRow("invalid CP932 reported")
            << QByteArray("a\x81") << -1 << true << QString::fromUtf16(u"a\uFFFD") << false;
        // Files are read a mebibyte at a time.
        const QByteArray mebibyte(1 << 20, 'a');
        // 1048575 letters put the first byte of the character at the very end of the first piece
        // and its second byte at the start of the next. Decoding piece by piece without carrying
        // the byte over would break it.
        QTest::newRow("character across a piece boundary")
            << mebibyte.chopped(1) + "\x82\xa0" << -1 << true << QString(mebibyte.chopped(1)) + "あ" << true;
        // The failure shows up after a whole piece has been read successfully, and still nothing
        // may reach the caller's string.
        QTest::newRow("Ctrl-Z in a later piece") << mebibyte + "b\x1a" << -1 << false << "" << true;
        QByteArray lines;
        // The shift is done before the comparison, so this fills up to 3 MiB. A line has 30 bytes,
        // and 1048576 is 34952 lines and 16 bytes, so the first piece ends in the middle of a
        // line.
        while (lines.size() < 3 << 20)
            lines += "<p>a line of a long page</p>\r\n";
        QTest::newRow("lines over several pieces")
            << lines << -1 << true << QString(lines.chopped(2)) << true;
        // The CR is the last byte of the first piece and the LF the first of the second. Of the
        // two line ends that close the text, one is dropped, hence chopped(2).
        const QByteArray split = mebibyte.chopped(1) + "\r\nx\r\n\r\n";
        QTest::newRow("CR LF across a piece boundary")
            << split << -1 << true << QString(split.chopped(2)) << true;
    }
    void readTextFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, byteSize);
        QFETCH(bool, ok);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const QString file = path(QStringLiteral("read.txt"));
        writeBytes(file, bytes);
        // A recognisable old value shows that a failed read leaves the caller's string alone.
        QString got = QStringLiteral("previous");
        // Starts as the opposite of what is expected, so the test fails if the call never sets it.
        bool isValid = !valid;
        bool holdsNul = false;
        QCOMPARE(m_c.ReadTextFile(file, got, byteSize, &isValid, &holdsNul), ok);
        QCOMPARE(got, ok ? text : QStringLiteral("previous"));
        if (ok) {
            QCOMPARE(isValid, valid);
            QCOMPARE(holdsNul, text.contains(QChar(u'\0')));
        }
        // The second read covers whole files that can be read; partial and failing rows are
        // finished here.
        if (!ok || byteSize != -1)
            return;
        // Read again with the text shown in runs of whole lines as it comes.
        QStringList pieces;
        // The last argument is called with each run of text. The view is copied at once, because
        // the characters it refers to need not outlive the call.
        QVERIFY(m_c.ReadTextFile(file, got, -1, nullptr, nullptr,
                                 [&](QStringView piece) { pieces << piece.toString(); }));
        // The runs together must equal the returned text, so the final CR LF that is dropped must
        // not show up in the last run either.
        QCOMPARE(pieces.join(QString()), text);
        // More than 2097152 characters must not arrive in a single run. For shorter texts the
        // number of runs is left open.
        if (text.size() > 2 << 20)
            QVERIFY(pieces.size() > 1);
        // Each run except the last has to end with a line feed, so a receiver never gets half a
        // line in between. The last one may end anywhere.
        for (qsizetype i = 0; i + 1 < pieces.size(); ++i)
            QVERIFY2(pieces[i].endsWith(u'\n'), qPrintable(QStringLiteral("run %1").arg(i)));
    }

    // A folder is refused in the same way as a missing file, and the string keeps its old value
    // through both failures.
    void readTextFileFailsOnWhatIsNoFile()
    {
        QString got = QStringLiteral("kept");
        QVERIFY(!m_c.ReadTextFile(path(QStringLiteral("missing.txt")), got));
        QVERIFY(!m_c.ReadTextFile(m_dir.path(), got));
        QCOMPARE(got, QStringLiteral("kept"));
    }

    void writeTextFile_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ends with CR LF") << "abc" << QByteArray("abc\r\n");
        QTest::newRow("Shift-JIS") << "漢字ｶﾅ" << QByteArray("\x8a\xbf\x8e\x9a\xb6\xc5\r\n");
        // The CR LF is added even where the text already ends with one. Otherwise reading back,
        // which drops one, would lose a line end the text had.
        QTest::newRow("trailing CR LF kept") << "a\r\n" << QByteArray("a\r\n\r\n");
        QTest::newRow("NUL") << QString::fromUtf16(u"a\0b", 3) << QByteArray("a\0b\r\n", 5);
        QTest::newRow("empty") << "" << QByteArray("\r\n");
    }
    void writeTextFile()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        const QString file = path(QStringLiteral("write.txt"));
        QVERIFY(m_c.WriteTextFile(file, text));
        QCOMPARE(readBytes(file), bytes);
        QString back;
        // Each row must survive the round trip, including the empty text, which is stored as a
        // bare CR LF.
        QVERIFY(m_c.ReadTextFile(file, back));
        QCOMPARE(back, text);
    }

    // Neither character exists in CP932. Writing must fail as a whole instead of storing a
    // substitute character.
    void unencodableTextLeavesTheFileAlone_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("Hangul") << QString::fromUtf8("abc한");
        QTest::newRow("emoji") << QString::fromUtf8("x\U0001F600");
    }
    void unencodableTextLeavesTheFileAlone()
    {
        QFETCH(QString, text);
        // A directory of its own, because the last check lists everything in it.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("doc.htm"));
        writeBytes(file, "old\r\n");
        QVERIFY(!m_c.WriteTextFile(file, text));
        QCOMPARE(readBytes(file), QByteArray("old\r\n"));
        QVERIFY(!m_c.WriteTextFile(dir.filePath(QStringLiteral("new.htm")), text));
        // Hidden files are listed as well, so neither an empty new.htm nor a leftover temporary
        // file would go unnoticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"doc.htm"});
    }

    void writeRefusesMissingFolderAndFolder()
    {
        QVERIFY(!m_c.WriteTextFile(path(QStringLiteral("no/such/folder.txt")), QStringLiteral("x")));
        QVERIFY(!m_c.WriteTextFile(m_dir.path(), QStringLiteral("x")));
        // The refused write must not have replaced the folder with a file.
        QVERIFY(QFileInfo(m_dir.path()).isDir());
    }

    void writeRefusesReadOnlyFile()
    {
        // The superuser may write to a file whatever its permission bits say, so the refusal can
        // be seen only as a normal user.
        QV_VERIFY_NORMAL_USER();
        const QString file = path(QStringLiteral("locked.txt"));
        writeBytes(file, "old");
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner));
        QVERIFY(!m_c.WriteTextFile(file, QStringLiteral("new")));
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(readBytes(file), QByteArray("old"));
    }

    void writeKeepsPermissionsAndFollowsLinks()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("page.htm"));
        writeBytes(file, "old");
        // Group read access is part of the mode so that a save which creates the file anew with
        // private permissions would be noticed.
        const auto mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(file, mode));
        QVERIFY(m_c.WriteTextFile(file, QStringLiteral("new")));
        // QFileInfo also reports what the current user may do, in separate User bits that
        // setPermissions() was not given. They are masked out before the comparison.
        QCOMPARE(QFileInfo(file).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 mode);

        const QString link = dir.filePath(QStringLiteral("link.htm"));
        QVERIFY(QFile::link(file, link));
        QVERIFY(m_c.WriteTextFile(link, QStringLiteral("via link")));
        // Writing through a link must change the file it points to. Putting a new file in the
        // link's place would turn the link into an ordinary file and leave the page with its old
        // text.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readBytes(file), QByteArray("via link\r\n"));
    }

    // The size is counted in CP932 bytes, not characters: a kana of two bytes plus one letter
    // gives 3, while half-width kana take one byte each.
    void getTextByte_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bytes");
        QTest::newRow("ascii") << "abc" << 3;
        QTest::newRow("double-byte") << "あa" << 3;
        QTest::newRow("half-width kana") << "ｱ" << 1;
        QTest::newRow("empty") << "" << 0;
    }
    void getTextByte()
    {
        QFETCH(QString, text);
        QFETCH(int, bytes);
        QCOMPARE(m_c.GetTextByte(text), bytes);
    }

    void lineEnds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("firstLine");
        // Text without a line end is taken as CR+LF, the usual kind for these files.
        QTest::newRow("empty") << ""
                               << "CR+LF"
                               << "";
        // One CR LF pair decides the kind, even with a lone CR elsewhere in the text.
        QTest::newRow("pair wins") << "a\rb\r\n"
                                   << "CR+LF"
                                   << "a\rb";
        QTest::newRow("CR") << "a\rb"
                            << "CR"
                            << "a\rb";
        QTest::newRow("LF") << "a\nb"
                            << "LF"
                            << "a\nb";
        QTest::newRow("mixed") << "a\nb\r" << kUnknown << "a\nb\r";
        QTest::newRow("two lines") << "one\r\ntwo\r\n"
                                   << "CR+LF"
                                   << "one";
    }
    void lineEnds()
    {
        QFETCH(QString, text);
        QFETCH(QString, kind);
        QFETCH(QString, firstLine);
        QCOMPARE(m_c.CrLfWinOrMac(text), kind);
        // The first line ends at a CR LF pair and nowhere else. A lone CR or LF stays inside it,
        // so "a\nb" comes back whole.
        QCOMPARE(m_c.CrLfCurFirstSplitString(text), firstLine);
    }

    // This variant repeats the replacement until the searched text is gone, except where the
    // replacement itself contains it. Mode 0 compares exactly and mode 1 ignores case.
    void rermutation1_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("with");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("expected");
        QTest::newRow("collapses blanks") << "     "
                                          << "  "
                                          << " " << 0 << " ";
        QTest::newRow("runs between words") << "a   b    c"
                                            << "  "
                                            << " " << 0 << "a b c";
        // Taking "ab" out of "aabb" leaves "ab", which is taken out in turn, so the result is
        // empty. A single pass would stop at "ab".
        QTest::newRow("new occurrence before the replacement") << "aabb"
                                                               << "ab"
                                                               << "" << 0 << "";
        // The replacement contains the searched text, so repeating would never end. Each
        // occurrence is replaced once.
        QTest::newRow("replacement holds the text: one pass") << "[%AA%]-[%AA%]"
                                                              << "[%AA%]"
                                                              << "<[%AA%]>" << 0 << "<[%AA%]>-<[%AA%]>";
        QTest::newRow("case-insensitive") << "AbAB"
                                          << "ab"
                                          << "x" << 1 << "xx";
        QTest::newRow("exact misses other case") << "AbAB"
                                                 << "ab"
                                                 << "x" << 0 << "AbAB";
        // With case ignored, "[A]" contains "a". The test for a replacement that holds the
        // searched text has to use the same mode, or this would run forever.
        QTest::newRow("replacement holds it in other case, text mode") << "a-A"
                                                                       << "a"
                                                                       << "[A]" << 1 << "[A]-[A]";
        // An empty search text matches nothing and the input comes back unchanged.
        QTest::newRow("empty find") << "abc"
                                    << ""
                                    << "x" << 0 << "abc";
    }
    void rermutation1()
    {
        QFETCH(QString, input);
        QFETCH(QString, find);
        QFETCH(QString, with);
        QFETCH(int, mode);
        QFETCH(QString, expected);
        QCOMPARE(m_c.Rermutation1(input, find, with, qint16(mode)), expected);
    }

    // This variant makes one pass from left to right and does not look at what it has put in. The
    // count limits the number of replacements, with 0 and -1 both meaning no limit.
    void rermutation2_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("with");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("all") << "a\\b\\c"
                             << "\\"
                             << "/" << 0 << -1 << "a/b/c";
        QTest::newRow("zero means all") << "xxx"
                                        << "x"
                                        << "y" << 0 << 0 << "yyy";
        QTest::newRow("first two") << "xxxx"
                                   << "x"
                                   << "y" << 0 << 2 << "yyxx";
        // A match uses up its characters, so "aaaa" holds two of "aa", not three.
        QTest::newRow("no overlap") << "aaaa"
                                    << "aa"
                                    << "b" << 0 << -1 << "bb";
        // The inserted "aa" is not searched again, so this ends after one replacement even though
        // the replacement contains the searched text.
        QTest::newRow("replacement not searched again") << "ab"
                                                        << "a"
                                                        << "aa" << 0 << -1 << "aab";
        QTest::newRow("case-insensitive") << "TagTAG"
                                          << "tag"
                                          << "t" << 1 << -1 << "tt";
        // 40000 is more than a qint16 can hold. If the count were narrowed to that type it would
        // turn negative.
        QTest::newRow("beyond 16 bits") << "xx"
                                        << "x"
                                        << "y" << 0 << 40000 << "yy";
        QTest::newRow("empty find") << "abc"
                                    << ""
                                    << "x" << 0 << -1 << "abc";
    }
    void rermutation2()
    {
        QFETCH(QString, input);
        QFETCH(QString, find);
        QFETCH(QString, with);
        QFETCH(int, mode);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QCOMPARE(m_c.Rermutation2(input, find, with, qint16(mode), count), expected);
    }

    // Adds or strips a left and a right mark. Adding supplies the marks that are missing and does
    // not double those already there.
    void stringSurround_data()
    {
        QTest::addColumn<QString>("param");
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("trim");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty gets both quotes") << "" << true << "\""
                                                << "\"" << 0 << false << "\"\"";
        // One quote cannot be both the left and the right mark, so nothing is stripped and the
        // text does not become empty.
        QTest::newRow("lone quote stays on strip") << "\"" << false << "\""
                                                   << "\"" << 0 << false << "\"";
        QTest::newRow("x stays on strip") << "x" << false << "\""
                                          << "\"" << 0 << false << "x";
        QTest::newRow("strip quotes") << "\"a b\"" << false << "\""
                                      << "\"" << 0 << false << "a b";
        QTest::newRow("add missing right") << "<a" << true << "<"
                                           << ">" << 0 << false << "<a>";
        QTest::newRow("add both") << "a" << true << "<"
                                  << ">" << 0 << false << "<a>";
        QTest::newRow("already surrounded") << "<a>" << true << "<"
                                            << ">" << 0 << false << "<a>";
        // Both marks are the same here. The single character counts as the left one, and just the
        // right one is added.
        QTest::newRow("lone left gets right") << "<" << true << "<"
                                              << "<" << 0 << false << "<<";
        QTest::newRow("trim first") << "  'a'  " << false << "'"
                                    << "'" << 0 << true << "a";
        // Trimming removes blanks but not tabs, so the text still begins with a tab, the left
        // quote is not found and nothing is stripped.
        QTest::newRow("trim keeps tabs") << "\t'a'" << false << "'"
                                         << "'" << 0 << true << "\t'a'";
        QTest::newRow("no trim keeps blanks") << " 'a' " << false << "'"
                                              << "'" << 0 << false << " 'a' ";
        // With case ignored, "[a" and "B]" cover the whole of "[Ab]", which leaves an empty text.
        QTest::newRow("text mode") << "[Ab]" << false << "[a"
                                   << "B]" << 1 << false << "";
        QTest::newRow("exact mode misses") << "[Ab]" << false << "[a"
                                           << "B]" << 0 << false << "[Ab]";
    }
    void stringSurround()
    {
        QFETCH(QString, param);
        QFETCH(bool, add);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(int, mode);
        QFETCH(bool, trim);
        QFETCH(QString, expected);
        QCOMPARE(m_c.StringSurround(param, add, left, right, qint16(mode), trim), expected);
    }

    void deleteNull()
    {
        // The text is cut at the first NUL. The length is passed because fromUtf16() would
        // otherwise stop there itself, and the test would show nothing.
        QCOMPARE(m_c.DeleteNull(QString::fromUtf16(u"abc\0def", 7)), QStringLiteral("abc"));
        QCOMPARE(m_c.DeleteNull(QStringLiteral("abc")), QStringLiteral("abc"));
        QCOMPARE(m_c.DeleteNull(QString::fromUtf16(u"\0x", 2)), QString());
    }

    void htmlColors_data()
    {
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<QString>("text");
        QTest::newRow("upper case, padded") << 255 << 8 << 0 << "#FF0800";
        QTest::newRow("10 0 255") << 10 << 0 << 255 << "#0A00FF";
        QTest::newRow("black") << 0 << 0 << 0 << "#000000";
        // A component outside 0 to 255 gives an empty text; it is neither clamped nor wrapped.
        QTest::newRow("256 refused") << 256 << 0 << 0 << "";
        QTest::newRow("negative refused") << 0 << -1 << 0 << "";
    }
    void htmlColors()
    {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(QString, text);
        QCOMPARE(m_c.DecimalToHtmlColor(qint16(red), qint16(green), qint16(blue)), text);
        // Refused colours have no text to convert back.
        if (text.isEmpty())
            return;
        qint16 r = -1, g = -1, b = -1;
        // Lower-case digits must be read too. Red is the lowest byte of the number: 255, 8, 0
        // gives 255 + 256 * 8 = 2303.
        QCOMPARE(m_c.HtmlColorToDecimal(text.toLower(), r, g, b), red + 256 * green + 65536 * blue);
        QCOMPARE(QList<int>({r, g, b}), QList<int>({red, green, blue}));
    }

    void htmlColorToDecimalRefuses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("no hash") << "0000FF";
        QTest::newRow("short") << "#00FF";
        QTest::newRow("long") << "#0000FF0";
        QTest::newRow("not hex") << "#00GG00";
        // Seven characters starting with a hash, so the length is right. The plus sign has to be
        // refused as a digit, though number parsers often accept one.
        QTest::newRow("sign") << "#+10000";
        QTest::newRow("empty") << "";
    }
    void htmlColorToDecimalRefuses()
    {
        QFETCH(QString, text);
        // Starting from 7 shows that a refusal sets all three components to zero. The returned 0
        // is also the value of "#000000", so the result alone does not tell black from a refusal.
        qint16 r = 7, g = 7, b = 7;
        QCOMPARE(m_c.HtmlColorToDecimal(text, r, g, b), 0);
        QCOMPARE(QList<int>({r, g, b}), QList<int>({0, 0, 0}));
    }

    void blueIsHighByte()
    {
        qint16 r, g, b;
        // 255 * 65536 is 16711680. The byte order is the reverse of the order in the text, where
        // blue comes last.
        QCOMPARE(m_c.HtmlColorToDecimal(QStringLiteral("#0000FF"), r, g, b), 16711680);
        QCOMPARE(int(b), 255);
    }

    void chkDatReturnBool_data()
    {
        QTest::addColumn<QVariant>("a");
        QTest::addColumn<QVariant>("b");
        QTest::addColumn<bool>("expected");
        QTest::newRow("same text") << QVariant("abc") << QVariant("abc") << true;
        QTest::newRow("text case differs") << QVariant("abc") << QVariant("ABC") << false;
        QTest::newRow("same short") << QVariant::fromValue<qint16>(5) << QVariant::fromValue<qint16>(5)
                                    << true;
        // The types have to match as well as the values. QVariant's own comparison would convert
        // the numbers and call these equal.
        QTest::newRow("short and long")
            << QVariant::fromValue<qint16>(5) << QVariant::fromValue<qint32>(5) << false;
        QTest::newRow("number and text") << QVariant(5) << QVariant("5") << false;
        // Two variants without a value count as equal.
        QTest::newRow("both empty") << QVariant() << QVariant() << true;
        QTest::newRow("different numbers") << QVariant(1.5) << QVariant(2.5) << false;
    }
    void chkDatReturnBool()
    {
        QFETCH(QVariant, a);
        QFETCH(QVariant, b);
        QFETCH(bool, expected);
        QCOMPARE(m_c.ChkDatReturnBool(a, b), expected);
    }

    // Objects are compared by identity: two separate objects of the same type are different.
    void chkDatReturnBoolObjects()
    {
        QObject one, two;
        QVariant a = QVariant::fromValue(&one);
        QVERIFY(m_c.ChkDatReturnBool(a, QVariant::fromValue(&one)));
        QVERIFY(!m_c.ChkDatReturnBool(a, QVariant::fromValue(&two)));
    }

    void valueTools()
    {
        QVariant list = QVariantList{1, "x", 3.5};
        // A variant holding a list keeps its length and has each element overwritten. One holding
        // a single value, further down, has that value replaced.
        m_c.ArrangementFormat(list, QVariant("z"));
        QCOMPARE(list.toList(), (QVariantList{"z", "z", "z"}));
        QVariantList plain{1, 2};
        m_c.ArrangementFormat(plain, QVariant(0));
        QCOMPARE(plain, (QVariantList{0, 0}));
        QVariant single(1);
        m_c.ArrangementFormat(single, QVariant("s"));
        QCOMPARE(single, QVariant("s"));
        QVariant target;
        m_c.VariantFormat(target, QVariant(42));
        QCOMPARE(target, QVariant(42));

        // The first number goes into the low 16 bits and the second into the high 16 bits: 1 + 2 *
        // 65536 is 0x00020001.
        QCOMPARE(m_c.ConvertUpWord16_Point(1, 2), 0x00020001);
        // The low half must be cut to 16 bits before it is combined. Otherwise the sign of -1
        // would fill the high half with ones.
        QCOMPARE(m_c.ConvertUpWord16_Point(-1, 0), 0x0000FFFF);
        QCOMPARE(m_c.ConvertUpWord16_Point(0, -1), qint32(0xFFFF0000u));
        // The value needs more than 32 bits, so passing through a 32-bit integer on the way would
        // change it.
        QCOMPARE(m_c.GetSubProcAddress(std::intptr_t(0x12345678abcd)), std::intptr_t(0x12345678abcd));
        // The expected literal is split so that the letter "a" is not read as a further digit of
        // the hex escape before it.
        QCOMPARE(QByteArray(m_c.GetStringPointer(QStringLiteral("あa"))), QByteArray("\x82\xa0"
                                                                                     "a"));
    }
};

QTEST_GUILESS_MAIN(TstCommonText)
#include "tst_commontext.moc"
