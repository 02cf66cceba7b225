/*
 * Reads the list files of the source tree's data folder and checks their bytes, their numbering
 * and their contents. The content tests collect a numbered section with column(), which stops at
 * the first missing number, so an entry behind a gap counts as not listed. Entries that share a
 * number across the sections of the tag list belong together, and one test walks all three
 * sections side by side. The attribute list is checked through the rows CandidateListLoader makes
 * of it, sorted by their kind.
 */
#include "CandidateListLoader.h"
#include "Cp932Codec.h"
#include "FavouriteList.h"
#include "NumberedListFile.h"

#include <QFile>
#include <QSet>
#include <QTest>

// The data files shipped in DataFiles, checked in the source tree.
class TestShippedLists : public QObject
{
    Q_OBJECT
private slots:
    void filesAreCp932WithCrLf_data();
    void filesAreCp932WithCrLf();
    void everyElementIsListed_data();
    void everyElementIsListed();
    void tagEntriesAreComplete();
    void attributesAndHandlers();
    void valuesAndSnippets();

private:
    // QV_DATA_FILES has to be defined as a string literal by the build, because it is joined with
    // "/" at compile time.
    static QString path(const QString &name) { return QStringLiteral(QV_DATA_FILES "/") + name; }
    static QStringList column(const QString &file, const QString &section, int digits = 3,
                              const QString &prefix = QString(), int first = 1);
};

// Reads the values numbered first, first + 1 and so on until one is empty. A missing key and a key
// with an empty value both end the list: with 001, 002 and 004 filled, only two values come back.
QStringList TestShippedLists::column(const QString &file, const QString &section, int digits,
                                     const QString &prefix, int first)
{
    const NumberedListFile list(path(file));
    QStringList values;
    for (qint64 n = first;; ++n) {
        const QString value = list.value(section, NumberedListFile::key(n, digits, prefix));
        if (value.isEmpty())
            return values;
        values.append(value);
    }
}

// Qt Test runs a slot ending in _data before its namesake and then calls the test once for each
// row. The row is named after the file, so a failure tells which one is wrong.
void TestShippedLists::filesAreCp932WithCrLf_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"SelectTAG.lib", "Option.lib", "Param.lib", "FabStr.lib", "AA.lib"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestShippedLists::filesAreCp932WithCrLf()
{
    QFETCH(QString, name);
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.endsWith("\r\n"));
    // Each pair holds one line feed and one carriage return, so equal counts mean that neither
    // stands alone. "a\r\nb\n" has two line feeds but one pair and would fail here.
    QCOMPARE(bytes.count("\n"), bytes.count("\r\n"));
    QCOMPARE(bytes.count("\r"), bytes.count("\r\n"));
    bool valid = false;
    const QString text = Cp932Codec::decode(bytes, &valid);
    QVERIFY(valid);
    // U+FFFD is the usual mark for bytes that could not be decoded, so the text is searched for it
    // besides asking the decoder's own flag.
    QVERIFY(!text.contains(QChar(0xFFFD)));
}

void TestShippedLists::everyElementIsListed_data()
{
    QTest::addColumn<QString>("element");
    // HTML 4.01 and the current language's elements.
    const QStringList elements = QStringLiteral("a abbr acronym address applet area b base basefont bdo big "
                                                "blockquote body br button caption center "
                                                "cite code col colgroup dd del dfn dir div dl dt em fieldset "
                                                "font form frame frameset h1 h2 h3 h4 h5 h6 "
                                                "head hr html i iframe img input ins isindex kbd label "
                                                "legend li link map menu meta noframes noscript "
                                                "object ol optgroup option p param pre q s samp script "
                                                "select small span strike strong style sub sup "
                                                "table tbody td textarea tfoot th thead title tr tt u ul var "
                                                "article aside audio bdi canvas data datalist details dialog "
                                                "embed figcaption figure footer header hgroup "
                                                "main mark math meter nav output picture progress rp rt ruby "
                                                "search section slot source summary svg "
                                                "template time track video wbr")
                                     .split(u' ');
    for (const QString &e : elements)
        QTest::newRow(qPrintable(e)) << e;
}

void TestShippedLists::everyElementIsListed()
{
    QFETCH(QString, element);
    // Static, so that the file is read once and not again for each element. The comparison is
    // case-sensitive: the names must be listed in lower case.
    static const QStringList names = column(QStringLiteral("SelectTAG.lib"), QStringLiteral("NAME"));
    QVERIFY(names.contains(element));
}

void TestShippedLists::tagEntriesAreComplete()
{
    const QStringList names = column(QStringLiteral("SelectTAG.lib"), QStringLiteral("NAME"));
    QVERIFY(names.size() > 120);
    // A set drops repeated names, so equal sizes mean that no name is listed twice. "a" and "A"
    // would still count as two.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    QVERIFY(names.contains(QStringLiteral("<!-- -->")));
    const NumberedListFile file(path(QStringLiteral("SelectTAG.lib")));
    for (qsizetype i = 0; i < names.size(); ++i) {
        // The index starts at 0 and the numbering at 1, so names[0] belongs to number 1 in EXPLAIN
        // and DEFTAG too.
        const QString key = NumberedListFile::key(i + 1, 3);
        const QString explain = file.value(QStringLiteral("EXPLAIN"), key);
        const QString deftag = file.value(QStringLiteral("DEFTAG"), key);
        QVERIFY2(!explain.isEmpty(), qPrintable(names[i]));
        QVERIFY2(deftag.startsWith(u'<') && deftag.endsWith(u'>'), qPrintable(names[i]));
        // The hint looks an entry up by the tag's name.
        if (!names[i].startsWith(u'<') && !names[i].contains(u' '))
            QVERIFY2(deftag.mid(1).startsWith(names[i]), qPrintable(names[i]));
    }
}

void TestShippedLists::attributesAndHandlers()
{
    std::vector<CandidateRow> rows;
    CandidateListLoader::appendAttributes(rows, path(QStringLiteral("Option.lib")));
    QSet<QString> handlers;
    QSet<QString> attributes;
    bool doctype = false;
    for (const CandidateRow &row : rows) {
        // "width:" has 6 characters and its colon at 5, so 6 > 6 fails; at least one character has
        // to stand behind the first colon.
        QVERIFY2(row.tip.size() > row.tip.indexOf(u':') + 1, qPrintable(row.text)); // an explanation follows
        if (row.kind == RowKind::EventHandler)
            handlers.insert(row.text);
        else if (row.kind == RowKind::Attribute)
            attributes.insert(row.text);
        else
            doctype = doctype || row.text == QStringLiteral("DOCTYPE");
    }
    QVERIFY(doctype);
    // These names must arrive as event handlers. One that is listed but sorted as a plain
    // attribute lands in the other set and fails.
    for (const char *name :
         {"onclick", "ondblclick", "onmousedown", "onmouseup", "onmouseover", "onmousemove", "onmouseout",
          "onkeypress", "onkeydown", "onkeyup", "onload", "onunload", "onfocus", "onblur", "onsubmit",
          "onreset", "onselect", "onchange", "oninput"})
        QVERIFY2(handlers.contains(QString::fromLatin1(name)), name);
    for (const char *name :
         {"href", "src", "alt", "class", "id", "style", "title", "lang", "name", "value", "type", "width",
          "height", "border", "colspan", "rowspan", "target", "rel", "charset"})
        QVERIFY2(attributes.contains(QString::fromLatin1(name)), name);
}

void TestShippedLists::valuesAndSnippets()
{
    const QStringList values = column(QStringLiteral("Param.lib"), QStringLiteral("PARAM"));
    QVERIFY(values.contains(QStringLiteral("_blank")));
    QCOMPARE(QSet<QString>(values.begin(), values.end()).size(), values.size());
    // The favourites file holds no entries. That it can be opened at all is checked by the byte
    // test above.
    QVERIFY(FavouriteList::load(path(QStringLiteral("FabStr.lib"))).entries().isEmpty());
    // This section is numbered from 0, with four digits and a prefix. Starting at 1 would miss the
    // first entry, and a wrong digit count or prefix would find nothing at the first step.
    const QStringList art =
        column(QStringLiteral("AA.lib"), QStringLiteral("AA_CHAR"), 4, QStringLiteral("AA"), 0);
    QVERIFY(art.size() >= 5);
}

QTEST_APPLESS_MAIN(TestShippedLists)
#include "tst_shipped_lists.moc"
