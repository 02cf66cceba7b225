/*
 * Tests reading and switching the input engine over D-Bus, and following the properties it
 * announces, against a fake IBus. Both classes under test work through a connection registered
 * under Qt's own connection name, so the tests open that connection first and drop it at the end.
 * Calls to the input method are answered directly, while the watch learns its state from signals
 * and needs the event loop to run before it is read.
 */
#include "FakeIBus.h"
#include "IBusInputMethod.h"
#include "IBusPropertyWatch.h"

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

        // Without a focused context the engine reads as empty and activation is refused. The
        // recorded list staying at one entry shows that the refused call did not reach the fake.
        ibus.setFocused(false);
        QCOMPARE(method.engine(), QString());
        QVERIFY(!method.activate("InputMode.Hiragana"));
        QCOMPARE(ibus.activated().size(), 1);
        // Qt keeps named connections for the whole process. Left open, this one would still be
        // found by withoutIBus, which needs the name to be free.
        QDBusConnection::disconnectFromBus(IBusInputMethod::qtConnectionName());
    }

    void withoutIBus()
    {
        // With no connection under Qt's name, the calls return false or empty values, and follow()
        // leaves the watch empty.
        IBusInputMethod none;
        QVERIFY(!none.isConnected());
        QCOMPARE(none.engine(), QString());
        QVERIFY(!none.activate("InputMode.Hiragana"));
        IBusPropertyWatch watch;
        watch.follow();
        QCOMPARE(watch.checkedProperties(), QStringList());
    }

    // What the engine announces, one signal a step: "R" registers the
    // input-mode menu with these items checked, "U" updates it, "T" updates
    // a toggle of its own; then the properties that stand checked.
    void engineModesAreFollowed_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("checked");
        QTest::newRow("registered as a context takes the focus")
            << QStringList{"R InputMode.Hiragana"} << QStringList{"InputMode.Hiragana"};
        QTest::newRow("switched off by a key")
            << QStringList{"R InputMode.Hiragana", "U InputMode.Direct"} << QStringList{"InputMode.Direct"};
        QTest::newRow("switched twice")
            << QStringList{"R InputMode.Direct", "U InputMode.Katakana", "U InputMode.Latin"}
            << QStringList{"InputMode.Latin"};
        QTest::newRow("another engine registers")
            << QStringList{"R InputMode.Hiragana", "R"} << QStringList();
        QTest::newRow("toggle beside the modes")
            << QStringList{"R InputMode.Hiragana", "T Wide"} << QStringList{"InputMode.Hiragana", "Wide"};
    }
    void engineModesAreFollowed()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, checked);
        FakeIBus ibus;
        QVERIFY(!ibus.address().isEmpty());
        // Made before Qt's connection is there, as the watch may be.
        IBusPropertyWatch watch;
        QVERIFY(
            QDBusConnection::connectToBus(ibus.address(), IBusInputMethod::qtConnectionName()).isConnected());
        watch.follow();
        const QStringList modes{"InputMode.Direct", "InputMode.Hiragana", "InputMode.Katakana",
                                "InputMode.Latin"};
        for (const QString &step : steps) {
            // "U InputMode.Direct" splits into kind "U" and key "InputMode.Direct". A bare "R"
            // leaves the key empty.
            const QString kind = step.left(1);
            const QString key = step.mid(2);
            if (kind == u"T") {
                ibus.announce("UpdateProperty", {{key, 1, 1, {}}});
            } else {
                FakeIBus::Property menu{"InputMode", 3, 0, {}};
                // The menu is sent whole, with state 1 for the mode named by the step and 0 for
                // the others. After "R InputMode.Hiragana", the step "U InputMode.Direct" thus
                // also carries Hiragana as 0, which is what must clear it in the watch.
                for (const QString &mode : modes)
                    menu.subProperties << FakeIBus::Property{mode, 2, mode == key ? 1u : 0u, {}};
                // A bare "R" registers an empty list, so what stood checked before has to
                // disappear from the watch.
                if (kind == u"U")
                    ibus.announce("UpdateProperty", {menu});
                else
                    ibus.announce("RegisterProperties",
                                  key.isEmpty() ? QList<FakeIBus::Property>() : QList{menu});
            }
        }
        // Signals come in their order: once a last one is heard, so are
        // the steps.
        ibus.announce("UpdateProperty", {{"Last", 1, 1, {}}});
        // The retry runs the event loop, which delivers the queued signals. The marker property is
        // then taken out of a copy, leaving what the steps themselves produced.
        QTRY_VERIFY(watch.checkedProperties().contains("Last"));
        QStringList stands = watch.checkedProperties();
        stands.removeOne("Last");
        QCOMPARE(stands, checked);
        QDBusConnection::disconnectFromBus(IBusInputMethod::qtConnectionName());
    }
};

QTEST_GUILESS_MAIN(TstIBusInputMethod)
#include "tst_ibusinputmethod.moc"
