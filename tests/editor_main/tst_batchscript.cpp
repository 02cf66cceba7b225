/*
 * Writes shell scripts through BatchScript, runs them as real processes and compares what they
 * print, so the quoting of placeholders is judged by the shell and not by the text of the script.
 * The quoting and value tests go through run(), which starts the script directly and waits for it.
 * The ScriptRun tests hand over a made-up environment that decides whether a terminal is found,
 * then follow the object through its signal and its deletion. The last tests cover the numbered
 * script slots and a folder that cannot be written.
 */
#include "BatchScript.h"
#include "ScriptRun.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The class has no data members: what a test needs on disk lives in temporary folders local to the
// function, so the tests do not depend on their order. Qt Test runs a function ending in _data
// first and then calls its namesake once for each row.
class TestBatchScript : public QObject
{
    Q_OBJECT

private:
    // Runs the script for the document in a scratch folder and gives its
    // standard output; the folder must hold nothing else afterwards.
    QString run(const QString &script, const QString &documentPath)
    {
        // The script is stored in one folder and run in another, so the script file itself never
        // counts as an extra file. Both folders are declared before the process and so outlive it:
        // on an early return the process is ended before they are removed.
        QTemporaryDir data;
        QTemporaryDir work;
        BatchScript batch(data.path());
        // QVERIFY cannot be used in a function that returns a value, so a failure comes back as a
        // marker text. It matches no expected output and shows up in the caller's failed
        // comparison.
        if (!batch.write(script))
            return QStringLiteral("<not written>");
        QProcess process;
        batch.prepare(process, documentPath);
        process.setWorkingDirectory(work.path());
        process.start();
        // False after ten seconds, and also when the process could not be started at all.
        if (!process.waitForFinished(10000))
            return QStringLiteral("<not finished>");
        // Hidden entries are listed too, so a stray file whose name begins with a dot is noticed.
        const QStringList left =
            QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        if (!left.isEmpty())
            return QStringLiteral("<extra files: %1>").arg(left.join(QLatin1Char(',')));
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    static bool writeProgram(const QString &path, const QByteArray &text)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return false;
        // Closing writes out buffered text, and Linux refuses to run a program that is still open
        // for writing.
        file.close();
        return file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }

    static QProcessEnvironment environmentWith(const QString &path, const QString &terminal)
    {
        // Starts empty instead of copying the system's environment, so a terminal installed on the
        // test machine cannot change the result. A null terminal leaves TERMINAL unset, while an
        // empty one would set it to nothing.
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), path);
        if (!terminal.isNull())
            environment.insert(QStringLiteral("TERMINAL"), terminal);
        return environment;
    }

private slots:
    // Should part of a name run as a command, touch would leave a file "pwned" in the working
    // folder, and run() would return its "<extra files: ...>" marker instead of the output.
    void hostileNamesStayData_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("semicolon") << QStringLiteral("a; touch pwned;.htm");
        QTest::newRow("command substitution") << QStringLiteral("$(touch pwned).htm");
        QTest::newRow("back-quotes") << QStringLiteral("`touch pwned`.htm");
        QTest::newRow("double quote") << QStringLiteral("a\"; touch pwned; \".htm");
        QTest::newRow("single quote") << QStringLiteral("a'; touch pwned; '.htm");
        QTest::newRow("line break") << QStringLiteral("a\ntouch pwned\n.htm");
        QTest::newRow("blank and star") << QStringLiteral("a b *.htm");
    }
    void hostileNamesStayData()
    {
        QFETCH(QString, name);
        const QString path = QStringLiteral("/nonexistent-folder/") + name;
        // Placeholders bare, in the user's double quotes and in single quotes.
        const QString out =
            run(QStringLiteral("printf '[%s]' %FILE_PATH% \"<%FILE_NAME%>\" '%FILE_NAME_NOEXT%'"), path);
        // Cuts at the last dot: "a b *.htm" gives "a b *".
        const QString noExt = name.left(name.lastIndexOf(QLatin1Char('.')));
        QCOMPARE(out, QStringLiteral("[%1][<%2>][%3]").arg(path, name, noExt));
    }

    // Quotes in comments count for nothing, and a command substitution
    // quotes on its own: the names stay one word wherever they stand.
    void quotingFollowsCommentsAndSubstitutions_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        // Were the quote in the comment counted, the placeholder on the next line would seem to
        // stand inside double quotes. A name put in unquoted would split at its blanks and print
        // as several brackets, such as [a][b][*.htm].
        QTest::newRow("lone double quote in a comment")
            << QStringLiteral("# say \"hi\nprintf '[%s]' %FILE_NAME%") << QStringLiteral("[a b *.htm]");
        QTest::newRow("apostrophe in a comment")
            << QStringLiteral("printf '[%s]' %FILE_NAME% # don't\nprintf '[%s]' %FILE_NAME%")
            << QStringLiteral("[a b *.htm][a b *.htm]");
        // A # in the middle of a word starts no comment, so the double quote after it does open a
        // quoted part, and the placeholder stands inside it.
        QTest::newRow("not a comment")
            << QStringLiteral("printf '[%s]' a#\"b %FILE_NAME%\"") << QStringLiteral("[a#b a b *.htm]");
        // The placeholder is bare inside $( ), although the whole substitution stands in double
        // quotes. It needs quoting of its own there, or the inner printf would get three words.
        QTest::newRow("substitution in double quotes")
            << QStringLiteral("printf '[%s]' \"$(printf '<%s>' %FILE_NAME%)\"")
            << QStringLiteral("[<a b *.htm>]");
        QTest::newRow("quotes inside a substitution")
            << QStringLiteral("printf '[%s]' \"$(printf \"<%s>\" \"%FILE_NAME_NOEXT%\" '%FILE_NAME%')\"")
            << QStringLiteral("[<a b *><a b *.htm>]");
        // The first closing bracket ends only the inner subshell. The second placeholder shows
        // that the state is back to unquoted once the substitution and its double quotes are
        // closed.
        QTest::newRow("brackets inside a substitution")
            << QStringLiteral("printf '[%s]' \"$( (printf '%s' %FILE_NAME%) )\" %FILE_NAME%")
            << QStringLiteral("[a b *.htm][a b *.htm]");
        QTest::newRow("back-quotes") << QStringLiteral("printf '[%s]' \"`printf '%s' %FILE_NAME%`\"")
                                     << QStringLiteral("[a b *.htm]");
        // The apostrophe and the double quote belong to the comment, which ends at the line break,
        // so the bracket on the next line still closes the substitution.
        QTest::newRow("comment in a substitution")
            << QStringLiteral("printf '[%s]' \"$(printf '%s' %FILE_NAME% # it's \"\n)\" %FILE_NAME%")
            << QStringLiteral("[a b *.htm][a b *.htm]");
    }
    void quotingFollowsCommentsAndSubstitutions()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        QCOMPARE(run(script, QStringLiteral("/nonexistent-folder/a b *.htm")), expected);
    }

    // Folders a and b of a scratch folder: "x-terminal-emulator" in a, "term"
    // in b; "%D" in PATH and TERMINAL stands for the scratch folder.
    void terminalOfTheDesktop_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("terminal");
        QTest::addColumn<QString>("found");
        // x-terminal-emulator wins although TERMINAL names a program that exists and whose folder
        // comes first in PATH.
        QTest::newRow("desktop's alternative") << "%D/b:%D/a"
                                               << "term"
                                               << "%D/a/x-terminal-emulator";
        QTest::newRow("user's by name") << "%D/b"
                                        << "term"
                                        << "%D/b/term";
        // Folder c is never created, so the terminal can only be found through the full path in
        // TERMINAL.
        QTest::newRow("user's by path") << "%D/c"
                                        << "%D/b/term"
                                        << "%D/b/term";
        QTest::newRow("user's not there") << "%D/b"
                                          << "nothing-here"
                                          << "";
        // The value is not split into a program and its arguments: no file is called "term -x", so
        // nothing is found even though term exists.
        QTest::newRow("user's with blanks is one name") << "%D/b"
                                                        << "term -x"
                                                        << "";
        QTest::newRow("none") << "%D/b" << QString() << "";
        QTest::newRow("no PATH") << ""
                                 << "term"
                                 << "";
    }
    void terminalOfTheDesktop()
    {
        QFETCH(QString, path);
        QFETCH(QString, terminal);
        QFETCH(QString, found);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("a") && QDir(dir.path()).mkpath("b"));
        QVERIFY(writeProgram(dir.filePath("a/x-terminal-emulator"), "#!/bin/sh\n"));
        QVERIFY(writeProgram(dir.filePath("b/term"), "#!/bin/sh\n"));
        const auto expand = [&dir](QString text) { return text.replace("%D", dir.path()); };
        // A null terminal is passed on as it is, to keep TERMINAL unset for the row "none". Where
        // nothing is expected the result may be null or empty, as QString compares the two as
        // equal.
        QCOMPARE(ScriptRun::terminal(
                     environmentWith(expand(path), terminal.isNull() ? terminal : expand(terminal))),
                 expand(found));
    }

    void runInTheTerminal()
    {
        // The stand-in terminal runs what follows -e with no input, as a
        // terminal whose user pressed Enter, and keeps the screen in a file.
        QTemporaryDir data;
        QTemporaryDir bin;
        QVERIFY(writeProgram(
            bin.filePath("x-terminal-emulator"),
            "#!/bin/sh\n[ \"$1\" = -e ] || exit 1\nshift\n\"$@\" </dev/null >\"$0.screen\" 2>&1\n"));
        BatchScript batch(data.path());
        QVERIFY(batch.write(QStringLiteral("printf '[%s]' %FILE_NAME%; echo oops >&2")));
        // Created with new and not deleted here: the object has to delete itself when the run is
        // over, and the QPointer turns null when it does.
        auto *script = new ScriptRun(batch, QStringLiteral("/x/a; touch pwned.htm"));
        QPointer<ScriptRun> alive = script;
        QSignalSpy gathered(script, &ScriptRun::gathered);
        QCOMPARE(script->start(environmentWith(bin.path(), QString())), ScriptRun::Shown::InTerminal);
        const auto screen = [&bin] {
            QFile file(bin.filePath("x-terminal-emulator.screen"));
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        // The script runs on after start() has returned, so the file is polled. Waiting for the
        // closing prompt, the last thing printed, means the check of the beginning sees finished
        // output.
        QTRY_VERIFY(screen().endsWith(QStringLiteral("ｷｰを押すと閉じます...")));
        QVERIFY(screen().startsWith(QStringLiteral("[a; touch pwned.htm]oops\n")));
        QTRY_VERIFY(!alive);
        // Checked only after the object is gone, when no signal can follow any more.
        QCOMPARE(gathered.size(), 0);
        QVERIFY(!QFile::exists(bin.filePath("pwned")));
    }

    // The scripts use only commands built into the shell, so they need no program from PATH. A
    // script killed by a signal has no exit status of its own and is expected to report -1.
    void runGathered_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("both streams in order") << "echo one; echo two >&2; echo three"
                                               << "one\ntwo\nthree\n"
                                               << 0;
        QTest::newRow("exit status") << "printf 'x'; exit 3"
                                     << "x" << 3;
        QTest::newRow("silent") << "true"
                                << "" << 0;
        QTest::newRow("crash") << "kill -9 $$"
                               << "" << -1;
        // With empty input, read fails at once and the echo runs. An input left open would keep
        // the script waiting instead.
        QTest::newRow("input is empty") << "read -r line || echo none"
                                        << "none\n"
                                        << 0;
    }
    void runGathered()
    {
        QFETCH(QString, script);
        QFETCH(QString, output);
        QFETCH(int, exitCode);
        QTemporaryDir data;
        QTemporaryDir emptyBin;
        BatchScript batch(data.path());
        QVERIFY(batch.write(script));
        auto *run = new ScriptRun(batch, QStringLiteral("/x/a.htm"));
        QPointer<ScriptRun> alive = run;
        QSignalSpy gathered(run, &ScriptRun::gathered);
        // PATH leads to an empty folder and TERMINAL names nothing that exists, so no terminal is
        // found and the output is gathered instead.
        QCOMPARE(run->start(environmentWith(emptyBin.path(), QStringLiteral("nothing-here"))),
                 ScriptRun::Shown::Gathered);
        QTRY_COMPARE(gathered.size(), 1);
        // The signal carries the output first and the exit code second.
        QCOMPARE(gathered.at(0).at(0).toString(), output);
        QCOMPARE(gathered.at(0).at(1).toInt(), exitCode);
        QTRY_VERIFY(!alive);
    }

    void values_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("placeholders");
        QTest::addColumn<QString>("expected");
        const QString tmp = QDir::tempPath();
        // The shell's printf repeats its format until the arguments run out, so five placeholders
        // give five brackets. With /tmp as the temporary folder the output is
        // [/tmp/index.html][index.html][index][/tmp][/].
        QTest::newRow("all five") << tmp + QStringLiteral("/index.html")
                                  << QStringLiteral(
                                         "%FILE_PATH% %FILE_NAME% %FILE_NAME_NOEXT% %DIR_PATH% %ROOT_PATH%")
                                  << QStringLiteral("[%1/index.html][index.html][index][%1][/]").arg(tmp);
        QTest::newRow("at root") << QStringLiteral("/a.htm") << QStringLiteral("%DIR_PATH%")
                                 << QStringLiteral("[/]");
        QTest::newRow("two dots") << QStringLiteral("/x/archive.tar.gz")
                                  << QStringLiteral("%FILE_NAME_NOEXT%") << QStringLiteral("[archive.tar]");
        // The only dot is the first character, so nothing is left before it and the name without
        // extension is empty.
        QTest::newRow("leading dot only")
            << QStringLiteral("/x/.profile") << QStringLiteral("%FILE_NAME_NOEXT%") << QStringLiteral("[]");
        // Placeholders are matched by letter case, so this one reaches printf as plain text.
        QTest::newRow("lower case kept")
            << QStringLiteral("/x/a.htm") << QStringLiteral("%file_path%") << QStringLiteral("[%file_path%]");
    }
    void values()
    {
        QFETCH(QString, path);
        QFETCH(QString, placeholders);
        QFETCH(QString, expected);
        QCOMPARE(run(QStringLiteral("printf '[%s]' ") + placeholders, path), expected);
    }

    void slotsKeepTheirText()
    {
        QTemporaryDir data;
        BatchScript batch(data.path());
        // A slot that was never saved loads as an empty text.
        QVERIFY(batch.load(2).isEmpty());
        const QString script = QStringLiteral("make %FILE_NAME%\necho done\n");
        QVERIFY(batch.save(2, script));
        QCOMPARE(batch.load(2), script);
        QFile file(batch.slotPath(2));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file holds one line feed more than was saved, and load() gives the text back without
        // it. The script ends in a line feed of its own, which must survive.
        QCOMPARE(file.readAll(), script.toUtf8() + '\n');
        // Slots count from 0 and file names from 1, so slot 2 is kept in BatLog3.dat.
        QVERIFY(batch.slotPath(2).endsWith(QLatin1String("/BatLog3.dat")));
        QVERIFY(!batch.save(9, script));
    }

    void writeFailureIsReported()
    {
        QTemporaryDir data;
        // A plain file stands where the data folder should be. No file can be created below it
        // whatever the user's rights, so the test also holds for root.
        QFile blocker(data.filePath(QStringLiteral("blocked")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        BatchScript batch(data.filePath(QStringLiteral("blocked")));
        QVERIFY(!batch.write(QStringLiteral("true")));
    }

    void storedSlot_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("slot");
        QTest::newRow("in range") << QStringLiteral("4") << 4;
        QTest::newRow("last") << QStringLiteral("8") << 8;
        // A number out of range falls back to slot 0 and is not cut down to the last slot, 8.
        QTest::newRow("too big") << QStringLiteral("9") << 0;
        QTest::newRow("negative") << QStringLiteral("-1") << 0;
        QTest::newRow("not a number") << QStringLiteral("x") << 0;
    }
    void storedSlot()
    {
        QFETCH(QString, stored);
        QFETCH(int, slot);
        QCOMPARE(BatchScript::slotFromStored(stored), slot);
    }
};

// Runs without a GUI, so no display is needed, yet still provides the application object and event
// loop that the process signals and deferred deletions rely on.
QTEST_GUILESS_MAIN(TestBatchScript)
#include "tst_batchscript.moc"
