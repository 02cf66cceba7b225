#include <QtTest>

#include "Cp932Codec.h"

class TstCp932Codec : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << QStringLiteral("abc") << QByteArray("abc");
        QTest::newRow("backslash and tilde stay ASCII") << QStringLiteral("a\\b~") << QByteArray("a\\b~");
        QTest::newRow("kana and kanji")
            << QStringLiteral("無題ｱ") << QByteArray("\x96\xb3\x91\xe8\xb1");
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
        QString text = Cp932Codec::decode(QByteArray("a\x80" "b\x82", 4), &valid);
        QVERIFY(!valid);
        QCOMPARE(text, QStringLiteral("a\uFFFDb\uFFFD"));
    }

    void nulBytesSurvive()
    {
        QByteArray bytes("a\0b", 3);
        QCOMPARE(Cp932Codec::decode(bytes).size(), 3);
        QCOMPARE(Cp932Codec::encode(Cp932Codec::decode(bytes)), bytes);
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
