#include <QtTest>

#include "Cp932Codec.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <optional>
#include <thread>
#include <vector>

namespace {

// The C library's converter driven directly, one stray byte at a time: the
// codec's tables must answer exactly as it does.
QString iconvDecode(const QByteArray &bytes, bool *valid)
{
    iconv_t cd = iconv_open("UTF-16LE", "CP932");
    QString out(bytes.size(), Qt::Uninitialized);
    char *in = const_cast<char *>(bytes.data());
    size_t inLeft = size_t(bytes.size());
    char *dst = reinterpret_cast<char *>(out.data());
    size_t dstLeft = size_t(out.size()) * 2;
    *valid = true;
    while (inLeft > 0 && iconv(cd, &in, &inLeft, &dst, &dstLeft) == size_t(-1)) {
        *valid = false;
        *reinterpret_cast<char16_t *>(dst) = 0xFFFD;
        dst += 2;
        dstLeft -= 2;
        ++in;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    out.resize((dst - reinterpret_cast<char *>(out.data())) / 2);
    return out;
}

// The CP932 bytes of one character by the C library; empty when it has none.
QByteArray iconvEncodeOne(char16_t unit)
{
    iconv_t cd = iconv_open("CP932", "UTF-16LE");
    char buffer[4];
    char *in = reinterpret_cast<char *>(&unit);
    size_t inLeft = 2;
    char *dst = buffer;
    size_t dstLeft = sizeof buffer;
    const bool ok = iconv(cd, &in, &inLeft, &dst, &dstLeft) != size_t(-1);
    iconv_close(cd);
    return ok ? QByteArray(buffer, dst - buffer) : QByteArray();
}

// The bytes the codec must write for one character: the C library's, when
// they read back as the character or it is one of the seven JIS look-alikes;
// empty when it must be refused.
QByteArray expectedBytes(char16_t unit)
{
    static const QString jisLookAlikes = QStringLiteral("\u301C\u2016\u2212\u2014\u00A2\u00A3\u00AC");
    const QString text = QChar(unit);
    const QByteArray library = iconvEncodeOne(unit);
    bool readable = false;
    const bool readsBack = !library.isEmpty() && iconvDecode(library, &readable) == text;
    const bool lookAlike = !library.isEmpty() && jisLookAlikes.contains(text);
    return readsBack || lookAlike ? library : QByteArray();
}

// The one UTF-16 unit that one conversion of exactly these bytes gives;
// nothing when the conversion fails or gives more or fewer units.
std::optional<char16_t> iconvOneUnit(iconv_t cd, QByteArrayView bytes)
{
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char16_t units[4];
    char *in = const_cast<char *>(bytes.data());
    size_t inLeft = size_t(bytes.size());
    char *dst = reinterpret_cast<char *>(units);
    size_t dstLeft = sizeof units;
    if (iconv(cd, &in, &inLeft, &dst, &dstLeft) == size_t(-1) || inLeft != 0 ||
        dst != reinterpret_cast<char *>(units + 1))
        return std::nullopt;
    return units[0];
}

} // namespace

class TstCp932Codec : public QObject
{
    Q_OBJECT
private slots:
    // Characters are asked of the C library the first time they are
    // encoded; threads that encode the same new characters at once must
    // all get, and leave behind, the codes one thread alone would.
    void charactersFirstEncodedOnSeveralThreads()
    {
        std::vector<char16_t> units;
        for (int unit = 0x80; unit < 0x10000; ++unit) {
            if (!QChar::isSurrogate(char32_t(unit)))
                units.push_back(char16_t(unit));
        }
        constexpr int kThreads = 4;
        std::vector<std::vector<QByteArray>> written(kThreads);
        std::vector<std::thread> threads;
        for (int k = 0; k < kThreads; ++k) {
            threads.emplace_back([&units, &written, k] {
                // Each its own order, so that threads meet on some characters.
                std::vector<char16_t> order = units;
                if (k % 2)
                    std::reverse(order.begin(), order.end());
                std::rotate(order.begin(),
                            order.begin() + std::ptrdiff_t(order.size() * std::size_t(k) / kThreads),
                            order.end());
                std::vector<QByteArray> &bytes = written[std::size_t(k)];
                bytes.resize(0x10000);
                for (const char16_t unit : order) {
                    bool ok = false;
                    const QByteArray out = Cp932Codec::encode(QStringView(&unit, 1), &ok);
                    bytes[unit] = ok ? out : QByteArray();
                }
            });
        }
        for (std::thread &t : threads)
            t.join();
        for (const char16_t unit : units) {
            const QByteArray expected = expectedBytes(unit);
            for (int k = 0; k < kThreads; ++k)
                QCOMPARE(written[std::size_t(k)][unit], expected);
            bool ok = false;
            QCOMPARE(Cp932Codec::encode(QStringView(&unit, 1), &ok),
                     expected.isEmpty() ? QByteArray("?") : expected);
            QCOMPARE(ok, !expected.isEmpty());
        }
    }

    // The decoding tables are filled from a few conversions of many bytes
    // at once; each byte and each pair must hold what one conversion of its
    // own bytes gives. A pair counts only behind a byte that is no
    // character alone, as decode reads such a byte alone.
    void everyByteAndPairAsOneConversionEach()
    {
        iconv_t cd = iconv_open("UTF-16LE", "CP932");
        QVERIFY(cd != reinterpret_cast<iconv_t>(-1));
        int pairs = 0;
        for (int b = 0; b < 256; ++b) {
            const char one = char(b);
            const std::optional<char16_t> single = iconvOneUnit(cd, QByteArrayView(&one, 1));
            QCOMPARE(Cp932Codec::singleCharacter(uchar(b)), single);
            for (int t = 0; t < 256; ++t) {
                const char two[2] = {char(b), char(t)};
                const std::optional<char16_t> pair =
                    single ? std::nullopt : iconvOneUnit(cd, QByteArrayView(two, 2));
                QCOMPARE(Cp932Codec::pairCharacter(uchar(b), uchar(t)), pair);
                pairs += pair.has_value();
            }
        }
        iconv_close(cd);
        // Every CP932 converter has the JIS rows and the vendor rows.
        QVERIFY(pairs > 7000);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << QStringLiteral("abc") << QByteArray("abc");
        QTest::newRow("backslash and tilde stay ASCII") << QStringLiteral("a\\b~") << QByteArray("a\\b~");
        QTest::newRow("kana and kanji") << QStringLiteral("無題ｱ") << QByteArray("\x96\xb3\x91\xe8\xb1");
        QTest::newRow("windows-31j wave dash") << QStringLiteral("～") << QByteArray("\x81\x60");
        QTest::newRow("NEC special") << QStringLiteral("①") << QByteArray("\x87\x40");
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void roundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        bool ok = false;
        QCOMPARE(Cp932Codec::encode(text, &ok), bytes);
        QVERIFY(ok);
        bool valid = false;
        QCOMPARE(Cp932Codec::decode(bytes, &valid), text);
        QVERIFY(valid);
    }

    void unencodableIsReported()
    {
        bool ok = true;
        QByteArray out = Cp932Codec::encode(QStringLiteral("a\U0001F600b한"), &ok);
        QVERIFY(!ok);
        QCOMPARE(out, QByteArray("a?b?"));
        QVERIFY(!Cp932Codec::canEncode(QStringLiteral("€")));
        QCOMPARE(Cp932Codec::byteLength(QStringLiteral("aあ")), 3);
    }

    void invalidBytesAreReported()
    {
        bool valid = true;
        QString text = Cp932Codec::decode(QByteArray("a\x80"
                                                     "b\x82",
                                                     4),
                                          &valid);
        QVERIFY(!valid);
        QCOMPARE(text, QStringLiteral("a\uFFFDb\uFFFD"));
    }

    void nulBytesSurvive()
    {
        QByteArray bytes("a\0b", 3);
        QCOMPARE(Cp932Codec::decode(bytes).size(), 3);
        QCOMPARE(Cp932Codec::encode(Cp932Codec::decode(bytes)), bytes);
    }

    void everyByteAndPairDecodesAsTheCLibrary()
    {
        // Each byte alone, then each pair behind an ASCII letter and before
        // one, so that a stray lead or trail byte shows how it was resumed.
        for (int lead = 0; lead < 256; ++lead) {
            QByteArray bytes;
            bytes.append(char(lead));
            for (int trail = 0; trail < 256; ++trail) {
                bytes.append('a');
                bytes.append(char(lead));
                bytes.append(char(trail));
            }
            bytes.append('z');
            bool expectedValid = false;
            bool valid = false;
            const QString expected = iconvDecode(bytes, &expectedValid);
            QCOMPARE(Cp932Codec::decode(bytes, &valid), expected);
            QCOMPARE(valid, expectedValid);
        }
    }

    // The character of a byte alone and of a lead and a trail byte, asked
    // without a text, are what decode makes of those bytes: one character
    // each, or none where decode finds the bytes no character.
    void singleAndPairCharactersAsDecoded()
    {
        for (int b = 0; b < 256; ++b) {
            const char one = char(b);
            bool valid = false;
            const QString alone = Cp932Codec::decode(QByteArrayView(&one, 1), &valid);
            const std::optional<char16_t> single = Cp932Codec::singleCharacter(uchar(b));
            QCOMPARE(single.has_value(), valid);
            if (single)
                QCOMPARE(alone, QString(QChar(*single)));
            for (int t = 0; t < 256; ++t) {
                const char two[2] = {char(b), char(t)};
                const QString both = Cp932Codec::decode(QByteArrayView(two, 2), &valid);
                const std::optional<char16_t> pair = Cp932Codec::pairCharacter(uchar(b), uchar(t));
                QCOMPARE(pair.has_value(), valid && both.size() == 1);
                if (pair)
                    QCOMPARE(both, QString(QChar(*pair)));
            }
        }
    }

    // Every character of the Basic Multilingual Plane is written as the C
    // library writes it only when those bytes read back as the character
    // itself; the seven JIS look-alikes are the one exception.
    void everyCharacterReadsBackAsItself()
    {
        int kept = 0;
        for (int unit = 0x80; unit < 0x10000; ++unit) {
            if (QChar::isSurrogate(char32_t(unit)))
                continue;
            const QString text = QChar(char16_t(unit));
            const QByteArray expected = expectedBytes(char16_t(unit));
            bool readable = false;
            const bool readsBack = !expected.isEmpty() && iconvDecode(expected, &readable) == text;
            bool ok = false;
            const QByteArray bytes = Cp932Codec::encode(text, &ok);
            QCOMPARE(ok, !expected.isEmpty());
            QCOMPARE(bytes, expected.isEmpty() ? QByteArray("?") : expected);
            QCOMPARE(Cp932Codec::byteLength(text), qsizetype(bytes.size()));
            QCOMPARE(Cp932Codec::canEncode(text), ok);
            if (ok && !readsBack)
                ++kept;
        }
        QCOMPARE(kept, 7);
    }

    // The nine characters that the C library writes as a look-alike.
    void lookAlikes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes"); // empty: refused
        QTest::addColumn<QString>("readBack");
        QTest::newRow("yen sign is refused") << QStringLiteral("\u00A5") << QByteArray() << QString();
        QTest::newRow("overline is refused") << QStringLiteral("\u203E") << QByteArray() << QString();
        QTest::newRow("wave dash") << QStringLiteral("\u301C") << QByteArray("\x81\x60")
                                   << QStringLiteral("\uFF5E");
        QTest::newRow("double vertical line")
            << QStringLiteral("\u2016") << QByteArray("\x81\x61") << QStringLiteral("\u2225");
        QTest::newRow("minus sign") << QStringLiteral("\u2212") << QByteArray("\x81\x7c")
                                    << QStringLiteral("\uFF0D");
        QTest::newRow("em dash") << QStringLiteral("\u2014") << QByteArray("\x81\x5c")
                                 << QStringLiteral("\u2015");
        QTest::newRow("cent sign") << QStringLiteral("\u00A2") << QByteArray("\x81\x91")
                                   << QStringLiteral("\uFFE0");
        QTest::newRow("pound sign") << QStringLiteral("\u00A3") << QByteArray("\x81\x92")
                                    << QStringLiteral("\uFFE1");
        QTest::newRow("not sign") << QStringLiteral("\u00AC") << QByteArray("\x81\xca")
                                  << QStringLiteral("\uFFE2");
    }
    void lookAlikes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, readBack);
        bool ok = false;
        const QByteArray written = Cp932Codec::encode(u'a' + text, &ok);
        QCOMPARE(ok, !bytes.isEmpty());
        QCOMPARE(written, 'a' + (bytes.isEmpty() ? QByteArray("?") : bytes));
        if (ok)
            QCOMPARE(Cp932Codec::decode(written), u'a' + readBack);
    }

    void converterIsAvailable() { QVERIFY(Cp932Codec::isAvailable()); }

    // ASCII runs are widened eight bytes at a time; a double-byte character,
    // a stray byte or the end may fall on any place of such a block.
    void asciiRunsMeetOtherBytes_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("double-byte") << QByteArray("\x82\xa0x");
        QTest::newRow("half-width kana") << QByteArray("\xb1");
        QTest::newRow("lead byte at the end") << QByteArray("\x82");
        QTest::newRow("lead byte before ASCII") << QByteArray("\x82"
                                                              "abcdefghij");
        QTest::newRow("stray byte") << QByteArray("\x80"
                                                  "abcdefgh");
        QTest::newRow("trail byte in the ASCII range") << QByteArray("\x81\x5c"
                                                                     "abcdefgh\x81");
        QTest::newRow("nothing") << QByteArray();
    }
    void asciiRunsMeetOtherBytes()
    {
        QFETCH(QByteArray, tail);
        for (int run = 0; run <= 17; ++run) {
            const QByteArray bytes = QByteArray(run, 'k') + tail + QByteArray(run % 9, 'm');
            bool expectedValid = false;
            bool valid = false;
            const QString expected = iconvDecode(bytes, &expectedValid);
            QCOMPARE(Cp932Codec::decode(bytes, &valid), expected);
            QCOMPARE(valid, expectedValid);
            if (valid)
                QCOMPARE(Cp932Codec::encode(expected), bytes);
        }
    }

    // A short text that is ASCII is widened as it stands; the first byte
    // that is not, at any place of an eight-byte block and at the very end,
    // gives what the C library gives.
    void asciiUpToOneByte_data()
    {
        QTest::addColumn<QByteArray>("other");
        QTest::newRow("half-width kana") << QByteArray("\xb1");
        QTest::newRow("lone lead byte") << QByteArray("\x82");
        QTest::newRow("double-byte") << QByteArray("\x88\x9f");
        QTest::newRow("stray byte") << QByteArray("\xff");
        QTest::newRow("none") << QByteArray();
    }
    void asciiUpToOneByte()
    {
        QFETCH(QByteArray, other);
        for (int before = 0; before <= 24; ++before) {
            for (int after : {0, 1, 7}) {
                const QByteArray bytes = QByteArray(before, 'a') + other + QByteArray(after, 'z');
                bool expectedValid = false;
                bool valid = false;
                QCOMPARE(Cp932Codec::decode(bytes, &valid), iconvDecode(bytes, &expectedValid));
                QCOMPARE(valid, expectedValid);
            }
        }
    }

    // Short texts (settings values) are decoded on the stack, longer ones
    // into the string: around the change-over, with a character or a stray
    // byte on either side of it, both give what the C library gives.
    void shortAndLongTextsDecodeAlike_data() { asciiRunsMeetOtherBytes_data(); }
    void shortAndLongTextsDecodeAlike()
    {
        QFETCH(QByteArray, tail);
        for (qsizetype size = 1016; size <= 1032; ++size) {
            const QByteArray bytes = QByteArray(size - tail.size(), 'k') + tail;
            bool expectedValid = false;
            bool valid = false;
            QCOMPARE(Cp932Codec::decode(bytes, &valid), iconvDecode(bytes, &expectedValid));
            QCOMPARE(valid, expectedValid);
            // The same bytes ahead of a long run.
            const QByteArray front = tail + QByteArray(size - tail.size(), 'k');
            QCOMPARE(Cp932Codec::decode(front, &valid), iconvDecode(front, &expectedValid));
            QCOMPARE(valid, expectedValid);
        }
    }

    // A file is decoded piece by piece as it is read: wherever the pieces
    // are cut, the text is the one that decoding the whole gives.
    void piecesDecodeAsTheWhole_data() { asciiRunsMeetOtherBytes_data(); }
    void piecesDecodeAsTheWhole()
    {
        QFETCH(QByteArray, tail);
        const QByteArray bytes = QByteArray("ab\x88\x9f") + tail + QByteArray("\x82\xa0z");
        bool expectedValid = false;
        const QString expected = Cp932Codec::decode(bytes, &expectedValid);
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
            Cp932Codec::TextDecoder decoder(cut);
            QVERIFY(decoder.feed(QByteArrayView(bytes).first(cut)));
            QVERIFY(decoder.feed(QByteArrayView(bytes).sliced(cut), true));
            QCOMPARE(decoder.isValid(), expectedValid);
            QCOMPARE(decoder.takeText(), expected);
        }
        Cp932Codec::TextDecoder byteByByte;
        for (char b : bytes)
            QVERIFY(byteByByte.feed(QByteArrayView(&b, 1)));
        QVERIFY(byteByByte.feed(QByteArrayView(), true));
        QCOMPARE(byteByByte.takeText(), expected);
    }

    // Sized from the file's bytes, the text never moves while it is read:
    // a reader may hand out views of it until the end.
    void textSizedOnceStaysInPlace_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("single-byte only") << QByteArray("abcdefghij\r\nklmnop\r\n");
        QTest::newRow("double-byte cut at a piece border") << QByteArray("ab\x82\xa0\x88\x9f"
                                                                         "cd\x82\xa2");
        QTest::newRow("lone lead byte at the end") << QByteArray("abcdefgh\x82");
    }
    void textSizedOnceStaysInPlace()
    {
        QFETCH(QByteArray, bytes);
        constexpr qsizetype kPiece = 3;
        Cp932Codec::TextDecoder decoder(bytes.size());
        const QChar *const start = decoder.decoded().data();
        for (qsizetype at = 0; at < bytes.size(); at += kPiece)
            QVERIFY(decoder.feed(QByteArrayView(bytes).sliced(at, std::min(kPiece, bytes.size() - at))));
        QVERIFY(decoder.feed(QByteArrayView(), true));
        QCOMPARE(decoder.decoded().data(), start);
        QCOMPARE(decoder.takeText(), Cp932Codec::decode(bytes));
    }

    void textDecoderStopsAtCtrlZ_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("text");
        QTest::addColumn<bool>("nul");
        QTest::newRow("plain") << QByteArray("abcdefghijklmnop\x82\xa0") << true << false;
        QTest::newRow("NUL in an ASCII run") << QByteArray("abcdefgh\0ijklmnop", 17) << true << true;
        QTest::newRow("Ctrl-Z in an ASCII run") << QByteArray("abcdefghij\x1aklmnop") << false << false;
        QTest::newRow("Ctrl-Z after a lead byte") << QByteArray("ab\x82\x1a") << false << false;
        QTest::newRow("Ctrl-Z at the end") << QByteArray("abcdefghijklmnopqrstuvw\x1a") << false << false;
    }
    void textDecoderStopsAtCtrlZ()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, text);
        QFETCH(bool, nul);
        Cp932Codec::TextDecoder decoder;
        QCOMPARE(decoder.feed(bytes, true), text);
        if (text) {
            QCOMPARE(decoder.holdsNul(), nul);
            QCOMPARE(decoder.takeText(), Cp932Codec::decode(bytes));
        }
    }

    void surrogatesAreOneSubstituteEach_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("pair") << QStringLiteral("a\U0001F600b") << QByteArray("a?b");
        const QChar high(char16_t(0xD83D));
        const QChar low(char16_t(0xDE00));
        QTest::newRow("lone high before ASCII") << u'a' + QString(high) + u'b' << QByteArray("a?b");
        QTest::newRow("lone low") << QString(low) + u'b' << QByteArray("?b");
        QTest::newRow("high at the end") << QStringLiteral("ab") + high << QByteArray("ab?");
    }
    void surrogatesAreOneSubstituteEach()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        bool ok = true;
        QCOMPARE(Cp932Codec::encode(text, &ok), bytes);
        QVERIFY(!ok);
        QCOMPARE(Cp932Codec::byteLength(text), qsizetype(bytes.size()));
        QVERIFY(!Cp932Codec::canEncode(text));
    }

    void truncateNeverSplitsDoubleByte_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fits") << QStringLiteral("abc") << 3 << QStringLiteral("abc");
        QTest::newRow("cut ascii") << QStringLiteral("abcd") << 2 << QStringLiteral("ab");
        QTest::newRow("cut before lead byte") << QStringLiteral("aあい") << 4 << QStringLiteral("aあ");
        QTest::newRow("exact double-byte") << QStringLiteral("aあい") << 5 << QStringLiteral("aあい");
        QTest::newRow("half-width kana single") << QStringLiteral("ｱｲｳ") << 2 << QStringLiteral("ｱｲ");
        QTest::newRow("zero") << QStringLiteral("abc") << 0 << QString();
    }
    void truncateNeverSplitsDoubleByte()
    {
        QFETCH(QString, text);
        QFETCH(int, max);
        QFETCH(QString, expected);
        QCOMPARE(Cp932Codec::truncateText(text, max), expected);
    }
};

QTEST_APPLESS_MAIN(TstCp932Codec)
#include "tst_cp932codec.moc"
