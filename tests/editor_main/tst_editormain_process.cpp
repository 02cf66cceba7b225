/*
 * Starts the built editor as separate processes and judges it only from outside: by exit code, by
 * the message box texts it writes to standard error, and by the settings file and logs below a
 * temporary folder. The processes run on their own time, so the tests poll with a time limit
 * instead of reading once. The folder and its files last for the whole run, while cleanup ends the
 * processes after each test; tests that depend on a certain settings file therefore write or
 * remove it first.
 */
#include "Cp932Codec.h"
#include "EditorProcesses.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The real program, copied into a private program folder so that its
// settings file and instance log belong to this test alone.
class TestEditorMainProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void usageBoxEndsTheProcess();
    void invalidSwitchIsReported();
    void instancesNumberedAndLimited();
    void copiesInOtherFoldersAreOtherPrograms();
    void documentOnTheCommandLine();
    void missingDocumentIsReportedAndLogged();
    void folderAsDocumentIsReported();
    void brokenSettingEndsTheStart_data();
    void brokenSettingEndsTheStart();

private:
    QProcess *start(const QStringList &arguments, const QString &program = QString());
    static void writeLimit(const QString &ini, int limit);
    QString setting(const QString &file, const QString &key);

    // Declared before m_editors and so destroyed after it: the folder outlives the object that
    // runs programs from it.
    QTemporaryDir m_dir;
    EditorProcesses m_editors;
};

void TestEditorMainProcess::initTestCase()
{
    // A failure here makes Qt Test skip all the tests, since none can run without the program.
    QVERIFY2(m_editors.install(m_dir.path()), "the editor is not built");
}

void TestEditorMainProcess::cleanup()
{
    // Runs after every test and every data row, failed ones included. An editor left running would
    // otherwise count against the instance limit of the next test.
    m_editors.killAll();
}

void TestEditorMainProcess::writeLimit(const QString &ini, int limit)
{
    // Replaces the whole file, so other keys, such as the start counter Act, are gone as well. The
    // file is closed when the function returns, before the caller starts an editor that reads it.
    QFile f(ini);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[Setting]\r\nAppECount=%1\r\n").arg(limit).toLatin1());
}

QProcess *TestEditorMainProcess::start(const QStringList &arguments, const QString &program)
{
    // The tests do not delete the process they get; killAll in cleanup ends those that still run.
    // Only copiesInOtherFoldersAreOtherPrograms passes a program of its own.
    return m_editors.start(arguments, program);
}

QString TestEditorMainProcess::setting(const QString &file, const QString &key)
{
    // The file is read anew on each call, which is what lets the QTRY macros wait for a key to
    // appear. A missing file, a missing key and an empty value all compare as an empty string.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    for (const QByteArray &line : f.readAll().split('\n')) {
        // Section names are ignored and the first match wins. The "=" keeps a key from matching a
        // longer one that starts alike, and trimming drops the CR: "AppECount=2" with its CR gives
        // "2".
        if (line.startsWith(key.toLatin1() + '='))
            return QString::fromLatin1(line.mid(key.size() + 1).trimmed());
    }
    return QString();
}

void TestEditorMainProcess::usageBoxEndsTheProcess()
{
    QProcess *p = start({"/?"});
    // The process must end by itself, with nobody there to press a button.
    QVERIFY(p->waitForFinished(20000));
    QCOMPARE(p->exitCode(), 0);
    const QString err = QString::fromUtf8(p->readAllStandardError());
    QVERIFY2(err.contains("Quorvel: Quorvel Ver.") && err.contains(" ・/SL ...  ﾌｫﾙﾀﾞのｲﾒｰｼﾞｽﾗｲﾄﾞ表示"),
             qPrintable(err));
}

void TestEditorMainProcess::invalidSwitchIsReported()
{
    QProcess *p = start({"/NOPE"});
    // Each read empties the pipe, so the pieces are collected. The whole buffer is decoded every
    // time, because a read may end in the middle of a multi-byte character.
    QByteArray err;
    QTRY_VERIFY_WITH_TIMEOUT(
        (err += p->readAllStandardError(), QString::fromUtf8(err).contains("\"/NOPE\" は無効なｽｲｯﾁです")),
        20000);
    // The main window stays up with its empty document.
    QCOMPARE(p->state(), QProcess::Running);
}

void TestEditorMainProcess::instancesNumberedAndLimited()
{
    const QString ini = m_dir.path() + "/bin/Quorvo.ini";
    const QString log = m_dir.path() + "/windows/Quorvo_TEMP_FileLog.INI";
    // Editors started from other folders do not count against the limit.
    writeLimit(ini, 2);

    start({});
    // The first editor must have its log entry and its start counter written before the second one
    // starts, or the two would race for the numbers.
    QTRY_VERIFY_WITH_TIMEOUT(!setting(log, "HWND001").isEmpty(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(setting(ini, "Act"), QStringLiteral("1"), 20000);
    start({});
    QTRY_VERIFY_WITH_TIMEOUT(!setting(log, "HWND002").isEmpty(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(setting(ini, "Act"), QStringLiteral("2"), 20000);

    QProcess *third = start({});
    QVERIFY(third->waitForFinished(20000));
    // The refused start ends with 1 and leaves no HWND003 entry, so the log holds only editors
    // that really run.
    QCOMPARE(third->exitCode(), 1);
    const QString err = QString::fromUtf8(third->readAllStandardError());
    QVERIFY2(err.contains(QStringLiteral("個以上起動できないように設定されています")), qPrintable(err));
    QVERIFY(setting(log, "HWND003").isEmpty());
}

void TestEditorMainProcess::copiesInOtherFoldersAreOtherPrograms()
{
    const QString log = m_dir.path() + "/windows/Quorvo_TEMP_FileLog.INI";
    const QString other = m_dir.path() + "/other/Quorvo";
    QVERIFY(QDir().mkpath(m_dir.path() + "/other"));
    QVERIFY(QFile::copy(m_editors.program(), other));
    // The copy must be executable like the original, or it could not be started.
    QFile::setPermissions(other, QFile::permissions(m_editors.program()));
    writeLimit(m_dir.path() + "/bin/Quorvo.ini", 1);
    writeLimit(m_dir.path() + "/other/Quorvo.ini", 1);
    // Entries of earlier tests would satisfy the wait for HWND001 before this editor has started.
    QFile::remove(log);

    start({});
    QTRY_VERIFY_WITH_TIMEOUT(!setting(log, "HWND001").isEmpty(), 20000);
    // The same program file in another folder is another program: it starts.
    start({}, other);
    // The numbering runs through one log for both folders, so the other program gets number 2
    // although each folder allows only one editor.
    QTRY_VERIFY_WITH_TIMEOUT(!setting(log, "HWND002").isEmpty(), 20000);
    // A second editor of the first folder is over that folder's limit.
    QProcess *third = start({});
    QVERIFY(third->waitForFinished(20000));
    QCOMPARE(third->exitCode(), 1);
    QVERIFY(QString::fromUtf8(third->readAllStandardError())
                .contains(QStringLiteral("個以上起動できないように設定されています")));
}

void TestEditorMainProcess::documentOnTheCommandLine()
{
    const QString ini = m_dir.path() + "/bin/Quorvo.ini";
    const QString log = m_dir.path() + "/windows/Quorvo_TEMP_FileLog.INI";
    // A limit or a recent file list left by an earlier test must not play a part here.
    QFile::remove(ini);
    const QString doc = m_dir.path() + "/page.htm";
    QFile f(doc);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<p>kept</p>\r\n");
    // Closing writes the buffered text out, so the page is complete before the editor opens it.
    f.close();
    start({doc});
    // The opened document is this editor's entry in the log and the newest
    // recent file.
    QTRY_COMPARE_WITH_TIMEOUT(setting(log, "FILE001"), doc, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(setting(ini, "FileReg00"), doc, 20000);
}

void TestEditorMainProcess::missingDocumentIsReportedAndLogged()
{
    const QString missing = m_dir.path() + "/gone.htm";
    QProcess *p = start({missing});
    QByteArray err;
    // A message box reaches standard error as its title, a colon and its text.
    const QString box =
        QStringLiteral("開く Quorvel: ﾌｧｲﾙ \"") + missing + QStringLiteral("\" が見付かりません");
    QTRY_VERIFY_WITH_TIMEOUT((err += p->readAllStandardError(), QString::fromUtf8(err).contains(box)), 20000);
    QFile log(m_dir.path() + "/bin/Quorvo.log");
    QTRY_VERIFY_WITH_TIMEOUT(log.exists(), 20000);
    QVERIFY(log.open(QIODevice::ReadOnly));
    // One line: date, time and the message, which names the path itself.
    const QString line = Cp932Codec::decode(log.readAll());
    // The log has the message without the box title, so the expected text is cut from the point
    // where the message proper begins. The file is in code page 932, hence the decoding above.
    QVERIFY2(line.endsWith(QLatin1Char(' ') + box.mid(box.indexOf(QStringLiteral("ﾌｧｲﾙ"))) +
                           QStringLiteral("\r\n")),
             qPrintable(line));
    // The window stays up with its new document.
    QCOMPARE(p->state(), QProcess::Running);
}

void TestEditorMainProcess::folderAsDocumentIsReported()
{
    const QString folder = m_dir.path() + "/pages";
    // The path exists but is a folder, and it must get the same message as a missing file.
    QVERIFY(QDir().mkpath(folder));
    QProcess *p = start({folder});
    QByteArray err;
    const QString box =
        QStringLiteral("開く Quorvel: ﾌｧｲﾙ \"") + folder + QStringLiteral("\" が見付かりません");
    QTRY_VERIFY_WITH_TIMEOUT((err += p->readAllStandardError(), QString::fromUtf8(err).contains(box)), 20000);
    // The window stays up with its new document.
    QCOMPARE(p->state(), QProcess::Running);
}

void TestEditorMainProcess::brokenSettingEndsTheStart_data()
{
    // Both values are refused: "abc" is no number, and 40000 is above 32767, the largest signed
    // 16-bit value.
    QTest::addColumn<QString>("value");
    QTest::newRow("a word") << "abc";
    QTest::newRow("beyond 16 bits") << "40000";
}

void TestEditorMainProcess::brokenSettingEndsTheStart()
{
    QFETCH(QString, value);
    const QString ini = m_dir.path() + "/bin/Quorvo.ini";
    QFile f(ini);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[Setting]\r\nTabSpaceCount=%1\r\n").arg(value).toLatin1());
    f.close();
    QProcess *p = start({});
    QVERIFY(p->waitForFinished(20000));
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 1);
    const QString err = QString::fromUtf8(p->readAllStandardError());
    QVERIFY2(err.contains(QStringLiteral("起動ｴﾗｰ Quorvel: INIのﾃﾞｰﾀが壊れています\n"
                                         "INIを削除してからこのﾌﾟﾛｸﾞﾗﾑを再起動して下さい")),
             qPrintable(err));
    // Nothing is written, not even the start counter.
    QCOMPARE(setting(ini, "Act"), QString());
    // The broken value stays in the file as it was, not replaced by a default.
    QCOMPARE(setting(ini, "TabSpaceCount"), value);
}

// The test has no windows of its own, only child processes, so an application object without a GUI
// is enough.
QTEST_GUILESS_MAIN(TestEditorMainProcess)
#include "tst_editormain_process.moc"
