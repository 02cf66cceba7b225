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
