/*
 * Tests ProfileFile on real files, together with the process-wide ProfileCache and ProfileWatch
 * that its reads depend on. A cached read is answered from memory until a watch reports a change,
 * a recheck falls due or the program itself writes; several tests shut out the other ways to prove
 * a single one. sync() brings pending reports in before a read. init() and cleanup() give each
 * test a new folder and reset the shared objects. A separate writer program serves the tests in
 * which processes compete or die.
 */
#include <QtTest>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>

#include "NormalUser.h"
#include "ProfileCache.h"
#include "ProfileFile.h"
#include "ProfileWatch.h"

#include <sys/stat.h>

// Settings files on disk: creation, refusals, sharing between processes.
class TstProfileFile : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void readingMissingFileCreatesNothing();
    void firstWriteCreatesCrLfFile();
    void refusedWriteLeavesFileAsItWas_data();
    void refusedWriteLeavesFileAsItWas();
    void unwritableFileAnswersFailure();
    void changeByAnotherWriterSeenOnNextRead();
    void rewriteKeepsOtherBytes();
    void modeAndSymbolicLinkKept();
    void staleTemporaryFileNeverFollowed();
    void twoProcessesLoseNoKey();
    void otherProcessChangeSeenOnceReported();
    void cachedReadsLookAtNoFile();
    void unreportedChangeSeenAfterRecheck();
    void lostEventsDropEveryCache();
    void writeOnAnotherThreadSeenAtOnce();
    void viewOutlivesTheCachedFile_data();
    void viewOutlivesTheCachedFile();
    void withoutWatchEveryReadLooks();
    void linkTargetReplacedElsewhere();
    void killedWriterLeavesWholeFile();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    static QByteArray readBytes(const QString &file);
    static void writeBytes(const QString &file, const QByteArray &bytes);
    static QString writerProgram();
    static bool wellFormed(const QByteArray &bytes);
    static bool watchAvailable(const QString &file);

    std::unique_ptr<QTemporaryDir> m_dir;
};

QByteArray TstProfileFile::readBytes(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("(unreadable)");
    return f.readAll();
}

// Replaces the file as a foreign program would: a new file renamed over it.
void TstProfileFile::writeBytes(const QString &file, const QByteArray &bytes)
{
    // QSaveFile writes a temporary file and commit() renames it into place, so a reader meets
    // either the old or the new contents, and the path then leads to a different file than before.
    QSaveFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    QVERIFY(f.commit());
}

// The writer has to be built into the same directory as this test. The calls below pass it the
// file, a section, a key prefix and a count: S, A and 1000 lead to A0001=value0001 up to
// A1000=value1000.
QString TstProfileFile::writerProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tst_settings_writer");
}

// Every line ends with CR LF and is a header or a key the writers wrote.
bool TstProfileFile::wellFormed(const QByteArray &bytes)
{
    static const QRegularExpression line(QStringLiteral("^(\\[\\w+\\]|\\w+=value\\d+)$"));
    if (!bytes.endsWith("\r\n"))
        return false;
    // Just the last LF is cut, so split() yields no empty piece at the end and each piece still
    // shows its CR: a header and one key give "[S]\r" and "k=value1\r".
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    for (const QByteArray &l : lines) {
        if (!l.endsWith('\r') || !line.match(QString::fromLatin1(l.chopped(1))).hasMatch()) {
            qWarning() << "malformed line" << l;
            return false;
        }
    }
    return true;
}

void TstProfileFile::init()
{
    ProfileCache::instance().clear();
    // The new folder exists before the assignment deletes the old one, so two tests in a row do
    // not work on the same paths.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Qt Test calls this after a failed test too, so tests may change these switches without putting
// them back themselves.
void TstProfileFile::cleanup()
{
    ProfileWatch::instance().setEnabledForTesting(true);
    ProfileWatch::instance().setHoldingEventsForTesting(false);
    ProfileCache::instance().setRecheckIntervalForTesting(1000);
}

// Asks for a real watch, which can be refused, for example when the system's inotify limits are
// used up. Tests that count looks at the file or hold events back skip themselves then, because
// reads would look at the file each time.
bool TstProfileFile::watchAvailable(const QString &file)
{
    return ProfileWatch::instance().watch(QFile::encodeName(file)) != nullptr;
}

void TstProfileFile::readingMissingFileCreatesNothing()
{
    ProfileFile file(path("Quorvo.ini"));
    QVERIFY(!file.value(u"Setting", u"SearLU"));
    QVERIFY(!file.document());
    // Removing something that is not there counts as success for ProfileFile, while
    // ProfileDocument answers false for it, meaning no change.
    QVERIFY(file.removeSection(u"Setting"));
    QVERIFY(file.removeKey(u"Setting", u"SearLU"));
    QVERIFY(!QFileInfo::exists(file.path()));
}

void TstProfileFile::firstWriteCreatesCrLfFile()
{
    ProfileFile file(path("Quorvo.ini"));
    QVERIFY(file.setValue(u"Setting", u"Name", u"無題"));
    QVERIFY(file.setValue(u"Setting", u"Empty", u""));
    QCOMPARE(readBytes(file.path()), QByteArray("[Setting]\r\nName=\x96\xb3\x91\xe8\r\nEmpty=\r\n"));
    QCOMPARE(file.value(u"setting", u"NAME"), QByteArray("\x96\xb3\x91\xe8"));
    QCOMPARE(file.value(u"Setting", u"Empty"), QByteArray(""));
    // Only the lock stays beside the file; no temporary file is left over.
    const QStringList entries = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(entries, (QStringList{".Quorvo.ini.lock", "Quorvo.ini"}));
}

void TstProfileFile::refusedWriteLeavesFileAsItWas_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("LF in value") << "S"
                                 << "k"
                                 << "a\nb";
    QTest::newRow("CR in value") << "S"
                                 << "k"
                                 << "a\rb";
    QTest::newRow("NUL in value") << "S"
                                  << "k" << QString(QStringLiteral("a") + QChar(0) + "b");
    QTest::newRow("LF in key") << "S"
                               << "k\nx"
                               << "v";
    QTest::newRow("CR in section") << "S\r"
                                   << "k"
                                   << "v";
    QTest::newRow("NUL in section") << QString(QStringLiteral("S") + QChar(0)) << "k"
                                    << "v";
    QTest::newRow("no CP932 form in value") << "S"
                                            << "k"
                                            << "\U0001F600";
    QTest::newRow("no CP932 form in key") << "S"
                                          << "\u00e9"
                                          << "v";
    // The line k=x=v would be read back as key k with the value "x=v".
    QTest::newRow("equals sign in key") << "S"
                                        << "k=x"
                                        << "v";
    QTest::newRow("key starting with a bracket") << "S"
                                                 << "[T]"
                                                 << "v";
    QTest::newRow("key starting with a semicolon") << "S"
                                                   << ";k"
                                                   << "v";
    // Reading trims names, so " k" would come back as k and meet the key that f.ini already has.
    QTest::newRow("blank before the key") << "S"
                                          << " k"
                                          << "v";
    QTest::newRow("blank after the key") << "S"
                                         << "k "
                                         << "v";
}

void TstProfileFile::refusedWriteLeavesFileAsItWas()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);

    ProfileFile missing(path("missing.ini"));
    QVERIFY(!missing.setValue(section, key, value));
    QVERIFY(!QFileInfo::exists(missing.path()));

    const QByteArray before("[S]\r\nk=old\r\n");
    writeBytes(path("f.ini"), before);
    ProfileFile file(path("f.ini"));
    QVERIFY(!file.setValue(section, key, value));
    // In the rows with a bad value, k itself is a valid key, and removeKey() would rightly delete
    // k=old and spoil the comparison at the end. A key that cannot be stored answers false, unlike
    // one that is merely missing.
    if (key != u"k")
        QVERIFY(!file.removeKey(section, key));
    if (section != u"S")
        QVERIFY(!file.removeSection(section));
    QCOMPARE(readBytes(file.path()), before);
}

void TstProfileFile::unwritableFileAnswersFailure()
{
    QVERIFY(!ProfileFile(path("no-such-folder/f.ini")).setValue(u"S", u"k", u"v"));
    QVERIFY(!QFileInfo::exists(path("no-such-folder")));
    QVERIFY(QDir(m_dir->path()).mkdir("folder"));
    QVERIFY(!ProfileFile(path("folder")).setValue(u"S", u"k", u"v"));
    QVERIFY(!ProfileFile(QString()).setValue(u"S", u"k", u"v"));

    // What follows needs an ordinary user, because root may write to a file whatever its
    // permission bits say.
    QV_VERIFY_NORMAL_USER();
    const QByteArray before("[S]\r\nk=old\r\n");
    writeBytes(path("ro.ini"), before);
    QVERIFY(QFile::setPermissions(path("ro.ini"), QFile::ReadOwner));
    // Renaming a new file over this one takes write permission for the folder alone, which the
    // test has. The refusal therefore has to come from the permissions of the file itself.
    QVERIFY(!ProfileFile(path("ro.ini")).setValue(u"S", u"k", u"new"));
    QCOMPARE(readBytes(path("ro.ini")), before);
}

void TstProfileFile::changeByAnotherWriterSeenOnNextRead()
{
    ProfileFile file(path("f.ini"));
    // Same size every time: only the file's identity and times tell the
    // versions apart, and a replaced file's inode may come back.
    for (int i = 0; i < 200; ++i) {
        const QByteArray value = QByteArray::number(i % 10);
        writeBytes(file.path(), "[S]\r\nk=" + value + "\r\n");
        // Brings in the report of the change. Without it the read could still be served from the
        // cache with the previous digit.
        QVERIFY(ProfileWatch::instance().sync());
        QCOMPARE(file.value(u"S", u"k"), value);
    }
    // Changed in place, by a program that does not replace files.
    {
        // Truncating keeps the inode, so this covers a change that comes with no rename. The block
        // closes the file, which writes its buffer out, before sync() is called.
        QFile f(file.path());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[S]\r\nk=in place\r\n");
    }
    QVERIFY(ProfileWatch::instance().sync());
    QCOMPARE(file.value(u"S", u"k"), QByteArray("in place"));
    QVERIFY(QFile::remove(file.path()));
    QVERIFY(ProfileWatch::instance().sync());
    QVERIFY(!file.value(u"S", u"k"));
}

void TstProfileFile::rewriteKeepsOtherBytes()
{
    // Bytes that are not CP932, a comment, LF line ends and no final line end.
    const QByteArray before("; \x82\n[S]\n\xFF\xFE odd\nk=\x81\n[T]\nx=1");
    writeBytes(path("f.ini"), before);
    ProfileFile file(path("f.ini"));
    QCOMPARE(file.value(u"S", u"k"), QByteArray("\x81"));
    // The inserted line ends with CR LF although its neighbours end with LF. The replaced line x=1
    // keeps what it had, which here is no line end at all.
    QVERIFY(file.setValue(u"S", u"j", u"ｱ"));
    QVERIFY(file.setValue(u"T", u"x", u"2"));
    QCOMPARE(readBytes(file.path()), QByteArray("; \x82\n[S]\n\xFF\xFE odd\nk=\x81\nj=\xB1\r\n[T]\nx=2"));
}

void TstProfileFile::modeAndSymbolicLinkKept()
{
    writeBytes(path("target.ini"), "[S]\r\nk=1\r\n");
    // A rewrite puts a new file in place of the old one, and a new file has a mode of its own, so
    // 0640 has to be carried over.
    QVERIFY(::chmod(QFile::encodeName(path("target.ini")).constData(), 0640) == 0);
    QVERIFY(QFile::link(path("target.ini"), path("link.ini")));

    // A rename over link.ini would turn the link into a plain file and leave k=1 in the target, so
    // the write has to go to the file the link points to.
    QVERIFY(ProfileFile(path("link.ini")).setValue(u"S", u"k", u"2"));
    QVERIFY(QFileInfo(path("link.ini")).isSymLink());
    QCOMPARE(readBytes(path("target.ini")), QByteArray("[S]\r\nk=2\r\n"));
    struct stat st;
    QVERIFY(::stat(QFile::encodeName(path("target.ini")).constData(), &st) == 0);
    QCOMPARE(st.st_mode & 07777, 0640u);
}

void TstProfileFile::staleTemporaryFileNeverFollowed()
{
    // A temporary name left over, here even a link to another file: the
    // writer must replace it, never write through it.
    writeBytes(path("victim"), "keep");
    // This must be the name the writer itself uses for its temporary file.
    QVERIFY(QFile::link(path("victim"), path(".f.ini.tmp")));
    ProfileFile file(path("f.ini"));
    QVERIFY(file.setValue(u"S", u"k", u"v"));
    QCOMPARE(readBytes(path("victim")), QByteArray("keep"));
    QCOMPARE(readBytes(file.path()), QByteArray("[S]\r\nk=v\r\n"));
    // exists() follows links, and victim is still there, so a link left behind would fail here.
    QVERIFY(!QFileInfo::exists(path(".f.ini.tmp")));
}

void TstProfileFile::twoProcessesLoseNoKey()
{
    const int count = 1000;
    QProcess a;
    QProcess b;
    // Both writers are started before either is waited for, so they overlap. Each adds keys to
    // contents the other is changing too; unless a lock covers reading, changing and replacing the
    // file as one step, one writer would drop keys the other had just added.
    a.start(writerProgram(), {path("shared.ini"), "S", "A", QString::number(count)});
    b.start(writerProgram(), {path("shared.ini"), "S", "B", QString::number(count)});
    QVERIFY(a.waitForFinished(120000));
    QVERIFY(b.waitForFinished(120000));
    QCOMPARE(a.exitCode(), 0);
    QCOMPARE(b.exitCode(), 0);

    const QByteArray bytes = readBytes(path("shared.ini"));
    QVERIFY(wellFormed(bytes));
    const ProfileDocument doc(bytes);
    QCOMPARE(doc.keys("S").size(), 2 * count);
    for (int i = 1; i <= count; ++i) {
        // Padded to four digits as the writer does it: 7 becomes 0007, and 1000 just fits.
        const QByteArray number = QByteArray::number(i).rightJustified(4, '0');
        QCOMPARE(doc.value("S", "A" + number), "value" + number);
        QCOMPARE(doc.value("S", "B" + number), "value" + number);
    }
}

void TstProfileFile::killedWriterLeavesWholeFile()
{
    ProfileFile file(path("killed.ini"));
    // The rounds share one file, each with its own section, and kill the writer once at least 7,
    // 14, 21, 28 and 35 keys are there. Later rounds thus also have to cope with what an earlier
    // killed writer left behind.
    for (int round = 1; round <= 5; ++round) {
        const QString section = QStringLiteral("R%1").arg(round);
        QProcess writer;
        writer.start(writerProgram(), {file.path(), section, "K", "0"});
        QVERIFY(writer.waitForStarted());
        // Killed at a different count each round, in the middle of its writes.
        QTRY_VERIFY_WITH_TIMEOUT(
            file.document() && file.document()->keys(section.toLatin1()).size() >= round * 7, 20000);
        writer.kill(); // SIGKILL
        QVERIFY(writer.waitForFinished());

        const QByteArray bytes = readBytes(file.path());
        QVERIFY(wellFormed(bytes));
        const ProfileDocument doc(bytes);
        const QList<QByteArray> keys = doc.keys(section.toLatin1());
        // The keys must be K0001, K0002 and so on without a gap: a kill may cut off the newest
        // writes, but none that came before a surviving one.
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const QByteArray number = QByteArray::number(i + 1).rightJustified(4, '0');
            QCOMPARE(keys.at(i), "K" + number);
            QCOMPARE(doc.value(section.toLatin1(), keys.at(i)), "value" + number);
        }
    }
    // The dead writer's lock is gone and its temporary file is no obstacle.
    QVERIFY(file.setValue(u"After", u"k", u"value1"));
    QVERIFY(wellFormed(readBytes(file.path())));
}

void TstProfileFile::otherProcessChangeSeenOnceReported()
{
    ProfileFile file(path("other.ini"));
    // K0001 is the key the writer will set, so the read below fills the cache with a value that
    // goes stale.
    QVERIFY(file.setValue(u"S", u"K0001", u"mine"));
    QCOMPARE(file.value(u"S", u"K0001"), QByteArray("mine"));
    QProcess writer;
    writer.start(writerProgram(), {file.path(), "S", "K", "1"});
    QVERIFY(writer.waitForFinished());
    QCOMPARE(writer.exitCode(), 0);
    // Once the kernel's report is counted, the very next read sees it.
    QVERIFY(ProfileWatch::instance().sync());
    QCOMPARE(file.value(u"S", u"K0001"), QByteArray("value0001"));
}

void TstProfileFile::cachedReadsLookAtNoFile()
{
    ProfileFile file(path("quiet.ini"));
    ProfileFile missing(path("missing.ini"));
    writeBytes(file.path(), "[S]\r\nk=1\r\n");
    if (!watchAvailable(file.path()))
        QSKIP("no inotify watch can be had here; reads look at the file instead");
    // The first reads fill the cache, for the missing file too: its absence is remembered as
    // contents would be.
    QCOMPARE(file.value(u"S", u"k"), QByteArray("1"));
    QVERIFY(!missing.value(u"S", u"k"));
    // Reports of writeBytes() may still be on their way and cause one more look. They are taken in
    // and the file is read again before the counter is noted.
    QVERIFY(ProfileWatch::instance().sync());
    QCOMPARE(file.value(u"S", u"k"), QByteArray("1"));
    const quint64 before = ProfileCache::instance().fileChecks();
    for (int i = 0; i < 1000; ++i) {
        QCOMPARE(file.value(u"S", u"k"), QByteArray("1"));
        QVERIFY(!missing.value(u"S", u"k"));
    }
    QCOMPARE(ProfileCache::instance().fileChecks(), before);
    // A missing file that appears is noticed the same way.
    writeBytes(missing.path(), "[S]\r\nk=2\r\n");
    QVERIFY(ProfileWatch::instance().sync());
    QCOMPARE(missing.value(u"S", u"k"), QByteArray("2"));
}

void TstProfileFile::unreportedChangeSeenAfterRecheck()
{
    ProfileFile file(path("held.ini"));
    writeBytes(file.path(), "[S]\r\nk=old\r\n");
    if (!watchAvailable(file.path()))
        QSKIP("no inotify watch can be had here; reads look at the file instead");
    QCOMPARE(file.value(u"S", u"k"), QByteArray("old"));
    // Two seconds are long enough for the read right after the change to find the old value, and
    // short enough for the recheck to fall within the ten seconds allowed at the end.
    ProfileCache::instance().setRecheckIntervalForTesting(2000);
    ProfileWatch::instance().setHoldingEventsForTesting(true);
    writeBytes(file.path(), "[S]\r\nk=new\r\n");
    QVERIFY(ProfileWatch::instance().sync());
    // Unreported, the change stays unseen until the entry is due for a look.
    QCOMPARE(file.value(u"S", u"k"), QByteArray("old"));
    QTRY_COMPARE_WITH_TIMEOUT(file.value(u"S", u"k"), QByteArray("new"), 10000);
}

void TstProfileFile::lostEventsDropEveryCache()
{
    ProfileFile first(path("a.ini"));
    ProfileFile second(path("b.ini"));
    writeBytes(first.path(), "[S]\r\nk=a1\r\n");
    writeBytes(second.path(), "[S]\r\nk=b1\r\n");
    if (!watchAvailable(first.path()))
        QSKIP("no inotify watch can be had here; reads look at the file instead");
    QCOMPARE(first.value(u"S", u"k"), QByteArray("a1"));
    QCOMPARE(second.value(u"S", u"k"), QByteArray("b1"));
    // With an hour between rechecks, the new values at the end cannot come from a recheck that
    // fell due.
    ProfileCache::instance().setRecheckIntervalForTesting(3600 * 1000);
    ProfileWatch::instance().setHoldingEventsForTesting(true);
    writeBytes(first.path(), "[S]\r\nk=a2\r\n");
    writeBytes(second.path(), "[S]\r\nk=b2\r\n");
    QVERIFY(ProfileWatch::instance().sync());
    // Shows that the report is really held back; otherwise the new values below could have come
    // from it and not from the overflow.
    QCOMPARE(first.value(u"S", u"k"), QByteArray("a1"));
    // When the kernel's event queue overflows, nothing tells which files the lost events were
    // about, so every cached file has to be looked at again. That is why both files are read
    // afterwards.
    ProfileWatch::instance().simulateOverflowForTesting();
    QCOMPARE(first.value(u"S", u"k"), QByteArray("a2"));
    QCOMPARE(second.value(u"S", u"k"), QByteArray("b2"));
}

void TstProfileFile::writeOnAnotherThreadSeenAtOnce()
{
    ProfileFile file(path("shared.ini"));
    writeBytes(file.path(), "[S]\r\nk=old\r\n");
    if (!watchAvailable(file.path()))
        QSKIP("no inotify watch can be had here; reads look at the file instead");
    // Rules out the recheck, as holding the events further down rules out the watch.
    ProfileCache::instance().setRecheckIntervalForTesting(3600 * 1000);
    QCOMPARE(file.value(u"S", u"k"), QByteArray("old"));
    QVERIFY(ProfileWatch::instance().sync());
    QCOMPARE(file.value(u"S", u"k"), QByteArray("old"));
    // No report of the change comes: the write itself must make this
    // thread's next read look again.
    ProfileWatch::instance().setHoldingEventsForTesting(true);
    bool written = false;
    // QThread::create() leaves the object to the caller, hence the unique_ptr. The result in
    // written may be read once wait() has returned true, not earlier.
    std::unique_ptr<QThread> writer(
        QThread::create([&] { written = ProfileFile(file.path()).setValue(u"S", u"k", u"new"); }));
    writer->start();
    QVERIFY(writer->wait(10000));
    QVERIFY(written);
    QCOMPARE(file.value(u"S", u"k"), QByteArray("new"));
}

// A view of a value stays readable until the thread reads again, also when
// the cache lets go of that file meanwhile, watched or not.
void TstProfileFile::viewOutlivesTheCachedFile_data()
{
    QTest::addColumn<bool>("watched");
    QTest::newRow("watched") << true;
    QTest::newRow("looked at on every read") << false;
}

void TstProfileFile::viewOutlivesTheCachedFile()
{
    QFETCH(bool, watched);
    ProfileWatch::instance().setEnabledForTesting(watched);
    ProfileFile file(path("held.ini"));
    const QByteArray old(200, 'o');
    writeBytes(file.path(), "[S]\r\nk=" + old + "\r\n");
    // The view does not own its 200 bytes. From here to the comparison this thread must not read
    // through ProfileFile, because its next read ends the time for which the view is valid.
    const auto view = file.valueView(u"S", u"k");
    QVERIFY(view);
    bool written = false;
    // The write makes the cached contents stale and clear() empties the cache, both from another
    // thread. The memory behind the view must outlast that, so the cache cannot be its sole owner.
    std::unique_ptr<QThread> writer(QThread::create([&] {
        written = ProfileFile(file.path()).setValue(u"S", u"k", u"new");
        ProfileCache::instance().clear();
    }));
    writer->start();
    QVERIFY(writer->wait(10000));
    QVERIFY(written);
    // Memory of the same size, had the parsed file been freed, is handed
    // out again and filled before the view is compared.
    std::vector<QByteArray> reuse;
    for (int i = 0; i < 64; ++i)
        reuse.emplace_back(old.size() + 8, 'x');
    QCOMPARE(*view, QByteArrayView(old));
    QCOMPARE(file.value(u"S", u"k"), QByteArray("new"));
}

void TstProfileFile::withoutWatchEveryReadLooks()
{
    ProfileWatch::instance().setEnabledForTesting(false);
    ProfileFile file(path("f.ini"));
    for (int i = 0; i < 50; ++i) {
        const QByteArray value = QByteArray::number(i % 10);
        writeBytes(file.path(), "[S]\r\nk=" + value + "\r\n");
        // No sync() comes before the read: with the watch off there is no report to wait for, and
        // the file is looked at each time.
        QCOMPARE(file.value(u"S", u"k"), value);
    }
}

void TstProfileFile::linkTargetReplacedElsewhere()
{
    QVERIFY(QDir(m_dir->path()).mkdir("elsewhere"));
    // The target lies in another folder than the link. A watch on the link's folder alone would
    // report nothing when the target is replaced, so the target's own folder has to be covered
    // too.
    const QString target = path("elsewhere/target.ini");
    writeBytes(target, "[S]\r\nk=1\r\n");
    QVERIFY(QFile::link(target, path("link.ini")));
    ProfileFile file(path("link.ini"));
    QCOMPARE(file.value(u"S", u"k"), QByteArray("1"));
    writeBytes(target, "[S]\r\nk=2\r\n");
    QVERIFY(ProfileWatch::instance().sync());
    QCOMPARE(file.value(u"S", u"k"), QByteArray("2"));
}

// Supplies main() with a QCoreApplication, which writerProgram() needs to find the program's
// directory.
QTEST_GUILESS_MAIN(TstProfileFile)
#include "tst_profilefile.moc"
