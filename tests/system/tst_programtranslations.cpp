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
        QTest::newRow("viewer") << QStringLiteral("Kestrow");
        QTest::newRow("dictionary editor") << QStringLiteral("SDovrel");
    }
    void loadsQtsJapaneseCatalogue()
    {
        QFETCH(QString, program);
        // A private program folder, since the programs keep their settings
        // beside themselves, and a name no other run of the suite uses.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString copy =
            folder.filePath(QStringLiteral("%1-%2").arg(program).arg(QCoreApplication::applicationPid()));
        QVERIFY(QFile::copy(qEnvironmentVariable("QUORVEL_PROGRAM_BIN") + QLatin1Char('/') + program, copy));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), folder.path());
        QProcess running;
        running.setProcessEnvironment(environment);
        running.start(copy, {folder.path()});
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
