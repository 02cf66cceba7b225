/*
 * Starts the launcher programs as real processes and checks which arguments reach the editor they
 * start. For each test row init copies the launchers into a fresh folder, and
 * installStandInEditor, where a test calls it, puts a shell script named Quorvo beside them that
 * writes its arguments to args.out. A launcher can end before its editor has done its work, so
 * results of the editor are polled for with a time limit. The last two tests run from the real
 * program folder instead, and so reach the real editor.
 */
#include "PrivateXServer.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The three launchers, run as programs from a private program folder whose
// "Quorvo" is a stand-in that records the arguments it was started with.
class TestLaunchers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void handsItemsToEditor_data();
    void handsItemsToEditor();
    void noItemsStartsNothing_data();
    void noItemsStartsNothing();
    void missingEditorEndsWithOneLogLine();
    void worksThroughSendToLink();
    void realEditorGetsSwitchAndItems_data();
    void realEditorGetsSwitchAndItems();
    void tintvoxOpensConverterWindow();

private:
    // Runs the launcher copied into the program folder; its exit code.
    int run(const QString &name, const QStringList &arguments, const QProcessEnvironment &env,
            QByteArray *standardError = nullptr);
    QString recorded() const { return m_dir->filePath(QStringLiteral("args.out")); }
    // Must be called before the launcher runs; a test that leaves it out has a program folder
    // without an editor.
    void installStandInEditor();

    // Folder with the built programs, taken from the environment.
    QString m_bin;
    // Program folder of the current test row. Assigning a new one in init deletes the previous
    // folder with all its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Without the variable, m_bin is empty and the check looks for "/Delvox"; its failure stops the
// whole run before any launcher is started.
void TestLaunchers::initTestCase()
{
    m_bin = qEnvironmentVariable("QUORVEL_PROGRAM_BIN");
    QVERIFY(QFile::exists(m_bin + QStringLiteral("/Delvox")));
}

// Runs before every row, so an args.out left by one row can never satisfy the next. QFile::copy
// carries the permissions over, which keeps the copies executable.
void TestLaunchers::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The launcher looks for the editor beside its own program file, which
    // a symbolic link would not move: the programs are copied.
    for (const char *name : {"Delvox", "Envox", "Tintvox"})
        QVERIFY(QFile::copy(m_bin + QLatin1Char('/') + QLatin1String(name),
                            m_dir->filePath(QLatin1String(name))));
}

void TestLaunchers::installStandInEditor()
{
    // The script ends each argument with a NUL byte, so blanks and line breaks inside an argument
    // cannot be taken for a boundary. It writes to a partial file and then renames it in the same
    // folder, so the polling test never sees half a record.
    const QString editor =
        TestFiles::write(m_dir->path(), QStringLiteral("Quorvo"),
                         "#!/bin/sh\n"
                         "out=\"$(dirname \"$0\")/args.out\"\n"
                         "printf '%s\\0' \"$@\" > \"$out.partial\" && mv \"$out.partial\" \"$out\"\n");
    QVERIFY(!editor.isEmpty());
    // The script is started as a program by name, which needs the execute permission.
    QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Returns -1 for a launcher that crashed, could not start or ran past ten seconds, which no normal
// exit code here equals. After a timeout the QProcess destructor kills the launcher.
int TestLaunchers::run(const QString &name, const QStringList &arguments, const QProcessEnvironment &env,
                       QByteArray *standardError)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(m_dir->filePath(name), arguments);
    if (!process.waitForFinished(10000))
        return -1;
    if (standardError)
        *standardError = process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Each launcher puts its own switch in front: /DA, /AC or /CI. The expected lists show the exact
// argument boundaries, not just the text.
void TestLaunchers::handsItemsToEditor_data()
{
    QTest::addColumn<QString>("launcher");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("fileManager");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Delvox") << "Delvox" << QStringList{"/srv/a b.lzh"} << QString()
                            << QStringList{"/DA", "/srv/a b.lzh"};
    // Several items travel as one argument, joined by a blank, so the editor gets two arguments
    // and not three.
    QTest::newRow("Envox two items") << "Envox" << QStringList{"/srv/1", "/srv/2"} << QString()
                                     << QStringList{"/AC", "/srv/1 /srv/2"};
    // The relative name in the arguments gives way to the full path from the file manager's list,
    // whose line break is not part of the path.
    QTest::newRow("Tintvox from the file manager")
        << "Tintvox" << QStringList{"pic folder"} << QStringLiteral("/home/u/pic folder\n")
        << QStringList{"/CI", "/home/u/pic folder"};
    // If a shell ever saw this path, it would run the two touch commands; the text must arrive
    // unchanged.
    QTest::newRow("no shell") << "Delvox" << QStringList{"/x/$(touch pwned);`touch pwned2`"} << QString()
                              << QStringList{"/DA", "/x/$(touch pwned);`touch pwned2`"};
}

void TestLaunchers::handsItemsToEditor()
{
    QFETCH(QString, launcher);
    QFETCH(QStringList, arguments);
    QFETCH(QString, fileManager);
    QFETCH(QStringList, expected);
    installStandInEditor();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A value inherited from the session would take the place of the arguments in the row.
    env.remove(QStringLiteral("NAUTILUS_SCRIPT_SELECTED_FILE_PATHS"));
    if (!fileManager.isEmpty())
        env.insert(QStringLiteral("NAUTILUS_SCRIPT_SELECTED_FILE_PATHS"), fileManager);
    QCOMPARE(run(launcher, arguments, env), 0);
    // The exit code only shows that the launcher ended; the editor may still be writing.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recorded()), 10000);
    QCOMPARE(TestFiles::recordedArguments(recorded()), expected);
    // A touch run by a shell would leave its file in the working directory of the process, so both
    // the program folder and the test's own directory, which run passes on, are checked.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("pwned"))));
    QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
}

void TestLaunchers::noItemsStartsNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList{};
    // Items are trimmed first, so an argument of blanks counts as no item.
    QTest::newRow("blanks only") << QStringList{"   "};
}

void TestLaunchers::noItemsStartsNothing()
{
    QFETCH(QStringList, arguments);
    installStandInEditor();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("NAUTILUS_SCRIPT_SELECTED_FILE_PATHS"));
    QByteArray error;
    // Exit code 1 and the message are kept for a call without items. A missing editor, by
    // contrast, ends with 0.
    QCOMPARE(run(QStringLiteral("Envox"), arguments, env, &error), 1);
    QVERIFY(QString::fromUtf8(error).contains(QStringLiteral("ｺﾏﾝﾄﾞﾗｲﾝにｱｲﾃﾑを指定してください")));
    QVERIFY(!QFile::exists(recorded()));
}

void TestLaunchers::missingEditorEndsWithOneLogLine()
{
    // No window and no other output: one line of the Send-To category that
    // names the editor it looked for.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Puts type and category at the start of each message, so that the line can be matched
    // whatever the default format is.
    env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{type} %{category}: %{message}"));
    QByteArray error;
    // installStandInEditor was not called, so no Quorvo lies beside the launcher. The failure
    // shows in the log line alone, not in the exit code.
    QCOMPARE(run(QStringLiteral("Delvox"), {QStringLiteral("/srv/a.lzh")}, env, &error), 0);
    const QStringList lines = QString::fromUtf8(error).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith(QStringLiteral("warning quorvel.sendto: ")), qPrintable(lines[0]));
    QVERIFY2(lines[0].contains(m_dir->filePath(QStringLiteral("Quorvo"))), qPrintable(lines[0]));
}

void TestLaunchers::worksThroughSendToLink()
{
    // The file manager runs the link in its scripts folder with the chosen
    // paths, in the chosen items' folder.
    installStandInEditor();
    const QString sendTo = m_dir->filePath(QStringLiteral("scripts"));
    QVERIFY(QDir().mkpath(sendTo));
    const QString link = sendTo + QStringLiteral("/_QVT 解凍");
    // The scripts folder holds no editor. The launcher has to follow the link to its real file and
    // look for Quorvo there, not beside the link.
    QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("Delvox")), link));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("NAUTILUS_SCRIPT_SELECTED_FILE_PATHS"), QStringLiteral("/home/u/a b.zip\n"));
    // Started directly rather than through run, which can neither start the link nor set a working
    // directory.
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(sendTo);
    process.start(link, {QStringLiteral("a b.zip")});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recorded()), 10000);
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(TestFiles::recordedArguments(recorded()), (QStringList{"/DA", "/home/u/a b.zip"}));
}

void TestLaunchers::realEditorGetsSwitchAndItems_data()
{
    QTest::addColumn<QString>("launcher");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("Delvox, blanks in the path")
        << "Delvox" << QStringList{"/no such/archive.lzh"} << QStringLiteral("\"/no such/archive.lzh\"");
    // Both paths were sent as one argument, so the editor reports them as one missing item within
    // a single pair of quotes.
    QTest::newRow("Envox, two items")
        << "Envox" << QStringList{"/gone/a", "/gone/b"} << QStringLiteral("\"/gone/a /gone/b\"");
}

void TestLaunchers::realEditorGetsSwitchAndItems()
{
    QFETCH(QString, launcher);
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    // The editor, started by the launcher in the program folder, reports
    // the item that does not exist; on the offscreen platform its box goes
    // to standard error, which it shares with the launcher.
    const QString log = m_dir->filePath(QStringLiteral("editor.log"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUORVEL_NOTICE_TO_STDERR"), QStringLiteral("1"));
    env.remove(QStringLiteral("NAUTILUS_SCRIPT_SELECTED_FILE_PATHS"));
    QProcess process;
    process.setProcessEnvironment(env);
    // The editor goes on after the launcher has ended. A file keeps collecting its messages and
    // can be read again, whereas the QProcess follows only the launcher.
    process.setStandardErrorFile(log);
    // Started from the build folder, where the real editor lies beside the launcher; the copies in
    // m_dir have none.
    process.start(m_bin + QLatin1Char('/') + launcher, arguments);
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
    // Reads the whole log anew on each poll; a log that cannot be opened counts as empty, so
    // polling simply goes on.
    const auto logText = [&log] {
        QFile f(log);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains(named + QStringLiteral(" は 存在しません")), 20000);
}

void TestLaunchers::tintvoxOpensConverterWindow()
{
    if (!PrivateXServer::available())
        QSKIP("Xvfb is not installed (tools/install-deps installs it)");
    // Once Xvfb is there, a missing xwininfo is a failure and not a reason to skip.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty(),
             "xwininfo is missing: run tools/install-deps");
    PrivateXServer x;
    QVERIFY(x.start());
    const QString pictures = m_dir->filePath(QStringLiteral("my pictures"));
    QVERIFY(QDir().mkpath(pictures));
    QProcess process;
    process.setProcessEnvironment(x.environment(m_dir->path()));
    process.start(m_bin + QStringLiteral("/Tintvox"), {pictures});
    QVERIFY(process.waitForFinished(10000));
    // This covers the launcher only. Whether the editor opened the converter is seen from the
    // window titles on the server.
    QCOMPARE(process.exitCode(), 0);
    // The editor shows the picture converter alone; it ends with the server.
    QTRY_VERIFY_WITH_TIMEOUT(x.windowTitles().contains(QStringLiteral("ｲﾒｰｼﾞ変換")), 30000);
}

// The test process itself opens no window, so a QCoreApplication will do; only the programs it
// starts need a platform or a display.
QTEST_GUILESS_MAIN(TestLaunchers)
#include "tst_launchers.moc"
