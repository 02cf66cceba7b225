/*
 * Checks the candidate lists of tags, attributes and values from file to memory and back. Most
 * tests put a CP932 settings file in a fresh folder or build a CandidateList by hand, change it
 * through CandidateRegistration, hand it to CandidateListWriter, and compare rows or exact file
 * bytes. The list's changed flag links these steps: loading leaves it clear, a registration or
 * deletion sets it, and the writer leaves the disk alone while it is clear. Files are compared
 * byte for byte because section order, key numbering and line ends are part of what must hold.
 */
#include "CandidateList.h"
#include "CandidateListWriter.h"
#include "CandidateRegistration.h"
#include "Cp932Codec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The candidate lists as the settings dialog loads, edits and writes them,
// without a window.
class TstCandidateLists : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before each test function and again before each row of a data-driven one,
    // so rows share no files.
    void init();

    // Loading: how rows are built from the numbered keys and where a list ends.
    void attributeKinds();
    void listEndsAtTheFirstGap();
    void missingFileGivesAnEmptyUnchangedList();

    // Registration and deletion: these work on the list in memory and need no file.
    void tagRowNames_data();
    void tagRowNames();
    void tagUpdatesTheRowInAnyCase();
    void tagMismatchIsRefused();
    void emptyNamesAreRefused();
    void eventHandlerTakesOverAnAttributeRow();
    void existingValueIsKeptButMarked();
    void deletionSelectsTheNeighbour();
    void unwritableTextIsRefused();

    // Writing: when a file is touched, what it then holds, and whether it reads back the same.
    void unchangedListIsNotWritten();
    void writtenSortedWithoutStaleKeys();
    void keywordTakesItsPrefixBack();
    void emptiedListIsWrittenEmpty();
    void otherSectionsStay();
    void writtenListReadsBack();
    void hostileEntriesReadBackOrAreRefused_data();
    void hostileEntriesReadBackOrAreRefused();

private:
    // Takes UTF-8 so that the tests can spell Japanese text directly, stores it as CP932, and
    // returns the path to give to load.
    QString write(const char *name, const QByteArray &bytes);
    QByteArray bytesOf(const char *name) const;

    // A folder of its own for every test, so that no parsed file of an
    // earlier test is taken for the new one.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The folder handed to CandidateListWriter::write; it lies inside m_dir and goes away with it.
    QString m_data;
};

void TstCandidateLists::init()
{
    // The new folder is made before the assignment destroys the old one, so two tests in a row
    // can't get the same path.
    m_dir = std::make_unique<QTemporaryDir>();
    m_data = m_dir->path() + QStringLiteral("/DataFiles");
    QDir().mkpath(m_data);
}

QString TstCandidateLists::write(const char *name, const QByteArray &bytes)
{
    // QFile creates the file but not its folder, so m_data must exist before this is called.
    const QString path = m_data + u'/' + QLatin1String(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(Cp932Codec::encode(QString::fromUtf8(bytes)));
    return path;
}

QByteArray TstCandidateLists::bytesOf(const char *name) const
{
    // The bytes come back undecoded, and an absent file gives a marker, so that a test can tell
    // "not written" from "written empty".
    QFile f(m_data + u'/' + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void TstCandidateLists::attributeKinds()
{
    // Five keys cover the ways a name is sorted into kinds. Keys 002, 003 and 005 have no
    // explanation, which must give an empty text and not shift the explanation of 004 onto another
    // row.
    const QString path =
        write("Option.lib", "[PRO]\r\n001=!!DOCTYPE\r\n002=onClick\r\n003=OnLoad\r\n004=href\r\n"
                            "005=!!\r\n[EXPLAIN]\r\n001=doc\r\n004=link\r\n");
    CandidateList list(CandidateList::Kind::Attributes);
    QVERIFY(list.load(path));
    // The "!!" prefix marks a keyword and is dropped from the row: "!!DOCTYPE" becomes "DOCTYPE",
    // and a bare "!!" becomes a keyword with an empty name instead of ending the list. The "on"
    // test minds the case, so "onClick" is an event handler while "OnLoad" stays an attribute.
    const std::vector<CandidateList::Row> expected = {
        {QStringLiteral("DOCTYPE"), QStringLiteral("doc"), QStringLiteral("ｷｰﾜｰﾄﾞ"), 3},
        {QStringLiteral("onClick"), QString(), QStringLiteral("onｲﾍﾞﾝﾄﾊﾝﾄﾞﾗ"), 4},
        {QStringLiteral("OnLoad"), QString(), QStringLiteral("属性"), 2},
        {QStringLiteral("href"), QStringLiteral("link"), QStringLiteral("属性"), 2},
        {QString(), QString(), QStringLiteral("ｷｰﾜｰﾄﾞ"), 3},
    };
    QCOMPARE(list.rows(), expected);
    QVERIFY(!list.changed());
}

void TstCandidateLists::listEndsAtTheFirstGap()
{
    // Key 003 is missing, so reading stops after 002 and "P" under 004 is not taken. The tag text
    // is matched by key number: 002 in DEFTAG belongs to the second row even though 001 has none
    // there.
    const QString path =
        write("SelectTAG.lib", "[NAME]\r\n001=B\r\n002=FONT\r\n004=P\r\n[DEFTAG]\r\n002=<font size=2>\r\n");
    CandidateList list(CandidateList::Kind::Tags);
    QVERIFY(list.load(path));
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.row(1),
             (CandidateList::Row{QStringLiteral("FONT"), QString(), QStringLiteral("<font size=2>"), 1}));
}

void TstCandidateLists::missingFileGivesAnEmptyUnchangedList()
{
    CandidateList list(CandidateList::Kind::Values);
    // A failed load still leaves a usable list: empty and unchanged. Writing it must not create
    // the file, or merely looking at the settings would leave one behind.
    QVERIFY(!list.load(m_data + QStringLiteral("/Param.lib")));
    QCOMPARE(list.count(), 0);
    QCOMPARE(CandidateListWriter::write(list, m_data), CandidateListWriter::Result::Unchanged);
    QCOMPARE(bytesOf("Param.lib"), QByteArray("<missing>"));
}

void TstCandidateLists::tagRowNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("row");
    // A single letter stays as typed when it stands alone, in either case.
    QTest::newRow("a") << "a"
                       << "a";
    QTest::newRow("A") << "A"
                       << "A";
    QTest::newRow("img") << "img"
                         << "IMG";
    QTest::newRow("a name") << "a name"
                            << "a NAME";
    // Before an attribute name the "A" is lowered and the rest raised, unlike the lone "A" above
    // that keeps its capital.
    QTest::newRow("A Href") << "A Href"
                            << "a HREF";
    QTest::newRow("font") << "font"
                          << "FONT";
}

void TstCandidateLists::tagRowNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, row);
    QCOMPARE(CandidateRegistration::tagRowName(typed), row);
}

void TstCandidateLists::tagUpdatesTheRowInAnyCase()
{
    CandidateList list(CandidateList::Kind::Tags);
    // The "B" row comes first so that the match sits at index 1; a registration that updated or
    // selected the first row would be noticed.
    list.append({QStringLiteral("B"), QString(), QStringLiteral("<b>"), 1});
    list.append({QStringLiteral("Font"), QStringLiteral("old"), QStringLiteral("<font>"), 1});
    QCOMPARE(CandidateRegistration::registerTag(list, QStringLiteral("font"), QStringLiteral("new"),
                                                QStringLiteral("font size=2")),
             CandidateRegistration::Outcome::Registered);
    QCOMPARE(list.count(), 2);
    // The row is replaced in place: "Font" takes the normalised spelling "FONT", the explanation
    // is new, and the text typed without brackets is stored as "<font size=2>".
    QCOMPARE(list.row(1), (CandidateList::Row{QStringLiteral("FONT"), QStringLiteral("new"),
                                              QStringLiteral("<font size=2>"), 1}));
    QCOMPARE(list.selected(), 1);
    QVERIFY(list.changed());
}

void TstCandidateLists::tagMismatchIsRefused()
{
    CandidateList list(CandidateList::Kind::Tags);
    // The name "b" doesn't agree with a tag text that starts with "font". The refusal must leave
    // both the rows and the changed flag alone.
    QCOMPARE(CandidateRegistration::registerTag(list, QStringLiteral("b"), QString(),
                                                QStringLiteral("font size=2")),
             CandidateRegistration::Outcome::Mismatch);
    QCOMPARE(list.count(), 0);
    QVERIFY(!list.changed());
}

void TstCandidateLists::emptyNamesAreRefused()
{
    CandidateList tags(CandidateList::Kind::Tags);
    CandidateList attributes(CandidateList::Kind::Attributes);
    CandidateList values(CandidateList::Kind::Values);
    QCOMPARE(CandidateRegistration::registerTag(tags, QString(), QString(), QString()),
             CandidateRegistration::Outcome::Refused);
    // An explanation alone is not enough; without a name the attribute is refused too.
    QCOMPARE(CandidateRegistration::registerAttribute(attributes, QString(), QStringLiteral("x"),
                                                      CandidateRegistration::AttributeOption::Keyword),
             CandidateRegistration::Outcome::Refused);
    QCOMPARE(CandidateRegistration::registerValue(values, QString()),
             CandidateRegistration::Outcome::Refused);
    // A refused entry must not set the flag, since that would make a later write rewrite the file
    // for nothing.
    QVERIFY(!tags.changed() && !attributes.changed() && !values.changed());
}

void TstCandidateLists::eventHandlerTakesOverAnAttributeRow()
{
    // The lookup ignores case, so "onclick" finds the "ONCLICK" row at index 0 and replaces its
    // name, explanation and kind. "onmouseOVER" and "doctype" match nothing and are appended.
    CandidateList list(CandidateList::Kind::Attributes);
    list.append(CandidateList::attributeRow(QStringLiteral("ONCLICK"), QStringLiteral("old")));
    CandidateRegistration::registerAttribute(list, QStringLiteral("onmouseOVER"), QString(),
                                             CandidateRegistration::AttributeOption::EventHandler);
    CandidateRegistration::registerAttribute(list, QStringLiteral("onclick"), QStringLiteral("click"),
                                             CandidateRegistration::AttributeOption::EventHandler);
    CandidateRegistration::registerAttribute(list, QStringLiteral("doctype"), QString(),
                                             CandidateRegistration::AttributeOption::Keyword);
    // Event handlers are spelled "on", one capital, then small letters, so "onmouseOVER" becomes
    // "onMouseover"; keywords are raised to capitals.
    const std::vector<CandidateList::Row> expected = {
        {QStringLiteral("onClick"), QStringLiteral("click"), QStringLiteral("onｲﾍﾞﾝﾄﾊﾝﾄﾞﾗ"), 4},
        {QStringLiteral("onMouseover"), QString(), QStringLiteral("onｲﾍﾞﾝﾄﾊﾝﾄﾞﾗ"), 4},
        {QStringLiteral("DOCTYPE"), QString(), QStringLiteral("ｷｰﾜｰﾄﾞ"), 3},
    };
    QCOMPARE(list.rows(), expected);
    // The selection follows the last registration, here the appended "DOCTYPE" at index 2.
    QCOMPARE(list.selected(), 2);
}

void TstCandidateLists::existingValueIsKeptButMarked()
{
    // Unlike a tag, a value found in another case keeps its old spelling: "CENTER" selects
    // "Center" and doesn't rename it. The list still counts as changed, so a later write goes out.
    CandidateList list(CandidateList::Kind::Values);
    list.append({QStringLiteral("Center"), QString(), QString(), 5});
    list.append({QStringLiteral("left"), QString(), QString(), 5});
    QCOMPARE(CandidateRegistration::registerValue(list, QStringLiteral("CENTER")),
             CandidateRegistration::Outcome::Registered);
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.row(0).text, QStringLiteral("Center"));
    QCOMPARE(list.selected(), 0);
    QVERIFY(list.changed());
}

void TstCandidateLists::deletionSelectsTheNeighbour()
{
    CandidateList list(CandidateList::Kind::Values);
    for (const char *v : {"a", "b", "c"})
        list.append({QLatin1String(v), QString(), QString(), 5});
    // Deleting "b" at index 1 moves "c" into its place, and it becomes the selected row. Deleting
    // "c", now the last row, moves the selection back to "a".
    list.select(1);
    CandidateRegistration::deleteSelected(list);
    QCOMPARE(list.row(list.selected()).text, QStringLiteral("c"));
    CandidateRegistration::deleteSelected(list);
    QCOMPARE(list.row(list.selected()).text, QStringLiteral("a"));
    CandidateRegistration::deleteSelected(list);
    QCOMPARE(list.count(), 0);
    // An empty list has the selection -1, and a further deletion must accept that without touching
    // a row.
    QCOMPARE(list.selected(), -1);
    CandidateRegistration::deleteSelected(list);
    QVERIFY(list.changed());
}

void TstCandidateLists::unwritableTextIsRefused()
{
    CandidateList list(CandidateList::Kind::Values);
    // A line break would split the entry over two lines of the file, and the emoji has no CP932
    // code. Both are refused before they reach the list.
    QCOMPARE(CandidateRegistration::registerValue(list, QStringLiteral("a\nb")),
             CandidateRegistration::Outcome::Unwritable);
    QCOMPARE(CandidateRegistration::registerValue(list, QStringLiteral("😀")),
             CandidateRegistration::Outcome::Unwritable);
    QCOMPARE(list.count(), 0);
}

void TstCandidateLists::unchangedListIsNotWritten()
{
    // The gap before 003 makes the check sharp: only "a" is loaded, so a needless rewrite would
    // lose "003=c" and change the bytes.
    const QByteArray original = "[PARAM]\r\n001=a\r\n003=c\r\n";
    const QString path = write("Param.lib", original);
    CandidateList list(CandidateList::Kind::Values);
    list.load(path);
    QCOMPARE(CandidateListWriter::write(list, m_data), CandidateListWriter::Result::Unchanged);
    QCOMPARE(bytesOf("Param.lib"), original);
}

void TstCandidateLists::writtenSortedWithoutStaleKeys()
{
    // Keys 004 lie beyond the gap and are not loaded. They must vanish from the file, otherwise
    // they would stand as leftovers after the renumbered rows.
    const QString path =
        write("SelectTAG.lib", "[NAME]\r\n001=P\r\n002=B\r\n004=I\r\n[EXPLAIN]\r\n001=para\r\n"
                               "002=bold\r\n004=italic\r\n[DEFTAG]\r\n001=<p>\r\n002=<b>\r\n");
    CandidateList list(CandidateList::Kind::Tags);
    list.load(path);
    CandidateRegistration::registerTag(list, QStringLiteral("a href"), QString(),
                                       QStringLiteral("a href=\"\""));
    QCOMPARE(CandidateListWriter::write(list, m_data), CandidateListWriter::Result::Written);
    // The order ignores case: by plain character codes "a HREF" would come after "B" and "P". The
    // explanations and tag texts are renumbered with their names, so "para" moves from 001 to 003
    // along with "P". A missing explanation is written as an empty key.
    QCOMPARE(bytesOf("SelectTAG.lib"), QByteArray("[NAME]\r\n001=a HREF\r\n002=B\r\n003=P\r\n"
                                                  "[EXPLAIN]\r\n001=\r\n002=bold\r\n003=para\r\n"
                                                  "[DEFTAG]\r\n001=<a href=\"\">\r\n002=<b>\r\n003=<p>\r\n"));
}

void TstCandidateLists::keywordTakesItsPrefixBack()
{
    CandidateList list(CandidateList::Kind::Attributes);
    // attributeRow reads the stored form, so "!!DOCTYPE" is held without its prefix, and the
    // writer has to put it back for the next load to see a keyword.
    list.append(CandidateList::attributeRow(QStringLiteral("!!DOCTYPE"), QString()));
    list.append(CandidateList::attributeRow(QStringLiteral("onClick"), QString()));
    // Differs from the row above only in case. The two are neither merged nor swapped, so rows
    // equal apart from case keep their list order.
    list.append({QStringLiteral("ONCLICK"), QString(), QStringLiteral("属性"), 2});
    // The rows were appended by hand, so the list is marked explicitly; an unchanged list would
    // not be written.
    list.markChanged();
    QCOMPARE(CandidateListWriter::write(list, m_data), CandidateListWriter::Result::Written);
    QCOMPARE(
        bytesOf("Option.lib"),
        QByteArray(
            "[PRO]\r\n001=!!DOCTYPE\r\n002=onClick\r\n003=ONCLICK\r\n[EXPLAIN]\r\n001=\r\n002=\r\n003=\r\n"));
}

void TstCandidateLists::emptiedListIsWrittenEmpty()
{
    // The last row goes, yet the file must be written, or the deleted "a" would return at the next
    // load.
    const QString path = write("Param.lib", "[PARAM]\r\n001=a\r\n");
    CandidateList list(CandidateList::Kind::Values);
    list.load(path);
    list.select(0);
    CandidateRegistration::deleteSelected(list);
    QCOMPARE(CandidateListWriter::write(list, m_data), CandidateListWriter::Result::Written);
    // The section header stays without keys, and that reads back as an empty list.
    QCOMPARE(bytesOf("Param.lib"), QByteArray("[PARAM]\r\n"));
    CandidateList again(CandidateList::Kind::Values);
    again.load(path);
    QCOMPARE(again.count(), 0);
}

void TstCandidateLists::otherSectionsStay()
{
    const QString path =
        write("Option.lib", "; mine\r\n[KEEP]\r\nx=1\r\n[PRO]\r\n001=href\r\n[EXPLAIN]\r\n001=l\r\n");
    // Takes away the file just written together with its folder, so the first write below starts
    // from nothing.
    QDir(m_data).removeRecursively();
    CandidateList list(CandidateList::Kind::Attributes);
    list.markChanged();
    list.append(CandidateList::attributeRow(QStringLiteral("SRC"), QString()));
    // The folder is made again when it is missing.
    QCOMPARE(CandidateListWriter::write(list, m_data), CandidateListWriter::Result::Written);
    // Puts the file back with a comment and a foreign section. The same list is then written
    // again, so the first write must not have cleared its changed flag.
    write("Option.lib", "; mine\r\n[KEEP]\r\nx=1\r\n[PRO]\r\n001=href\r\n[EXPLAIN]\r\n001=l\r\n");
    QCOMPARE(CandidateListWriter::write(list, m_data), CandidateListWriter::Result::Written);
    // Only PRO and EXPLAIN are replaced; the comment line and [KEEP] come through as they were.
    QCOMPARE(bytesOf("Option.lib"),
             QByteArray("; mine\r\n[KEEP]\r\nx=1\r\n[PRO]\r\n001=SRC\r\n[EXPLAIN]\r\n001=\r\n"));
    Q_UNUSED(path);
}

void TstCandidateLists::writtenListReadsBack()
{
    // Appended from v1005 down to v0001 so that the writer has to sort. The padding to four digits
    // makes text order equal number order, and the count goes past 999, beyond three-digit keys.
    CandidateList list(CandidateList::Kind::Values);
    for (int n = 1005; n >= 1; --n)
        list.append({QStringLiteral("v%1").arg(n, 4, 10, QLatin1Char('0')), QString(), QString(), 5});
    // A name of blanks would end the list for every reader; it is left out.
    list.append({QStringLiteral("  "), QString(), QString(), 5});
    list.append({QStringLiteral("値"), QString(), QString(), 5});
    list.markChanged();
    QCOMPARE(CandidateListWriter::write(list, m_data), CandidateListWriter::Result::Written);
    CandidateList again(CandidateList::Kind::Values);
    again.load(m_data + QStringLiteral("/Param.lib"));
    // 1007 rows were appended and the one of blanks is left out, so 1006 return, with "値" sorted
    // behind the v names.
    QCOMPARE(again.count(), 1006);
    QCOMPARE(again.row(0).text, QStringLiteral("v0001"));
    QCOMPARE(again.row(1004).text, QStringLiteral("v1005"));
    QCOMPARE(again.row(1005).text, QStringLiteral("値"));
}

using Outcome = CandidateRegistration::Outcome;
using Option = CandidateRegistration::AttributeOption;
// addColumn and QFETCH need a declared meta type for column types other than Qt's own. The
// declarations belong at global scope, before the first use.
Q_DECLARE_METATYPE(CandidateList::Kind)
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Option)

void TstCandidateLists::hostileEntriesReadBackOrAreRefused_data()
{
    // What the boxes let through: each entry either comes back from the file
    // exactly as registered, or is refused before it reaches the list.
    QTest::addColumn<CandidateList::Kind>("kind");
    // For a tag this also serves as the tag text.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("explain");
    // Only attributes use this; the other rows fill it with a value that is ignored.
    QTest::addColumn<Option>("option");
    QTest::addColumn<Outcome>("outcome");
    const auto value = CandidateList::Kind::Values;
    const auto attr = CandidateList::Kind::Attributes;
    const auto tag = CandidateList::Kind::Tags;
    QTest::newRow("value with a tab before it") << value << "\tred"
                                                << "" << Option::Attribute << Outcome::Unwritable;
    QTest::newRow("value with a blank after it") << value << "red "
                                                 << "" << Option::Attribute << Outcome::Unwritable;
    // Full-width blanks are ordinary characters here, unlike the tab and the plain blank above,
    // and must come back with the value.
    QTest::newRow("value in full-width blanks") << value << "　red　"
                                                << "" << Option::Attribute << Outcome::Registered;
    // Stored as an attribute, "!!x" would read back as a keyword, so it is refused; the same text
    // registered as a keyword is accepted.
    QTest::newRow("attribute named like a keyword") << attr << "!!x"
                                                    << "" << Option::Attribute << Outcome::KeywordPrefix;
    QTest::newRow("keyword with the prefix in its name") << attr << "!!x"
                                                         << "" << Option::Keyword << Outcome::Registered;
    // Without "on" the name would read back as a plain attribute and lose its kind.
    QTest::newRow("event without on") << attr << "click"
                                      << "" << Option::EventHandler << Outcome::EventPrefix;
    QTest::newRow("event") << attr << "onclick"
                           << "d" << Option::EventHandler << Outcome::Registered;
    // Explanations follow the same rule as names: a tab at either end is refused.
    QTest::newRow("explanation ending in a tab") << attr << "href"
                                                 << "link\t" << Option::Attribute << Outcome::Unwritable;
    QTest::newRow("tag explanation with a tab before it")
        << tag << "b"
        << "\tbold" << Option::Attribute << Outcome::Unwritable;
}

void TstCandidateLists::hostileEntriesReadBackOrAreRefused()
{
    QFETCH(CandidateList::Kind, kind);
    QFETCH(QString, name);
    QFETCH(QString, explain);
    QFETCH(Option, option);
    QFETCH(Outcome, outcome);
    CandidateList list(kind);
    // No row expects Refused, so a kind that reached no case would fail the comparison.
    Outcome got = Outcome::Refused;
    switch (kind) {
    case CandidateList::Kind::Values:
        got = CandidateRegistration::registerValue(list, name);
        break;
    case CandidateList::Kind::Attributes:
        got = CandidateRegistration::registerAttribute(list, name, explain, option);
        break;
    case CandidateList::Kind::Tags:
        // The name is passed as the tag text too, so the two agree and Mismatch can't hide the
        // outcome being tested.
        got = CandidateRegistration::registerTag(list, name, explain, name);
        break;
    }
    QCOMPARE(got, outcome);
    if (outcome != Outcome::Registered) {
        // A refusal has to leave nothing in the list, so there is nothing to write or read back.
        QCOMPARE(list.count(), 0);
        return;
    }
    QCOMPARE(CandidateListWriter::write(list, m_data), CandidateListWriter::Result::Written);
    CandidateList back(kind);
    QVERIFY(back.load(m_data + u'/' + CandidateList::fileName(kind)));
    // Whole rows are compared, so a changed explanation or kind fails as well as a changed name.
    QCOMPARE(back.rows(), list.rows());
}

// The GUI-less main runs the tests without a display. The moc output is included because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstCandidateLists)
#include "tst_candidate_lists.moc"
