// One file of the folder search, read a slice at a time: matches across the
// cuts, characters cut in two, files that are not CP932, binary files, and a
// large sparse file that must not be held whole.

#include "Cp932Check.h"
#include "Cp932Codec.h"
#include "GrepFile.h"

#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

class TstGrepFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString write(const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("f.txt"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    static GrepFile::Result look(const QString &path, const QString &needle, int mode, qsizetype slice)
    {
        const TextSearch search(needle, mode);
        const std::optional<QByteArray> raw =
            mode == TextSearch::Exact ? Cp932Check::uniqueBytes(needle) : std::nullopt;
        const std::atomic_bool cancel{false};
        return GrepFile(search, raw, slice).look(path, cancel);
    }

private slots:
    // Each file is searched with every slice size from one byte up and with
    // the default one: the cuts fall everywhere, the outcome never changes.
    void anySliceSize_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("outcome");
        QTest::newRow("ascii") << QByteArray("xxabcxx") << "abc" << 0 << int(GrepFile::Hit);
        QTest::newRow("ascii missing") << QByteArray("xxabxcx") << "abc" << 0 << int(GrepFile::Miss);
        QTest::newRow("japanese") << Cp932Codec::encode(u"日本語の検索語句です") << "検索語句" << 0
                                  << int(GrepFile::Hit);
        QTest::newRow("japanese, folded")
            << Cp932Codec::encode(u"日本語のｹﾝｻｸです") << "ケンサク" << 1 << int(GrepFile::Hit);
        // A full-width blank whose trail byte is "@": no match across characters.
        QTest::newRow("trail byte is no character")
            << QByteArray("\x81\x40x") << "@x" << 0 << int(GrepFile::Miss);
        QTest::newRow("one character") << QByteArray("za") << "a" << 0 << int(GrepFile::Hit);
        QTest::newRow("folded width") << Cp932Codec::encode(u"xxＡＢＣ") << "abc" << 1 << int(GrepFile::Hit);
        QTest::newRow("not cp932, found")
            << QByteArray("abc\xff") << "abc" << 0 << int(GrepFile::HitNotCp932);
        QTest::newRow("not cp932, missing")
            << QByteArray("\xffxyz") << "abc" << 0 << int(GrepFile::MissNotCp932);
        QTest::newRow("lead byte at the end")
            << QByteArray("abc\x82") << "abc" << 1 << int(GrepFile::HitNotCp932);
        QTest::newRow("empty file") << QByteArray() << "abc" << 0 << int(GrepFile::Miss);
    }
    void anySliceSize()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, needle);
        QFETCH(int, mode);
        QFETCH(int, outcome);
        const QString path = write(bytes);
        QVERIFY(!path.isEmpty());
        for (const qsizetype slice : {1, 2, 3, 4, 5, 7, 8, int(GrepFile::DefaultSlice)})
            QVERIFY2(look(path, needle, mode, slice).outcome == GrepFile::Outcome(outcome),
                     qPrintable(QStringLiteral("slice %1").arg(slice)));
    }

    // NUL bytes in the first slice mark a binary file; later ones are text.
    void binaryOnlyByTheFirstSlice_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("outcome");
        QTest::newRow("nul first") << QByteArray("a\0abc", 5) << int(GrepFile::Binary);
        QTest::newRow("not cp932 besides") << QByteArray("\xff\0abc", 5) << int(GrepFile::Binary);
        QTest::newRow("nul after the first slice") << QByteArray("abcdefgh\0abc", 12) << int(GrepFile::Hit);
    }
    void binaryOnlyByTheFirstSlice()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, outcome);
        QCOMPARE(int(look(write(bytes), QStringLiteral("abc"), 0, 8).outcome), outcome);
    }

    // A large file with a hole (read as NUL bytes) after a text start is
    // searched to its end with no more memory than a few slices.
    void sparseFileIsReadInSlices_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("exact") << 0;
        QTest::newRow("folded") << 1;
    }
    void sparseFileIsReadInSlices()
    {
        QFETCH(int, mode);
        constexpr qint64 size = qint64(256) << 20;
        const QString path = m_dir.filePath(QStringLiteral("sparse.txt"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            const QByteArray line = Cp932Codec::encode(u"<p>はじめの行</p>\r\n");
            QByteArray start;
            while (start.size() < GrepFile::DefaultSlice)
                start += line;
            QCOMPARE(file.write(start), start.size());
            QVERIFY(file.seek(size - 64));
            QVERIFY(file.write(Cp932Codec::encode(u"最後の検索語句\r\n")) > 0);
        }
        QCOMPARE(QFileInfo(path).size(), size - 64 + 16);
        const GrepFile::Result result = look(path, QStringLiteral("検索語句"), mode, GrepFile::DefaultSlice);
        QCOMPARE(int(result.outcome), int(GrepFile::Hit));
        QVERIFY(result.largestBuffer > 0);
        QVERIFY2(result.largestBuffer <= 8 * GrepFile::DefaultSlice,
                 qPrintable(QString::number(result.largestBuffer)));
    }

    void cancelStopsBetweenSlices()
    {
        const std::atomic_bool cancel{true};
        const TextSearch search(QStringLiteral("abc"), 0);
        const GrepFile file(search, std::nullopt, 2);
        QCOMPARE(int(file.look(write("xxxxabc"), cancel).outcome), int(GrepFile::Miss));
    }
};

QTEST_GUILESS_MAIN(TstGrepFile)
#include "tst_grepfile.moc"
