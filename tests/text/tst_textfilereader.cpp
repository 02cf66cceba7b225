#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

#include "CommonText.h"
#include "TestFiles.h"
#include "TextFileReader.h"

// A long file is read head first, in pieces whose edges fall anywhere: in
// the middle of a double-byte character, between CR and LF, right after a
// line feed that may be the file's last. Whatever the edges, the runs of
// lines add up to the text of a whole read, and the head is a prefix of it.
class TstTextFileReader : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    QString write(const QByteArray &bytes)
    {
        return TestFiles::write(m_dir.path(), QStringLiteral("f.txt"), bytes);
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void piecesMakeTheWholeText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("pieceBytes");
        // "あい" is 82 A0 82 A2 in CP932.
        const QByteArray kana = QByteArray::fromHex("82a082a2");
        QTest::newRow("double byte split") << (QByteArray("a") + kana + "\r\nb" + kana + "\r\n") << qint64(2);
        QTest::newRow("CR LF split") << QByteArray("ab\r\ncd\r\nef") << qint64(3);
        QTest::newRow("final CR LF at a piece edge") << QByteArray("abc\r\ndef\r\n") << qint64(5);
        QTest::newRow("lone LF and CR") << QByteArray("a\nb\rc\n\n") << qint64(1);
        QTest::newRow("invalid lead byte at the end") << QByteArray("ab\r\n\x82") << qint64(4);
        QTest::newRow("one piece") << (QByteArray("x") + kana + "\r\n") << TextFileReader::DefaultPieceBytes;
    }
    void piecesMakeTheWholeText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, pieceBytes);
        const QString path = write(bytes);
        QVERIFY(!path.isEmpty());
        QString whole;
        bool wholeValid = false;
        bool wholeDropped = false;
        QVERIFY(CommonText().ReadTextFile(path, whole, -1, &wholeValid, nullptr, {}, &wholeDropped));

        TextFileReader reader(path, pieceBytes);
        QVERIFY(reader.isOpen());
        QCOMPARE(reader.fileSize(), bytes.size());
        QString runs;
        while (!reader.atEnd()) {
            QVERIFY(reader.readPiece());
            QVERIFY(whole.startsWith(reader.decoded().left(whole.size())));
            const QStringView lines = reader.takeLines();
            // Each run but the last ends after a line feed.
            if (!reader.atEnd() && !lines.isEmpty())
                QVERIFY(lines.endsWith(u'\n'));
            runs += lines;
        }
        bool dropped = false;
        QCOMPARE(reader.isValid(), wholeValid);
        QCOMPARE(reader.takeText(&dropped), whole);
        QCOMPARE(dropped, wholeDropped);
        QCOMPARE(runs, whole);
    }

    // Ctrl-Z marks a binary file wherever it stands; a NUL is reported.
    void binaryBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("nul");
        QTest::newRow("Ctrl-Z in a later piece") << QByteArray("abcdef\x1a") << false << false;
        QTest::newRow("NUL in a later piece") << QByteArray("abcdef\0g", 8) << true << true;
        QTest::newRow("text") << QByteArray("abcdefg") << true << false;
    }
    void binaryBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readable);
        QFETCH(bool, nul);
        TextFileReader reader(write(bytes), 3);
        bool ok = true;
        while (ok && !reader.atEnd())
            ok = reader.readPiece();
        QCOMPARE(ok, readable);
        if (readable)
            QCOMPARE(reader.holdsNul(), nul);
    }

    void folderOrMissingIsNoFile()
    {
        QVERIFY(!TextFileReader(m_dir.path()).isOpen());
        QVERIFY(!TextFileReader(m_dir.filePath(QStringLiteral("missing"))).isOpen());
        TextFileReader missing(m_dir.filePath(QStringLiteral("missing")));
        QVERIFY(!missing.readPiece());
    }
};

QTEST_GUILESS_MAIN(TstTextFileReader)
#include "tst_textfilereader.moc"
