/*
 * Checks how version records are found in raw bytes and in files, and how a file version is put
 * into four-part form. A record is six fields joined by a separator between a begin and an end
 * marker. The helpers below build such records, well formed or damaged, for find(), while read()
 * is tried on real files: this program itself, a C library, a large file and several without a
 * record. The program carries its own record through the macro below, and the first test expects
 * exactly those values back.
 */
#include <QtTest>

#include "TestFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include "QvVersionMarker.h"
#include "VersionRecord.h"

// This test program carries a record of its own, as every program does.
QV_VERSION_RECORD("1.0.2.1", "1.0", "バージョン記録のテスト", "tst_versionrecord", "Quorvel",
                  "tst_versionrecord");

namespace {

// Adds the markers and nothing else, so a damaged field list passes through unchanged.
QByteArray record(const QByteArray &fields)
{
    return QByteArray(QV_VERSION_MARKER_BEGIN) + fields + QV_VERSION_MARKER_END;
}

// Separators go between the fields, so six fields give five separators, and empty fields still
// count.
QByteArray fields(const QByteArrayList &list)
{
    return list.join(QV_VERSION_MARKER_SEPARATOR);
}

} // namespace

class TstVersionRecord : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void readsTheProgramsOwnRecord()
    {
        // The running executable is read back from disk. Its fields must come out in the order the
        // macro took them.
        const auto found = VersionRecord::read(QCoreApplication::applicationFilePath());
        QVERIFY(found.has_value());
        QCOMPARE(found->fileVersion, QStringLiteral("1.0.2.1"));
        QCOMPARE(found->productVersion, QStringLiteral("1.0"));
        QCOMPARE(found->description, QStringLiteral("バージョン記録のテスト"));
        QCOMPARE(found->internalName, QStringLiteral("tst_versionrecord"));
        QCOMPARE(found->productName, QStringLiteral("Quorvel"));
        QCOMPARE(found->originalFilename, QStringLiteral("tst_versionrecord"));
        QCOMPARE(found->fileVersionText(), QStringLiteral("1.0.2.1"));
    }

    void readsARecordOfACLibrary()
    {
        const auto found = VersionRecord::read(QStringLiteral(QV_TEST_CMARKER));
        QVERIFY(found.has_value());
        QCOMPARE(found->fileVersionText(), QStringLiteral("5.1.2600.0"));
        QCOMPARE(found->originalFilename, QStringLiteral("cmarker.so"));
    }

    // An empty expected version means a record was found whose version field is empty, which is
    // not the same as finding none.
    void find_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fileVersion"); // "-" when no record is found
        const QByteArray good = record(fields({"2.3", "2", "d", "i", "p", "o"}));
        QTest::newRow("record alone") << good << "2.3";
        // The record has no fixed position or alignment: here it follows 5002 other bytes and has
        // more after it.
        QTest::newRow("after binary bytes") << QByteArray(5000, '\0') + "\x7f\x1e" + good + "tail"
                                            << "2.3";
        QTest::newRow("empty fields") << record(fields({"", "", "", "", "", ""})) << "";
        // A begin marker that leads nowhere must not end the search, since a complete record may
        // follow it.
        QTest::newRow("stray marker before a record")
            << QByteArray(QV_VERSION_MARKER_BEGIN) + QByteArray(1, '\0') + good << "2.3";
        QTest::newRow("first of two") << good + record(fields({"9", "", "", "", "", ""})) << "2.3";
        // Five and seven fields are both refused. A record has exactly six, and missing fields are
        // not filled in.
        QTest::newRow("five fields") << record(fields({"1", "2", "3", "4", "5"})) << "-";
        QTest::newRow("seven fields") << record(fields({"1", "2", "3", "4", "5", "6", "7"})) << "-";
        QTest::newRow("no end") << QByteArray(QV_VERSION_MARKER_BEGIN) +
                                       fields({"1", "2", "3", "4", "5", "6"})
                                << "-";
        // The length is given because a QByteArray made from a plain literal would stop at the NUL
        // and hold just "a".
        QTest::newRow("NUL inside") << record(fields({"1", "2", QByteArray("a\0b", 3), "4", "5", "6"}))
                                    << "-";
        // The end marker is there, but 5000 bytes of one field push it too far from the beginning
        // for the record to count.
        QTest::newRow("end too far") << record(fields({"1", "2", QByteArray(5000, 'x'), "4", "5", "6"}))
                                     << "-";
        QTest::newRow("text only") << QByteArray("QVVERSION1 1.0.0.0 a b c d e") << "-";
        QTest::newRow("nothing") << QByteArray() << "-";
    }
    void find()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fileVersion);
        const auto found = VersionRecord::find(bytes);
        // Compares presence first, so a row with an empty version fails if no record is found at
        // all.
        QCOMPARE(found.has_value(), fileVersion != QLatin1String("-"));
        if (found)
            QCOMPARE(found->fileVersion, fileVersion);
    }

    // Missing parts are filled with zeros up to four, and anything that is not a clean dotted
    // number gives an empty text.
    void fileVersionText_data()
    {
        QTest::addColumn<QString>("fileVersion");
        QTest::addColumn<QString>("text");
        QTest::newRow("four") << "5.1.2600.0"
                              << "5.1.2600.0";
        QTest::newRow("two") << "1.2"
                             << "1.2.0.0";
        // Each part has to fit in 16 bits, so 65535 is accepted and 65536 makes the whole version
        // invalid.
        QTest::newRow("largest") << "65535.65535.65535.65535"
                                 << "65535.65535.65535.65535";
        QTest::newRow("too large") << "65536.0.0.0"
                                   << "";
        QTest::newRow("five parts") << "1.2.3.4.5"
                                    << "";
        // A sign or a blank inside a part spoils the version, even where a lenient number parser
        // would skip over it.
        QTest::newRow("sign") << "+1.2"
                              << "";
        QTest::newRow("blank") << "1. 2"
                               << "";
        QTest::newRow("empty part") << "1..2"
                                    << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("word") << "beta"
                              << "";
    }
    void fileVersionText()
    {
        QFETCH(QString, fileVersion);
        QFETCH(QString, text);
        VersionRecord record;
        record.fileVersion = fileVersion;
        QCOMPARE(record.fileVersionText(), text);
    }

    // Having no record is an ordinary answer. An empty file, a missing one and a folder all give
    // the same empty result as plain text.
    void filesWithoutARecord()
    {
        QVERIFY(!VersionRecord::read(
            TestFiles::write(m_dir.path(), QStringLiteral("plain.txt"), "no record here")));
        QVERIFY(!VersionRecord::read(TestFiles::write(m_dir.path(), QStringLiteral("empty"), QByteArray())));
        QVERIFY(!VersionRecord::read(m_dir.path() + QStringLiteral("/missing")));
        QVERIFY(!VersionRecord::read(m_dir.path()));
    }

    // The record may sit anywhere in a big file; the file is mapped, not read.
    void findsARecordFarIntoABigFile()
    {
        const QString path = m_dir.path() + QStringLiteral("/big.bin");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Seven bytes short of 64 MiB, at 67108857, so the record lies across the 64 MiB mark and
        // would be missed by a search that treats the two sides separately.
        const qint64 offset = 64LL * 1024 * 1024 - 7;
        QVERIFY(file.resize(offset));
        // resize() makes the file longer but does not move the write position, so without the seek
        // the record would land at the start.
        QVERIFY(file.seek(offset));
        file.write(record(fields({"7.0.0.3", "7", "", "", "", ""})));
        file.close();
        const auto found = VersionRecord::read(path);
        QVERIFY(found.has_value());
        QCOMPARE(found->fileVersionText(), QStringLiteral("7.0.0.3"));
    }
};

QTEST_GUILESS_MAIN(TstVersionRecord)
#include "tst_versionrecord.moc"
