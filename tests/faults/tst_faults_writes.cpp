/*
 * Makes write() answer 0, or kills a helper process halfway through a write, and checks that files
 * keep their old content and no partial copy shows. The tests that use the zero answers keep one
 * order: prepare the files, switch the fault on, run one operation, read the call count, switch
 * the fault off, then check. The count has to be read before the switch, because
 * qvFaultZeroWrites() also sets it back to 0. The tests share one temporary folder, which
 * cleanup() empties of files after each.
 */
#include "ArchiveExtractor.h"
#include "DocumentWriter.h"
#include "FaultControl.h"
#include "ProfileFile.h"
#include "ProfileIo.h"
#include "ZipWriter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

// Writes that the C library answers in rare ways: write() accepting nothing,
// and a process killed in the middle of a save.
class TestFaultsWrites : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void writeLoopEndsWhenNothingIsWritten();
    void writesThatTakeNothingFail_data();
    void writesThatTakeNothingFail();
    void crashDuringSaveLeavesNoVisibleCopy();
    void extractionThatWritesNothingFails();

private:
    QString write(const QString &name, const QByteArray &bytes) const;
    static QByteArray read(const QString &path);
    // Every entry of the folder, hidden ones too.
    QStringList entries() const;

    FaultControl m_faults;
    QTemporaryDir m_dir;
};

void TestFaultsWrites::initTestCase()
{
    QVERIFY2(m_faults.loaded(), "the fault library is not preloaded");
    QVERIFY(m_dir.isValid());
}

void TestFaultsWrites::cleanup()
{
    // A fault left on would also hit later writes of this process, so it goes off before anything
    // else.
    m_faults.zeroWrites(-1);
    for (const QString &name : entries())
        QFile::remove(m_dir.filePath(name));
}

QString TestFaultsWrites::write(const QString &name, const QByteArray &bytes) const
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

QByteArray TestFaultsWrites::read(const QString &path)
{
    QFile f(path);
    // The marker keeps a missing file apart from an empty one in comparisons.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList TestFaultsWrites::entries() const
{
    return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void TestFaultsWrites::writeLoopEndsWhenNothingIsWritten()
{
    const QByteArray path = QFile::encodeName(m_dir.filePath("out"));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    // Only this descriptor is affected; the test's own output still gets through.
    m_faults.zeroWrites(fd);
    const bool written = ProfileIo::writeAll(fd, "abc");
    const int calls = m_faults.zeroWriteCalls();
    m_faults.zeroWrites(-1);
    ::close(fd);
    QVERIFY(!written);
    // One answer of 0 is enough: asking again would only spin.
    QCOMPARE(calls, 1);
}

void TestFaultsWrites::writesThatTakeNothingFail_data()
{
    QTest::addColumn<bool>("document");
    QTest::newRow("settings file") << false;
    QTest::newRow("document") << true;
}

void TestFaultsWrites::writesThatTakeNothingFail()
{
    QFETCH(bool, document);
    const QByteArray before("[S]\r\nk=old\r\n");
    const QString path = write("file.ini", before);
    // The code under test opens its own descriptors, so the fault covers every one above 2 and
    // spares standard output and error.
    m_faults.zeroWrites(-2);
    const bool written = document
                             ? DocumentWriter::write(path, QStringLiteral("new"), LineEnds(), true).result ==
                                   DocumentWriter::Result::Written
                             : ProfileFile(path).setValue(u"S", u"k", u"new");
    const int calls = m_faults.zeroWriteCalls();
    m_faults.zeroWrites(-1);
    QVERIFY(!written);
    QCOMPARE(calls, 1);
    QCOMPARE(read(path), before);
    // No temporary file is left behind.
    const QStringList expected =
        document ? QStringList{"file.ini"} : QStringList{".file.ini.lock", "file.ini"};
    // The settings file's lock stays on disk after the failed write; a document leaves nothing
    // extra.
    QCOMPARE(entries(), expected);
}

void TestFaultsWrites::crashDuringSaveLeavesNoVisibleCopy()
{
    const QString path = write("page.htm", "old\r\n");
    QProcess helper;
    // Copying the system environment hands LD_PRELOAD on to the helper, without which nothing
    // would kill it. The limit is set for the helper only, so the save further down in this
    // process goes through.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QV_FAULT_KILL_ON_WRITE_OVER", "100000");
    helper.setProcessEnvironment(env);
    // The text is ten times the limit. The first write() above 100000 bytes is cut in half: one of
    // 400000 bytes, say, would leave 200000 in the file before SIGKILL.
    helper.start(QCoreApplication::applicationDirPath() + "/tst_faults_save_helper", {path, "1000000"});
    QVERIFY(helper.waitForFinished(20000));
    // Death by a signal counts as a crash; a helper that ended by itself, with 0 or 1, would give
    // NormalExit.
    QCOMPARE(helper.exitStatus(), QProcess::CrashExit);

    // Half a copy was written when the process died; it is out of sight.
    const QString temporary = DocumentWriter::temporaryPath(path);
    // (A long text is written in pieces, so the copy ends where a piece was cut.)
    const qint64 copied = QFileInfo(temporary).size();
    // A whole copy would hold 1000000 characters and the closing CR LF, 1000002 bytes in all, so a
    // smaller size above 0 means a partial copy.
    QVERIFY2(copied > 0 && copied < 1000002, qPrintable(QString::number(copied)));
    // Without QDir::Hidden the list leaves out the partial copy, whose name is a hidden one.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"page.htm"});
    QCOMPARE(read(path), QByteArray("old\r\n"));

    // The next save of the document takes the stale copy over.
    const auto outcome = DocumentWriter::write(path, QStringLiteral("new"), LineEnds(), true);
    QCOMPARE(outcome.result, DocumentWriter::Result::Written);
    QCOMPARE(read(path), QByteArray("new\r\n"));
    // entries() does list hidden files, so this shows that the temporary copy is gone.
    QCOMPARE(entries(), QStringList{"page.htm"});
}

void TestFaultsWrites::extractionThatWritesNothingFails()
{
    // The archive and the target folder are made before the fault goes on, since building them
    // needs working writes.
    const QString source = write("page.htm", "<p>packed</p>\r\n");
    const QString archive = m_dir.filePath("site.zip");
    PackItem item;
    item.path = source;
    item.name = QStringLiteral("page.htm");
    item.size = QFileInfo(source).size();
    QVERIFY(ZipWriter::write(archive, {item}, {}).ok());
    QVERIFY(QDir(m_dir.path()).mkdir("out"));

    m_faults.zeroWrites(-2);
    ArchiveExtractor extractor;
    const ArchiveTypes::Outcome outcome = extractor.extract(archive, m_dir.filePath("out"));
    const int calls = m_faults.zeroWriteCalls();
    m_faults.zeroWrites(-1);
    QCOMPARE(outcome.code, int(ArchiveTypes::CannotWrite));
    // A single caught write means that the extractor gave up at the first 0.
    QCOMPARE(calls, 1);
    // Nothing half-written is left in the folder.
    QCOMPARE(QDir(m_dir.filePath("out")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    // cleanup() removes files only, so the folder has to go here.
    QVERIFY(QDir(m_dir.filePath("out")).removeRecursively());
}

QTEST_GUILESS_MAIN(TestFaultsWrites)
#include "tst_faults_writes.moc"
