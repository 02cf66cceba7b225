#include "PrivateXServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Qt's own texts (file dialogs, standard buttons) are Japanese in every
// windowed program of the set: each loads Qt's Japanese catalogue when it
// starts, seen here as the catalogue mapped into the running program.
class TstProgramTranslations : public QObject
{
    Q_OBJECT
private slots:
    void loadsQtsJapaneseCatalogue_data()
    {
        QTest::addColumn<QString>("program");
        // "<folder>" and "<file>" stand for a private folder and a text file in it.
        QTest::addColumn<QStringList>("arguments");
        // The Send-To tools show a window only on a display of their own.
        QTest::addColumn<bool>("display");
        QTest::newRow("viewer") << QStringLiteral("Kestrow") << QStringList{"<folder>"} << false;
        QTest::newRow("dictionary editor") << QStringLiteral("SDovrel") << QStringList{"<folder>"} << false;
        QTest::newRow("Send-To launcher's notice") << QStringLiteral("Delvox") << QStringList() << true;
        QTest::newRow("Send-To clipboard tool")
            << QStringLiteral("Pastvox") << QStringList{"\"<file>\""} << true;
    }
    void loadsQtsJapaneseCatalogue()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(bool, display);
        // A private program folder, since the programs keep their settings
        // beside themselves, and a name no other run of the suite uses.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString copy =
            folder.filePath(QStringLiteral("%1-%2").arg(program).arg(QCoreApplication::applicationPid()));
        QVERIFY(QFile::copy(qEnvironmentVariable("QUORVEL_PROGRAM_BIN") + QLatin1Char('/') + program, copy));
        QFile text(folder.filePath(QStringLiteral("memo.txt")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("memo\r\n");
        text.close();
        arguments.replaceInStrings(QStringLiteral("<folder>"), folder.path());
        arguments.replaceInStrings(QStringLiteral("<file>"), text.fileName());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        PrivateXServer x;
        if (display) {
            if (!PrivateXServer::available())
                QSKIP("Xvfb is not installed (tools/install-deps installs it)");
            QVERIFY(x.start());
            environment = x.environment(folder.path());
        }
        environment.insert(QStringLiteral("HOME"), folder.path());
        QProcess running;
        running.setProcessEnvironment(environment);
        running.start(copy, arguments);
        QVERIFY(running.waitForStarted());
        const auto mapped = [&running] {
            QFile maps(QStringLiteral("/proc/%1/maps").arg(running.processId()));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/qtbase_ja.qm");
        };
        QTRY_VERIFY_WITH_TIMEOUT(mapped(), 20000);
        running.terminate();
        QVERIFY(running.waitForFinished(10000));
    }
};

QTEST_GUILESS_MAIN(TstProgramTranslations)
#include "tst_programtranslations.moc"
