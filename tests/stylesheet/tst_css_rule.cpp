/*
 * Checks the text functions behind the style-sheet picker, mostly with tables of input and
 * expected output. They form a chain: a field's index and text become one declaration, the
 * declarations and a selector become a rule, and the rule becomes an attribute value. The
 * remaining tests cover the property table, the choices offered per field, the colour handed to
 * the colour dialog and the reading of tag names, which alone needs a file.
 */
#include "CssProperties.h"
#include "CssRule.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The style-sheet picker's property table and rule assembly, without a window.
class TestCssRule : public QObject
{
    Q_OBJECT
private slots:
    void declaration_data();
    void declaration();
    void build_data();
    void build();
    void table();
    void valueLists_data();
    void valueLists();
    void initialColour_data();
    void initialColour();
    void tagNames();
    void attributeValue_data();
    void attributeValue();

private:
    // Used by tagNames() only and removed with the test object.
    QTemporaryDir m_dir;
};

namespace {

// Field texts with the given indexes set and the rest unset.
QStringList fields(std::initializer_list<std::pair<int, const char *>> set)
{
    // Starts with one unset entry per property, so a test names only the fields it cares about. An
    // index must lie below CssProperties::count(), as the assignment does not extend the list.
    QStringList values(CssProperties::count(), CssProperties::unset());
    for (const auto &[index, value] : set)
        values[index] = QString::fromUtf8(value);
    return values;
}

} // namespace

// A declaration carries a leading blank and a trailing " ;", so that several can be strung
// together directly; an unset or empty field contributes nothing.
void TestCssRule::declaration_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << 0 << "12pt"
                           << " font-size:12pt ;";
    // The marker is written out here instead of taken from unset(), so a change of its wording
    // fails this row.
    QTest::newRow("unset marker") << 0 << "(指定しない)"
                                  << "";
    QTest::newRow("empty") << 2 << ""
                           << "";
    QTest::newRow("template kept") << 6 << "**pt"
                                   << " margin-top:**pt ;";
    // The value is not trimmed: its own blanks come on top of those the declaration adds.
    QTest::newRow("blanks kept") << 6 << " 3pt "
                                 << " margin-top: 3pt  ;";
    QTest::newRow("font with blank quoted") << 1 << "IPA Gothic"
                                            << " font-family:\"IPA Gothic\" ;";
    // Only the ordinary blank leads to quotation marks; the ideographic space does not.
    QTest::newRow("full-width blank unquoted") << 1 << "ＭＳ　ゴシック"
                                               << " font-family:ＭＳ　ゴシック ;";
    QTest::newRow("generic family") << 1 << "sans-serif"
                                    << " font-family:sans-serif ;";
    QTest::newRow("image") << 4 << "a.gif"
                           << " background-image:url(a.gif) ;";
    QTest::newRow("image with blank") << 4 << "my pic.gif"
                                      << " background-image:url(\"my pic.gif\") ;";
    // Parentheses, quotation marks and blanks are not allowed in an unquoted CSS url(), so the
    // rows around this one expect quotes for them. A plain name stays bare.
    QTest::newRow("image with parenthesis") << 4 << "a(1).gif"
                                            << " background-image:url(\"a(1).gif\") ;";
    QTest::newRow("image with quote") << 4 << "it's.gif"
                                      << " background-image:url(\"it's.gif\") ;";
    // Inside the quotes a double quotation mark gets a backslash, or it would end the string
    // early.
    QTest::newRow("image with double quote") << 4 << "a\"b.gif"
                                             << " background-image:url(\"a\\\"b.gif\") ;";
    // Quotes already typed around the name are not doubled or escaped.
    QTest::newRow("image already quoted") << 4 << "\"a b.gif\""
                                          << " background-image:url(\"a b.gif\") ;";
    QTest::newRow("file url") << 4 << "file:///home/u/a.gif"
                              << " background-image:url(file:///home/u/a.gif) ;";
    QTest::newRow("last field") << 30 << "thin"
                                << " border-left-width:thin ;";
    // The fields run from 0 to 30; the index just past the end gives an empty text.
    QTest::newRow("out of range") << 31 << "thin"
                                  << "";
}

void TestCssRule::declaration()
{
    QFETCH(int, index);
    QFETCH(QString, value);
    QTEST(CssProperties::declaration(index, value), "expected");
}

// The expected rules show how the pieces join: declarations are separated by " ; ", and the last
// one loses its semicolon before the closing brace.
void TestCssRule::build_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("expected");
    const QString none = CssProperties::unset();
    // " font-size:12pt ;" and " color:red ;" become "{ font-size:12pt ; color:red }", with tag and
    // class joined by a full stop in front.
    QTest::newRow("tag and class") << fields({{0, "12pt"}, {2, "red"}}) << "P"
                                   << "note"
                                   << "P.note { font-size:12pt ; color:red }";
    // The unset marker counts as no tag, and without a selector the rule starts directly with the
    // brace.
    QTest::newRow("no selector") << fields({{0, "12pt"}}) << none << ""
                                 << "{ font-size:12pt }";
    QTest::newRow("class only") << fields({{2, "red"}}) << none << "note"
                                << ".note { color:red }";
    QTest::newRow("tag only") << fields({{2, "red"}}) << "td"
                              << ""
                              << "td { color:red }";
    QTest::newRow("class with full stop") << fields({{2, "red"}}) << none << ".note"
                                          << "..note { color:red }";
    // A selector does not make a rule on its own, so the result is empty and not "P.note { }".
    QTest::newRow("no property") << fields({}) << "P"
                                 << "note"
                                 << "";
    QTest::newRow("image alone") << fields({{4, "a.gif"}}) << none << ""
                                 << "{ background-image:url(a.gif) }";
    // The fields are given as 30, 0, 16 but come out as 0, 16, 30: the table decides the order.
    QTest::newRow("table order") << fields({{30, "thin"}, {0, "small"}, {16, "solid"}}) << none << ""
                                 << "{ font-size:small ; border-style:solid ; border-left-width:thin }";
    // One value where the table has 31 properties: the missing ones count as unset. An empty tag
    // works like the unset marker.
    QTest::newRow("fewer fields") << QStringList{"1pt"} << ""
                                  << ""
                                  << "{ font-size:1pt }";
}

void TestCssRule::build()
{
    QFETCH(QStringList, values);
    QFETCH(QString, tag);
    QFETCH(QString, className);
    QTEST(CssRule::build(values, tag, className), "expected");
}

// Guards the layout that the picker builds on: the page of each property, unique names, two labels
// and the fields behind the colour and path buttons.
void TestCssRule::table()
{
    int perPage[3] = {};
    QStringList names;
    for (const CssProperties::Property &property : CssProperties::all()) {
        // The page number is used as an index here, so it has to be 0, 1 or 2. The counts 11, 11
        // and 9 add up to the 31 fields.
        ++perPage[property.page];
        names << QString::fromUtf16(property.name);
    }
    QCOMPARE(perPage[0], 11);
    QCOMPARE(perPage[1], 11);
    QCOMPARE(perPage[2], 9);
    // removeDuplicates() returns how many entries it removed, so 0 means that no property name
    // occurs twice.
    QCOMPARE(names.removeDuplicates(), 0);
    QCOMPARE(QString::fromUtf16(CssProperties::at(24).label),
             QStringLiteral("border-bottom-color (枠線の色)："));
    QCOMPARE(QString::fromUtf16(CssProperties::at(25).label),
             QStringLiteral("border-left-color (枠線の色) ："));
    // Colour buttons are numbered separately from fields; button 2, for example, belongs to field
    // 21. Numbers outside 0 to 6 give -1.
    const int colourFields[] = {2, 3, 21, 22, 23, 24, 25};
    for (int button = 0; button < 7; ++button)
        QCOMPARE(CssProperties::colourField(button), colourFields[button]);
    QCOMPARE(CssProperties::colourField(7), -1);
    QCOMPARE(CssProperties::colourField(-1), -1);
    QVERIFY(CssProperties::at(CssProperties::imageField()).pathButton);
}

// Each list begins with the unset marker, which is why choosing index 0 clears a field in the
// picker. The other entries are fixed keywords or templates containing asterisks.
void TestCssRule::valueLists_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("expected");
    const QString none = CssProperties::unset();
    QTest::newRow("size") << 0 << QStringList{none,      "xx-small", "x-small", "small", "medium", "large",
                                              "x-large", "xx-large", "**pt",    "**%",   "**cm"};
    // Only the marker: the families are added by the picker window and are not part of the table.
    QTest::newRow("font before focus") << 1 << QStringList{none};
    QTest::newRow("colour") << 21 << QStringList{none,    "white",           "red", "green", "blue",
                                                 "black", "rgb(***,***,***)"};
    QTest::newRow("image") << 4 << QStringList{none};
    QTest::newRow("margin") << 5
                            << QStringList{
                                   none,  "**pt", "**pt **pt", "**pt **pt **pt", "**pt **pt **pt **pt",
                                   "**%", "**cm"};
    QTest::newRow("padding has no cm")
        << 11 << QStringList{none, "**pt", "**pt **pt", "**pt **pt **pt", "**pt **pt **pt **pt", "**%"};
    // A single side takes one length, so the templates with two to four lengths are absent.
    QTest::newRow("padding side") << 12 << QStringList{none, "**pt", "**%", "**cm"};
    QTest::newRow("line style") << 20 << QStringList{none,    "solid", "double", "outset",
                                                     "inset", "ridge", "groove", "none"};
    QTest::newRow("border width") << 26
                                  << QStringList{none,   "thin",      "medium",         "thick",
                                                 "**pt", "**pt **pt", "**pt **pt **pt", "**pt **pt **pt **pt",
                                                 "**%",  "**cm"};
    QTest::newRow("side width") << 29 << QStringList{none, "thin", "medium", "thick", "**pt", "**%", "**cm"};
}

void TestCssRule::valueLists()
{
    QFETCH(int, index);
    // The table stores which list a property uses, and entries() turns that into the texts.
    QTEST(CssProperties::entries(CssProperties::at(index).list), "expected");
}

// The result starts at the first # and is at most seven characters long; without a # it is black.
void TestCssRule::initialColour_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no hash") << "rgb(***,***,***)"
                             << "#000000";
    QTest::newRow("empty") << ""
                           << "#000000";
    QTest::newRow("code") << "#ff8000"
                          << "#ff8000";
    // The first # is at position 2, and seven characters from there give "#123456". The remaining
    // digits and the second code are ignored.
    QTest::newRow("first hash, seven characters") << "x #123456789 #abcdef"
                                                  << "#123456";
    // Fewer than seven characters are left, and the short text is returned without padding.
    QTest::newRow("short at the end") << "red#12"
                                      << "#12";
}

void TestCssRule::initialColour()
{
    QFETCH(QString, field);
    QTEST(CssRule::initialColour(field), "expected");
}

void TestCssRule::tagNames()
{
    // A missing file is no error: the list still holds the unset marker.
    QCOMPARE(CssRule::tagNames(m_dir.filePath(QStringLiteral("missing.lib"))),
             QStringList{CssProperties::unset()});
    const QString path = m_dir.filePath(QStringLiteral("SelectTAG.lib"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Names with a blank, a slash, an angle bracket or an exclamation mark are left out, but they
    // do not stop the reading, since Table at 007 is still found. Number 008 is missing, and 009
    // behind that gap does not appear in the result.
    file.write(
        "[NAME]\r\n001=P\r\n002=!-- --\r\n003=<x>\r\n004=/td\r\n005=a b\r\n006=!DOCTYPE\r\n007=Table\r\n"
        "009=after-gap\r\n");
    // Writes the buffered text to disk before tagNames() opens the same file.
    file.close();
    QCOMPARE(CssRule::tagNames(path), (QStringList{CssProperties::unset(), "P", "Table"}));
}

// Covers the step from a rule to the content of a style attribute. A rule without a selector loses
// its braces, but the blanks just inside them stay.
void TestCssRule::attributeValue_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("expected");
    QTest::newRow("body") << "{ font-size:12pt }"
                          << " font-size:12pt ";
    // Blanks outside the braces are dropped, so that the rule is still recognised as starting with
    // one.
    QTest::newRow("blanks around") << "  { color:red }  "
                                   << " color:red ";
    // A rule with a selector is kept whole, braces included.
    QTest::newRow("selector kept") << "P.note { color:red }"
                                   << "P.note { color:red }";
    // The attribute is written in double quotes, so a plain quotation mark in the value would end
    // it early.
    QTest::newRow("quotes as entities") << "{ font-family:\"IPA Gothic\" }"
                                        << " font-family:&quot;IPA Gothic&quot; ";
    QTest::newRow("empty") << ""
                           << "";
}

void TestCssRule::attributeValue()
{
    QFETCH(QString, rule);
    QTEST(CssRule::attributeValue(rule), "expected");
}

// Runs with a QCoreApplication, which is enough as no widget is created, so no display is needed.
QTEST_GUILESS_MAIN(TestCssRule)
#include "tst_css_rule.moc"
