#include "DovrelInstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// SDovrel run as a program: one window per user.
class TestSDovrelProgram : public QObject
{
    Q_OBJECT

private slots:
    void secondStartEnds();
};

void TestSDovrelProgram::secondStartEnds()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A private program folder, so that the run has its own settings file,
    // and a name of its own, so that no other run of the suite counts.
    const QString name = QStringLiteral("SDovrel-%1").arg(QCoreApplication::applicationPid());
    const QString program = dir.filePath(name);
    QVERIFY(QFile::copy(qEnvironmentVariable("QUORVEL_PROGRAM_BIN") + QStringLiteral("/SDovrel"), program));

    QProcess first;
    first.start(program, {});
    QVERIFY(first.waitForStarted());
    const auto listening = [&name] {
        QLocalSocket probe;
        probe.connectToServer(DovrelInstance::serverName(name));
        return probe.waitForConnected(200);
    };
    QTRY_VERIFY_WITH_TIMEOUT(listening(), 20000);

    QProcess second;
    second.start(program, {});
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);

    first.terminate();
    QVERIFY(first.waitForFinished(10000));
}

QTEST_GUILESS_MAIN(TestSDovrelProgram)
#include "tst_sdovrel_program.moc"
