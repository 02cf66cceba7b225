/*
 * Writes or describes a document, passes it to FileProperties::read or AsciiArtPage::page, and
 * compares the strings that come back. The _data slots fill tables; Qt Test runs the slot of the
 * same name once per row, and QFETCH and QTEST pick columns by name, so names and types must match
 * on both sides. No state is shared between tests: each file on disk lives in its own temporary
 * folder.
 */
#include "AsciiArtPage.h"
#include "FileProperties.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// What the file-properties window and the ASCII-art page preview make of a
// document, field by field.
class TestFileProperties : public QObject
{
    Q_OBJECT

private slots:
    void fileOnDisk_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("typeEnd");
        // The unit steps are decimal: 1536 / 1000 = 1.536, shown as 1.54, where 1024 would give
        // 1.50.
        QTest::newRow("kilobytes") << "a.htm" << 1536 << "1.54 KB  (1,536 byte)"
                                   << " (*.htm)";
        QTest::newRow("megabytes") << "b.txt" << 2500000 << "2.50 MB  (2,500,000 byte)"
                                   << " (*.txt)";
        QTest::newRow("no extension") << "README" << 0 << "0.00 KB  (0 byte)"
                                      << "(拡張子がついていません)";
    }
    void fileOnDisk()
    {
        QFETCH(QString, name);
        QFETCH(int, bytes);
        QTemporaryDir dir;
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(bytes, 'x'));
        // Closing flushes the buffered bytes, so the size read back by path is the full one.
        f.close();
        FileProperties::Document document;
        document.path = f.fileName();
        document.workingFolder = dir.path() + "/";
        const FileProperties p = FileProperties::read(document);
        QVERIFY(p.onDisk);
        QCOMPARE(p.name, name);
        QCOMPARE(p.path, f.fileName());
        QTEST(p.size, "size");
        QFETCH(QString, typeEnd);
        // Only the end of the type is pinned: the extension pattern, or the note that there is
        // none.
        QVERIFY2(p.type.endsWith(typeEnd), qPrintable(p.type));
        QCOMPARE(p.attribute, QStringLiteral("Archive"));
        // The time changes with each run, so only its length is checked.
        QCOMPARE(p.updated.size(), 19);
        QCOMPARE(p.state, QStringLiteral("保存済み"));
        // The working folder went in with a trailing slash and is expected without it; a bare "/"
        // stays as it is in newDocument.
        QCOMPARE(p.folder, dir.path());
    }

    void newDocument_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("state");
        QTest::newRow("never typed into") << false << "新規";
        QTest::newRow("typed into") << true << "未保存";
    }
    void newDocument()
    {
        QFETCH(bool, modified);
        FileProperties::Document document{
            "/no/such/folder/無題.htm", "あいう", "IPAGothic", 10.5, "LF", modified, "/"};
        const FileProperties p = FileProperties::read(document);
        QVERIFY(!p.onDisk);
        QCOMPARE(p.name, QStringLiteral("無題.htm"));
        for (const QString &field : {p.path, p.shortPath, p.type, p.size, p.attribute, p.updated})
            QCOMPARE(field, QStringLiteral("ThisFile has Not been Saved yet."));
        QTEST(p.state, "state");
        // Three kana count two bytes each, as in CP932; UTF-8 would give 9.
        QCOMPARE(p.textSize, QStringLiteral("6 byte"));
        QCOMPARE(p.characters, QStringLiteral("3"));
        QCOMPARE(p.font, QStringLiteral("IPAGothic"));
        QCOMPARE(p.fontSize, QStringLiteral("10.5"));
        QCOMPARE(p.lineEnd, QStringLiteral("LF"));
        QCOMPARE(p.folder, QStringLiteral("/"));
    }

    void bigCounts()
    {
        FileProperties::Document document;
        document.text = QString(1234567, QLatin1Char('a'));
        document.fontSize = 9;
        const FileProperties p = FileProperties::read(document);
        QCOMPARE(p.textSize, QStringLiteral("1,234,567 byte"));
        QCOMPARE(p.characters, QStringLiteral("1,234,567"));
        QCOMPARE(p.fontSize, QStringLiteral("9"));
    }

    void asciiArtPage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("withTemplate");
        QTest::addColumn<QString>("page");

        QTest::newRow("no line ends") << "(´・ω・`)" << false << "(´・ω・`)";
        QTest::newRow("line ends without template") << "a\r\nb\r\n" << false << "a<br>\r\nb<br>\r\n";
        QTest::newRow("in the frame, every place")
            << "x\r\ny" << true << "<p>kim 2026/01/02 03:04:05 ID:??\?</p>x<br>\r\ny|x<br>\r\ny";
        // Placeholders typed in the text are filled in too, except [%AA%], which must survive: the
        // body is not inserted into itself.
        QTest::newRow("the document's own placeholders")
            << "[%AA%] [%TIME%] [%NAME%] [%ID%]" << true
            << "<p>kim 2026/01/02 03:04:05 ID:??\?</p>[%AA%] 2026/01/02 03:04:05 kim ???|"
               "[%AA%] 2026/01/02 03:04:05 kim ???";
    }
    void asciiArtPage()
    {
        QFETCH(QString, text);
        QFETCH(bool, withTemplate);
        const std::optional<QString> frame =
            withTemplate ? std::optional(QStringLiteral("<p>[%NAME%] [%TIME%] ID:[%ID%]</p>[%AA%]|[%AA%]"))
                         : std::nullopt;
        const QDateTime now(QDate(2026, 1, 2), QTime(3, 4, 5));
        QTEST(AsciiArtPage::page(text, frame, now, "kim"), "page");
    }
};

// The class is defined in a .cpp file, so its moc output has to be included here for Q_OBJECT to
// link.
QTEST_MAIN(TestFileProperties)
#include "tst_fileproperties.moc"
