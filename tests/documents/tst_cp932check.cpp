#include "Cp932Check.h"
#include "Cp932Codec.h"

#include <QTest>

Q_DECLARE_METATYPE(std::optional<QByteArray>)

// The raw check agrees with the decoder, and a search text gets raw bytes
// only when no character of it has a second CP932 form.
class TestCp932Check : public QObject
{
    Q_OBJECT

private slots:
    void validity_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("ascii, longer than a word") << QByteArray("<p>plain ascii text</p>\r\n") << true;
        QTest::newRow("japanese") << Cp932Codec::encode(u"日本語の文章と English") << true;
        QTest::newRow("half-width katakana") << QByteArray("\xB6\xC5") << true;
        QTest::newRow("lead byte at the end") << QByteArray("abc\x82") << false;
        QTest::newRow("lead byte before a bad trail") << QByteArray("\x82\x20") << false;
        QTest::newRow("0x80") << QByteArray("a\x80") << false;
        QTest::newRow("0xFF") << QByteArray("\xFF") << false;
        QTest::newRow("utf-8") << QStringLiteral("あいう").toUtf8() << false;
    }
    void validity()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        bool decoded = true;
        Cp932Codec::decode(bytes, &decoded);
        QCOMPARE(decoded, valid);
        QCOMPARE(Cp932Check::isValid(bytes), valid);
        QCOMPARE(Cp932Check::isValid(bytes, Cp932Check::Vectors::Narrowest), valid);
    }

    // Long texts, checked a block of bytes at a time: each row's text is
    // spoilt at every place in turn (a byte replaced, or one dropped so that
    // every later pair is cut differently), and the check must agree with
    // the decoder on each result.
    void validityAgreesWithDecoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("japanese and ascii")
            << Cp932Codec::encode(u"<p>日本語の文章と English text が混ざった段落です。番号 12</p>\r\n"
                                  u"<p>ｶﾀｶﾅと表示のソース、検索対象の語句</p>\r\n");
        // Runs of bytes that may all be lead bytes, of odd and even length.
        QTest::newRow("lead-range runs")
            << QByteArray("\x88\x9f\x88\x9f\x88\x9f"
                          "a\x95\x5c\x95\x5c\x95\x5c\xe0\x9f\x9f\xe0\x81\x81\x81\x81"
                          "\x81\x81\x81\x40x\x82\xa0\x82\xa2\x82\xa4\x82\xa6\x82\xa8\x83\x41\x83\x43\x81\x5b"
                          "\x8c\x9f\x8d\xf5\x91\xce\x8f\xdb\xea\xa4\xed\x40\xfa\x40\xfc\x4b");
        QByteArray half;
        for (int b = 0xA1; b <= 0xDF; ++b)
            half += char(b);
        QTest::newRow("half-width katakana") << half + half;
    }
    void validityAgreesWithDecoding()
    {
        QFETCH(QByteArray, bytes);
        // Lengths around the 64-byte blocks and their ends.
        const QByteArray text = bytes.repeated(4);
        QVERIFY(Cp932Check::isValid(text));
        QVERIFY(Cp932Check::isValid(text, Cp932Check::Vectors::Narrowest));
        const char replacements[] = {'\x80', '\xa0', '\xfd', '\xff', '\x81', '\x20', '\x7f', '\xeb', 'a'};
        for (qsizetype at = 0; at < text.size(); ++at) {
            QList<QByteArray> spoilt{QByteArray(text).remove(at, 1), text.first(at)};
            for (const char c : replacements)
                spoilt.append(QByteArray(text).replace(at, 1, QByteArray(1, c)));
            for (const QByteArray &candidate : std::as_const(spoilt)) {
                bool decoded = true;
                Cp932Codec::decode(candidate, &decoded);
                QVERIFY2(
                    Cp932Check::isValid(candidate) == decoded &&
                        Cp932Check::isValid(candidate, Cp932Check::Vectors::Narrowest) == decoded,
                    qPrintable(
                        QStringLiteral("at %1: %2").arg(at).arg(QString::fromLatin1(candidate.toHex()))));
            }
        }
    }

    // Every pair of bytes, set into ASCII text at places around the 64-byte
    // blocks: the check must agree with the decoder on each, the rows whose
    // pairs are looked up one by one as well as the others.
    void everyPairAgreesWithDecoding_data()
    {
        QTest::addColumn<int>("at");
        QTest::newRow("first byte") << 0;
        QTest::newRow("inside the first block") << 30;
        QTest::newRow("pair ends the first block") << 62;
        QTest::newRow("pair straddles two blocks") << 63;
        QTest::newRow("pair starts the second block") << 64;
        QTest::newRow("last two bytes") << 138;
    }
    void everyPairAgreesWithDecoding()
    {
        QFETCH(int, at);
        QByteArray text(140, 'a');
        int mismatches = 0;
        QByteArray first;
        for (int pair = 0; pair < 0x10000; ++pair) {
            text[at] = char(pair >> 8);
            text[at + 1] = char(pair & 0xFF);
            bool decoded = true;
            Cp932Codec::decode(text, &decoded);
            const bool widest = Cp932Check::isValid(text);
            const bool narrowest = Cp932Check::isValid(text, Cp932Check::Vectors::Narrowest);
            if ((widest != decoded || narrowest != decoded) && mismatches++ == 0)
                first = text.mid(at, 2).toHex();
        }
        QVERIFY2(mismatches == 0,
                 qPrintable(QStringLiteral("%1 pairs, the first %2").arg(mismatches).arg(first)));
    }

    // Where a slice may be cut: the decoder reads the pieces as it reads
    // the whole, and the folded search never parts a kana from its mark.
    void boundaries_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("folded");
        QTest::addColumn<int>("boundary");
        QTest::newRow("lead byte of no character stands alone")
            << QByteArray("\x98\x98\x6e") << 2 << false << 1;
        QTest::newRow("pair taken whole") << QByteArray("\x88\x9f\x41") << 1 << false << 0;
        QTest::newRow("after a pair") << QByteArray("\x88\x9f\x41") << 2 << false << 2;
        QTest::newRow("lead byte before a blank") << QByteArray("\x82 a") << 1 << false << 1;
        QTest::newRow("lead byte ending the bytes") << QByteArray("a\x82") << 2 << false << 1;
        QTest::newRow("kana before voiced mark") << QByteArray("\xb6\xde") << 1 << false << 1;
        QTest::newRow("kana before voiced mark, folded") << QByteArray("\xb6\xde") << 1 << true << 0;
        QTest::newRow("kana before semi-voiced mark, folded") << QByteArray("a\xca\xdf") << 2 << true << 1;
        QTest::newRow("kana taking no semi-voiced mark, folded") << QByteArray("\xb6\xdf") << 1 << true << 1;
        QTest::newRow("kana before kana, folded") << QByteArray("\xb6\xb6") << 1 << true << 1;
        QTest::newRow("kana ending the bytes") << QByteArray("a\xb6") << 2 << false << 2;
        QTest::newRow("kana ending the bytes, folded") << QByteArray("a\xb6") << 2 << true << 1;
        QTest::newRow("mark after a trail byte, folded") << QByteArray("\x83\xb6\xde") << 2 << true << 2;
        QTest::newRow("mark after ascii words, folded") << QByteArray("abcdefgh\xb6\xde") << 9 << true << 8;
    }
    void boundaries()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, limit);
        QFETCH(bool, folded);
        QFETCH(int, boundary);
        QCOMPARE(Cp932Check::boundaryAtOrBefore(bytes, limit, folded), qsizetype(boundary));
        const QString whole = Cp932Codec::decode(bytes);
        for (qsizetype at = 0; at <= bytes.size(); ++at) {
            const qsizetype cut = Cp932Check::boundaryAtOrBefore(bytes, at, folded);
            QVERIFY(cut <= at);
            QCOMPARE(Cp932Codec::decode(bytes.first(cut)) + Cp932Codec::decode(bytes.sliced(cut)), whole);
        }
    }

    // In valid bytes, the look back from a place finds where the walk from
    // the start does, whichever earlier place where a character starts it
    // is told of: runs of lead-range bytes of either length, pairs whose
    // second byte is in that range too, and single bytes between them.
    void validBoundaries_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("japanese and ascii")
            << Cp932Codec::encode(u"<p>日本語の文章と English text、ｶﾀｶﾅ 検索対象</p>\r\n");
        // 亜 is 88 9F: every byte of a run of them may start a pair.
        QTest::newRow("run of lead-range bytes") << Cp932Codec::encode(u"亜亜亜亜亜x亜亜亜");
        QTest::newRow("lead-range run after a half-width kana") << Cp932Codec::encode(u"ｱ亜亜表ソ亜\\亜");
        QTest::newRow("starting with a pair") << Cp932Codec::encode(u"亜");
    }
    void validBoundaries()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(Cp932Check::isValid(bytes));
        for (qsizetype limit = 0; limit <= bytes.size(); ++limit) {
            const qsizetype expected = Cp932Check::boundaryAtOrBefore(bytes, limit);
            for (qsizetype before = 0; before <= limit; ++before) {
                const qsizetype known = Cp932Check::boundaryAtOrBefore(bytes, before);
                QVERIFY2(Cp932Check::validBoundaryAtOrBefore(bytes, known, limit) == expected,
                         qPrintable(QStringLiteral("limit %1, known %2").arg(limit).arg(known)));
            }
        }
    }

    void uniqueBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QByteArray>>("bytes");
        QTest::newRow("ascii") << "abc" << std::optional<QByteArray>("abc");
        QTest::newRow("japanese") << "検索" << std::optional<QByteArray>(Cp932Codec::encode(u"検索"));
        QTest::newRow("sign with two forms") << "≒" << std::optional<QByteArray>();
        QTest::newRow("no CP932 form") << "€" << std::optional<QByteArray>();
    }
    void uniqueBytes()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<QByteArray>, bytes);
        QCOMPARE(Cp932Check::uniqueBytes(text), bytes);
    }
};

QTEST_GUILESS_MAIN(TestCp932Check)
#include "tst_cp932check.moc"
