/*
 * Runs Pastvox as a separate process and checks its exit code, its log and the clipboard it
 * serves. init writes a small CP932 text file for each row. The quiet cases expect exit code 0 and
 * one warning that gives the reason. The clipboard test starts a private X server, reads the text
 * back with xclip and then lets another program take the clipboard, after which Pastvox must end
 * by itself. The server and that Pastvox process are members, so cleanup can end them even when a
 * check has left the test early.
 */
#include "Cp932Codec.h"
#include "PrivateXServer.h"
#include "TestFiles.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Pastvox run as a program: quiet failures on the offscreen platform, and
// the clipboard served to another program under a private X server.
class TestPastvox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void endsQuietly_data();
    void endsQuietly();
    void emptyCommandLineIsReported();
    void servesClipboardUntilTakenOver();

private:
    QString pastvox() const { return m_bin + QStringLiteral("/Pastvox"); }
    // Needs m_x to be set and started.
    QString readClipboard();

    QString m_bin;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Path of the text file; it changes with every row, because init makes a new folder.
    QString m_file;
    std::unique_ptr<PrivateXServer> m_x;
    // A local QProcess would be destroyed only after its check had failed; as a member it is ended
    // by cleanup in a fixed order, before the server.
    QProcess m_tool;
};

void TestPastvox::initTestCase()
{
    m_bin = qEnvironmentVariable("QUORVEL_PROGRAM_BIN");
    QVERIFY(QFile::exists(pastvox()));
}

void TestPastvox::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    bool ok = false;
    // Mixes half-width kana, full-width characters and CRLF line ends, so both the decoding and
    // the line breaks are put to the test. The blank in the file name below does the same for the
    // path.
    const QByteArray bytes = Cp932Codec::encode(QStringLiteral("日本語のﾃｷｽﾄ\r\n２行目 ～\r\n"), &ok);
    QVERIFY(ok);
    m_file = TestFiles::write(m_dir->path(), QStringLiteral("memo a.txt"), bytes);
    QVERIFY(!m_file.isEmpty());
}

// Runs after every row, passed or failed. The tool goes first, while the display it is connected
// to still exists.
void TestPastvox::cleanup()
{
    if (m_tool.state() != QProcess::NotRunning) {
        m_tool.kill();
        m_tool.waitForFinished(5000);
    }
    m_x.reset();
}

void TestPastvox::endsQuietly_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("logged"); // the start of the one line that says why
    const QString noFile = QStringLiteral("no file to copy");
    QTest::newRow("blanks only") << QStringList{"   "} << noFile;
    QTest::newRow("lone quote") << QStringList{"\""} << noFile;
    QTest::newRow("missing file") << QStringList{"/no/such/file.txt"} << noFile;
    // The file exists, but two paths together name no file; the tool must not settle for the
    // first.
    QTest::newRow("two items") << QStringList{"<file>", "<file>"} << noFile;
    // The quoted path is valid, so this row gets past the file check and fails only at the
    // clipboard.
    QTest::newRow("offscreen has no clipboard to serve")
        << QStringList{"\"<file>\""} << QStringLiteral("the clipboard did not take the text of");
}

void TestPastvox::endsQuietly()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, logged);
    arguments.replaceInStrings(QStringLiteral("<file>"), m_file);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{type} %{category}: %{message}"));
    p.setProcessEnvironment(env);
    p.start(pastvox(), arguments);
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitCode(), 0);
    const QString error = QString::fromUtf8(p.readAllStandardError());
    // This is the start of the message for a call without any argument, which must not appear in
    // these rows.
    QVERIFY(!error.contains(QStringLiteral("ｺﾏﾝﾄﾞﾗｲﾝ")));
    // No window, but one line of the Send-To category says why.
    const QString prefix = QStringLiteral("warning quorvel.sendto: ");
    QStringList lines;
    // Other messages may share standard error, so only the lines of this category are counted.
    for (const QString &line : error.split(u'\n')) {
        if (line.startsWith(prefix))
            lines << line;
    }
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith(prefix + logged), qPrintable(lines[0]));
}

// No argument at all is reported with exit code 1, while an argument of blanks in endsQuietly ends
// with 0 and a log line.
void TestPastvox::emptyCommandLineIsReported()
{
    QProcess p;
    p.start(pastvox(), {});
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(QString::fromUtf8(p.readAllStandardError())
                .contains(QStringLiteral("ｺﾏﾝﾄﾞﾗｲﾝにｱｲﾃﾑを指定してください")));
}

QString TestPastvox::readClipboard()
{
    return m_x->run(QStringLiteral("xclip"),
                    {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
}

void TestPastvox::servesClipboardUntilTakenOver()
{
    if (!PrivateXServer::available())
        QSKIP("Xvfb is not installed (tools/install-deps installs it)");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty(),
             "xclip is missing: run tools/install-deps");
    m_x = std::make_unique<PrivateXServer>();
    QVERIFY(m_x->start());
    const QProcessEnvironment env = m_x->environment(m_dir->path());
    QProcess &tool = m_tool;
    tool.setProcessEnvironment(env);
    // No shell is involved, so the quotes reach the tool as part of the argument and it has to
    // remove them itself.
    tool.start(pastvox(), {QLatin1Char('"') + m_file + QLatin1Char('"')});
    QVERIFY(tool.waitForStarted());

    // Compared with the file, CRLF has become LF and the line break at the end is gone.
    const QString expected = QStringLiteral("日本語のﾃｷｽﾄ\n２行目 ～");
    // Joins the state of the tool and its errors into one line for the failure message.
    const auto diagnosis = [&] {
        QByteArray text = "display " + m_x->display().toUtf8() +
                          (tool.state() == QProcess::Running ? ", running" : ", ended") +
                          ", errors: " + tool.readAllStandardError();
        return text.replace('\n', ' ');
    };
    QTRY_VERIFY2_WITH_TIMEOUT(readClipboard() == expected, diagnosis().constData(), 30000);
    // Under X11 the owner of the clipboard hands out the text on request, so the tool has to stay
    // alive for as long as it owns it.
    QVERIFY2(tool.state() == QProcess::Running, tool.readAllStandardError().constData());

    // Another program takes the clipboard: the tool's work is done.
    QProcess other;
    other.setProcessEnvironment(env);
    // With -quiet xclip stays in the foreground, so this QProcess keeps hold of the program that
    // owns the clipboard and can kill it later.
    other.start(QStringLiteral("xclip"), {QStringLiteral("-i"), QStringLiteral("-selection"),
                                          QStringLiteral("clipboard"), QStringLiteral("-quiet")});
    QVERIFY(other.waitForStarted());
    other.write("taken over");
    // xclip reads its input to the end before it claims the clipboard; with the channel open it
    // would wait forever.
    other.closeWriteChannel();
    // Nothing kills the tool here: losing the clipboard must be what ends it, and with a normal
    // exit.
    QTRY_COMPARE_WITH_TIMEOUT(tool.state(), QProcess::NotRunning, 30000);
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 0);
    QCOMPARE(readClipboard(), QStringLiteral("taken over"));
    other.kill();
    other.waitForFinished(5000);
}

QTEST_GUILESS_MAIN(TestPastvox)
#include "tst_pastvox.moc"
