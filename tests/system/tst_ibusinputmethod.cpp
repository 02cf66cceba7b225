#include "FakeIBus.h"
#include "IBusInputMethod.h"

#include <QTest>

class TstIBusInputMethod : public QObject
{
    Q_OBJECT

private slots:
    void engineAndProperties()
    {
        FakeIBus ibus;
        QVERIFY(!ibus.address().isEmpty());
        ibus.setEngine("mozc-jp");
        // The connection Qt's input method would have made.
        QVERIFY(
            QDBusConnection::connectToBus(ibus.address(), IBusInputMethod::qtConnectionName()).isConnected());
        IBusInputMethod method;
        QVERIFY(method.isConnected());
        QCOMPARE(method.engine(), QStringLiteral("mozc-jp"));
        QVERIFY(method.activate("InputMode.Katakana"));
        QCOMPARE(ibus.activated(), QStringList{"InputMode.Katakana=1"});

        ibus.setFocused(false);
        QCOMPARE(method.engine(), QString());
        QVERIFY(!method.activate("InputMode.Hiragana"));
        QCOMPARE(ibus.activated().size(), 1);
        QDBusConnection::disconnectFromBus(IBusInputMethod::qtConnectionName());
    }

    void withoutIBus()
    {
        IBusInputMethod none;
        QVERIFY(!none.isConnected());
        QCOMPARE(none.engine(), QString());
        QVERIFY(!none.activate("InputMode.Hiragana"));
    }
};

QTEST_GUILESS_MAIN(TstIBusInputMethod)
#include "tst_ibusinputmethod.moc"
