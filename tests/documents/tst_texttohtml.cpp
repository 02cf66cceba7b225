/*
 * Checks how a plain text file becomes HTML: readSource turns its bytes into text, convert escapes
 * that text, and page wraps a finished body. The convert rows are written to a real file first, so
 * they test the decoding along with the escaping. Sources that can't be read as text come back
 * without a value, which the refusal rows and a missing file check.
 */
#include "TextToHtml.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestTextToHtml : public QObject
{
    Q_OBJECT

    static QString writeFile(const QTemporaryDir &dir, const QByteArray &bytes)
    {
        // The fixed name can't collide, because each row makes its own folder. The file is closed
        // when f goes out of scope, so the bytes are on disk before the caller opens the path.
        QFile f(dir.filePath("source.txt"));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return QString();
        return f.fileName();
    }

private slots:
    void convert_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("keepBlanks");
        QTest::addColumn<QString>("expected");
        QTest::newRow("markup, blanks converted")
            << QByteArray("a&b<c> \"d\"") << false << QStringLiteral("a&amp;b&lt;c&gt;&nbsp;&quot;d&quot;");
        QTest::newRow("markup, blanks kept")
            << QByteArray("a&b<c> \"d\"") << true << QStringLiteral("a&amp;b&lt;c&gt; &quot;d&quot;");
        QTest::newRow("reference escaped again")
            << QByteArray("&amp;") << true << QStringLiteral("&amp;amp;");
        // A break comes out as <BR> and a bare LF, so two CR LF in give one <BR> out.
        QTest::newRow("CR LF lines, last dropped")
            << QByteArray("a\r\nb\r\n") << true << QStringLiteral("a<BR>\nb");
        QTest::newRow("LF lines") << QByteArray("a\nb\n\nc") << true
                                  << QStringLiteral("a<BR>\nb<BR>\n<BR>\nc");
        QTest::newRow("lone CR, tab, wide blank")
            << QByteArray("a\rb\tc\xe3\x80\x80") << false << QStringLiteral("a\rb\tc\u3000");
        // An empty file is still a readable source: readSource has to return a value here.
        QTest::newRow("empty") << QByteArray() << false << QString();
        // 0x93 can't begin a UTF-8 sequence, so this row passes only if the bytes are read as
        // CP932.
        QTest::newRow("shift_jis") << QByteArray("\x93\xfa\x96\x7b <\x8c\xea>\r\n") << true
                                   << QStringLiteral("日本 &lt;語&gt;");
    }
    void convert()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, keepBlanks);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const auto text = TextToHtml::readSource(writeFile(dir, file));
        QVERIFY(text);
        QCOMPARE(TextToHtml::convert(*text, keepBlanks), expected);
    }

    void page()
    {
        // The title goes in as given: its <i> is not escaped, unlike markup handed to convert.
        QCOMPARE(TextToHtml::page(QStringLiteral("x<BR>\ny"), QStringLiteral("<i>T</i>")),
                 QStringLiteral("<HTML>\n\n<HEAD>\n<TITLE><i>T</i></TITLE>\n</HEAD>\n\n<BODY>\n\nx<BR>\ny\n</"
                                "BODY>\n\n</HTML>"));
        QCOMPARE(TextToHtml::page(QString(), QStringLiteral("タイトル")),
                 QStringLiteral(
                     "<HTML>\n\n<HEAD>\n<TITLE>タイトル</TITLE>\n</HEAD>\n\n<BODY>\n\n\n</BODY>\n\n</HTML>"));
    }

    void refusedSources_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The explicit length keeps the NUL and the "b"; without it the array would end at the NUL
        // and hold a plain "a".
        QTest::newRow("NUL byte") << QByteArray("a\0b", 3);
        QTest::newRow("neither CP932 nor UTF-8") << QByteArray("\x82\xa0\xff");
    }
    void refusedSources()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = writeFile(dir, bytes);
        // Rules out a failed write, whose empty path could be refused for the wrong reason.
        QVERIFY(!path.isEmpty());
        QVERIFY(!TextToHtml::readSource(path));
        QVERIFY(!TextToHtml::readSource(dir.filePath("missing.txt")));
    }
};

QTEST_GUILESS_MAIN(TestTextToHtml)
#include "tst_texttohtml.moc"
