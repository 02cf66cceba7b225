/*
 * Checks the completion pop-up's logic without a window, from loading the candidate rows through
 * searching and inserting to the decision whether a typed character opens the list. The loading
 * tests read list files and settings from a fixture built anew for each run. The session tests
 * give a CompletionSession its rows and mode, call activate with the offset where the word begins,
 * and then send keys that act on a StringBox. What they compare is the box's text and caret along
 * with the session's selected row, so both have to stay in step.
 */
#include "CandidateListLoader.h"
#include "CompletionBox.h"
#include "CompletionFixture.h"
#include "CompletionSession.h"
#include "CompletionTrigger.h"
#include "NumberedListFile.h"
#include "SettingsFile.h"
#include "TextSource.h"

#include <QTest>

// An editing box in memory that types as the real one does: printable
// characters at the caret, 8 deletes before it (a CR LF as one).
class StringBox : public CompletionBox
{
public:
    QString text;
    int caretAt = 0;
    // While this is set, 8 is swallowed and neither the text nor the caret changes.
    bool ignoreBackspace = false;
    // Counts the calls of replaceSelection, so that a test can tell text put in at one go from
    // text sent character by character.
    int replacements = 0;

    int caret() const override { return caretAt; }
    QChar charAt(int offset) const override
    {
        // Outside the text a null QChar comes back, so looking one before the start or at the very
        // end does no harm.
        return offset >= 0 && offset < text.size() ? text[offset] : QChar();
    }
    void sendChar(char32_t code) override
    {
        if (code == 8) {
            if (ignoreBackspace || caretAt == 0)
                return;
            // A CR LF goes as a pair: after a, CR, LF with the caret at 3, one 8 leaves a and the
            // caret at 1.
            const int n = caretAt >= 2 && text.mid(caretAt - 2, 2) == QStringLiteral("\r\n") ? 2 : 1;
            text.remove(caretAt - n, n);
            caretAt -= n;
            return;
        }
        // A code above 16 bits becomes two UTF-16 units, so the caret moves by the string's length
        // and not by 1.
        const QString typed = QString::fromUcs4(&code, 1);
        text.insert(caretAt, typed);
        caretAt += int(typed.size());
    }
    // This box keeps no selection, so the text goes in at the caret and nothing is removed.
    void replaceSelection(const QString &inserted) override
    {
        ++replacements;
        text.insert(caretAt, inserted);
        caretAt += int(inserted.size());
    }
    void setCaret(int offset) override { caretAt = offset; }
};

namespace {

// The rows share one mode and the kind Tag and have an empty tip, so a test varies nothing but
// their texts and that mode.
std::vector<CandidateRow> rowsOf(const QStringList &texts, int mode)
{
    std::vector<CandidateRow> rows;
    for (const QString &t : texts)
        rows.push_back(CandidateRow{t, RowKind::Tag, mode, QString(), 0});
    return rows;
}

} // namespace

class TestCompletionCore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void listKeys_data();
    void listKeys();
    void loadsEveryGroupInOrder();
    void switchesShapeTheRows_data();
    void switchesShapeTheRows();
    void insertSwitches_data();
    void insertSwitches();
    void gapEndsAList();
    void switchThatIsNoNumberStopsTheLoad();
    void longListsLoad();
    void dictionaryRows();

    void findRow_data();
    void findRow();
    void insertion_data();
    void insertion();
    void removalLoopEndsOnADeafBox();
    void backspaceAndUnknownKeys();
    void noRowSelectedBeeps();

    void trigger_data();
    void trigger();

private:
    CandidateListLoader::Input input() const;
    // Writes the key into the fixture's settings file; a null value leaves
    // it missing.
    static void store(SettingId id, const QString &value);
    std::unique_ptr<CompletionFixture> m_fixture;
};

void TestCompletionCore::init()
{
    // The new fixture is built before the old pointer is released. If an old one were still held,
    // its destructor would then clear the program folder the new one has just set, so cleanup has
    // to empty the pointer first.
    m_fixture = std::make_unique<CompletionFixture>();
    QVERIFY(m_fixture->isValid());
    m_fixture->writeStandardLists();
}

// Qt Test calls this after each table row as well, so lists and settings written for one row do
// not reach the next.
void TestCompletionCore::cleanup()
{
    m_fixture.reset();
}

// The fonts are fixed here so that the rows do not depend on the machine. Settings are read
// through the callback while load runs, so a test has to call store before load.
CandidateListLoader::Input TestCompletionCore::input() const
{
    CandidateListLoader::Input in;
    in.dataFolder = m_fixture->programFolder() + QStringLiteral("/DataFiles");
    in.setting = [](SettingId id) { return SettingsFile::editor().readAtStart(id); };
    in.screenFonts = {QStringLiteral("IPAGothic"), QStringLiteral("ＭＳ Ｐゴシック")};
    return in;
}

// A missing key is not the same as a stored 0: without AutTag incremental search is on, with 0 it
// is off. A failed QVERIFY marks the test as failed but returns from this function only, so the
// caller still runs its next line.
void TestCompletionCore::store(SettingId id, const QString &value)
{
    if (!value.isNull())
        QVERIFY(SettingsFile::editor().write(id, value));
}

// The digits are a minimum width: 12 with 4 digits and the prefix AA gives AA0012, while 1000 with
// 3 digits keeps all four of its own.
void TestCompletionCore::listKeys_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("key");
    QTest::newRow("first") << qint64(1) << 3 << ""
                           << "001";
    QTest::newRow("999") << qint64(999) << 3 << ""
                         << "999";
    QTest::newRow("1000") << qint64(1000) << 3 << ""
                          << "1000";
    QTest::newRow("beyond 16 bits") << qint64(40000) << 3 << ""
                                    << "40000";
    QTest::newRow("favourite") << qint64(0) << 3 << "FabStr"
                               << "FabStr000";
    QTest::newRow("ascii art") << qint64(12) << 4 << "AA"
                               << "AA0012";
}

void TestCompletionCore::listKeys()
{
    QFETCH(qint64, n);
    QFETCH(int, digits);
    QFETCH(QString, prefix);
    QFETCH(QString, key);
    QCOMPARE(NumberedListFile::key(n, digits, prefix), key);
}

void TestCompletionCore::loadsEveryGroupInOrder()
{
    const CandidateListLoader::Result result = CandidateListLoader::load(input());
    QVERIFY(result.complete);
    QVERIFY(result.incrementalSearch);
    QVERIFY(!result.reEditAfterInsert);
    QVERIFY(result.hintAfterInsert);
    const auto &rows = result.rows;
    // Tags fill rows 0 to 6, options 7 to 11 and values 12 and 13; the numbers -1 to 7 take rows
    // 14 to 22.
    QCOMPARE(rows.size(), size_t(7 + 5 + 2 + 9));
    QCOMPARE(rows[0], (CandidateRow{u"a"_qs, RowKind::Tag, 1, u"ﾀｸﾞ:リンク"_qs, 16711680}));
    // The comment entry loses its outer brackets and gets a fixed tip. The explanation that the
    // list file holds under 006 does not appear.
    QCOMPARE(rows[5], (CandidateRow{u"!-- --"_qs, RowKind::Tag, 1, u"ﾀｸﾞ:ｺﾒﾝﾄ"_qs, 16711680}));
    QCOMPARE(rows[7], (CandidateRow{u"href"_qs, RowKind::Attribute, 2, u"属性:リンク先"_qs, 0}));
    // Two leading exclamation marks in Option.lib make the entry a keyword and are cut from its
    // text.
    QCOMPARE(rows[8], (CandidateRow{u"DOCTYPE"_qs, RowKind::Keyword, 2, u"ｷｰﾜｰﾄﾞ:文書型"_qs, 38400}));
    QCOMPARE(rows[9],
             (CandidateRow{u"onclick"_qs, RowKind::EventHandler, 2, u"ｲﾍﾞﾝﾄﾊﾝﾄﾞﾗ:クリック"_qs, 150}));
    QCOMPARE(rows[10].kind, RowKind::Attribute); // "Onfoo": the prefix test counts letter case
    QCOMPARE(rows[12], (CandidateRow{u"_blank"_qs, RowKind::Value, 3, QString(), 6579300}));
    QCOMPARE(rows[14].text, QStringLiteral("-1"));
    QCOMPARE(rows.back().text, QStringLiteral("7"));
}

// The tail is the expected end of the list, in the order fonts, numbers, favourites; fonts and
// favourites are there only when their switch is 1. The first tag is given in lower case, and the
// test raises it to upper case where InputUL is not 1.
void TestCompletionCore::switchesShapeTheRows_data()
{
    QTest::addColumn<QString>("inputUL");
    QTest::addColumn<QString>("valFont");
    QTest::addColumn<QString>("valFabStr");
    QTest::addColumn<QStringList>("tail");
    QTest::addColumn<QString>("first");
    const QStringList numbers = {"-1", "0", "1", "2", "3", "4", "5", "6", "7"};
    QTest::newRow("missing keys are off") << QString() << QString() << QString() << numbers << "a";
    QTest::newRow("stored off") << "0"
                                << "0"
                                << "0" << numbers << "a";
    QTest::newRow("fonts before numbers")
        << "0"
        << "1"
        << "0" << (QStringList{"IPAGothic", "ＭＳ Ｐゴシック"} + numbers) << "a";
    QTest::newRow("favourites after numbers") << "0"
                                              << "0"
                                              << "1" << (numbers + QStringList{"Zen日本語", "zz"}) << "a";
    QTest::newRow("lower case leaves fonts alone")
        << "1"
        << "1"
        << "1" << (QStringList{"IPAGothic", "ＭＳ Ｐゴシック"} + numbers + QStringList{"Zen日本語", "zz"})
        << "a";
}

void TestCompletionCore::switchesShapeTheRows()
{
    QFETCH(QString, inputUL);
    QFETCH(QString, valFont);
    QFETCH(QString, valFabStr);
    QFETCH(QStringList, tail);
    QFETCH(QString, first);
    // The standard tags are in lower case already and could not show what InputUL does, so names
    // in capitals replace them.
    m_fixture->writeData(QStringLiteral("SelectTAG.lib"), {u"[NAME]"_qs, u"001=A"_qs, u"002=DIV"_qs});
    store(SettingId::InputUL, inputUL);
    store(SettingId::ValFont, valFont);
    store(SettingId::ValFabStr, valFabStr);
    const auto rows = CandidateListLoader::load(input()).rows;
    QStringList texts;
    for (const CandidateRow &r : rows)
        texts.append(r.text);
    // Tags, options and values come before this part, so only the end is compared. With both
    // switches on it holds 2 fonts, 9 numbers and 2 favourites, 13 rows in all.
    QCOMPARE(texts.mid(texts.size() - tail.size()), tail);
    QCOMPARE(texts.first(), inputUL == u"1" ? first : first.toUpper());
    // Lower case also reaches the keyword from Option.lib, so the spelling in capitals is gone
    // when InputUL is 1.
    QCOMPARE(texts.contains(QStringLiteral("DOCTYPE")), inputUL != u"1");
}

// The two switches differ both in their default and in how they are read. Missing, re-edit is off
// and incremental search is on; a stored 2 turns re-edit on but incremental search off.
void TestCompletionCore::insertSwitches_data()
{
    QTest::addColumn<QString>("reEdit");
    QTest::addColumn<QString>("autTag");
    QTest::addColumn<bool>("reEditAfterInsert");
    QTest::addColumn<bool>("incrementalSearch");
    QTest::newRow("missing: no re-edit, incremental") << QString() << QString() << false << true;
    QTest::newRow("re-edit stored on") << "1" << QString() << true << true;
    QTest::newRow("incremental stored off") << QString() << "0" << false << false;
    QTest::newRow("incremental only at exactly 1") << "2"
                                                   << "2" << true << false;
}

void TestCompletionCore::insertSwitches()
{
    QFETCH(QString, reEdit);
    QFETCH(QString, autTag);
    store(SettingId::htmlReEdit_AUTO, reEdit);
    store(SettingId::AutTag, autTag);
    const CandidateListLoader::Result result = CandidateListLoader::load(input());
    QVERIFY(result.complete);
    // QTEST takes the expected value from the column of that name, so these two columns need no
    // QFETCH.
    QTEST(result.reEditAfterInsert, "reEditAfterInsert");
    QTEST(result.incrementalSearch, "incrementalSearch");
}

// The keys run from 001 to 009 and go on with 011. Reading ends at the missing 010, so nine rows
// come back and v11 is not reached.
void TestCompletionCore::gapEndsAList()
{
    QStringList lines = {u"[PARAM]"_qs};
    for (int n = 1; n <= 11; ++n) {
        if (n != 10)
            lines.append(QStringLiteral("%1=v%2").arg(n, 3, 10, QLatin1Char('0')).arg(n));
    }
    m_fixture->writeData(QStringLiteral("Param.lib"), lines);
    std::vector<CandidateRow> rows;
    CandidateListLoader::appendValues(rows, m_fixture->dataFile(QStringLiteral("Param.lib")));
    QCOMPARE(rows.size(), size_t(9));
    QCOMPARE(rows.back().text, QStringLiteral("v9"));
}

// The load stops at the bad value and returns what it has so far, 7 + 5 + 2 = 14 rows. The
// switches come back false although their keys are missing and a full load would give true, so a
// caller has to look at complete before using them.
void TestCompletionCore::switchThatIsNoNumberStopsTheLoad()
{
    store(SettingId::ValFont, QStringLiteral("yes"));
    const CandidateListLoader::Result result = CandidateListLoader::load(input());
    QVERIFY(!result.complete);
    QCOMPARE(result.rows.size(), size_t(14)); // the three lists, no numbers
    QVERIFY(!result.incrementalSearch);
    QVERIFY(!result.hintAfterInsert);
}

void TestCompletionCore::longListsLoad()
{
    // A 16-bit entry counter would stop at 32767.
    QStringList lines = {u"[PARAM]"_qs};
    // The width of 3 is only a minimum, so the last key is written as 33000 with all its digits.
    for (int n = 1; n <= 33000; ++n)
        lines.append(QStringLiteral("%1=v").arg(n, 3, 10, QLatin1Char('0')));
    m_fixture->writeData(QStringLiteral("Param.lib"), lines);
    const CandidateListLoader::Result result = CandidateListLoader::load(input());
    QVERIFY(result.complete);
    QCOMPARE(result.rows.size(), size_t(7 + 5 + 33000 + 9));
}

// A hint belongs to the word with the same number: 001 has one, and 002 has none and gets an empty
// tip. Dictionary words come after the numbers, so they are the last two rows.
void TestCompletionCore::dictionaryRows()
{
    const QString dictionary = m_fixture->programFolder() + QStringLiteral("/my dictionary.qdc");
    CompletionFixture::writeLines(dictionary, {u"[TITLE]"_qs, u"TITLE=x"_qs, u"[KEY]"_qs, u"001=ようこそ"_qs,
                                               u"002=Welcome"_qs, u"[HINTS]"_qs, u"001=挨拶"_qs});
    store(SettingId::DOVREL_FILE, dictionary);
    auto rows = CandidateListLoader::load(input()).rows;
    QCOMPARE(rows[rows.size() - 2],
             (CandidateRow{u"ようこそ"_qs, RowKind::DictionaryWord, 5, u"挨拶"_qs, 6579300}));
    QCOMPARE(rows.back().tip, QString());
    // A path without a file adds no rows, and the list ends with the last number again.
    store(SettingId::DOVREL_FILE, dictionary + QStringLiteral(".missing"));
    rows = CandidateListLoader::load(input()).rows;
    QCOMPARE(rows.back().text, QStringLiteral("7"));
}

// Rows count from 0 here: a, b, body, div. In tag mode a leading slash, even after blanks, marks a
// closing tag and is left out of the search, so /bo finds body at row 2. In mode 2 the slash is
// part of the word and nothing matches.
void TestCompletionCore::findRow_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("incremental");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("closing");
    QTest::newRow("empty word matches row 1") << 1 << "" << true << true << 0 << false;
    QTest::newRow("prefix") << 1 << "bo" << true << true << 2 << false;
    QTest::newRow("case ignored") << 1 << "BO" << true << true << 2 << false;
    QTest::newRow("first match from the top") << 1 << "b" << true << true << 1 << false;
    QTest::newRow("no match keeps the row") << 1 << "q" << true << false << 3 << false;
    QTest::newRow("slash in tag mode") << 1 << "/bo" << true << true << 2 << true;
    QTest::newRow("slash after blanks") << 1 << "  /d" << true << true << 3 << true;
    QTest::newRow("slash outside tag mode") << 2 << "/bo" << true << false << 3 << false;
    // The rows carry mode 1 while the session is in mode 2, and div is found all the same.
    QTest::newRow("inactive rows are searched") << 2 << "di" << true << true << 3 << false;
    QTest::newRow("search switched off") << 1 << "bo" << false << false << 3 << false;
}

void TestCompletionCore::findRow()
{
    QFETCH(int, mode);
    QFETCH(QString, word);
    QFETCH(bool, incremental);
    QFETCH(bool, found);
    QFETCH(int, row);
    QFETCH(bool, closing);
    CompletionSession session;
    session.setRows(rowsOf({u"a"_qs, u"b"_qs, u"body"_qs, u"div"_qs}, 1));
    session.setIncrementalSearch(incremental);
    session.setMode(mode);
    // Starting on the last row makes a failed search visible: the selection has to stay at 3 and
    // not fall back to 0.
    session.selectRow(3);
    StringBox box;
    session.activate(0);
    // Each key goes into the box and also extends the word the session keeps, which findRow then
    // searches for.
    for (QChar c : word)
        session.keyPress(box, c.unicode());
    QCOMPARE(box.text, word);
    QCOMPARE(session.findRow(), found);
    QCOMPARE(session.selectedRow(), row);
    QCOMPARE(session.closingTag(), closing);
}

// In the first row di is typed after the bracket; Enter takes di away, puts in div and adds the
// closing bracket, leaving the caret at 4 in front of it. Brackets that are already there are not
// doubled, and a missing opening one is added.
void TestCompletionCore::insertion_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caretAfter");
    QTest::addColumn<int>("replacements");
    QTest::newRow("tag") << 1 << "<" << 1 << "di"
                         << "div"
                         << "<div>" << 4 << 0;
    QTest::newRow("tag before >") << 1 << "<>" << 1 << "d"
                                  << "div"
                                  << "<div>" << 4 << 0;
    QTest::newRow("tag without < before") << 1 << "x" << 1 << ""
                                          << "div"
                                          << "x<div>" << 5 << 0;
    QTest::newRow("tag at the start") << 1 << "" << 0 << ""
                                      << "div"
                                      << "<div>" << 4 << 0;
    QTest::newRow("closing tag") << 1 << "<" << 1 << "/d"
                                 << "div"
                                 << "</div>" << 5 << 0;
    // A value gets both quotes, and the caret ends behind the closing one: 2 + 1 + 6 + 1 = 10.
    QTest::newRow("value") << 3 << "a=" << 2 << "c"
                           << "center"
                           << "a=\"center\"" << 10 << 0;
    QTest::newRow("value after quote") << 3 << "a=\"" << 3 << ""
                                       << "x"
                                       << "a=\"x\"" << 5 << 0;
    // The quote already standing at the caret serves as the closing one. Only an opening quote and
    // x are added, so the caret stops at 4, before the closing quote.
    QTest::newRow("value before quote") << 3 << "a=\"" << 2 << ""
                                        << "x"
                                        << "a=\"x\"" << 4 << 0;
    QTest::newRow("attribute alone") << 2 << "<a >" << 3 << "h"
                                     << "href"
                                     << "<a href>" << 7 << 0;
    QTest::newRow("dictionary alone") << 5 << "" << 0 << "w"
                                      << "word"
                                      << "word" << 4 << 0;
    // Double-byte text goes in through one replaceSelection call, not as single characters. Two
    // characters, a quote, eight for the name and a quote put the caret at 12.
    QTest::newRow("double-byte value") << 3 << "f=" << 2 << ""
                                       << "ＭＳ Ｐゴシック"
                                       << "f=\"ＭＳ Ｐゴシック\"" << 12 << 1;
    QTest::newRow("half-width kana is single-byte") << 2 << "" << 0 << ""
                                                    << "ｱｲｳ"
                                                    << "ｱｲｳ" << 3 << 0;
    // Removing the typed x has to stop at 4, where the word began, as one more 8 would take the CR
    // LF with it.
    QTest::newRow("line end before the word") << 2 << "<a\r\n>" << 4 << "x"
                                              << "id"
                                              << "<a\r\nid>" << 6 << 0;
}

void TestCompletionCore::insertion()
{
    QFETCH(int, mode);
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(QString, typed);
    QFETCH(QString, row);
    QFETCH(QString, text);
    QFETCH(int, caretAfter);
    QFETCH(int, replacements);
    CompletionSession session;
    session.setRows(rowsOf({row}, mode));
    session.setIncrementalSearch(true);
    session.setMode(mode);
    StringBox box;
    box.text = start;
    box.caretAt = caret;
    // This offset marks where the word begins, so what is typed from here on is what Enter
    // replaces.
    session.activate(caret);
    for (QChar c : typed)
        session.keyPress(box, c.unicode());
    QCOMPARE(session.keyPress(box, 13), CompletionSession::KeyResult::Inserted);
    QCOMPARE(box.text, text);
    QCOMPARE(box.caretAt, caretAfter);
    QCOMPARE(box.replacements, replacements);
}

// The box ignores each 8, so a loop that waited for the caret to get back to 1 would not end. The
// insertion has to give up and go on, which leaves the old di standing before the new div.
void TestCompletionCore::removalLoopEndsOnADeafBox()
{
    CompletionSession session;
    session.setRows(rowsOf({u"div"_qs}, 1));
    session.setMode(1);
    StringBox box;
    box.text = QStringLiteral("<di");
    box.caretAt = 3;
    session.activate(1);
    box.ignoreBackspace = true;
    QVERIFY(session.insertSelected(box));
    QCOMPARE(box.text, QStringLiteral("<didiv>"));
}

void TestCompletionCore::backspaceAndUnknownKeys()
{
    CompletionSession session;
    session.setRows(rowsOf({u"a"_qs, u"abbr"_qs}, 1));
    session.setIncrementalSearch(true);
    session.setMode(1);
    StringBox box;
    box.text = QStringLiteral("<");
    box.caretAt = 1;
    session.activate(1);
    QCOMPARE(session.keyPress(box, U'a'), CompletionSession::KeyResult::Handled);
    QCOMPARE(session.keyPress(box, U'b'), CompletionSession::KeyResult::Handled);
    QCOMPARE(session.selectedRow(), 1);
    // Double-byte and control characters are dropped, neither typed nor searched.
    QCOMPARE(session.keyPress(box, U'あ'), CompletionSession::KeyResult::Handled);
    QCOMPARE(session.keyPress(box, 1), CompletionSession::KeyResult::Handled);
    QCOMPARE(session.keyPress(box, 127), CompletionSession::KeyResult::Handled);
    QCOMPARE(box.text, QStringLiteral("<ab"));
    // Without the b the word is a again, and the search from the top goes back from abbr to row 0.
    QCOMPARE(session.keyPress(box, 8), CompletionSession::KeyResult::Handled);
    QCOMPARE(session.typedWord(), QStringLiteral("a"));
    QCOMPARE(session.selectedRow(), 0);
    QCOMPARE(session.keyPress(box, 8), CompletionSession::KeyResult::Handled);
    // The word is empty by now, so this 8 deletes the opening bracket before it and closes the
    // pop-up.
    QCOMPARE(session.keyPress(box, 8), CompletionSession::KeyResult::Close);
    QCOMPARE(box.text, QString());
    QCOMPARE(session.keyPress(box, 27), CompletionSession::KeyResult::Close);
}

// No rows were set, so there is nothing to insert. Code 9 answers with Beep, and the box stays
// empty instead of receiving a tab.
void TestCompletionCore::noRowSelectedBeeps()
{
    CompletionSession session;
    session.setMode(1);
    StringBox box;
    session.activate(0);
    QCOMPARE(session.keyPress(box, 9), CompletionSession::KeyResult::Beep);
    QCOMPARE(box.text, QString());
}

// The mode counts only with Open, where 1 stands for tags, 2 for attributes and 3 for values; the
// other rows hold 0. File type 1002 sets the HTML flag, 1007 the ASCII art flag and 1001 neither.
void TestCompletionCore::trigger_data()
{
    using A = CompletionTrigger::Action;
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<uint>("code");
    QTest::addColumn<bool>("realKey");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("fileType");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("mode");
    QTest::newRow("< opens tags") << "" << 0 << 0 << uint('<') << true << false << 1002 << int(A::Open) << 1;
    // This row differs from the one above only in realKey: a bracket that was not typed passes
    // through and opens nothing.
    QTest::newRow("program's <") << "" << 0 << 0 << uint('<') << false << false << 1002 << int(A::Pass) << 0;
    // A read-only document drops the character even though realKey is false, so text sent by the
    // program is held back as well.
    QTest::newRow("read only drops") << "" << 0 << 0 << uint('x') << false << true << 1002 << int(A::Drop)
                                     << 0;
    QTest::newRow("< over a selection")
        << "ab" << 0 << 1 << uint('<') << true << false << 1002 << int(A::Pass) << 0;
    QTest::newRow("blank in start tag")
        << "<a>" << 2 << 0 << uint(' ') << true << false << 1002 << int(A::Open) << 2;
    QTest::newRow("= after name") << "<a b>" << 4 << 0 << uint('=') << true << false << 1002 << int(A::Open)
                                  << 3;
    // At 6 the caret stands between the two quotes. The character before it is a quote and not a
    // name, so no list of values opens.
    QTest::newRow("= after quote") << "<a b=\"\">" << 6 << 0 << uint('=') << true << false << 1002
                                   << int(A::Pass) << 0;
    QTest::newRow("blank with selection")
        << "<a>" << 1 << 1 << uint(' ') << true << false << 1002 << int(A::HideHint) << 0;
    QTest::newRow("blank in text document")
        << "<a>" << 2 << 0 << uint(' ') << true << false << 1001 << int(A::Pass) << 0;
    // In ASCII art a blank inside a tag is left to another aid, and the = in the next row just
    // passes, where an HTML document would open a list for both.
    QTest::newRow("blank in ascii art")
        << "<a>" << 2 << 0 << uint(' ') << true << false << 1007 << int(A::OtherAid) << 0;
    QTest::newRow("= in ascii art tag")
        << "<a b>" << 4 << 0 << uint('=') << true << false << 1007 << int(A::Pass) << 0;
    QTest::newRow("Ctrl+backslash") << "" << 0 << 0 << 28u << true << false << 1002 << int(A::Drop) << 0;
    QTest::newRow("Enter is another aid")
        << "" << 0 << 0 << 13u << true << false << 1002 << int(A::OtherAid) << 0;
}

void TestCompletionCore::trigger()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, selLength);
    QFETCH(uint, code);
    QFETCH(bool, realKey);
    QFETCH(bool, readOnly);
    QFETCH(int, fileType);
    QFETCH(int, action);
    QFETCH(int, mode);
    CompletionTrigger::Context context;
    context.realKey = realKey;
    context.readOnly = readOnly;
    context.selLength = selLength;
    context.htmlDocument = fileType == 1002;
    context.asciiArtDocument = fileType == 1007;
    const StringTextSource source(text);
    // The selected text is cut from the same string as the source, so the two agree: ab with caret
    // 0 and length 1 selects a, and length 0 gives an empty view.
    const auto decision =
        CompletionTrigger::decide(code, context, source, caret, QStringView(text).mid(caret, selLength));
    QCOMPARE(int(decision.action), action);
    QCOMPARE(decision.mode, mode);
}

QTEST_MAIN(TestCompletionCore)
#include "tst_completion_core.moc"
