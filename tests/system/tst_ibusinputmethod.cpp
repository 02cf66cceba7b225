#include "FakeIBus.h"
#include "IBusInputMethod.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TstIBusInputMethod : public QObject
{
    Q_OBJECT

private slots:
    // The daemon writes its address into a file named after the machine
    // and the display; "%C" stands for the scratch config folder.
    void address_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("address");
        QTest::newRow("given") << QStringList{"IBUS_ADDRESS=unix:path=/given", "DISPLAY=:0"} << ""
                               << "unix:path=/given";
        QTest::newRow("local display") << QStringList{"DISPLAY=:23"} << "%C/ibus/bus/m1-unix-23"
                                       << "unix:abstract=/tmp/x,guid=1";
        QTest::newRow("screen number dropped") << QStringList{"DISPLAY=:23.1"} << "%C/ibus/bus/m1-unix-23"
                                               << "unix:abstract=/tmp/x,guid=1";
        QTest::newRow("remote host") << QStringList{"DISPLAY=host:5"} << "%C/ibus/bus/m1-host-5"
                                     << "unix:abstract=/tmp/x,guid=1";
        QTest::newRow("other display") << QStringList{"DISPLAY=:24"} << "%C/ibus/bus/m1-unix-23"
                                       << "";
        QTest::newRow("no display") << QStringList() << "%C/ibus/bus/m1-unix-23"
                                    << "";
    }
    void address()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, file);
        QFETCH(QString, address);
        QTemporaryDir config;
        file.replace("%C", config.path());
        if (!file.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("# comment\nIBUS_ADDRESS=unix:abstract=/tmp/x,guid=1\nIBUS_DAEMON_PID=7\n");
        }
        QProcessEnvironment env;
        env.insert("XDG_CONFIG_HOME", config.path());
        for (const QString &pair : environment)
            env.insert(pair.section('=', 0, 0), pair.section('=', 1));
        QCOMPARE(IBusInputMethod::address(env, "m1"), address);
    }

    void engineAndProperties()
    {
        FakeIBus ibus;
        QVERIFY(!ibus.address().isEmpty());
        ibus.setEngine("mozc-jp");
        IBusInputMethod method(ibus.address());
        QVERIFY(method.isConnected());
        QCOMPARE(method.engine(), QStringLiteral("mozc-jp"));
        QVERIFY(method.activate("InputMode.Katakana"));
        QCOMPARE(ibus.activated(), QStringList{"InputMode.Katakana=1"});

        ibus.setFocused(false);
        QCOMPARE(method.engine(), QString());
        QVERIFY(!method.activate("InputMode.Hiragana"));
        QCOMPARE(ibus.activated().size(), 1);
    }

    void noDaemon()
    {
        IBusInputMethod nowhere("unix:path=/nonexistent/ibus-socket");
        QVERIFY(!nowhere.isConnected());
        QCOMPARE(nowhere.engine(), QString());
        QVERIFY(!nowhere.activate("InputMode.Hiragana"));
        IBusInputMethod none{QString()};
        QVERIFY(!none.isConnected());
    }
};

QTEST_GUILESS_MAIN(TstIBusInputMethod)
#include "tst_ibusinputmethod.moc"
