/*
 * Calls FreeIndent, InsertMenus and AsciiArtList directly and compares what they return with
 * tables of expected values. Each function named with _data fills the table for the test of the
 * same name, which Qt Test then runs once per row. The calls share no state, and AsciiArtList
 * alone reads a file, written for each row by a CompletionFixture made inside the test.
 */
#include "AsciiArtList.h"
#include "CompletionFixture.h"
#include "FreeIndent.h"
#include "InsertMenus.h"

#include <QTest>

// The free-indent arithmetic, the insertion menus' texts and the ASCII-art
// list, without any window.
class TestInsertToolsCore : public QObject
{
    Q_OBJECT
private slots:
    void shift_data();
    void shift();
    void correctedCount_data();
    void correctedCount();
    void indentChar_data();
    void indentChar();
    void insertion_data();
    void insertion();
    void menuShapes();
    void asciiArt_data();
    void asciiArt();
};

void TestInsertToolsCore::shift_data()
{
    // The column names and types have to match the QFETCH and QTEST lines of shift(), as they are
    // looked up by name while the test runs.
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("indent");
    QTest::addColumn<QString>("result");
    QTest::newRow("every line, the empty middle one too") << "a\r\n\r\nb"
                                                          << " " << 2 << true << "  a\r\n  \r\n  b";
    // An empty line is left alone when it comes first, yet gets the unit in the middle of the
    // text, as the row above shows.
    QTest::newRow("a first empty line gets no unit") << "\r\na\r\nb"
                                                     << "\t" << 1 << true << "\r\n\ta\r\n\tb";
    QTest::newRow("one line") << "x"
                              << "\u3000" << 3 << true << "\u3000\u3000\u3000x";
    // Each line loses its leading units up to the count: of six blanks four go and two stay, the
    // line with two loses both, and the last has none to lose.
    QTest::newRow("unindent takes at most the count") << "      a\r\n  b\r\nc"
                                                      << " " << 4 << false << "  a\r\nb\r\nc";
    // Removal stops at the first character that is not the unit. The first line loses one
    // full-width blank although two are allowed, and the second begins with a half-width blank and
    // keeps everything.
    QTest::newRow("full-width blanks only") << "\u3000 a\r\n \u3000b"
                                            << "\u3000" << 2 << false << " a\r\n \u3000b";
    QTest::newRow("tabs only, never blanks") << "\t\ta\r\n    b"
                                             << "\t" << 1 << false << "\ta\r\n    b";
    // A count of 5 with two blanks present must not run on into the letter, nor may the empty
    // first line lose its line break.
    QTest::newRow("unindent with a first empty line") << "\r\n  a"
                                                      << " " << 5 << false << "\r\na";
    QTest::newRow("nothing to take") << "a\r\nb"
                                     << "#" << 3 << false << "a\r\nb";
    QTest::newRow("own character") << "a\r\n#b"
                                   << "#" << 1 << false << "a\r\nb";
}

void TestInsertToolsCore::shift()
{
    QFETCH(QString, lines);
    QFETCH(QString, unit);
    QFETCH(int, count);
    QFETCH(bool, indent);
    QTEST(FreeIndent::shift(lines, unit, count, indent), "result");
}

void TestInsertToolsCore::correctedCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("count");
    // Text and count are checked apart, since the corrected text may still hold a fraction that is
    // rounded when the count is taken.
    QTest::newRow("plain") << "12" << true << "12" << 12;
    // 1e3 is read as the number 1000 and brought down to the limit of 999.
    QTest::newRow("exponent above 999") << "1e3" << true << "999" << 999;
    QTest::newRow("zero") << "0" << true << "1" << 1;
    QTest::newRow("negative") << "-5" << true << "1" << 1;
    // The text stays as typed because its rounded value is in range; 2.5 gives 2 and 3.5 gives 4.
    QTest::newRow("half to even, down") << "2.5" << true << "2.5" << 2;
    QTest::newRow("half to even, up") << "3.5" << true << "3.5" << 4;
    // .4 rounds to 0, which is below the least count, so the text itself becomes 1.
    QTest::newRow("rounds below one") << ".4" << true << "1" << 1;
    // Text that is not a number gives no corrected value. The last two columns are then not looked
    // at.
    QTest::newRow("letters") << "ab" << false << "" << 1;
    QTest::newRow("empty") << "" << false << "" << 1;
}

void TestInsertToolsCore::correctedCount()
{
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(QString, shown);
    const std::optional<QString> corrected = FreeIndent::correctedCount(text);
    QCOMPARE(corrected.has_value(), numeric);
    if (numeric) {
        QCOMPARE(*corrected, shown);
        // The count is taken from the corrected text, not from the typed one: 1e3 goes in as 999.
        QTEST(FreeIndent::count(*corrected), "count");
    }
}

void TestInsertToolsCore::indentChar_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("unit");
    // The character of one's own counts in row 3 alone; here it is given and ignored.
    QTest::newRow("tab") << 0 << "x"
                         << "\t";
    QTest::newRow("half-width blank") << 1 << ""
                                      << " ";
    QTest::newRow("full-width blank") << 2 << ""
                                      << "\u3000";
    QTest::newRow("own character") << 3 << "*"
                                   << "*";
    // With nothing typed the unit falls back to a half-width blank, so it is never an empty
    // string.
    QTest::newRow("own, none typed") << 3 << ""
                                     << " ";
}

void TestInsertToolsCore::indentChar()
{
    QFETCH(int, row);
    QFETCH(QString, own);
    QTEST(FreeIndent::indentChar(row, own), "unit");
}

void TestInsertToolsCore::insertion_data()
{
    QTest::addColumn<int>("menu");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("less than") << 0 << 0 << "&lt;";
    QTest::newRow("ampersand") << 0 << 3 << "&amp;";
    QTest::newRow("copyright") << 0 << 6 << "&copy;";
    QTest::newRow("diamonds") << 0 << 11 << "&diams;";
    QTest::newRow("colour with comment") << 1 << 0 << "Black";
    QTest::newRow("colour without comment") << 1 << 9 << "Olive";
    QTest::newRow("last colour name") << 1 << 15 << "Fuchsia";
    // The last entry of the colour and font menus opens a picker and has no text of its own. An
    // index or menu out of range gives an empty text as well, so the result does not tell the two
    // apart.
    QTest::newRow("colour picker") << 1 << 16 << "";
    QTest::newRow("font") << 2 << 3 << "ＭＳ Ｐゴシック";
    QTest::newRow("last font name") << 2 << 9 << "HG正楷書体-PRO";
    QTest::newRow("font picker") << 2 << 10 << "";
    QTest::newRow("outside") << 0 << 12 << "";
    QTest::newRow("no such menu") << 3 << 0 << "";
}

void TestInsertToolsCore::insertion()
{
    QFETCH(int, menu);
    QFETCH(int, index);
    QTEST(InsertMenus::insertion(menu, index), "text");
}

void TestInsertToolsCore::menuShapes()
{
    // These sizes fix the indexes used above: 11 is the last special character, 16 the colour
    // picker and 10 the font picker.
    QCOMPARE(InsertMenus::captions(InsertMenus::SpecialCharacters).size(), 12);
    QCOMPARE(InsertMenus::captions(InsertMenus::Colours).size(), 17);
    QCOMPARE(InsertMenus::captions(InsertMenus::Fonts).size(), 11);
    QCOMPARE(InsertMenus::captions(InsertMenus::Colours).at(16), u"HTMLｶﾗｰｺｰﾄﾞ..."_qs);
    QCOMPARE(InsertMenus::title(InsertMenus::Fonts), u"ﾌｫﾝﾄ(&F)"_qs);
}

void TestInsertToolsCore::asciiArt_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("entries");
    // AA0005 is missing, so reading stops after AA0004 and AA0006 is not reached.
    QTest::newRow("ends at the first gap")
        << QStringList{"[AA_CHAR]", "AA0000=(^_^)", "AA0001=a\tb", "AA0002=c",
                       "AA0003=d",  "AA0004=e",     "AA0006=never"}
        << QStringList{"(^_^)", "a\tb", "c", "d", "e"};
    // An empty value ends the list just as a missing key does, even though AA0002 follows.
    QTest::newRow("ends at an empty value")
        << QStringList{"[AA_CHAR]", "AA0000=x", "AA0001=", "AA0002=y"} << QStringList{"x"};
    QTest::newRow("other sections ignored")
        << QStringList{"[OTHER]", "AA0000=no", "[AA_CHAR]", "AA0000=（´・ω・｀）"}
        << QStringList{"（´・ω・｀）"};
    // Past AA9999 the counter grows a fifth digit.
    QStringList many{"[AA_CHAR]"};
    QStringList manyEntries;
    // The width of 4 is a minimum: 7 becomes AA0007 and 10000 becomes AA10000. A reader that
    // stopped at 9999 would come back two entries short.
    for (int n = 0; n <= 10001; ++n) {
        many << QStringLiteral("AA%1=e%2").arg(n, 4, 10, QLatin1Char('0')).arg(n);
        manyEntries << QStringLiteral("e%1").arg(n);
    }
    QTest::newRow("more than four digits") << many << manyEntries;
}

void TestInsertToolsCore::asciiArt()
{
    QFETCH(QStringList, lines);
    CompletionFixture fixture;
    fixture.writeData(QStringLiteral("AA.lib"), lines);
    QTEST(AsciiArtList::read(fixture.dataFile(QStringLiteral("AA.lib"))), "entries");
    // A file that does not exist gives an empty list, the same as a file without entries.
    QVERIFY(AsciiArtList::read(fixture.dataFile(QStringLiteral("missing.lib"))).isEmpty());
}

QTEST_GUILESS_MAIN(TestInsertToolsCore)
#include "tst_insert_tools_core.moc"
