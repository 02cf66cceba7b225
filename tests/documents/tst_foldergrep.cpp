#include <QtTest>

#include "Cp932Codec.h"
#include "FolderGrep.h"
#include "NormalUser.h"

#include <sys/stat.h>

// Search across files on a small tree: nested folders, a symbolic link back
// to the top, a FIFO, CP932 and UTF-8 files, a picture and one that cannot
// be read.
class TstFolderGrep : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString root = m_dir.path();
        QVERIFY(QDir(root).mkpath(QStringLiteral("sub/deeper")));
        write(QStringLiteral("a.html"), Cp932Codec::encode(u"<p>検索語句</p>"));
        write(QStringLiteral("b.html"), QByteArray("<p>nothing</p>"));
        write(QStringLiteral("sub/c.html"), Cp932Codec::encode(u"ＡＢＣ 検索語句"));
        write(QStringLiteral("sub/deeper/d.txt"), Cp932Codec::encode(u"abc"));
        // UTF-8 that ends in a lone CP932 lead byte.
        write(QStringLiteral("sub/utf8.txt"), QStringLiteral("abc あ").toUtf8());
        // The NEC form of a sign that CP932 holds twice, and a full-width
        // blank whose trail byte is "@".
        write(QStringLiteral("sub/dup.txt"), QByteArray("\x87\x90"));
        write(QStringLiteral("sub/space.txt"), QByteArray("\x81\x40x"));
        // A picture: NUL bytes near its start, bytes that are not CP932, and
        // the search text. It is passed over without a word.
        write(QStringLiteral("sub/picture.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe abc", 22));
        write(QStringLiteral("locked.txt"), QByteArray("abc"));
        QFile::setPermissions(root + QStringLiteral("/locked.txt"), QFileDevice::Permissions());
        QVERIFY(QFile::link(root, root + QStringLiteral("/sub/loop")));
        // A hidden file, a name that sorts before lower case, and a link to
        // a file, which is searched as the file it leads to.
        write(QStringLiteral(".hidden.txt"), QByteArray("abc"));
        write(QStringLiteral("sub/Z.txt"), QByteArray("abc"));
        QVERIFY(
            QFile::link(root + QStringLiteral("/sub/deeper/d.txt"), root + QStringLiteral("/sub/zlink.txt")));
        QCOMPARE(::mkfifo(QFile::encodeName(root + QStringLiteral("/sub/pipe")).constData(), 0600), 0);
    }

    void walk_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("subFolders");
        QTest::addColumn<QStringList>("hits");
        QTest::newRow("japanese, nested") << "検索語句" << 0 << true << QStringList{"a.html", "sub/c.html"};
        QTest::newRow("top only") << "検索語句" << 0 << false << QStringList{"a.html"};
        QTest::newRow("exact") << "abc" << 0 << true
                               << QStringList{".hidden.txt", "sub/Z.txt", "sub/utf8.txt", "sub/zlink.txt",
                                              "sub/deeper/d.txt"};
        QTest::newRow("sign with two CP932 forms") << "≒" << 0 << true << QStringList{"sub/dup.txt"};
        QTest::newRow("bytes across characters") << "@x" << 0 << true << QStringList{};
        QTest::newRow("folded") << "abc" << 1 << true
                                << QStringList{".hidden.txt",  "sub/Z.txt",     "sub/c.html",
                                               "sub/utf8.txt", "sub/zlink.txt", "sub/deeper/d.txt"};
    }
    void walk()
    {
        QFETCH(QString, text);
        QFETCH(int, mode);
        QFETCH(bool, subFolders);
        QFETCH(QStringList, hits);
        QV_VERIFY_NORMAL_USER();
        QStringList found, invalid, unreadable;
        FolderGrep::Sink sink;
        sink.hit = [&](const QString &name, const QString &folder) { found.append(relative(folder, name)); };
        sink.notCp932 = [&](const QString &path) { invalid.append(path); };
        sink.unreadable = [&](const QString &path) { unreadable.append(path); };
        std::atomic_bool cancel{false};
        QVERIFY(FolderGrep::walk({m_dir.path(), text, mode, subFolders}, sink, cancel));
        QCOMPARE(found, hits);
        QCOMPARE(invalid.size(), subFolders ? 1 : 0);
        if (subFolders)
            QVERIFY(invalid.first().endsWith(QStringLiteral("sub/utf8.txt")));
        QCOMPARE(unreadable, QStringList{m_dir.filePath(QStringLiteral("locked.txt"))});
    }

    // One file in a folder of its own, searched in exact mode: what the
    // fast paths of the byte check and of the raw match must not change.
    // Blocks of ASCII, a pair across a block's end or the cut between two
    // slices of a read, a byte that is no CP932 far behind the match, and
    // a match whose bytes a run of pairs may start.
    void oneFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hit");
        QTest::addColumn<bool>("notCp932");
        const QByteArray ascii = QByteArray("<p>plain text</p>\r\n").repeated(20);
        const QByteArray slice = QByteArray(1 << 20, 'x');
        const QByteArray needle = Cp932Codec::encode(u"検索語句");
        const QByteArray kanji = Cp932Codec::encode(u"亜");
        QTest::newRow("ascii only") << ascii + "abc" + ascii << "abc" << true << false;
        QTest::newRow("ascii only, missing") << ascii + ascii << "abc" << false << false;
        QTest::newRow("ascii, then a byte that is no character")
            << ascii + "abc" + ascii + "\x80" + ascii << "abc" << true << true;
        // 63 bytes put the pair across the end of the first block of 64.
        QTest::newRow("pair across a block's end")
            << ascii.first(63) + kanji + ascii << "abc" << false << false;
        // 0x95 starts a row with no gaps, whose second byte the next block checks.
        // 0x95 leads a row without gaps: the next block checks its second byte.
        QTest::newRow("lead byte at a block's end before a blank")
            << ascii.first(63) + "\x95 " + ascii << "abc" << false << true;
        QTest::newRow("not cp932 far after the match")
            << Cp932Codec::encode(u"日本語の") + needle + ascii + Cp932Codec::encode(u"文章").repeated(200) +
                   "\xff"
            << "検索語句" << true << true;
        QTest::newRow("match after a run of pairs")
            << ascii + kanji.repeated(40) + needle + ascii << "検索語句" << true << false;
        // 亜亜 is 88 9F 88 9F: its middle bytes spell another character.
        QTest::newRow("match across two characters after ascii")
            << ascii + kanji + kanji + ascii << Cp932Codec::decode("\x9f\x88") << false << false;
        QTest::newRow("pair across the cut of two slices")
            << slice.first(slice.size() - 1) + kanji + needle << "検索語句" << true << false;
        QTest::newRow("match across the cut of two slices")
            << slice.first(slice.size() - 3) + needle + ascii << "検索語句" << true << false;
        QTest::newRow("lead byte ending a file of two slices") << slice + needle + "\x88"
                                                               << "検索語句" << true << true;
    }
    void oneFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(bool, hit);
        QFETCH(bool, notCp932);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("page.html")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        int hits = 0;
        QStringList invalid;
        FolderGrep::Sink sink;
        sink.hit = [&](const QString &, const QString &) { ++hits; };
        sink.notCp932 = [&](const QString &path) { invalid.append(path); };
        std::atomic_bool cancel{false};
        QVERIFY(FolderGrep::walk({dir.path(), text, 0, true}, sink, cancel));
        QCOMPARE(hits, hit ? 1 : 0);
        QCOMPARE(invalid, notCp932 ? QStringList{file.fileName()} : QStringList{});
    }

    void missingFolder()
    {
        std::atomic_bool cancel{false};
        QVERIFY(!FolderGrep::walk({m_dir.filePath(QStringLiteral("none")), QStringLiteral("x"), 0, true}, {},
                                  cancel));
        QVERIFY(!FolderGrep::walk({QString(), QStringLiteral("x"), 0, true}, {}, cancel));
    }

    void runsOnItsOwnThread()
    {
        FolderGrep grep;
        QStringList found;
        QThread *hitThread = nullptr;
        connect(&grep, &FolderGrep::hit, this, [&](const QString &name, const QString &) {
            found.append(name);
            hitThread = QThread::currentThread();
        });
        QSignalSpy done(&grep, &FolderGrep::finished);
        grep.start({m_dir.path(), QStringLiteral("検索語句"), 0, true});
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(done.first().at(0).toBool(), true);
        QCOMPARE(done.first().at(1).toBool(), false);
        QCOMPARE(found, (QStringList{"a.html", "c.html"}));
        QCOMPARE(hitThread, QThread::currentThread());
    }

    void cancelStopsAtOnce()
    {
        std::atomic_bool cancel{true};
        int files = 0;
        FolderGrep::Sink sink;
        sink.hit = [&](const QString &, const QString &) { ++files; };
        QVERIFY(FolderGrep::walk({m_dir.path(), QStringLiteral("a"), 1, true}, sink, cancel));
        QCOMPARE(files, 0);
    }

private:
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString relative(const QString &folder, const QString &name) const
    {
        return QDir(m_dir.path()).relativeFilePath(folder + u'/' + name);
    }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TstFolderGrep)
#include "tst_foldergrep.moc"
