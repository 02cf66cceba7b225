// The extended keyboard interface of drop-down lists: Down opens the closed
// list and leaves the selection alone; without it Down steps the selection.

#include "ComboExtendedUI.h"
#include "DLLModule.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

// Each test builds its own combo box, so a mode set in one cannot reach another. Most tests show
// the box first, because they send it keys and look at its popup.
class TstComboExtendedUI : public QObject
{
    Q_OBJECT

private slots:
    void downKey_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<int>("index");
        // Any flag but 0 switches the interface on, here -1 and 1. The selection starts at index
        // 1, so 1 in the last column means untouched and 2 means one step down.
        QTest::newRow("extended: Down opens") << -1 << Qt::KeyboardModifiers() << true << 1;
        // The keypad modifier only tells where the key sits, so it must not count as a modifier
        // that blocks opening.
        QTest::newRow("extended: keypad Down opens")
            << 1 << Qt::KeyboardModifiers(Qt::KeypadModifier) << true << 1;
        QTest::newRow("extended: Shift+Down steps")
            << -1 << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << 2;
        QTest::newRow("plain: Down steps") << 0 << Qt::KeyboardModifiers() << false << 2;
    }
    void downKey()
    {
        QFETCH(int, flag);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, opens);
        QFETCH(int, index);
        QComboBox combo;
        combo.addItems({"a", "b", "c"});
        combo.setCurrentIndex(1);
        // The answer is 0 for switching on and for switching off, so only isSet tells the state.
        QCOMPARE(DLLModule::SetComboExtendedUI(&combo, flag), 0);
        QCOMPARE(ComboExtendedUI::isSet(&combo), flag != 0);
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        QTest::keyClick(&combo, Qt::Key_Down, modifiers);
        if (opens)
            QTRY_VERIFY(combo.view()->isVisible());
        else
            QVERIFY(!combo.view()->isVisible());
        // Checked in both cases: opening the list must not move the selection as a side effect.
        QCOMPARE(combo.currentIndex(), index);
        combo.hidePopup();
    }

    void switchedOffAgain()
    {
        QComboBox combo;
        combo.addItems({"a", "b"});
        ComboExtendedUI::set(&combo, true);
        // Setting it twice must not add a second helper object. The helper is a child of the combo
        // box, which is how findChildren can count it.
        ComboExtendedUI::set(&combo, true);
        QCOMPARE(combo.findChildren<ComboExtendedUI *>().size(), 1);
        DLLModule::SetComboExtendedUI(&combo, 0);
        QVERIFY(!ComboExtendedUI::isSet(&combo));
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        QTest::keyClick(&combo, Qt::Key_Down);
        // With the interface off again, Down steps from index 0 to 1 and the list stays closed.
        QCOMPARE(combo.currentIndex(), 1);
        QVERIFY(!combo.view()->isVisible());
    }

    void f4OpensOnlyWithoutTheInterface()
    {
        QComboBox combo;
        combo.addItems({"a", "b"});
        ComboExtendedUI::set(&combo, true);
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        // The popup opens synchronously, so a key that opens it has done so here.
        QTest::keyClick(&combo, Qt::Key_F4);
        QVERIFY(!combo.view()->isVisible());
        ComboExtendedUI::set(&combo, false);
        // The same key on the same box now opens the list, so the earlier refusal came from the
        // interface and not from a lost key press.
        QTest::keyClick(&combo, Qt::Key_F4);
        QTRY_VERIFY(combo.view()->isVisible());
        QCOMPARE(combo.currentIndex(), 0);
        combo.hidePopup();
    }

    void otherWidgetsAreLeftAlone()
    {
        QWidget other;
        // A widget that is no combo box also gets 0, so the proof that nothing was installed is
        // the missing child object.
        QCOMPARE(DLLModule::SetComboExtendedUI(&other, -1), 0);
        QVERIFY(other.children().isEmpty());
    }
};

QTEST_MAIN(TstComboExtendedUI)
#include "tst_comboextendedui.moc"
