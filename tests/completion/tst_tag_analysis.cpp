/*
 * Tests the tag analysis without a window: a tag's text is taken apart into a name and a row of
 * nodes, the nodes are edited, and inside() joins them again into what stands between the angle
 * brackets. Table tests cover the parsing, the open quotes, the editing and the adding of nodes;
 * the rest cover keys, removal, the comparison with the original and the lookup in the tag list. A
 * node's kind, 50 for an attribute with a value, 60 for an event handler and 90 for a bare word,
 * decides how its text is built and edited.
 */
#include "TagAnalysis.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestTagAnalysis : public QObject
{
    Q_OBJECT
private slots:
    void analyse_data();
    void analyse();
    void keysAndNames();
    void openQuote_data();
    void openQuote();
    void editText_data();
    void editText();
    void add_data();
    void add();
    void removeAndChange();
    void hasAttributeIgnoresCase();
    void helpers();
    void lookUp();
};

namespace {

// Joins the node texts with "|" so that one table cell can hold them. No test tag contains that
// sign, and a tag without nodes gives an empty string.
QString nodeTexts(const TagAnalysis &analysis)
{
    QStringList texts;
    for (const TagAnalysis::Node &node : analysis.nodes())
        texts << node.text;
    return texts.join(u'|');
}

// Gives the kinds in the order of the nodes, as in "50,90" for a value followed by a keyword.
QString nodeKinds(const TagAnalysis &analysis)
{
    QStringList kinds;
    for (const TagAnalysis::Node &node : analysis.nodes())
        kinds << QString::number(node.kind);
    return kinds.join(u',');
}

} // namespace

// The texts column lists the nodes one by one. The inside column is the tag as it would be written
// back, which differs from the input wherever quotes or blanks are normalised.
void TestTagAnalysis::analyse_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<QString>("inside");

    QTest::newRow("double and none") << "<font color=\"red\" size=3>" << true << "font"
                                     << "color=\"red\"|size=3"
                                     << "50,50"
                                     << "font color=\"red\" size=3";
    // The blanks around "=" vanish, but the one in the file name stays because it stands inside
    // quotes.
    QTest::newRow("single becomes double, blanks around =")
        << "<img src='a b.gif'  alt = \"x\">" << true << "img"
        << "src=\"a b.gif\"|alt=\"x\""
        << "50,50"
        << "img src=\"a b.gif\" alt=\"x\"";
    QTest::newRow("keyword first") << "<td nowrap width=\"1\">" << true << "td"
                                   << "nowrap|width=\"1\""
                                   << "90,50"
                                   << "td nowrap width=\"1\"";
    QTest::newRow("keyword last") << "<input value=\"x\" checked>" << true << "input"
                                  << "value=\"x\"|checked"
                                  << "50,90"
                                  << "input value=\"x\" checked";
    // A quoted value is taken as one piece, so neither its blank nor its second "=" starts a new
    // node.
    QTest::newRow("blank and = inside quotes") << "<a href=\"x?a=1 b=2\" title=\"z\">" << true << "a"
                                               << "href=\"x?a=1 b=2\"|title=\"z\""
                                               << "50,50"
                                               << "a href=\"x?a=1 b=2\" title=\"z\"";
    QTest::newRow("event") << "<body onload=\"f()\" bgcolor=#fff>" << true << "body"
                           << "onload=\"f()\"|bgcolor=#fff"
                           << "60,50"
                           << "body onload=\"f()\" bgcolor=#fff";
    // Only the leading "on" has to be in lower case: onClick is an event handler (60), ONCLICK a
    // plain attribute (50).
    QTest::newRow("event only in lower case") << "<a onClick=\"f\" ONCLICK=\"g\">" << true << "a"
                                              << "onClick=\"f\"|ONCLICK=\"g\""
                                              << "60,50"
                                              << "a onClick=\"f\" ONCLICK=\"g\"";
    QTest::newRow("upper case kept") << "<TABLE WIDTH=\"100%\" BORDER>" << true << "TABLE"
                                     << "WIDTH=\"100%\"|BORDER"
                                     << "50,90"
                                     << "TABLE WIDTH=\"100%\" BORDER";
    QTest::newRow("no attributes") << "<p>" << true << "p"
                                   << ""
                                   << ""
                                   << "p";
    QTest::newRow("blank before >") << "<br >" << true << "br"
                                    << ""
                                    << ""
                                    << "br";
    // Behind a blank the slash is a word of its own and so becomes a keyword node. It has to be
    // kept, or writing the tag back would lose it.
    QTest::newRow("empty element slash") << "<br />" << true << "br"
                                         << "/"
                                         << "90"
                                         << "br /";
    // With no blank before it the slash stays joined to the value, so there is one node and not
    // two.
    QTest::newRow("slash behind value") << "<img src=\"a\"/>" << true << "img"
                                        << "src=\"a\"/"
                                        << "50"
                                        << "img src=\"a\"/";
    // Line breaks and tabs separate parts just as blanks do, and the joined text has one blank for
    // each run of them.
    QTest::newRow("line breaks and tabs between parts") << "<a\r\n\thref=\"x\"\r\n  name=y\n>" << true << "a"
                                                        << "href=\"x\"|name=y"
                                                        << "50,50"
                                                        << "a href=\"x\" name=y";
    // The opposite of the row above: inside quotes the double blank, tab, line break, "=" and
    // apostrophe all stay exactly as they are.
    QTest::newRow("quoted value kept exactly") << "<p title=\"a  b\tc\r\nd = e's\">" << true << "p"
                                               << "title=\"a  b\tc\r\nd = e's\""
                                               << "50"
                                               << "p title=\"a  b\tc\r\nd = e's\"";
    QTest::newRow("apostrophe inside double quotes") << "<img alt=\"it's\">" << true << "img"
                                                     << "alt=\"it's\""
                                                     << "50"
                                                     << "img alt=\"it's\"";
    // Single quotes normally turn into double ones, but not around a value that holds a double
    // quote, since the value would then end too early.
    QTest::newRow("double quote inside single quotes") << "<img alt='say \"hi\"'>" << true << "img"
                                                       << "alt='say \"hi\"'"
                                                       << "50"
                                                       << "img alt='say \"hi\"'";
    // With no closing quote the value ends at the next blank, and the rest becomes a keyword: b="c
    // and d.
    QTest::newRow("unclosed quote") << "<a b=\"c d>" << true << "a"
                                    << "b=\"c|d"
                                    << "50,90"
                                    << "a b=\"c d";
    // A closing quote does not end the node, only a blank does, so both values stay in one node
    // under the name a.
    QTest::newRow("values without blank between") << "<x a=\"1\"b=\"2\" c>" << true << "x"
                                                  << "a=\"1\"b=\"2\"|c"
                                                  << "50,90"
                                                  << "x a=\"1\"b=\"2\" c";
    QTest::newRow("names with _ and -") << "<x data-id=\"1\" my_attr=2>" << true << "x"
                                        << "data-id=\"1\"|my_attr=2"
                                        << "50,50"
                                        << "x data-id=\"1\" my_attr=2";
    // A repeated name is not merged or dropped; both nodes stay in order.
    QTest::newRow("twice") << "<a b=1 b=2>" << true << "a"
                           << "b=1|b=2"
                           << "50,50"
                           << "a b=1 b=2";
    // A comment is split into words like any tag. The apostrophe in "it's" is inside a word and
    // opens no quote, and "a = b" stays three words, unlike the blanks around "=" in a real tag.
    QTest::newRow("comment") << "<!-- it's a = b -->" << true << "!--"
                             << "it's|a|=|b|--"
                             << "90,90,90,90,90"
                             << "!-- it's a = b --";
    // A quoted part without a name and "=" is a keyword, kept with its quotes and blanks as one
    // node.
    QTest::newRow("doctype") << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">" << true << "!DOCTYPE"
                             << "HTML|PUBLIC|\"-//W3C//DTD HTML 4.01//EN\""
                             << "90,90,90"
                             << "!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"";
    // The closing question mark stays behind the last value, and the single quotes before it still
    // become double ones.
    QTest::newRow("xml declaration") << "<?xml version=\"1.0\" encoding='UTF-8'?>" << true << "?xml"
                                     << "version=\"1.0\"|encoding=\"UTF-8\"?"
                                     << "50,50"
                                     << "?xml version=\"1.0\" encoding=\"UTF-8\"?";
    // Without a ">" the tag runs to the end of the text and is still accepted.
    QTest::newRow("unclosed tag") << "<a href=\"x\" title" << true << "a"
                                  << "href=\"x\"|title"
                                  << "50,90"
                                  << "a href=\"x\" title";
    // A name with "=" and nothing behind it is an attribute with an empty value. No quotes are put
    // in while it is not edited.
    QTest::newRow("= at the end") << "<a b = >" << true << "a"
                                  << "b="
                                  << "50"
                                  << "a b=";
    // Nothing stands before the "=", so there is no name and the whole word counts as a keyword.
    QTest::newRow("word starting with =") << "<a =b c>" << true << "a"
                                          << "=b|c"
                                          << "90,90"
                                          << "a =b c";
    // A closing tag is refused, and so are the next two rows, which have no name at all. In each
    // of them name, nodes and inside text have to be empty.
    QTest::newRow("closing tag") << "</a>" << false << ""
                                 << ""
                                 << ""
                                 << "";
    QTest::newRow("empty") << "<>" << false << ""
                           << ""
                           << ""
                           << "";
    QTest::newRow("only blanks") << "<  \r\n >" << false << ""
                                 << ""
                                 << ""
                                 << "";
    QTest::newRow("lone quote") << "<a \">" << true << "a"
                                << "\""
                                << "90"
                                << "a \"";
}

void TestTagAnalysis::analyse()
{
    QFETCH(QString, tag);
    TagAnalysis analysis;
    QTEST(analysis.analyse(tag), "ok");
    QTEST(analysis.name(), "name");
    QTEST(nodeTexts(analysis), "texts");
    QTEST(nodeKinds(analysis), "kinds");
    QTEST(analysis.inside(), "inside");
    // Not changed even where the text was normalised: changes are measured against the analysed
    // form and not against the characters of the document.
    QVERIFY(!analysis.isChanged());
}

// Tells quotes that open a value from those that are just characters in it. A tag with an open
// quote still passes analyse(), so a caller has to ask for this separately.
void TestTagAnalysis::openQuote_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("open");
    // The double quote before x has no partner, and the single quotes later in the tag do not
    // close it.
    QTest::newRow("double, single after it") << "<img title=\"x href='y'>" << true;
    QTest::newRow("double, blank inside") << "<a b=\"c d>" << true;
    QTest::newRow("single") << "<a b='c>" << true;
    QTest::newRow("lone quote") << "<a \">" << true;
    QTest::newRow("closed quotes") << "<img src='a b.gif' alt=\"x\">" << false;
    QTest::newRow("quote inside a value") << "<img alt='say \"hi\"'>" << false;
    // The value starts with c, so the quote in its middle opens nothing. The apostrophe in the
    // next row stands inside a word in the same way.
    QTest::newRow("quote inside a word") << "<a b=c\"d>" << false;
    QTest::newRow("apostrophe in a comment") << "<!-- it's -->" << false;
}

void TestTagAnalysis::openQuote()
{
    QFETCH(QString, tag);
    TagAnalysis analysis;
    QVERIFY(analysis.analyse(tag));
    QTEST(analysis.hasOpenQuote(), "open");
    // The same object is used again to show that the mark of the previous tag does not carry over.
    QVERIFY(analysis.analyse(u"<p>"));
    QVERIFY(!analysis.hasOpenQuote());
}

void TestTagAnalysis::keysAndNames()
{
    TagAnalysis analysis;
    QVERIFY(analysis.analyse(u"<x data-id=\"1\" my_attr=2 nowrap>"));
    const auto &nodes = analysis.nodes();
    QCOMPARE(nodes.size(), 3u);
    // A key is the name, the node's position as "_" and four digits, and a "*" if the node has a
    // value. The keyword nowrap at position 2 has no "*".
    QCOMPARE(nodes[0].key, QStringLiteral("data-id_0000*"));
    QCOMPARE(nodes[1].key, QStringLiteral("my_attr_0001*"));
    QCOMPARE(nodes[1].name, QStringLiteral("my_attr"));
    QCOMPARE(nodes[2].key, QStringLiteral("nowrap_0002"));
    // Editing keeps the full name that holds "_".
    QVERIFY(analysis.editText(1, QStringLiteral("5")));
    QCOMPARE(analysis.nodes()[1].text, QStringLiteral("my_attr=\"5\""));
}

// Each row edits the first node of a tag with one attribute. What the typed text means depends on
// that node: a value where it had one, the whole word where it was a keyword.
void TestTagAnalysis::editText_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<QString>("inside");

    // Only the part behind the "=" is used. The name stays size, whatever was typed before it.
    QTest::newRow("typed name is dropped") << "<font size=3>"
                                           << "color=red"
                                           << "font size=\"red\"";
    QTest::newRow("value only") << "<font size=3>"
                                << "4"
                                << "font size=\"4\"";
    // Typed quotes are not doubled: "5" in quotes gives the same result as a bare 5 would.
    QTest::newRow("already quoted") << "<font size=3>"
                                    << "size=\"5\""
                                    << "font size=\"5\"";
    // A keyword has no name to keep, so the typed text takes its place unchanged and without
    // quotes.
    QTest::newRow("keyword as typed") << "<td nowrap>"
                                      << "width=5"
                                      << "td width=5";
    // The emptied node adds nothing to the joined text, not even the blank before it.
    QTest::newRow("empty keyword disappears") << "<td nowrap>"
                                              << ""
                                              << "td";
}

void TestTagAnalysis::editText()
{
    QFETCH(QString, tag);
    QFETCH(QString, newText);
    TagAnalysis analysis;
    QVERIFY(analysis.analyse(tag));
    QVERIFY(analysis.editText(0, newText));
    QTEST(analysis.inside(), "inside");
    QVERIFY(analysis.isChanged());
    // Each tag has one attribute, so 1 lies just past the end and -1 before the start. Both are
    // refused.
    QVERIFY(!analysis.editText(1, newText));
    QVERIFY(!analysis.editText(-1, newText));
}

// listKind is the kind under which a list holds the name, 0 if it is in none. The last column is
// the kind the new node gets: a listed kind is kept, otherwise it follows from the name and the
// value.
void TestTagAnalysis::add_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("listKind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");

    QTest::newRow("listed attribute") << "width"
                                      << "5" << 50 << "width=\"5\"" << 50;
    QTest::newRow("listed attribute, no value") << "width"
                                                << "" << 50 << "width=\"\"" << 50;
    QTest::newRow("listed keyword ignores value") << "nowrap"
                                                  << "x" << 90 << "nowrap" << 90;
    QTest::newRow("listed event") << "onclick"
                                  << "f()" << 60 << "onclick=\"f()\"" << 60;
    // The value comes with its quotes and does not get a second pair.
    QTest::newRow("unlisted with value") << "data-x"
                                         << "\"1\"" << 0 << "data-x=\"1\"" << 50;
    QTest::newRow("unlisted on with value") << "onfoo"
                                            << "g" << 0 << "onfoo=\"g\"" << 60;
    // An event handler keeps an empty value, while the unlisted name in the next row becomes a
    // bare keyword when its value is empty.
    QTest::newRow("unlisted on, empty value") << "onfoo"
                                              << "" << 0 << "onfoo=\"\"" << 60;
    QTest::newRow("unlisted, empty value") << "hidden"
                                           << "" << 0 << "hidden" << 90;
    // Only a lower-case "on" makes an unlisted name an event handler, as in the analysis itself,
    // so this one is a plain attribute.
    QTest::newRow("ON in capitals") << "ONX"
                                    << "1" << 0 << "ONX=\"1\"" << 50;
}

void TestTagAnalysis::add()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(int, listKind);
    TagAnalysis analysis;
    QVERIFY(analysis.analyse(u"<p id=a>"));
    const int index = analysis.add(name, value, listKind);
    // The result is the index of the new node. id=a holds 0, so the added one is 1.
    QCOMPARE(index, 1);
    const TagAnalysis::Node &node = analysis.nodes()[1];
    QTEST(node.text, "text");
    QTEST(int(node.kind), "kind");
    QCOMPARE(node.name, name);
    // Keys have to stay unique, also for a node that was added and not read from the tag.
    QVERIFY(node.key != analysis.nodes()[0].key);
    QVERIFY(analysis.isChanged());
    // An empty name is refused with -1, whatever the value and the list kind.
    QCOMPARE(analysis.add(QString(), value, listKind), -1);
}

void TestTagAnalysis::removeAndChange()
{
    TagAnalysis analysis;
    QVERIFY(analysis.analyse(u"<a\r\nhref='x'  title=y>"));
    QVERIFY(!analysis.isChanged());
    // The nodes behind a removed one move up, so removing index 0 twice takes href and then title.
    // The third call finds no node and returns false.
    QVERIFY(analysis.remove(0));
    QVERIFY(analysis.isChanged());
    QVERIFY(analysis.remove(0));
    QCOMPARE(analysis.inside(), QStringLiteral("a"));
    QVERIFY(!analysis.remove(0));

    // The default form replaces the nodes but is compared with the original.
    QVERIFY(analysis.analyse(u"<a href=\"x\">"));
    // With true as the second argument, the nodes are replaced but the tag from the first call
    // stays the one compared with. Without it the new form would be its own original and never
    // count as changed.
    QVERIFY(analysis.analyse(u"<a href=\"\" target=\"\">", true));
    QVERIFY(analysis.isChanged());
    // Going back to the original form takes the change away again: it is the contents that count,
    // not whether something was done.
    QVERIFY(analysis.analyse(u"<a href=\"x\">", true));
    QVERIFY(!analysis.isChanged());
}

void TestTagAnalysis::hasAttributeIgnoresCase()
{
    TagAnalysis analysis;
    QVERIFY(analysis.analyse(u"<a HREF=x nowrap>"));
    QVERIFY(analysis.hasAttribute(QStringLiteral("href")));
    QVERIFY(analysis.hasAttribute(QStringLiteral("NOWRAP")));
    // The whole name has to match; the beginning of one is not enough.
    QVERIFY(!analysis.hasAttribute(QStringLiteral("hre")));
}

void TestTagAnalysis::helpers()
{
    QCOMPARE(TagAnalysis::NodeKeySuffix(0), QStringLiteral("_0000"));
    QCOMPARE(TagAnalysis::NodeKeySuffix(42), QStringLiteral("_0042"));
    // Four digits are the least, not the most: a larger number is written out and not cut.
    QCOMPARE(TagAnalysis::NodeKeySuffix(1234567), QStringLiteral("_1234567"));
    QString left, right;
    // The split is at the first "=", so the right part may hold more of them.
    QVERIFY(TagAnalysis::SplitAtEqualSign(QStringLiteral("a=b=c"), left, right));
    QCOMPARE(left, QStringLiteral("a"));
    QCOMPARE(right, QStringLiteral("b=c"));
    // Without an "=" the call still returns true, puts everything into the right part and clears
    // the left, which held "a" from the call before.
    QVERIFY(TagAnalysis::SplitAtEqualSign(QStringLiteral("abc"), left, right));
    QCOMPARE(left, QString());
    QCOMPARE(right, QStringLiteral("abc"));
    // Blanks at both ends are removed before the quotes are put around the value.
    QCOMPARE(TagAnalysis::quoted(QStringLiteral(" x ")), QStringLiteral("\"x\""));
    // A single quote mark is not a quoted value, so it is wrapped like other text and three marks
    // result.
    QCOMPARE(TagAnalysis::quoted(QStringLiteral("\"")), QStringLiteral("\"\"\""));
    // Without an explanation the " / " is left out as well.
    QCOMPARE(TagAnalysis::title(QStringLiteral("a"), QString()), QStringLiteral("解析 a"));
    QCOMPARE(TagAnalysis::title(QStringLiteral("a"), QStringLiteral("ﾘﾝｸ")), QStringLiteral("解析 a / ﾘﾝｸ"));
}

void TestTagAnalysis::lookUp()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SelectTAG.lib"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The bytes 95 5C are one CP932 character whose second byte is the ASCII code of a backslash,
    // so the file has to be decoded as a whole and not byte by byte. Number 003 is left out on
    // purpose for the check of img below.
    file.write("[NAME]\r\n001=a\r\n002=table\r\n004=img\r\n[EXPLAIN]\r\n002=\x95\x5c\r\n"
               "[DEFTAG]\r\n002=<table border=\"1\">\r\n");
    // Closing writes out what is still buffered; the lookup opens the file by its path and might
    // otherwise find it empty.
    file.close();
    // The list has table in lower case, so the lookup ignores case. Its number 002 then leads to
    // the explanation and the default form.
    const TagAnalysis::Listing table = TagAnalysis::lookUp(path, QStringLiteral("TABLE"));
    QVERIFY(table.found);
    QCOMPARE(table.explain, QStringLiteral("表"));
    QCOMPARE(table.defaultTag, QStringLiteral("<table border=\"1\">"));
    QVERIFY(!TagAnalysis::lookUp(path, QStringLiteral("img")).found); // behind a gap
    // A file that does not exist simply gives a result that was not found.
    QVERIFY(!TagAnalysis::lookUp(dir.filePath(QStringLiteral("none.lib")), QStringLiteral("a")).found);
}

// Nothing here shows a window, so a QCoreApplication is enough and the tests run without a
// display.
QTEST_GUILESS_MAIN(TestTagAnalysis)
#include "tst_tag_analysis.moc"
