/*
 * Tests counting running processes by full path and by file name, and reading program paths from a
 * folder of process entries. Helper copies are started in "wait" mode and held in a shared list,
 * so they stay alive while they are counted and end when their input is closed. The last test
 * swaps the real process table for a hand-made folder, where the expected result is fixed.
 */
#include <QtTest>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "ProcessList.h"

// Runs copies of the helper program under a name of the test's own, so that
// no other process on the machine can share its path or file name.
class TstProcessList : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so the processes are destroyed before the folder that holds their
    // programs.
    std::vector<std::unique_ptr<QProcess>> m_running;

    // Returns an empty string if the copy fails. QFile::copy does not overwrite, so each test
    // needs a name of its own within the shared folder.
    QString copyHelper(const QString &name)
    {
        const QString path = m_dir.path() + QLatin1Char('/') + name;
        if (!QFile::copy(QStringLiteral(QV_TEST_HELPER), path))
            return QString();
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    // The helper blocks on its standard input, so a started copy stays countable until stopAll. If
    // one fails to start, those before it are already in m_running and cleanup still ends them.
    bool startWaiting(const QString &program, int copies)
    {
        for (int i = 0; i < copies; ++i) {
            auto process = std::make_unique<QProcess>();
            process->start(program, {QStringLiteral("wait")});
            if (!process->waitForStarted())
                return false;
            m_running.push_back(std::move(process));
        }
        return true;
    }

    void stopAll()
    {
        for (auto &process : m_running) {
            // Closing the pipe ends the helper's read loop and lets it exit by itself. Killing is
            // only for a copy that has not ended after five seconds.
            process->closeWriteChannel();
            if (!process->waitForFinished(5000))
                process->kill();
        }
        m_running.clear();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    // Runs after each test function, also a failed one, so no helper outlives its test. A second
    // stopAll finds the list empty and does nothing.
    void cleanup() { stopAll(); }

    void countsRunningCopiesByPathAndName()
    {
        const QString program = copyHelper(QStringLiteral("QvCountMe"));
        QVERIFY(!program.isEmpty());
        QCOMPARE(ProcessList::countByPath(program), 0);
        QVERIFY(startWaiting(program, 3));
        QCOMPARE(ProcessList::countByPath(program), 3);
        QCOMPARE(ProcessList::countByFileName(QStringLiteral("QvCountMe")), 3);
        // Exact comparison: another letter case or a part of the name is no match.
        QCOMPARE(ProcessList::countByFileName(QStringLiteral("qvcountme")), 0);
        QCOMPARE(ProcessList::countByFileName(QStringLiteral("QvCount")), 0);
        QCOMPARE(ProcessList::countByPath(m_dir.path() + QStringLiteral("/qvcountme")), 0);
        // A bare file name is not a path, so it matches nothing here even with three copies
        // running.
        QCOMPARE(ProcessList::countByPath(QStringLiteral("QvCountMe")), 0);
        stopAll();
        QTRY_COMPARE(ProcessList::countByPath(program), 0);
    }

    void countsAProcessWhoseProgramWasDeleted()
    {
        const QString program = copyHelper(QStringLiteral("QvGoneSoon"));
        QVERIFY(startWaiting(program, 1));
        // Linux keeps a deleted program running but adds " (deleted)" to the target of its exe
        // link. The process must still be counted under its old path and name.
        QVERIFY(QFile::remove(program));
        QCOMPARE(ProcessList::countByPath(program), 1);
        QCOMPARE(ProcessList::countByFileName(QStringLiteral("QvGoneSoon")), 1);
    }

    void findsItself()
    {
        const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
        QVERIFY(ProcessList::programFiles().contains(self));
        // At least one, since the same test program may be running elsewhere at the same time.
        QVERIFY(ProcessList::countByPath(self) >= 1);
    }

    // A folder laid out like /proc: numbered entries with "exe" links, plus
    // entries that are not processes.
    void readsAProcLikeFolder()
    {
        QTemporaryDir proc;
        const auto addProcess = [&](const QString &name, const QString &target) {
            QVERIFY(QDir(proc.path()).mkdir(name));
            QVERIFY(QFile::link(target, proc.path() + QLatin1Char('/') + name + QStringLiteral("/exe")));
        };
        // This file exists under a name that really ends in " (deleted)", unlike the target of
        // entry 102, where the ending is only the kernel's mark.
        const QString existing = m_dir.path() + QStringLiteral("/real (deleted)");
        QFile real(existing);
        QVERIFY(real.open(QIODevice::WriteOnly));
        real.close();
        addProcess(QStringLiteral("101"), QStringLiteral("/opt/q/Quorvo"));
        addProcess(QStringLiteral("102"), QStringLiteral("/opt/q/Quorvo (deleted)"));
        addProcess(QStringLiteral("103"), existing);
        addProcess(QStringLiteral("self"), QStringLiteral("/opt/q/Quorvo"));
        addProcess(QStringLiteral("12a"), QStringLiteral("/opt/q/Quorvo"));
        QVERIFY(QDir(proc.path()).mkdir(QStringLiteral("104"))); // a kernel thread: no link

        QStringList files = ProcessList::programFilesIn(proc.path());
        // Entries 101 and 102 both give /opt/q/Quorvo, 103 gives the existing file, and "self",
        // "12a" and 104 give nothing. Both lists are sorted because the order of folder entries is
        // not part of the result.
        files.sort();
        // A file really named "... (deleted)" keeps its name.
        QStringList expected = {QStringLiteral("/opt/q/Quorvo"), QStringLiteral("/opt/q/Quorvo"), existing};
        expected.sort();
        QCOMPARE(files, expected);
        QCOMPARE(ProcessList::programFilesIn(proc.path() + QStringLiteral("/missing")), QStringList());
    }
};

QTEST_GUILESS_MAIN(TstProcessList)
#include "tst_processlist.moc"
