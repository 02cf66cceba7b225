// Text files from outside the tool set: CP932 or UTF-8, anything else refused.

#include "AnyTextFile.h"

#include <QTest>

// Decoding gives either the complete text or nothing at all. The rows name the input and say
// whether it counts as text.
class TstAnyTextFile : public QObject
{
    Q_OBJECT

private slots:
    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("text");
        QTest::addColumn<QString>("expected");
        // Line ends come through as they are; decoding does not turn CR LF into LF.
        QTest::newRow("ascii") << QByteArray("a\r\nb") << true << QStringLiteral("a\r\nb");
        QTest::newRow("shift_jis") << QByteArray("\x93\xfa\x96\x7b\x8c\xea \xb6\xc5 \x87\x40") << true
                                   << QStringLiteral("日本語 ｶﾅ ①");
        QTest::newRow("utf-8") << QByteArray("\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e") << true
                               << QStringLiteral("日本語");
        // These bytes also pair up as CP932 characters.
        QTest::newRow("utf-8 that is valid cp932")
            << QByteArray(
                   "\xe3\x81\x93\xe3\x82\x93\xe3\x81\xab\xe3\x81\xa1\xe3\x81\xaf\xe4\xb8\x96\xe7\x95\x8c")
            << true << QStringLiteral("こんにちは世界");
        // The mark selects UTF-8 and is not part of the resulting text.
        QTest::newRow("utf-8 with byte-order mark")
            << QByteArray("\xef\xbb\xbf<p>\xc3\xa9</p>") << true << QStringLiteral("<p>é</p>");
        QTest::newRow("empty") << QByteArray() << true << QString();
        // NUL and Ctrl-Z are valid bytes in both encodings but are taken as a sign that the file
        // is not text. The explicit length keeps the NUL in the array.
        QTest::newRow("nul") << QByteArray("a\0b", 3) << false << QString();
        QTest::newRow("ctrl-z") << QByteArray("a\x1a") << false << QString();
        QTest::newRow("neither") << QByteArray("\x82\xa0\xff") << false << QString();
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, text);
        QFETCH(QString, expected);
        const std::optional<QString> decoded = AnyTextFile::decode(bytes);
        // Empty input must give an empty string, not a missing value, so presence is compared
        // before the text.
        QCOMPARE(decoded.has_value(), text);
        if (text)
            QCOMPARE(*decoded, expected);
    }
};

QTEST_GUILESS_MAIN(TstAnyTextFile)
#include "tst_anytextfile.moc"
