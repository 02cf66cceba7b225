/*
 * Checks the scans that tell what surrounds the caret in tag text: whether it is inside a tag,
 * what kind of tag that is, what name a tag has and which word is being typed. Qt Test fills a
 * table from the slot ending in _data and then runs its partner once per row. QFETCH looks the
 * columns up by name, so names and types must agree in both slots. For the scans the text is
 * wrapped in a StringTextSource, and offsets count UTF-16 units.
 */
#include "CaretTag.h"
#include "CompletionSession.h"
#include "TextSource.h"

#include <QTest>

// Counts how many characters the scans read, to prove that they stay near
// the caret.
class CountingSource : public StringTextSource
{
public:
    explicit CountingSource(QStringView text) : StringTextSource(text) {}
    QString chunk(int offset, int count) const override
    {
        // Adds up what came back, not what was asked for, so a request answered short is not
        // overcounted.
        const QString piece = StringTextSource::chunk(offset, count);
        m_read += piece.size();
        return piece;
    }
    // Mutable because chunk is const. A test sets it back to 0 between two scans to give each its
    // own budget.
    mutable qsizetype m_read = 0;
};

class TestCaretTag : public QObject
{
    Q_OBJECT
private slots:
    void getCaretTag_data();
    void getCaretTag();
    void caretTagKind_data();
    void caretTagKind();
    void tagName_data();
    void tagName();
    void ignoringCase();
    void scansStayNearTheCaret();
    void wordBeforeCaret_data();
    void wordBeforeCaret();
};

// Rows with inside false carry 0 for start and length only to fill the columns; the test compares
// the two only when inside is true.
void TestCaretTag::getCaretTag_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<QString>("found");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");

    QTest::newRow("between <>") << "<>" << 1 << true << "" << 1 << 0;
    QTest::newRow("start tag with attributes")
        << "x<a href=\"y\">z" << 4 << true << "a href=\"y\"" << 2 << 10;
    QTest::newRow("caret right after <") << "<b>" << 1 << true << "b" << 1 << 1;
    QTest::newRow("caret right before >") << "<b>" << 2 << true << "b" << 1 << 1;
    QTest::newRow("caret after a complete tag") << "<b>x" << 3 << false << "" << 0 << 0;
    QTest::newRow("caret at the very start") << "<b>" << 0 << false << "" << 0 << 0;
    QTest::newRow("no > after the caret") << "<a hr" << 3 << false << "" << 0 << 0;
    // Going forward from 3, the scan meets the < at 4 before the > at 6, so the tag around the
    // caret counts as unclosed.
    QTest::newRow("another < comes first") << "<a h<b>" << 3 << false << "" << 0 << 0;
    QTest::newRow("no < before the caret") << "ab>" << 1 << false << "" << 0 << 0;
    // The found text has the line end folded into one blank and is 6 characters long, while the
    // length still counts the source: a, CR, LF and href make 7.
    QTest::newRow("tag over two lines") << "<a\r\nhref>" << 2 << true << "a href" << 1 << 7;
    QTest::newRow("caret between CR and LF") << "<a\r\nb>" << 3 << true << "a b" << 1 << 4;
    QTest::newRow("closing tag") << "</p>" << 2 << true << "/p" << 1 << 2;
    QTest::newRow("caret beyond the text") << "<a>" << 9 << false << "" << 0 << 0;
    QTest::newRow("empty text") << "" << 0 << false << "" << 0 << 0;
    // The emoji is two UTF-16 units, so a, the blank and the pair give a length of 4.
    QTest::newRow("surrogate pair inside")
        << QString::fromUtf8("<a 😀>") << 3 << true << QString::fromUtf8("a 😀") << 1 << 4;
}

void TestCaretTag::getCaretTag()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(bool, inside);
    QFETCH(QString, found);
    QFETCH(int, start);
    QFETCH(int, length);
    const StringTextSource source(text);
    const CaretTag::Found tag = CaretTag::GetCaretTag(source, caret);
    QCOMPARE(tag.inside, inside);
    QCOMPARE(tag.text, found);
    if (inside) {
        QCOMPARE(tag.start, start);
        QCOMPARE(tag.length, length);
    }
}

// The rows fix the kinds: -1 for a start tag or nothing but blanks, -2 for a closing tag, -3 for
// one that begins with an exclamation mark, -4 for a caret outside any tag with an unclosed < in
// the selection, and 0 for none of these.
void TestCaretTag::caretTagKind_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("selText");
    QTest::addColumn<int>("kind");

    QTest::newRow("empty brackets") << "<>" << 1 << "" << -1;
    QTest::newRow("only blanks inside") << "<   >" << 2 << "" << -1;
    QTest::newRow("start tag") << "<a href>" << 3 << "" << -1;
    QTest::newRow("start tag after blanks") << "<  a>" << 4 << "" << -1;
    QTest::newRow("closing tag") << "</a>" << 2 << "" << -2;
    QTest::newRow("closing tag after blanks") << "< /a>" << 3 << "" << -2;
    QTest::newRow("comment") << "<!-- x -->" << 5 << "" << -3;
    QTest::newRow("declaration") << "<!DOCTYPE html>" << 3 << "" << -3;
    QTest::newRow("outside") << "<a>x" << 3 << "" << 0;
    QTest::newRow("outside, selection ends in <") << "<a>x<b" << 3 << "x<b" << -4;
    QTest::newRow("outside, selection < and no >") << "x<b" << 0 << "x<b" << -4;
    QTest::newRow("outside, selection closed") << "x<b>" << 0 << "x<b>" << 0;
    QTest::newRow("inside wins over selection") << "<a b>" << 2 << "<" << -1;
    // Blanks before the slash are skipped but a tab is not, so the slash is not the first
    // character looked at and the tag counts as a start tag.
    QTest::newRow("a tab is not a blank") << "<\t/a>" << 2 << "" << -1;
}

void TestCaretTag::caretTagKind()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, selText);
    QFETCH(int, kind);
    const StringTextSource source(text);
    QCOMPARE(int(CaretTag::GetCaretTagKind(source, caret, selText)), kind);
}

// Blanks at the ends and one bracket on each side are stripped, and the name then runs to the
// first blank or line end. With doubled brackets the inner pair therefore stays in the name.
void TestCaretTag::tagName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("name and attributes") << "a href=\"x\""
                                         << "a";
    QTest::newRow("whole tag") << "<TABLE border=1>"
                               << "TABLE";
    QTest::newRow("blanks around") << "  <p>  "
                                   << "p";
    QTest::newRow("blank after <") << "< div >"
                                   << "div";
    QTest::newRow("only one < and one >") << "<<b>>"
                                          << "<b>";
    QTest::newRow("no blank") << "br"
                              << "br";
    QTest::newRow("line end separates") << "a\r\nhref"
                                        << "a";
    QTest::newRow("tab does not separate") << "a\thref"
                                           << "a\thref";
    QTest::newRow("full-width blank does not separate")
        << QString::fromUtf8("a　b") << QString::fromUtf8("a　b");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("only brackets") << "<>"
                                   << "";
    QTest::newRow("closing tag keeps its slash") << "/a"
                                                 << "/a";
}

void TestCaretTag::tagName()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(CaretTag::GetTagName(text), name);
}

// Between the delimiters Abc and XYZ, yy takes offsets 6 and 7. The last argument decides: 0
// compares letter case and finds nothing, 1 ignores it.
void TestCaretTag::ignoringCase()
{
    const QString text = QStringLiteral("[x]AbcyyXYZ");
    const StringTextSource source(text);
    QVERIFY(!CaretTag::GetCaretTag(source, 6, u"aBC", u"xyz", 0).inside);
    const CaretTag::Found found = CaretTag::GetCaretTag(source, 6, u"aBC", u"xyz", 1);
    QVERIFY(found.inside);
    QCOMPARE(found.text, QStringLiteral("yy"));
    QCOMPARE(found.start, 6);
    QCOMPARE(found.length, 2);
}

void TestCaretTag::scansStayNearTheCaret()
{
    // A long document with tags everywhere: the scans read a few hundred
    // characters, however far the caret is from either end.
    QString text;
    for (int i = 0; i < 20000; ++i)
        text += QStringLiteral("<p class=\"c\">line %1</p>\r\n").arg(i);
    // Four characters before the line's text is the place in front of the opening quote of the
    // attribute value, so the caret is inside the start tag.
    const int caret = int(text.indexOf(QStringLiteral("line 10000"))) - 4;
    CountingSource source(text);
    const CaretTag::Found found = CaretTag::GetCaretTag(source, caret);
    QVERIFY(found.inside);
    QCOMPARE(found.text, QStringLiteral("p class=\"c\""));
    // The text has over half a million characters, so a scan that ran to either end would go far
    // past this limit.
    QVERIFY2(source.m_read < 2048, qPrintable(QString::number(source.m_read)));
    source.m_read = 0;
    // This caret stands between the last CR and LF, behind the last tag. The > a few characters
    // back has to settle the answer without a walk to the start.
    QVERIFY(!CaretTag::GetCaretTag(source, text.size() - 1).inside);
    QVERIFY2(source.m_read < 2048, qPrintable(QString::number(source.m_read)));
    // Without any delimiter the scan covers the text once or twice, no more.
    const QString plain(100000, u'x');
    CountingSource flat(plain);
    QVERIFY(!CaretTag::GetCaretTag(flat, 50000).inside);
    QVERIFY2(flat.m_read < 4 * plain.size(), qPrintable(QString::number(flat.m_read)));
}

// Only the two brackets, the equals sign and the quote are passed as delimiters, yet a blank, a
// tab, a line end and a full-width blank end the word too. A caret right after a delimiter gives
// an empty word that is found, while a caret at 0 gives none.
void TestCaretTag::wordBeforeCaret_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("word");
    QTest::newRow("empty text") << "" << 0 << false << 0 << "";
    QTest::newRow("caret at start") << "abc" << 0 << false << 0 << "";
    QTest::newRow("no delimiter") << "abc" << 2 << true << 0 << "ab";
    QTest::newRow("after blank") << "x abc" << 5 << true << 2 << "abc";
    QTest::newRow("after <") << "x<ta" << 4 << true << 2 << "ta";
    QTest::newRow("after quote") << "a=\"va" << 5 << true << 3 << "va";
    QTest::newRow("after line end") << "ab\r\ncd" << 6 << true << 4 << "cd";
    QTest::newRow("after full-width blank") << QString::fromUtf8("a　bc") << 4 << true << 2 << "bc";
    QTest::newRow("after tab") << "a\tbc" << 4 << true << 2 << "bc";
    QTest::newRow("right after a delimiter") << "ab " << 3 << true << 3 << "";
    // The 300 y and the blank put the word at 301, and all 300 z have to come back.
    QTest::newRow("far from the start")
        << QString(300, u'y') + u' ' + QString(300, u'z') << 601 << true << 301 << QString(300, u'z');
}

void TestCaretTag::wordBeforeCaret()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(bool, found);
    QFETCH(int, start);
    QFETCH(QString, word);
    const StringTextSource source(text);
    const CompletionSession::Word taken = CompletionSession::wordBeforeCaret(source, caret, u"<>=\"");
    QCOMPARE(taken.found, found);
    QCOMPARE(taken.start, start);
    QCOMPARE(taken.text, word);
}

// No application object is created, as these tests work on text alone.
QTEST_APPLESS_MAIN(TestCaretTag)
#include "tst_caret_tag.moc"
