/*
 * Tests turning a command line with %PATH% and %DIR% into an argument list, and starting programs
 * from it without a shell. The expansion is checked as plain data first; the later tests start
 * real programs and watch their effects through files and /proc. One of them makes the test
 * process adopt orphans, a setting that stays on for the tests after it. Starting is expected to
 * report failure for a command line that names nothing runnable.
 */
#include <QtTest>

#include "TestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "ProgramLauncher.h"

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

class TstProgramLauncher : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void expandCommandLine_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QStringList>("arguments");
        const QString prog = QStringLiteral("/opt/q/Delvox");
        // The command line is split into arguments apart from the values put in, so blanks in a
        // path do not make new arguments.
        QTest::newRow("path with blanks stays one")
            << "/opt/q/Delvox %PATH%"
            << "/home/u/My Documents/a.htm"
            << "/home/u/My Documents/" << QStringList{prog, "/home/u/My Documents/a.htm"};
        QTest::newRow("quoted token") << "/opt/q/Delvox \"%PATH%\""
                                      << "/a b/c.htm"
                                      << "/a b/" << QStringList{prog, "/a b/c.htm"};
        QTest::newRow("shell characters are text")
            << "/opt/q/Delvox %PATH%"
            << "/t/x;rm -rf ~ | cat `id` $(touch pwned) && echo"
            << "/t/" << QStringList{prog, "/t/x;rm -rf ~ | cat `id` $(touch pwned) && echo"};
        QTest::newRow("quotes in the path") << "/opt/q/Delvox %PATH%"
                                            << "/t/say \"hi\" 'x'.htm"
                                            << "/t/" << QStringList{prog, "/t/say \"hi\" 'x'.htm"};
        QTest::newRow("folder") << "/usr/bin/nautilus %DIR%"
                                << "/w/index.htm"
                                << "/w/" << QStringList{"/usr/bin/nautilus", "/w/"};
        // Tokens are replaced inside a longer argument too: "--in=%DIR%x" with "/d d/" becomes
        // "--in=/d d/x", still one argument.
        QTest::newRow("inside an argument") << "/opt/q/Delvox --file=%PATH% --in=%DIR%x"
                                            << "/a b.htm"
                                            << "/d d/" << QStringList{prog, "--file=/a b.htm", "--in=/d d/x"};
        QTest::newRow("both in one argument") << "prog %DIR%|%PATH%"
                                              << "/p.htm"
                                              << "/" << QStringList{"prog", "/|/p.htm"};
        // Replacing one token after the other over the whole text would expand the %DIR% that came
        // in with the path. Inserted text has to stay as it is.
        QTest::newRow("token in the path is not replaced again")
            << "prog %PATH%"
            << "/x/%DIR%/%PATH%.htm"
            << "/x/%DIR%/" << QStringList{"prog", "/x/%DIR%/%PATH%.htm"};
        QTest::newRow("tokens are case sensitive") << "prog %path% %Dir%"
                                                   << "/p"
                                                   << "/" << QStringList{"prog", "%path%", "%Dir%"};
        QTest::newRow("program with blanks") << "\"/opt/my prog/run\" %PATH%"
                                             << "/p"
                                             << "/" << QStringList{"/opt/my prog/run", "/p"};
        // Three quotes in a row stand for one literal quote, so the argument reads "a" with its
        // quotes kept.
        QTest::newRow("literal quote") << "prog \"\"\"a\"\"\""
                                       << ""
                                       << "" << QStringList{"prog", "\"a\""};
        // An argument that becomes empty is kept, so the program still sees it in its place.
        // Dropping it would shift the arguments that follow.
        QTest::newRow("empty path keeps the argument") << "prog %PATH%"
                                                       << ""
                                                       << "" << QStringList{"prog", ""};
        // A command line without a program gives an empty list, not a list with one empty string.
        QTest::newRow("empty") << ""
                               << "/p"
                               << "/" << QStringList{};
        QTest::newRow("blanks only") << "   "
                                     << "/p"
                                     << "/" << QStringList{};
    }
    void expandCommandLine()
    {
        QFETCH(QString, commandLine);
        QFETCH(QString, path);
        QFETCH(QString, dir);
        QFETCH(QStringList, arguments);
        QCOMPARE(ProgramLauncher::expandCommandLine(commandLine, path, dir), arguments);
    }

    // The started program receives exactly the substituted arguments and no
    // shell ever sees them: nothing in them is run.
    void startsWithoutAShell()
    {
        const QString out = m_dir.path() + QStringLiteral("/args");
        const QString pwned = m_dir.path() + QStringLiteral("/pwned");
        // The path carries three shell ways to create the file "pwned": a second command, $(...)
        // and backquotes. A shell reading the line would leave that file behind.
        const QString path = QStringLiteral("/t/a b;touch %1 $(touch %1) `touch %1`").arg(pwned);
        // Both values are filled in by one arg() call, and %PATH% and %DIR% pass through untouched
        // because no digit follows their percent sign. The quotes keep the helper's path and the
        // output path whole if they contain blanks.
        const QString commandLine =
            QStringLiteral("\"%1\" echo \"%2\" %PATH% %DIR%").arg(QStringLiteral(QV_TEST_HELPER), out);
        qint64 pid = 0;
        QVERIFY(ProgramLauncher::startCommandLine(commandLine, path, QStringLiteral("/t/"), &pid));
        QVERIFY(pid > 0);
        // The helper renames its finished file into place, so once the file exists its contents
        // are complete.
        QTRY_VERIFY(QFile::exists(out));
        QCOMPARE(TestFiles::recordedArguments(out), QStringList({path, QStringLiteral("/t/")}));
        QVERIFY(!QFile::exists(pwned));
    }

    // A program that ended is collected while the caller runs, also where
    // the caller adopts orphans, as the first process of a container does.
    void endedProgramIsCollected()
    {
        // Orphaned descendants are now handed to this process instead of the system's first one. A
        // detached program that ends would then remain as a zombie unless something here waits for
        // it.
        QCOMPARE(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
        qint64 pid = 0;
        QVERIFY(ProgramLauncher::startDetached(QStringLiteral("/bin/true"), {}, QString(), &pid));
        QVERIFY(pid > 0);
        // A zombie keeps its /proc entry until it is waited for, so the entry vanishing shows that
        // the program was collected and not merely ended.
        QTRY_VERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));
    }

    // The started program is in a session of its own, as a detached one is:
    // the caller's terminal and its signals do not reach it.
    void startedProgramHasItsOwnSession()
    {
        qint64 pid = 0;
        // Thirty seconds keeps the program alive long enough for its session to be read; the
        // signal below ends it early.
        QVERIFY(ProgramLauncher::startDetached(QStringLiteral("/bin/sleep"), {QStringLiteral("30")},
                                               QString(), &pid));
        QVERIFY(::getsid(pid_t(pid)) != ::getsid(0));
        ::kill(pid_t(pid), SIGTERM);
        // The program also has to be collected after dying from a signal, not only after a normal
        // exit.
        QTRY_VERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));
    }

    void reportsWhatCannotStart_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::newRow("empty") << QString();
        QTest::newRow("missing program") << QStringLiteral("/nonexistent/prog %PATH%");
        // /tmp exists but cannot be executed, so finding the path is not enough to report a start.
        QTest::newRow("a folder") << QStringLiteral("/tmp %PATH%");
    }
    void reportsWhatCannotStart()
    {
        QFETCH(QString, commandLine);
        // The process id is left out here, as a caller that does not need it may do.
        QVERIFY(!ProgramLauncher::startCommandLine(commandLine, QStringLiteral("/p"), QStringLiteral("/")));
    }
};

QTEST_GUILESS_MAIN(TstProgramLauncher)
#include "tst_programlauncher.moc"
