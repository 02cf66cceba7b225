// The Edit menu's text commands on a real main window: conversions as one
// undo step, bracket pairs, line ends saved, text slots.

#include "Documents.h"
#include "EditControl.h"
#include "EditorFixture.h"
#include "MainDocumentHost.h"

#include <QAction>
#include <QFile>
#include <QTest>

class TstEditorMainTextCommands : public QObject
{
    Q_OBJECT

    static void trigger(Editor &e, const QString &name, int index)
    {
        e->commands().prepare();
        QAction *item = e->items().get(name, index);
        QVERIFY2(item && item->isEnabled(), qPrintable(name));
        item->trigger();
    }

private slots:
    void conversionIsOneUndoStep()
    {
        Editor e;
        e->MainText()->setText("x aBc y");
        e->MainText()->select(2, 3);
        trigger(e, "HighEdit", 4);
        QCOMPARE(e->MainText()->text(), QStringLiteral("x ABC y"));
        QCOMPARE(e->MainText()->selText(), QStringLiteral("ABC"));
        e->MainText()->undo();
        QCOMPARE(e->MainText()->text(), QStringLiteral("x aBc y"));
    }

    void conversionWithoutChangeLeavesNoStep()
    {
        Editor e;
        e->MainText()->setText("ABC");
        QVERIFY(!e->MainText()->canUndo());
        e->MainText()->select(0, 3);
        trigger(e, "HighEdit", 4);
        QVERIFY(!e->MainText()->canUndo());
    }

    void brackets_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("selectLength");
        QTest::addColumn<QString>("expected");
        QTest::newRow("angle, full width by default") << QByteArray() << 7 << 3 << "＜div＞";
        QTest::newRow("angle, half width")
            << QByteArray("[Setting]\r\nKAKKO_HorZ=1\r\n") << 7 << 3 << "<div>";
        QTest::newRow("corner, half width")
            << QByteArray("[Setting]\r\nKAKKO_HorZ=1\r\n") << 0 << 3 << "｢div｣";
        QTest::newRow("double corner, either width")
            << QByteArray("[Setting]\r\nKAKKO_HorZ=1\r\n") << 2 << 3 << "『div』";
    }
    void brackets()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, index);
        QFETCH(int, selectLength);
        QFETCH(QString, expected);
        Editor e(ini);
        e->MainText()->setText("div");
        e->MainText()->select(0, selectLength);
        trigger(e, "KakkoMenu", index);
        QCOMPARE(e->MainText()->text(), expected);
        QCOMPARE(e->MainText()->selLength(), int(expected.size()));
    }

    void bracketWidthIsStored()
    {
        Editor e;
        trigger(e, "KakkoFSet", 1);
        QCOMPARE(e.setting("Setting", "KAKKO_HorZ"), QStringLiteral("1"));
        e->Menu_Click(1);
        QCOMPARE(e->items().get("KakkoMenuFSet")->text(), QStringLiteral("・ｶｯｺを半角にする"));
    }

    void lineEndIsSaved()
    {
        Editor e;
        const QString path = e.work() + "/a.txt";
        e->MainText()->setText("a\r\nb");
        trigger(e, "LineCode", 2);
        QCOMPARE(e->panelText(3), QStringLiteral("LF"));
        QVERIFY(sQorv.TextChanged);
        QVERIFY(e->documentHost().document().isModified());
        QVERIFY(e->documents().TextFileSave(path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("a\nb"));
    }

    void slotLoadIsUndoableAndModified()
    {
        Editor e;
        e->MainText()->setText("slot\ttext\r\n");
        trigger(e, "SaveSlot", 2);
        QVERIFY(e->panelText(1).startsWith("Slot(2).Save"));
        e->MainText()->setText("changed");
        e->MainText()->setModified(false);
        sQorv.TextChanged = false;
        e->Menu_Click(1);
        trigger(e, "LoadSlot", 2);
        QCOMPARE(e->MainText()->text(), QStringLiteral("slot\ttext\r\n"));
        QVERIFY(e->panelText(1).startsWith("Slot(2).Load"));
        QVERIFY(sQorv.TextChanged);
        e->MainText()->undo();
        QCOMPARE(e->MainText()->text(), QStringLiteral("changed"));
    }

    void slotMenuShowsFiles()
    {
        Editor e;
        e->MainText()->setText("x");
        e->Menu_Click(1);
        e->commands().prepare();
        QCOMPARE(e->items().get("LoadSlot", 5)->text(), QStringLiteral("5: ------------"));
        QVERIFY(!e->items().get("LoadSlot", 5)->isEnabled());
        trigger(e, "SaveSlot", 5);
        e->commands().prepare();
        QVERIFY(e->items().get("LoadSlot", 5)->isEnabled());
        QVERIFY(e->items().get("SaveSlot", 5)->text().startsWith("5: ["));
    }

    void slotChoiceByKey()
    {
        Editor e;
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.operator->()));
        e->MainText()->setText("x");
        e->MainText()->setFocus();
        QTest::keyClick(e->MainText(), Qt::Key_5, Qt::ControlModifier);
        QTRY_COMPARE(e.setting("Setting", "SaveSlot"), QStringLiteral("5"));
        QTest::keyClick(e->MainText(), Qt::Key_3, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(e.setting("Setting", "SaveSlot"), QStringLiteral("5"));
        QCOMPARE(e->MainText()->text(), QStringLiteral("x"));
    }

    void slotChoice()
    {
        Editor e;
        e->MainText()->setText("x");
        trigger(e, "Slot", 7);
        QCOMPARE(e.setting("Setting", "SaveSlot"), QStringLiteral("7"));
        e->Menu_Click(1);
        QVERIFY(e->items().get("Slot", 7)->isChecked());
        QCOMPARE(e->items().get("DefSlotSave")->text(), QStringLiteral("ﾃﾞﾌｫﾙﾄｽﾛｯﾄ(7)  "));
        trigger(e, "DefSlotSave", -1);
        QVERIFY(e->panelText(1).startsWith("Slot(7).Save"));
    }

    void slotWriteFailure()
    {
        Editor e;
        QFile blocker(e.m_dir.path() + "/SlotSave");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        e->MainText()->setText("x");
        trigger(e, "SaveSlot", 1);
        QVERIFY(e->panelText(1).startsWith("Error - Slot(1).Save"));
    }
};

QTEST_MAIN(TstEditorMainTextCommands)
#include "tst_editormain_textcommands.moc"
