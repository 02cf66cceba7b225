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
        const std::atomic_bool cancel{false};
        return GrepFile(search, GrepFile::rawForms(search), slice).look(path, cancel);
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
        // The folded search looks for the raw forms of one character first:
        // each form of it finds the file, and kana with marks still do.
        QTest::newRow("folded, a kanji's second form")
            << QByteArray("xx\xfa\x5c") << "纊" << 1 << int(GrepFile::Hit);
        QTest::newRow("folded, a numeral's other case in its second form")
            << QByteArray("xx\xfa\x4a") << "ⅰ" << 1 << int(GrepFile::Hit);
        QTest::newRow("folded, half-width kana with its mark beside a kanji")
            << Cp932Codec::encode(u"xｶﾞ検x") << "ガ検" << 1 << int(GrepFile::Hit);
        QTest::newRow("folded, kanji present but the kana differs")
            << Cp932Codec::encode(u"xｶ検x") << "ガ検" << 1 << int(GrepFile::Miss);
        QTest::newRow("not cp932, found")
            << QByteArray("abc\xff") << "abc" << 0 << int(GrepFile::HitNotCp932);
        QTest::newRow("not cp932, missing")
            << QByteArray("\xffxyz") << "abc" << 0 << int(GrepFile::MissNotCp932);
        QTest::newRow("lead byte at the end")
            << QByteArray("abc\x82") << "abc" << 1 << int(GrepFile::HitNotCp932);
        QTest::newRow("empty file") << QByteArray() << "abc" << 0 << int(GrepFile::Miss);
        // A half-width kana and its mark are one character when folded,
        // wherever the slices cut them, at the file's ends too.
        QTest::newRow("semi-voiced mark, folded")
            << Cp932Codec::encode(u"見本のｻﾝﾌﾟﾙです") << "サンプル" << 1 << int(GrepFile::Hit);
        QTest::newRow("voiced mark, folded")
            << Cp932Codec::encode(u"ﾒｶﾞﾈ") << "ガ" << 1 << int(GrepFile::Hit);
        QTest::newRow("half-width search text, folded")
            << Cp932Codec::encode(u"見本のサンプルです") << "ｻﾝﾌﾟﾙ" << 1 << int(GrepFile::Hit);
        QTest::newRow("kana with voiced mark is not the kana")
            << Cp932Codec::encode(u"abｶﾞcdｶﾞ") << "カ" << 1 << int(GrepFile::Miss);
        QTest::newRow("kana with semi-voiced mark is not the kana")
            << Cp932Codec::encode(u"ﾊﾟabcﾊﾟ") << "ハ" << 1 << int(GrepFile::Miss);
        QTest::newRow("mark of a kana is no mark alone")
            << Cp932Codec::encode(u"abｶﾞcdｶﾞ") << "゛" << 1 << int(GrepFile::Miss);
        QTest::newRow("mark starting the file")
            << Cp932Codec::encode(u"ﾟabc") << "゜" << 1 << int(GrepFile::Hit);
        QTest::newRow("kana ending the file")
            << Cp932Codec::encode(u"abcdｶ") << "カ" << 1 << int(GrepFile::Hit);
        QTest::newRow("kana and mark ending the file")
            << Cp932Codec::encode(u"abcdｶﾞ") << "ガ" << 1 << int(GrepFile::Hit);
        QTest::newRow("kana and mark exact")
            << Cp932Codec::encode(u"abｶﾞcd") << "ｶ" << 0 << int(GrepFile::Hit);
        // "98 98" is no character: the first byte stands alone and the
        // second makes one with "n".
        for (const int mode : {0, 1})
            QTest::addRow("byte of no character before a pair, mode %d", mode)
                << QByteArray("\x98\x98\x6e") << "n" << mode << int(GrepFile::MissNotCp932);
        // "表" and "ソ" end in the byte of a backslash, which is no character there.
        for (const int mode : {0, 1}) {
            const QByteArray suffix = mode ? ", folded" : ", exact";
            QTest::newRow("trail byte is the needle" + suffix)
                << Cp932Codec::encode(u"表示のソース") << "\\" << mode << int(GrepFile::Miss);
            QTest::newRow("needle after such a trail byte" + suffix)
                << Cp932Codec::encode(u"表\\ソ") << "\\" << mode << int(GrepFile::Hit);
            QTest::newRow("needle after several such trail bytes" + suffix)
                << Cp932Codec::encode(u"表ソ表x\\") << "\\" << mode << int(GrepFile::Hit);
            QTest::newRow("needle only in trail bytes" + suffix)
                << Cp932Codec::encode(u"表ソ表x表") << "\\" << mode << int(GrepFile::Miss);
            // "亜亜" is 88 9F 88 9F: its middle bytes spell another character.
            QTest::newRow("character spelt across two" + suffix)
                << QByteArray("\x88\x9f\x88\x9f") << Cp932Codec::decode("\x9f\x88") << mode
                << int(GrepFile::Miss);
            QTest::newRow("needle at the very end" + suffix)
                << Cp932Codec::encode(u"<p>本文</p>検索語句") << "検索語句" << mode << int(GrepFile::Hit);
            QTest::newRow("needle at the very start" + suffix)
                << Cp932Codec::encode(u"検索語句<p>本文</p>") << "検索語句" << mode << int(GrepFile::Hit);
            QTest::newRow("needle cut short at the end" + suffix)
                << Cp932Codec::encode(u"<p>本文</p>検索語") << "検索語句" << mode << int(GrepFile::Miss);
            QTest::newRow("not cp932 after the needle" + suffix)
                << (Cp932Codec::encode(u"検索語句です") + "\xa0") << "検索語句" << mode
                << int(GrepFile::HitNotCp932);
            QTest::newRow("not cp932 before a miss" + suffix)
                << ("\x80" + Cp932Codec::encode(u"検索語です")) << "検索語句" << mode
                << int(GrepFile::MissNotCp932);
        }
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

    // Random bytes, mostly ones that start, end or join characters or are
    // none, searched a few bytes at a time: the file holds a match exactly
    // when its decoded text does, wherever the cuts fall.
    void agreesWithTheDecodedText_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("exact") << 0;
        QTest::newRow("folded") << 1;
    }
    void agreesWithTheDecodedText()
    {
        QFETCH(int, mode);
        static const char pool[] = "\x98\x6e\x81\x40\x82\xa0\x83\x88\x9f\xea\xfc\xb3\xb6\xca\xde\xdf"
                                   "\x80\xfd\x7f\\an";
        QRandomGenerator random(932);
        const auto bytesOf = [&](int most) {
            QByteArray bytes;
            for (int n = int(random.bounded(most)) + 1; n > 0; --n)
                bytes += pool[random.bounded(int(sizeof pool) - 1)];
            return bytes;
        };
        const QString path = m_dir.filePath(QStringLiteral("fuzz.txt"));
        for (int run = 0; run < 1500; ++run) {
            const QByteArray bytes = bytesOf(24);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(bytes), bytes.size());
            file.close();
            const QString text = Cp932Codec::decode(bytes);
            // A piece of the text itself, and the text of other bytes.
            const qsizetype from = random.bounded(int(text.size()));
            for (const QString &needle :
                 {text.mid(from, random.bounded(3) + 1), Cp932Codec::decode(bytesOf(3))}) {
                const bool expected = TextSearch(needle, mode).occursIn(text);
                for (const qsizetype slice : {1, 2, 3, 5}) {
                    const GrepFile::Outcome outcome = look(path, needle, mode, slice).outcome;
                    QVERIFY2((outcome == GrepFile::Hit || outcome == GrepFile::HitNotCp932) == expected,
                             qPrintable(QStringLiteral("bytes %1, needle %2, slice %3")
                                            .arg(QString::fromLatin1(bytes.toHex(' ')),
                                                 QString::fromLatin1(Cp932Codec::encode(needle).toHex(' ')))
                                            .arg(slice)));
                }
            }
        }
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

    // The raw search compares a vector of places at a time: the needle is
    // found, and one byte short of it is not, at every place of files of
    // lengths around the vector widths.
    void needleAtEveryPlace_data()
    {
        QTest::addColumn<QString>("needle");
        QTest::newRow("ascii") << "abc";
        QTest::newRow("japanese") << "検索対象";
        QTest::newRow("two bytes") << "ab";
    }
    void needleAtEveryPlace()
    {
        QFETCH(QString, needle);
        const QByteArray raw = Cp932Codec::encode(needle);
        QByteArray near = raw;
        near.back() = 'z';
        for (const int length : {0, 1, 2, 16, 17, 33, 65, 70}) {
            const QByteArray text(length, 'x');
            QCOMPARE(int(look(write(text), needle, 0, GrepFile::DefaultSlice).outcome), int(GrepFile::Miss));
            for (int at = 0; at + raw.size() <= length; ++at) {
                QByteArray with = text;
                QCOMPARE(int(look(write(with.replace(at, raw.size(), raw)), needle, 0, GrepFile::DefaultSlice)
                                 .outcome),
                         int(GrepFile::Hit));
                QCOMPARE(int(look(write(text.first(at) + near + text.sliced(at + near.size())), needle, 0,
                                  GrepFile::DefaultSlice)
                                 .outcome),
                         int(GrepFile::Miss));
            }
        }
    }

    // A searcher keeps one buffer for every file it reads: what a longer
    // file left in it never counts for the next, shorter one.
    void bufferReusedAcrossFiles_data()
    {
        QTest::addColumn<int>("slice");
        QTest::newRow("slice of 2") << 2;
        QTest::newRow("slice of 5") << 5;
        QTest::newRow("default slice") << int(GrepFile::DefaultSlice);
    }
    void bufferReusedAcrossFiles()
    {
        QFETCH(int, slice);
        const TextSearch search(QStringLiteral("abc"), 0);
        const GrepFile file(search, GrepFile::rawForms(search), slice);
        const std::atomic_bool cancel{false};
        QByteArray buffer;
        QCOMPARE(int(file.look(write("xxxxxxxxxxxxabc"), cancel, buffer).outcome), int(GrepFile::Hit));
        QCOMPARE(int(file.look(write("ab"), cancel, buffer).outcome), int(GrepFile::Miss));
        QCOMPARE(int(file.look(write("abc\xff"), cancel, buffer).outcome), int(GrepFile::HitNotCp932));
        QCOMPARE(int(file.look(write("xyz"), cancel, buffer).outcome), int(GrepFile::Miss));
        QCOMPARE(int(file.look(write(QByteArray("a\0b", 3)), cancel, buffer).outcome), int(GrepFile::Binary));
        QCOMPARE(int(file.look(write("c"), cancel, buffer).outcome), int(GrepFile::Miss));
    }

    // What a slice's raw bytes are looked through for before it is decoded:
    // every form of the character chosen, and nothing where the bytes could
    // not tell (a kana joined with its mark, a character with a form of one
    // byte, a text of two forms in exact mode).
    void rawForms_data()
    {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<QList<QByteArray>>("forms");
        QTest::newRow("exact") << "検索" << 0 << true << QList<QByteArray>{Cp932Codec::encode(u"検索")};
        QTest::newRow("exact, a kanji of two forms") << "纊" << 0 << false << QList<QByteArray>{};
        QTest::newRow("folded, a kanji") << "検" << 1 << true << QList<QByteArray>{"\x8c\x9f"};
        QTest::newRow("folded, a kanji of two forms")
            << "纊" << 1 << true << QList<QByteArray>{"\xed\x40", "\xfa\x5c"};
        QTest::newRow("folded, a numeral of two cases and two forms each")
            << "ⅰ" << 1 << true << QList<QByteArray>{"\x87\x54", "\xee\xef", "\xfa\x40", "\xfa\x4a"};
        QTest::newRow("folded, the character with fewest forms")
            << "ⅰケ検" << 1 << true << QList<QByteArray>{"\x8c\x9f"};
        QTest::newRow("folded, a voiced kana passed over")
            << "ガ検" << 1 << true << QList<QByteArray>{"\x8c\x9f"};
        QTest::newRow("folded, a voiced kana alone") << "ガ" << 1 << false << QList<QByteArray>{};
        QTest::newRow("folded, kana with half-width forms")
            << "ケンサク" << 1 << false << QList<QByteArray>{};
        QTest::newRow("folded, letters") << "Ａb" << 1 << false << QList<QByteArray>{};
        QTest::newRow("folded, empty") << "" << 1 << false << QList<QByteArray>{};
    }
    void rawForms()
    {
        QFETCH(QString, needle);
        QFETCH(int, mode);
        QFETCH(bool, filtered);
        QFETCH(QList<QByteArray>, forms);
        const GrepFile::RawForms raw = GrepFile::rawForms(TextSearch(needle, mode));
        QCOMPARE(raw.has_value(), filtered);
        if (!raw)
            return;
        QList<QByteArray> got(raw->begin(), raw->end());
        std::sort(got.begin(), got.end());
        QCOMPARE(got, forms);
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
