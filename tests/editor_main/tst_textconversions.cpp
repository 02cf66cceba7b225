// Conversions of the Edit menu and the text slots, on plain strings and files.

#include "TextConversions.h"
#include "TextSlots.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Kind = TextConversions::Kind;

// Runs table-driven checks of TextConversions and TextSlots. Qt Test calls each slot once per row
// of the _data slot that shares its name, and QFETCH picks up the row's columns by name and type.
// The slot file tests each work in a fresh QTemporaryDir, so no run sees the files of another.
class TstTextConversions : public QObject
{
    Q_OBJECT

private slots:
    void convert_data()
    {
        // The enum travels as an int and convert() casts it back. The column type, the int(...) in
        // the rows and the QFETCH type have to change together.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("upper") << int(Kind::Upper) << "aBc <div>"
                               << "ABC <DIV>";
        QTest::newRow("lower") << int(Kind::Lower) << "ABC ＡＢ"
                               << "abc ａｂ";
        QTest::newRow("full ascii") << int(Kind::FullWidth) << "a1 <b>"
                                    << "ａ１　＜ｂ＞";
        // The quotes turn into the curly closing quotes, and the "half" row expects the same two
        // characters to come back as plain ones.
        QTest::newRow("full quotes") << int(Kind::FullWidth) << "\"'"
                                     << "”’";
        // A half-width voicing mark is a character of its own, so a base and its mark must join:
        // the 11 characters here become 7, with ｶﾞ giving the single ガ.
        QTest::newRow("full kana with marks") << int(Kind::FullWidth) << "ｶﾞｷﾞﾊﾟｳﾞｱｰ｡"
                                              << "ガギパヴアー。";
        // ア has no voiced form, so the mark stays as a separate full-width ゛: two characters in,
        // two out.
        QTest::newRow("full kana, mark that does not join") << int(Kind::FullWidth) << "ｱﾞ"
                                                            << "ア゛";
        QTest::newRow("half") << int(Kind::HalfWidth) << "ａ１　＜ｂ＞”’"
                              << "a1 <b>\"'";
        QTest::newRow("half kana") << int(Kind::HalfWidth) << "ガパヴア。「」"
                                   << "ｶﾞﾊﾟｳﾞｱ｡｢｣";
        QTest::newRow("half leaves hiragana and kanji") << int(Kind::HalfWidth) << "ひら漢字"
                                                        << "ひら漢字";
        QTest::newRow("hiragana to katakana") << int(Kind::HiraganaToKatakana) << "ひらがな漢字abcゞ"
                                              << "ヒラガナ漢字abcヾ";
        // Half-width katakana pass through untouched, and so does ヷ, which has no single hiragana
        // counterpart.
        QTest::newRow("katakana to hiragana") << int(Kind::KatakanaToHiragana) << "カタカナｶﾀヷ"
                                              << "かたかなｶﾀヷ";
        QTest::newRow("empty") << int(Kind::Upper) << ""
                               << "";
    }
    void convert()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(TextConversions::convert(text, Kind(kind)), expected);
    }

    void brackets_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("fullWidth");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("close");
        QTest::newRow("corner full") << 0 << true << "「"
                                     << "」";
        QTest::newRow("corner half") << 0 << false << "｢"
                                     << "｣";
        // Pair 2 comes back full-width even when the half-width form is asked for.
        QTest::newRow("double corner either") << 2 << false << "『"
                                              << "』";
        QTest::newRow("angle full") << 7 << true << "＜"
                                    << "＞";
        QTest::newRow("angle half") << 7 << false << "<"
                                    << ">";
        QTest::newRow("comment full") << 11 << true << "＜！－－"
                                      << "－－＞";
        QTest::newRow("quote full") << 8 << true << "”"
                                    << "”";
        // Index 12 lies just past the comment pair at 11 and must give two empty strings.
        QTest::newRow("outside") << 12 << true << ""
                                 << "";
    }
    void brackets()
    {
        QFETCH(int, index);
        QFETCH(bool, fullWidth);
        QFETCH(QString, open);
        QFETCH(QString, close);
        const auto pair = TextConversions::bracketPair(index, fullWidth);
        QCOMPARE(pair.first, open);
        QCOMPARE(pair.second, close);
    }

    void slotsRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "abc\r\ndef";
        // Joined from pieces because a plain literal with a NUL inside would be cut off at it on
        // conversion to QString.
        QTest::newRow("nul") << QString("a") + QChar(0) + "c";
        QTest::newRow("shift_jis") << QStringLiteral("<p>日本語 ｶﾅ ①</p>");
        QTest::newRow("trailing line ends") << "x\r\n\r\n";
        QTest::newRow("empty") << "";
        // The space after \x1A ends the hex escape; a b directly behind it would be read as one
        // more hex digit.
        QTest::newRow("ctrl-z") << "a\x1A b\r\n\x1A";
    }
    void slotsRoundTrip()
    {
        QFETCH(QString, text);
        QTemporaryDir dir;
        const TextSlots store(dir.path() + "/SlotSave");
        // SlotSave does not exist yet, so save() has to create it. Slot 3 then shows up as the
        // two-digit suffix .s03.
        QVERIFY(store.save("/some/where/無題.htm", 3, text));
        QVERIFY(QFile::exists(dir.path() + "/SlotSave/無題.htm.s03"));
        // Only the file name counts.
        QCOMPARE(store.load("/else/無題.htm", 3), std::optional<QString>(text));
        QVERIFY(store.caption("/a/無題.htm", 3).startsWith("3: ["));
        QCOMPARE(store.caption("/a/無題.htm", 4), QStringLiteral("4: ------------"));
        // An unused slot gives an empty optional, which differs from the optional holding an empty
        // string that the "empty" row loads.
        QVERIFY(!store.load("/a/無題.htm", 4));
    }

    // Slot files are CP932 with the one CR LF that a save appends, so the
    // files of every installation read back.
    void slotFileBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("shift_jis") << QByteArray("\x93\xfa\x96\x7b\x8c\xea \xb6\xc5\r\n")
                                   << QStringLiteral("日本語 ｶﾅ");
        QTest::newRow("only the appended crlf goes")
            << QByteArray("a\r\nb\r\n\r\n") << QStringLiteral("a\r\nb\r\n");
        QTest::newRow("empty text") << QByteArray("\r\n") << QString();
    }
    void slotFileBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const TextSlots store(dir.path());
        // The file is written by hand so that load() is measured against fixed bytes and not
        // against the output of save(). Slot 2 then has to come out byte for byte the same.
        QFile old(store.path("/x/a.htm", 1));
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write(bytes) == bytes.size());
        old.close();
        QCOMPARE(store.load("/y/a.htm", 1), std::optional<QString>(text));
        QVERIFY(store.save("/y/a.htm", 2, text));
        QFile saved(store.path("/y/a.htm", 2));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), bytes);
    }

    void slotRefusesWhatCp932CannotHold()
    {
        QTemporaryDir dir;
        const TextSlots store(dir.path());
        QVERIFY(store.save("/a.htm", 0, "kept"));
        QString refusal;
        QVERIFY(!store.save("/a.htm", 0, QStringLiteral("ab\r\nc\U0001F600d"), &refusal));
        QVERIFY2(refusal.contains(QStringLiteral("\"\U0001F600\"")), qPrintable(refusal));
        QVERIFY2(refusal.contains(QStringLiteral("(2 行 2 文字目)")), qPrintable(refusal));
        // A refused save must leave the earlier content of the slot in place.
        QCOMPARE(store.load("/a.htm", 0), std::optional<QString>("kept"));
    }

    void slotWriteFailureIsReported()
    {
        QTemporaryDir dir;
        // A plain file occupies the folder's name, so the folder cannot be made.
        QFile blocker(dir.path() + "/SlotSave");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!TextSlots(dir.path() + "/SlotSave").save("/a.htm", 0, "x"));
        // The folder exists here, so it is the slot number 10 that makes the save fail.
        QVERIFY(!TextSlots(dir.path()).save("/a.htm", 10, "x"));
    }

    void defaultSlot_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("slot");
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("out of range") << "12" << 0;
        QTest::newRow("not a number") << "x" << 0;
    }
    void defaultSlot()
    {
        QFETCH(QString, stored);
        QFETCH(int, slot);
        QCOMPARE(TextSlots::defaultSlot(stored), slot);
    }
};

QTEST_GUILESS_MAIN(TstTextConversions)
#include "tst_textconversions.moc"
