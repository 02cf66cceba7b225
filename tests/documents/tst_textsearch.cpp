/*
 * Checks text search, the escape notation, the stored histories and the line number entry as plain
 * functions on strings, without a window. Most tests are pairs: a _data function adds rows, and Qt
 * Test runs the function of the same name once for each of them. The search tests compare
 * positions, match lengths and replaced text, with shortTexts() working out its expected positions
 * by brute force. The tests share no state, so their order does not matter.
 */
#include <QtTest>

#include "LineNumberInput.h"
#include "SearchEscapes.h"
#include "SearchHistory.h"
#include "TextSearch.h"

// Search mode 0 compares exactly and mode 1 compares folded text. Positions and lengths count
// UTF-16 units of the original text, and -1 stands for no match.
class TstTextSearch : public QObject
{
    Q_OBJECT
private slots:
    void find_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("found");

        QTest::newRow("exact") << "abcABC"
                               << "ABC" << 0 << 0 << 3;
        QTest::newRow("exact misses other case") << "abc"
                                                 << "ABC" << 0 << 0 << -1;
        QTest::newRow("case folded") << "xxabc"
                                     << "ABC" << 1 << 0 << 2;
        QTest::newRow("full-width letters") << "ｘＡＢＣ"
                                            << "abc" << 1 << 0 << 1;
        QTest::newRow("full-width exact misses") << "ＡＢＣ"
                                                 << "ABC" << 0 << 0 << -1;
        QTest::newRow("half-width katakana") << "これはｶﾀｶﾅ"
                                             << "カタカナ" << 1 << 0 << 3;
        // The search text is a full-width kana followed by a separate spacing mark. It matches the
        // half-width pair too, so joining applies to both ways of writing the mark.
        QTest::newRow("half-width kana with spacing mark") << "ｶﾞ"
                                                           << "カ゛" << 1 << 0 << 0;
        // A half-width kana and the mark after it are the one full-width kana.
        QTest::newRow("semi-voiced mark joins") << "ｻﾝﾌﾟﾙ"
                                                << "サンプル" << 1 << 0 << 0;
        QTest::newRow("full-width finds half-width") << "見本のｻﾝﾌﾟﾙ"
                                                     << "サンプル" << 1 << 0 << 3;
        QTest::newRow("half-width finds full-width") << "サンプル"
                                                     << "ｻﾝﾌﾟﾙ" << 1 << 0 << 0;
        QTest::newRow("voiced mark joins") << "ﾒｶﾞﾈ"
                                           << "ガ" << 1 << 0 << 1;
        QTest::newRow("voiced u") << "ｳﾞｧｲｵﾘﾝ"
                                  << "ヴァ" << 1 << 0 << 0;
        // A joined pair counts as one character: neither the bare kana nor the mark may match half
        // of it, as this row and the next show.
        QTest::newRow("kana with mark is not the bare kana") << "ｶﾞ"
                                                             << "カ" << 1 << 0 << -1;
        QTest::newRow("mark of a kana is no mark alone") << "ｶﾞ"
                                                         << "゛" << 1 << 0 << -1;
        QTest::newRow("voiced is not semi-voiced") << "ﾊﾞ"
                                                   << "パ" << 1 << 0 << -1;
        // With no kana before it the mark has nothing to join, so it is compared as a character of
        // its own.
        QTest::newRow("mark at the start stands alone") << "ﾞｶ"
                                                        << "゛カ" << 1 << 0 << 0;
        QTest::newRow("kana at the end without mark") << "xｶ"
                                                      << "カ" << 1 << 0 << 1;
        QTest::newRow("mark joins at the end") << "xｶﾞ"
                                               << "ガ" << 1 << 0 << 1;
        // The two joined kana take four units, so the letter is found at 4. Counting joined
        // characters would give 2, a wrong place in the original text.
        QTest::newRow("place after joined kana") << "ﾊﾟﾊﾟx"
                                                 << "X" << 1 << 0 << 4;
        // The search place 1 lies on the mark of the first pair. That pair began earlier and no
        // longer counts, so the hit is the second one at 2.
        QTest::newRow("from between kana and mark") << "ｶﾞｶﾞ"
                                                    << "ガ" << 1 << 1 << 2;
        QTest::newRow("exact keeps them apart") << "ｻﾝﾌﾟﾙ"
                                                << "サンプル" << 0 << 0 << -1;
        QTest::newRow("ideographic blank") << "a\u3000b"
                                           << "a b" << 1 << 0 << 0;
        // Folding evens out width and case but keeps the two kana scripts apart.
        QTest::newRow("hiragana is not katakana") << "かな"
                                                  << "カナ" << 1 << 0 << -1;
        QTest::newRow("line end") << "one\r\ntwo"
                                  << "\r\nt" << 0 << 0 << 3;
        QTest::newRow("from skips earlier") << "abab"
                                            << "ab" << 0 << 1 << 2;
        // The place may equal the length of the text; nothing is left there, so the result is -1
        // and not an error.
        QTest::newRow("from at end") << "ab"
                                     << "ab" << 0 << 2 << -1;
        // An empty search text matches nowhere. A match of length zero would keep a loop over the
        // hits from moving on.
        QTest::newRow("empty needle") << "ab"
                                      << "" << 1 << 0 << -1;
        QTest::newRow("japanese text") << "日本語の文章です"
                                       << "文章" << 0 << 0 << 4;
    }
    // indexIn() and find() have to agree on the place. The length comes from the text and can
    // differ from that of the search text: the half-width word in "semi-voiced mark joins" takes 5
    // units, the full-width search text 4.
    void find()
    {
        QFETCH(QString, text);
        QFETCH(QString, needle);
        QFETCH(int, mode);
        QFETCH(int, from);
        QFETCH(int, found);
        const TextSearch search(needle, mode);
        QCOMPARE(search.indexIn(text, from), qsizetype(found));
        // The match covers exactly what compares equal to the search text.
        const TextSearch::Match hit = search.find(text, from);
        QCOMPARE(hit.start, qsizetype(found));
        // Without a match there is no passage to compare.
        if (found >= 0)
            QCOMPARE(TextSearch::folded(text.mid(hit.start, hit.length)), TextSearch::folded(needle));
    }

    // Full case folding turns "ß" into "ss" and would likewise lengthen "İ" and the ligature. A
    // lone unit has to stay one unit, or places in the folded text would no longer fit the
    // original.
    void foldIsOneToOne()
    {
        // Units whose full case folding would grow keep one unit here.
        for (const char16_t c : {u'ß', u'İ', u'ﬁ', u'Ａ', u'ｶ'})
            QCOMPARE(TextSearch::folded(QString(QChar(c))).size(), qsizetype(1));
        // Letters fold to small plain ones, while katakana and its marks fold the other way, from
        // half to full width.
        QCOMPARE(TextSearch::fold(u'Ａ'), u'a');
        QCOMPARE(TextSearch::fold(u'ｱ'), u'ア');
        QCOMPARE(TextSearch::fold(u'ﾟ'), u'゜');
    }

    // The end is exclusive: a match counts only if it finishes at or before it. In "abcabc" the
    // second word covers 3 to 6, so end 6 finds 3, but end 5 falls back to 0.
    void findBackward_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("found");
        QTest::newRow("ends right before") << "abcabc"
                                           << "abc" << 6 << 3;
        QTest::newRow("not overlapping the end") << "abcabc"
                                                 << "abc" << 5 << 0;
        QTest::newRow("at the start") << "abc"
                                      << "abc" << 0 << -1;
        QTest::newRow("folded") << "ＡＢＣx"
                                << "abc" << 4 << 0;
        QTest::newRow("kana with mark") << "ｻﾝﾌﾟﾙｻﾝﾌﾟﾙ"
                                        << "プ" << 10 << 7;
        // The second kana is at 7 and its mark at 8. With end 8 the pair would be cut in two, so
        // the search goes back to the complete pair at 2.
        QTest::newRow("end between kana and mark") << "ｻﾝﾌﾟﾙｻﾝﾌﾟﾙ"
                                                   << "プ" << 8 << 2;
        QTest::newRow("whole word ending in the text's end") << "xｻﾝﾌﾟﾙ"
                                                             << "サンプル" << 6 << 1;
    }
    void findBackward()
    {
        QFETCH(QString, text);
        QFETCH(QString, needle);
        QFETCH(int, end);
        QFETCH(int, found);
        const TextSearch search(needle, 1);
        QCOMPARE(search.lastIndexIn(text, end), qsizetype(found));
        const TextSearch::Match hit = search.findLast(text, end);
        QCOMPARE(hit.start, qsizetype(found));
        if (found >= 0) {
            // Checks the end of the hit and not just its start, because a joined mark makes a
            // match longer than the search text.
            QVERIFY(hit.start + hit.length <= end);
            QCOMPARE(TextSearch::folded(text.mid(hit.start, hit.length)), TextSearch::folded(needle));
        }
    }

    // Every text of one to three characters, each search place, both
    // directions and both modes, against a plain character-by-character
    // comparison. A view's end never lends a match its next character.
    void shortTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<int>("mode");
        for (int length = 1; length <= 3; ++length) {
            // The bits of the counter pick the letters, lowest bit first: length 3 with bits 2
            // gives "BaB". That makes 2 + 4 + 8 = 14 texts, and with three search texts and two
            // modes 84 rows.
            for (int bits = 0; bits < (1 << length); ++bits) {
                QString text;
                for (int i = 0; i < length; ++i)
                    text += (bits >> i) & 1 ? u'a' : u'B';
                for (const QString &needle :
                     {QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("aB")}) {
                    for (const int mode : {0, 1})
                        QTest::addRow("%s / %s / mode %d", qPrintable(text), qPrintable(needle), mode)
                            << text << needle << mode;
                }
            }
        }
    }
    void shortTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, needle);
        QFETCH(int, mode);
        const TextSearch search(needle, mode);
        // mid() returns a shorter string near the end of the text, so the size is compared first;
        // a cut-off piece is no match.
        const auto matchesAt = [&](qsizetype i) {
            const QString part = text.mid(i, needle.size());
            return part.size() == needle.size() &&
                   (mode == 0 ? part == needle : TextSearch::folded(part) == TextSearch::folded(needle));
        };
        for (qsizetype place = 0; place <= text.size(); ++place) {
            qsizetype last = -1;
            // Runs upward and keeps overwriting, so the last match that ends by the given place
            // remains.
            for (qsizetype i = 0; i + needle.size() <= place; ++i)
                if (matchesAt(i))
                    last = i;
            // Asks once with a view that stops at the place and once with the whole text. Both
            // must give the same answer, so what lies behind the place has no influence.
            QCOMPARE(search.lastIndexIn(QStringView(text).left(place), place), last);
            QCOMPARE(search.lastIndexIn(text, place), last);
            qsizetype next = -1;
            // Runs downward, so the value left over is the first match at or after the place.
            for (qsizetype i = text.size() - 1; i >= place; --i)
                if (matchesAt(i))
                    next = i;
            QCOMPARE(search.indexIn(text, place), next);
        }
    }

    void replaceAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("count");
        QTest::newRow("grows") << "a-a-a"
                               << "a"
                               << "aa" << 0 << "aa-aa-aa" << 3;
        QTest::newRow("deletes") << "a-a-a"
                                 << "a"
                                 << "" << 0 << "--" << 3;
        // The search goes on behind each replaced match, so four letters hold two pairs and not
        // three.
        QTest::newRow("no overlap") << "aaaa"
                                    << "aa"
                                    << "b" << 0 << "bb" << 2;
        QTest::newRow("none") << "xyz"
                              << "a"
                              << "b" << 0 << "xyz" << 0;
        // The replacement goes in just as given and does not take over the width or case of the
        // passage it replaces.
        QTest::newRow("folded keeps replacement form") << "Abc ＡＢＣ abc"
                                                       << "abc"
                                                       << "abc" << 1 << "abc abc abc" << 3;
        QTest::newRow("folded kana with marks") << "ｻﾝﾌﾟﾙとサンプル"
                                                << "サンプル"
                                                << "見本" << 1 << "見本と見本" << 2;
        // The middle kana has no mark of its own and stays. If just the kana of a pair were
        // replaced, its mark would be left standing behind the "x".
        QTest::newRow("whole kana with its mark") << "ｶﾞｶｶﾞ"
                                                  << "ガ"
                                                  << "x" << 1 << "xｶx" << 2;
        QTest::newRow("text after joined kana kept") << "ﾊﾟﾊﾟaﾊﾟ"
                                                     << "A"
                                                     << "b" << 1 << "ﾊﾟﾊﾟbﾊﾟ" << 1;
        // The replacement contains the search text. Two line ends give two replacements, so
        // inserted text is not searched again.
        QTest::newRow("line ends") << "a\r\nb\r\n"
                                   << "\r\n"
                                   << "<br>\r\n"
                                   << 0 << "a<br>\r\nb<br>\r\n"
                                   << 2;
    }
    void replaceAll()
    {
        QFETCH(QString, text);
        QFETCH(QString, needle);
        QFETCH(QString, replacement);
        QFETCH(int, mode);
        QFETCH(QString, result);
        QFETCH(int, count);
        const TextSearch search(needle, mode);
        // Starts at a value no count can have, so a count that was not written would show.
        qint64 n = -1;
        QCOMPARE(search.replaceAll(text, replacement, &n).value(), result);
        QCOMPARE(n, qint64(count));
        // count() must follow the same rule against overlapping as replaceAll(), or a number
        // announced beforehand would differ from the number replaced.
        QCOMPARE(search.count(text), qint64(count));
    }

    // 70000 matches are more than 16 bits can hold. One unit replaces one unit, so the result
    // keeps 140000. The callback receives the progress in percent, which must not fall and must
    // end at 100; returning true lets the work go on.
    void countsBeyondSixteenBits()
    {
        const QString text = QStringLiteral("ab").repeated(70000);
        const TextSearch search(QStringLiteral("B"), 1);
        QCOMPARE(search.count(text), qint64(70000));
        qint64 n = 0;
        QList<int> shares;
        const auto result = search.replaceAll(text, QStringLiteral("c"), &n, [&shares](int share) {
            shares.append(share);
            return true;
        });
        QCOMPARE(n, qint64(70000));
        QCOMPARE(result->size(), qsizetype(140000));
        QCOMPARE(shares.last(), 100);
        QVERIFY(std::is_sorted(shares.begin(), shares.end()));
    }

    // The callback returns false once the share reaches 50. The call then gives no result at all
    // instead of a half-replaced text, and it sets the count from 7 to 0.
    void replaceAllCancels()
    {
        const TextSearch search(QStringLiteral("a"), 0);
        qint64 n = 7;
        QVERIFY(!search.replaceAll(QString(1000, u'a'), QStringLiteral("b"), &n,
                                   [](int share) { return share < 50; }));
        QCOMPARE(n, qint64(0));
    }

    // Each row is checked in both directions. The tab column is the text that \t stands for,
    // either a real tab or a run of blanks.
    void escapes_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("line end") << "a\r\nb"
                                  << "\t"
                                  << "a\\nb";
        QTest::newRow("tab") << "a\tb"
                             << "\t"
                             << "a\\tb";
        // Just a full run of four blanks becomes \t; the two blanks further on are too few and
        // stay as they are.
        QTest::newRow("blank run") << "a    b  c"
                                   << "    "
                                   << "a\\tb  c";
        // A backslash in the text is doubled. Without that, the path would come back from
        // unescape() with a line end in it.
        QTest::newRow("backslash") << "c:\\n"
                                   << "\t"
                                   << "c:\\\\n";
        QTest::newRow("all three") << "\\\r\n\t"
                                   << "\t"
                                   << "\\\\\\n\\t";
        QTest::newRow("nothing to escape") << "日本語"
                                           << "\t"
                                           << "日本語";
    }
    void escapes()
    {
        QFETCH(QString, plain);
        QFETCH(QString, tab);
        QFETCH(QString, escaped);
        QCOMPARE(SearchEscapes::escape(plain, tab), escaped);
        QCOMPARE(SearchEscapes::unescape(escaped, tab), plain);
    }

    // These inputs are not what escape() would produce, so they are tested in one direction only.
    void unescapeOnly_data()
    {
        QTest::addColumn<QString>("escaped");
        QTest::addColumn<QString>("plain");
        QTest::newRow("capital N and T") << "a\\Nb\\T"
                                         << "a\r\nb\t";
        // A backslash before an unknown letter stays, and so does one at the very end with nothing
        // after it.
        QTest::newRow("other backslash") << "\\x\\"
                                         << "\\x\\";
        // The two backslashes are taken as a pair first, so the "n" behind them is a plain letter
        // and no line end.
        QTest::newRow("backslash then n") << "\\\\n"
                                          << "\\n";
        // A character U+0001 in the input comes out as a backslash, so it cannot be searched for
        // through the escape notation.
        QTest::newRow("parked character") << "a\x01"
                                          << "a\\";
    }
    void unescapeOnly()
    {
        QFETCH(QString, escaped);
        QFETCH(QString, plain);
        QCOMPARE(SearchEscapes::unescape(escaped, QStringLiteral("\t")), plain);
    }

    // An entry that is already present moves to the front instead of appearing twice. Case counts,
    // so "b" and "B" remain two entries. An empty text is not added.
    void historyAdd()
    {
        QStringList list{"b", "a", "B"};
        SearchHistory::add(list, "a");
        QCOMPARE(list, QStringList({"a", "b", "B"}));
        SearchHistory::add(list, "");
        QCOMPARE(list.size(), 3);
    }

    // The values are written in quotes so that blanks at either end survive. Quotes inside a value
    // are not escaped, which gives the doubled ones in the third entry, and loading must take off
    // just the outer pair.
    void historyStore()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Quorvo.ini"));
        const QString name = path;
        QFile::remove(path);
        const QStringList search{" lead", "trail ", "\"quoted\""};
        QVERIFY(SearchHistory::save(name, SearchHistory::SearchPrefix, search));
        // Both lists go into the same file under different prefixes, so saving the second must
        // leave the first untouched.
        QVERIFY(SearchHistory::save(name, SearchHistory::ReplacePrefix, {"x"}));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.contains("Sear00=\" lead\""));
        QVERIFY(bytes.contains("Sear02=\"\"quoted\"\""));
        QCOMPARE(SearchHistory::load(name, SearchHistory::SearchPrefix), search);
        QCOMPARE(SearchHistory::load(name, SearchHistory::ReplacePrefix), QStringList{"x"});
        QVERIFY(SearchHistory::clear(name));
        QVERIFY(SearchHistory::load(name, SearchHistory::SearchPrefix).isEmpty());
        QFile::remove(path);
    }

    void lineNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("line");
        QTest::newRow("plain") << "12" << int(LineNumberInput::Ok) << 12;
        QTest::newRow("blanks and sign") << " +3 " << int(LineNumberInput::Ok) << 3;
        // A half rounds to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
        QTest::newRow("fraction") << "2.5" << int(LineNumberInput::Ok) << 2;
        QTest::newRow("half to even") << "3.5" << int(LineNumberInput::Ok) << 4;
        QTest::newRow("exponent") << "1e1" << int(LineNumberInput::Ok) << 10;
        QTest::newRow("zero") << "0" << int(LineNumberInput::OutOfRange) << 0;
        QTest::newRow("beyond") << "21" << int(LineNumberInput::OutOfRange) << 0;
        QTest::newRow("letters") << "abc" << int(LineNumberInput::NotNumeric) << 0;
        QTest::newRow("empty") << "" << int(LineNumberInput::NotNumeric) << 0;
        // The number does not fit into a 32-bit int. It is reported as an overflow, apart from
        // numbers such as 21 that are merely beyond the last line.
        QTest::newRow("too big") << "9999999999" << int(LineNumberInput::Overflow) << 0;
    }
    void lineNumber()
    {
        QFETCH(QString, text);
        QFETCH(int, result);
        QFETCH(int, line);
        int got = 0;
        // The text is taken to have 20 lines, so 1 to 20 are accepted.
        QCOMPARE(int(LineNumberInput::parse(text, 20, got)), result);
        // The line is compared for accepted input only; the 0 in the other rows is a filler.
        if (result == LineNumberInput::Ok)
            QCOMPARE(got, line);
        // isNumeric() asks just whether the text is a number. It is true for 0, 21 and the
        // overflowing value too, although parse() refuses them.
        QCOMPARE(LineNumberInput::isNumeric(text), result != LineNumberInput::NotNumeric);
    }
};

// Nothing here needs a window, so the tests run on a QCoreApplication and need no display.
QTEST_GUILESS_MAIN(TstTextSearch)
#include "tst_textsearch.moc"
