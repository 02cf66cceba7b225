// The Edit menu's text commands on a real main window: conversions as one
// undo step, bracket pairs, line ends saved, text slots.

#include "Documents.h"
#include "EditControl.h"
#include "EditorFixture.h"
#include "MainDocumentHost.h"
#include "MainMenuPreparation.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

// The tests run commands through trigger(), as the menu would, and check the text, the status
// boxes, the settings or the saved file. Each test has its own Editor and so starts from fresh
// settings, or from the ini text it passes in.
class TstEditorMainTextCommands : public QObject
{
    Q_OBJECT

    static void trigger(Editor &e, CommandId id)
    {
        // prepare() refreshes the enabled states before they are tested. A disabled QAction
        // ignores trigger(), so without the check a test would fail later and less clearly.
        // QVERIFY2 leaves only this helper on failure; the calling test runs on.
        e->findChild<Commands *>()->prepare();
        QAction *item = e->findChild<Commands *>()->action(id);
        QVERIFY2(item->isEnabled(), CommandTable::entry(id).key);
        item->trigger();
    }
    // The command of a numbered family: first plus n.
    static CommandId nth(CommandId first, int n) { return CommandId(int(first) + n); }

private slots:
    void conversionIsOneUndoStep()
    {
        Editor e;
        e->mainText()->setText("x aBc y");
        // Start 2 and length 3 select "aBc", so the unselected x and y show that the conversion
        // keeps to the selection.
        e->mainText()->select(2, 3);
        trigger(e, CommandId::ToUpperCase);
        QCOMPARE(e->mainText()->text(), QStringLiteral("x ABC y"));
        QCOMPARE(e->mainText()->selText(), QStringLiteral("ABC"));
        // A single undo must restore the text, so the replacement may not be recorded as a
        // separate deletion and insertion.
        e->mainText()->undo();
        QCOMPARE(e->mainText()->text(), QStringLiteral("x aBc y"));
    }

    // Upper-casing "ABC" gives the same text, and the command must then leave the undo history
    // untouched.
    void conversionWithoutChangeLeavesNoStep()
    {
        Editor e;
        e->mainText()->setText("ABC");
        QVERIFY(!e->mainText()->canUndo());
        e->mainText()->select(0, 3);
        trigger(e, CommandId::ToUpperCase);
        QVERIFY(!e->mainText()->canUndo());
    }

    // The index is the distance of the command from BracketKagi, as nth() adds it: 0 is the corner
    // bracket, 2 the double corner and 7 the angle. Reordering the command ids would break these
    // rows.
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
        // Half width is set here, yet the double corner brackets come out in their usual form.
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
        e->mainText()->setText("div");
        e->mainText()->select(0, selectLength);
        trigger(e, nth(CommandId::BracketKagi, index));
        QCOMPARE(e->mainText()->text(), expected);
        // The selection afterwards takes in the new brackets: 3 characters plus 2 makes 5.
        QCOMPARE(e->mainText()->selLength(), int(expected.size()));
    }

    void bracketWidthIsStored()
    {
        Editor e;
        trigger(e, CommandId::BracketsHalfWidth);
        QCOMPARE(e.setting("Setting", "KAKKO_HorZ"), QStringLiteral("1"));
        // The caption is set when the menu is prepared, not when the command runs, so this call
        // has to come before the text is read.
        e->findChild<MainMenuPreparation *>()->Menu_Click(1);
        QCOMPARE(e->menus().items.part(MenuPart::BracketWidth)->text(), QStringLiteral("・ｶｯｺを半角にする"));
    }

    // Choosing a line end marks the document as modified even though no character was typed, and
    // takes effect in the file on saving.
    void lineEndIsSaved()
    {
        Editor e;
        const QString path = e.work() + "/a.txt";
        e->mainText()->setText("a\r\nb");
        trigger(e, CommandId::LineEndLf);
        QCOMPARE(statusText(e, 3), QStringLiteral("LF"));
        QVERIFY(e->parts().documentHost->document().isModified());
        QVERIFY(e->parts().documentHost->document().isModified());
        QVERIFY(e->parts().documents->TextFileSave(path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The CR LF inside the text is written as a bare LF, and the last line gets a line end
        // that the text itself did not have.
        QCOMPARE(f.readAll(), QByteArray("a\nb\n"));
    }

    // Whatever changes the document, its state records it and the box
    // follows: the line-end command and typing alike, each as one change;
    // a save clears both again.
    void modifiedIsTheDocumentsOwn_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::newRow("line-end command") << false;
        QTest::newRow("typing") << true;
    }
    void modifiedIsTheDocumentsOwn()
    {
        QFETCH(bool, typed);
        Editor e;
        e->show();
        EditControl *box = e->mainText();
        DocumentState &document = e->parts().documentHost->document();
        const QString path = e.work() + "/a.txt";
        box->setText("a\r\nb");
        // Saving first gives both the document and the box a clean state, since setText() alone
        // would leave open where a later mark came from.
        QVERIFY(e->parts().documents->TextFileSave(path));
        QVERIFY(!document.isModified());
        QVERIFY(!box->isModified());

        // Created after the save, so the signals of the preparation are not counted.
        QSignalSpy changes(&document, &DocumentState::changed);
        if (typed)
            QTest::keyClicks(box, QStringLiteral("x"));
        else
            trigger(e, CommandId::LineEndLf);
        QVERIFY(document.isModified());
        QVERIFY(box->isModified());
        // The box and the document follow each other; a count of 1 shows that this does not echo
        // back as a second change.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(statusText(e, 2), QStringLiteral("変更あり"));

        QVERIFY(e->parts().documents->TextFileSave(path));
        QVERIFY(!document.isModified());
        QVERIFY(!box->isModified());
        QCOMPARE(statusText(e, 2), QString());
    }

    // Opening the two submenus marks the bracket width and the document's
    // line-end kind, which the submenu's caption names.
    void submenuMarks_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("lineCode");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("bracketWidth");
        // lineCode counts from LineEndCrLf: 0 is CR LF, 1 is CR and 2 is LF. bracketWidth counts
        // from BracketsFullWidth in the same way, 0 for full and 1 for half width.
        QTest::newRow("crlf, full width")
            << QByteArray("a\r\nb") << QByteArray() << 0 << "改行ｺｰﾄﾞ  [CR + LF]" << 0;
        QTest::newRow("cr, half width") << QByteArray("a\rb") << QByteArray("[Setting]\r\nKAKKO_HorZ=1\r\n")
                                        << 1 << "改行ｺｰﾄﾞ  [CR]" << 1;
        QTest::newRow("lf") << QByteArray("a\nb") << QByteArray() << 2 << "改行ｺｰﾄﾞ  [LF]" << 0;
    }
    void submenuMarks()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, ini);
        QFETCH(int, lineCode);
        QFETCH(QString, caption);
        QFETCH(int, bracketWidth);
        Editor e(ini);
        const QString path = e.work() + "/a.txt";
        QFile f(path);
        // The bytes are written as they are, without text mode, so that the line ends reach the
        // file unaltered and the editor has to detect their kind itself.
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        QVERIFY(e->parts().documents->TextFileOpen(path, 0));
        for (const MenuPart part : {MenuPart::Advanced1, MenuPart::Advanced2}) {
            QMenu *menu = e->menus().items.menu(part);
            // popup() returns at once, where exec() would block the test, so the menu's appearance
            // is awaited. Opening it is what sets the marks checked below.
            menu->popup(e->mapToGlobal(QPoint(10, 10)));
            QTRY_VERIFY(menu->isVisible());
            menu->close();
        }
        // Checks all three actions, so exactly one may be marked.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(e->findChild<Commands *>()->action(nth(CommandId::LineEndCrLf, i))->isChecked(),
                     i == lineCode);
        QCOMPARE(e->menus().items.part(MenuPart::LineEnds)->text(), caption);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(e->findChild<Commands *>()->action(nth(CommandId::BracketsFullWidth, i))->isChecked(),
                     i == bracketWidth);
        // Choosing another kind is shown the next time the submenu opens.
        trigger(e, nth(CommandId::LineEndCrLf, (lineCode + 1) % 3));
        // The menu is opened again because the marks are read after its refresh. The modulo picks
        // the following kind and wraps round: from LF, 2, it goes to 0, CR LF.
        QMenu *menu = e->menus().items.menu(MenuPart::Advanced2);
        menu->popup(e->mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(menu->isVisible());
        menu->close();
        QVERIFY(
            e->findChild<Commands *>()->action(nth(CommandId::LineEndCrLf, (lineCode + 1) % 3))->isChecked());
        QVERIFY(!e->findChild<Commands *>()->action(nth(CommandId::LineEndCrLf, lineCode))->isChecked());
    }

    // A kilobyte counts 1000 bytes here: 1500 bytes give 1.50, and 2 bytes round to 0.00.
    void byteCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole text") << QString(1500, 'a') << 0
                                    << "現在のﾃｷｽﾄの総ｻｲｽﾞは 1.50ｷﾛﾊﾞｲﾄ (1,500ﾊﾞｲﾄ) です";
        // The selected characters take two bytes each in Shift_JIS: 617,284 times 2 is 1,234,568
        // bytes, shown as 1,234.57. The trailing "x" is outside the selection and must not be
        // counted.
        QTest::newRow("selection, double-byte characters")
            << QString(617284, QChar(0x65E5)) + "x" << 617284
            << "ｾﾙのﾃｷｽﾄｻｲｽﾞは 1,234.57ｷﾛﾊﾞｲﾄ (1,234,568ﾊﾞｲﾄ) です";
        QTest::newRow("small") << "ab" << 0 << "現在のﾃｷｽﾄの総ｻｲｽﾞは 0.00ｷﾛﾊﾞｲﾄ (2ﾊﾞｲﾄ) です";
    }
    void byteCount()
    {
        QFETCH(QString, text);
        QFETCH(int, selected);
        QFETCH(QString, expected);
        Editor e;
        e->mainText()->setText(text);
        // A length of 0 selects nothing, and the command then measures the whole text and words
        // its message accordingly.
        e->mainText()->select(0, selected);
        trigger(e, CommandId::ByteCount);
        QCOMPARE(statusText(e, 1), expected);
    }

    void slotLoadIsUndoableAndModified_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("tab and line end") << "slot\ttext\r\n";
        // What a save takes, a load gives back: Ctrl-Z is text here.
        QTest::newRow("ctrl-z") << "a\x1A b";
    }
    // Saves the text to slot 2, changes the box and loads the slot back. The load has to replace
    // the text exactly, mark the document as modified and remain undoable.
    void slotLoadIsUndoableAndModified()
    {
        QFETCH(QString, text);
        Editor e;
        e->mainText()->setText(text);
        trigger(e, CommandId::SlotSave2);
        QVERIFY(statusText(e, 1).startsWith("Slot(2).Save"));
        e->mainText()->setText("changed");
        // Clears the mark left by the preparation, so that the modified state checked at the end
        // can come only from the load.
        e->mainText()->setModified(false);
        e->findChild<MainMenuPreparation *>()->Menu_Click(1);
        trigger(e, CommandId::SlotLoad2);
        QCOMPARE(e->mainText()->text(), text);
        QVERIFY(statusText(e, 1).startsWith("Slot(2).Load"));
        QVERIFY(e->parts().documentHost->document().isModified());
        e->mainText()->undo();
        QCOMPARE(e->mainText()->text(), QStringLiteral("changed"));
    }

    void slotRefusalNamesThePlace()
    {
        Editor e;
        e->mainText()->setText(QStringLiteral("ok\r\nx\U0001F600"));
        trigger(e, CommandId::SlotSave2);
        QVERIFY2(statusText(e, 1).startsWith(
                     QStringLiteral("Error - Slot(2).Save  Shift_JIS (CP932) で保存できない文字 "
                                    "\"\U0001F600\" があります (2 行 2 文字目)")),
                 qPrintable(statusText(e, 1)));
    }

    void slotMenuShowsFiles()
    {
        Editor e;
        e->mainText()->setText("x");
        e->findChild<MainMenuPreparation *>()->Menu_Click(1);
        e->findChild<Commands *>()->prepare();
        // A slot without a file shows dashes and cannot be loaded.
        QCOMPARE(e->findChild<Commands *>()->action(CommandId::SlotLoad5)->text(),
                 QStringLiteral("5: ------------"));
        QVERIFY(!e->findChild<Commands *>()->action(CommandId::SlotLoad5)->isEnabled());
        trigger(e, CommandId::SlotSave5);
        // trigger() prepared the commands before it saved, so a second prepare() is needed for the
        // new file to enable the load and change the caption.
        e->findChild<Commands *>()->prepare();
        QVERIFY(e->findChild<Commands *>()->action(CommandId::SlotLoad5)->isEnabled());
        QVERIFY(e->findChild<Commands *>()->action(CommandId::SlotSave5)->text().startsWith("5: ["));
    }

    void slotChoiceByKey()
    {
        Editor e;
        e->show();
        // Key events need a window that is really on screen; operator-> hands out the plain window
        // pointer that the call wants.
        QVERIFY(QTest::qWaitForWindowExposed(e.operator->()));
        e->mainText()->setText("x");
        e->mainText()->setFocus();
        QTest::keyClick(e->mainText(), Qt::Key_5, Qt::ControlModifier);
        QTRY_COMPARE(e.setting("Setting", "SaveSlot"), QStringLiteral("5"));
        // The same modifier with a keypad digit must not choose a slot, so the setting stays at 5.
        // Neither key may leave a character in the text.
        QTest::keyClick(e->mainText(), Qt::Key_3, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(e.setting("Setting", "SaveSlot"), QStringLiteral("5"));
        QCOMPARE(e->mainText()->text(), QStringLiteral("x"));
    }

    void slotChoice()
    {
        Editor e;
        e->mainText()->setText("x");
        trigger(e, CommandId::SlotChoose7);
        QCOMPARE(e.setting("Setting", "SaveSlot"), QStringLiteral("7"));
        e->findChild<MainMenuPreparation *>()->Menu_Click(1);
        QVERIFY(e->findChild<Commands *>()->action(CommandId::SlotChoose7)->isChecked());
        QCOMPARE(e->findChild<Commands *>()->action(CommandId::SlotSaveDefault)->text(),
                 QStringLiteral("ﾃﾞﾌｫﾙﾄｽﾛｯﾄ(7)  "));
        // The default save has no slot number of its own; it follows the stored choice, hence the
        // 7 in both its caption and the status text.
        trigger(e, CommandId::SlotSaveDefault);
        QVERIFY(statusText(e, 1).startsWith("Slot(7).Save"));
    }

    void slotWriteFailure()
    {
        Editor e;
        // A plain file takes the name SlotSave, so no folder of that name can exist beside it.
        // This makes the save fail without depending on file permissions, which would not stop a
        // privileged user.
        QFile blocker(e.m_dir.path() + "/SlotSave");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        e->mainText()->setText("x");
        trigger(e, CommandId::SlotSave1);
        QVERIFY(statusText(e, 1).startsWith("Error - Slot(1).Save"));
    }
};

QTEST_MAIN(TstEditorMainTextCommands)
#include "tst_editormain_textcommands.moc"
