/*
 * Runs the insertion commands in a live editor and checks what they leave in the document text,
 * the menus, the stored settings and the tools' own windows. Each test builds a separate Editor
 * and makes sure it has loaded before going on. Commands are started through Commands, either with
 * run() or by reading an action after prepare(). Tool windows are looked up as children of the
 * editor by object name, so a null result means that the tool is not loaded at that moment.
 */
#include <QtTest>

#include "AAFrm.h"
#include "Commands.h"
#include "CompletionController.h"
#include "Cp932Codec.h"
#include "EditControl.h"
#include "EditorFixture.h"
#include "EditSubFrm.h"
#include "FabFrm.h"
#include "FreeIndFrm.h"
#include "HotButton.h"
#include "HTMLfrm.h"
#include "InToTAGFrm.h"
#include "MainDocumentHost.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

// The insertion tools as the main window offers them: the special-character,
// colour and font menus, their floating menu bar, the ASCII-art palette, the
// free-indent tool, the user dictionary at the caret and Ctrl+\.
class TstEditorMainInsertTools : public QObject
{
    Q_OBJECT

    static void writeFile(const QString &path, const QString &text)
    {
        QFile file(path);
        // The file is opened without the Text flag, so the "\r\n" in the given string reaches the
        // disk unchanged, and the text is stored in the code page that Cp932Codec writes.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Cp932Codec::encode(text));
    }

    static EditSubFrm *editSub(Editor &editor)
    {
        return editor->findChild<EditSubFrm *>(QStringLiteral("EditSubFrm"));
    }

    static QToolButton *toolBarButton(Editor &editor, const QString &key)
    {
        // The tool bar knows only actions, so the button is found through the action for its key.
        // The cast gives null if that widget is not a QToolButton.
        return qobject_cast<QToolButton *>(
            editor->toolBar().bar()->widgetForAction(toolButton(editor.window(), key)));
    }

private slots:
    void popUpsFollowReadOnly()
    {
        Editor editor;
        QVERIFY(editor.m_loaded);
        Commands &c = *editor->findChild<Commands *>();
        editor->mainText()->setText(QStringLiteral("abc"));
        c.prepare();
        for (CommandId id : {CommandId::PopupSpecialChars, CommandId::PopupColours, CommandId::PopupFonts})
            QVERIFY(c.action(id)->isEnabled());
        editor->parts().documentHost->document().setReadOnly(true);
        // Making the document read-only does not promise to update the actions at once; prepare()
        // is what the test relies on to carry the new state over.
        c.prepare();
        for (CommandId id : {CommandId::PopupSpecialChars, CommandId::PopupColours, CommandId::PopupFonts})
            QVERIFY(!c.action(id)->isEnabled());
    }

    void toolBarButtonsOpenTheMenus()
    {
        Editor editor;
        QVERIFY(editor.m_loaded);
        EditSubFrm *menus = editSub(editor);
        QVERIFY(menus);
        QVERIFY(!menus->isVisible());
        QToolButton *special = toolBarButton(editor, QStringLiteral("Tokusyu"));
        QVERIFY(special);
        // The tool bar button and EditSubFrm share one and the same menu object, so a change to
        // the menu shows in both places. The window exists for its menus even while it is hidden.
        QCOMPARE(special->menu(), menus->menu(0));
        QCOMPARE(special->popupMode(), QToolButton::InstantPopup);
        QCOMPARE(toolBarButton(editor, QStringLiteral("Color"))->menu(), menus->menu(1));
        // With MenuButtonPopup the arrow opens the menu and the button itself stays free for its
        // own action. InstantPopup, used for the special characters, opens the menu at any press.
        QCOMPARE(toolBarButton(editor, QStringLiteral("Color"))->popupMode(), QToolButton::MenuButtonPopup);
        QCOMPARE(toolBarButton(editor, QStringLiteral("Font"))->menu(), menus->menu(2));

        // The picker items have their pickers.
        menus->Men_Click(1);
        menus->Men_Click(2);
        QVERIFY(menus->item(1, 16)->isEnabled());
        QVERIFY(menus->item(2, 10)->isEnabled());

        // Choosing from the menu inserts into the document.
        EditControl *box = editor->mainText();
        box->setText(QStringLiteral("a b"));
        // Start 1 and length 1 select the space between the letters. The chosen item replaces the
        // selection, so "a b" becomes "a&nbsp;b" and not a text with both.
        box->select(1, 1);
        menus->item(0, 4)->trigger();
        QCOMPARE(box->text(), QStringLiteral("a&nbsp;b"));
    }

    void menuBarShowsAndUnloads()
    {
        Editor editor;
        QVERIFY(editor.m_loaded);
        Commands &c = *editor->findChild<Commands *>();
        QAction *item = c.action(CommandId::ToolMenuBar);
        // The command is a toggle: this run shows the bar and the next one hides it. The check
        // mark of the action has to follow each time.
        QVERIFY(c.run(CommandId::ToolMenuBar));
        EditSubFrm *menus = editSub(editor);
        QTRY_VERIFY(menus->isVisible());
        QVERIFY(item->isChecked());
        QVERIFY(menus->windowTitle().startsWith(QStringLiteral("MenuBar for Quorvel (#")));
        // The position is stored when the bar is hidden, in units of a fifteenth of a pixel: 300 *
        // 15 = 4500 for the left edge and 200 * 15 = 3000 for the top.
        menus->move(300, 200);
        QVERIFY(c.run(CommandId::ToolMenuBar));
        QVERIFY(!menus->isVisible());
        QVERIFY(!item->isChecked());
        QCOMPARE(editor.setting(QStringLiteral("Setting"), QStringLiteral("ToolLeft")),
                 QStringLiteral("4500"));
        QCOMPARE(editor.setting(QStringLiteral("Setting"), QStringLiteral("ToolTop")),
                 QStringLiteral("3000"));
        // Closing the window itself clears the check too.
        QVERIFY(c.run(CommandId::ToolMenuBar));
        QVERIFY(item->isChecked());
        menus->close();
        QVERIFY(!item->isChecked());
    }

    void paletteShowsAndHides()
    {
        Editor editor;
        QVERIFY(editor.m_loaded);
        QDir(editor.m_dir.path()).mkdir(QStringLiteral("DataFiles"));
        // The library has to be in place before the palette is first shown, since that is when it
        // is read. Its two entries give the two rows counted below.
        const QString lib = editor.m_dir.path() + QStringLiteral("/DataFiles/AA.lib");
        writeFile(lib, QStringLiteral("[AA_CHAR]\r\nAA0000=(^_^)\r\nAA0001=orz\r\n"));
        Commands &c = *editor->findChild<Commands *>();
        QAction *item = c.action(CommandId::ToolAsciiArtPalette);
        QVERIFY(c.run(CommandId::ToolAsciiArtPalette));
        auto *palette = editor->findChild<AAFrm *>(QStringLiteral("AAFrm"));
        QVERIFY(palette);
        QTRY_VERIFY(palette->isVisible());
        QVERIFY(item->isChecked());
        QCOMPARE(palette->list()->count(), 2);
        // Its button runs the page preview.
        QVERIFY(palette->previewButton()->Enabled());

        // The palette's own close button must clear the command's check mark as well, or the next
        // run would start from the wrong state.
        palette->closeButton()->innerButton()->click();
        QVERIFY(!palette->isVisible());
        QVERIFY(!item->isChecked());

        // Shown again, it keeps the list it read first.
        writeFile(lib, QStringLiteral("[AA_CHAR]\r\nAA0000=x\r\n"));
        QVERIFY(c.run(CommandId::ToolAsciiArtPalette));
        QTRY_VERIFY(palette->isVisible());
        // The file now holds one entry, so a count of 2 proves that hiding kept the window and its
        // list.
        QCOMPARE(palette->list()->count(), 2);
        QVERIFY(c.run(CommandId::ToolAsciiArtPalette));
        QVERIFY(!palette->isVisible());
        QVERIFY(!item->isChecked());

        // Unloading the tools closes it; the next showing reads the file again.
        QVERIFY(c.run(CommandId::ToolAsciiArtPalette));
        QVERIFY(c.run(CommandId::UnloadTools));
        QVERIFY(!item->isChecked());
        // The old palette may be deleted only once events run. Waiting until the lookup finds
        // nothing makes sure that the next lookup cannot return the dying window.
        QTRY_VERIFY(!editor->findChild<AAFrm *>(QStringLiteral("AAFrm")));
        QVERIFY(c.run(CommandId::ToolAsciiArtPalette));
        // The earlier pointer refers to a deleted window, so it has to be fetched again before
        // use.
        palette = editor->findChild<AAFrm *>(QStringLiteral("AAFrm"));
        QVERIFY(palette);
        QCOMPARE(palette->list()->count(), 1);
    }

    void freeIndentCommand()
    {
        Editor editor;
        QVERIFY(editor.m_loaded);
        EditControl *box = editor->mainText();
        box->setText(QStringLiteral("a\r\nb\r\nc"));
        // The selection begins behind the "a" and takes in the "b". Both lines are still indented
        // from their start, and the "c" line is left alone.
        box->select(1, 3);
        bool seen = false;
        // run() does not return while the modal tool is open, so the steps that operate it must be
        // queued beforehand. The timer fires inside the tool's event loop, fills in the fields and
        // presses the button that ends it.
        QTimer::singleShot(0, this, [&seen] {
            auto *tool = qobject_cast<FreeIndFrm *>(QApplication::activeModalWidget());
            if (!tool)
                return;
            seen = true;
            // Entry 1 of the unit list together with a count of 3 gives three spaces per line, as
            // the expected text shows.
            tool->unitList()->setCurrentIndex(1);
            tool->countBox()->setText(QStringLiteral("3"));
            tool->button(0)->innerButton()->click();
        });
        QVERIFY(editor->findChild<Commands *>()->run(CommandId::FreeIndent));
        // Without this flag a tool that never appeared would show up merely as a wrong text.
        QVERIFY(seen);
        QCOMPARE(box->text(), QStringLiteral("   a\r\n   b\r\nc"));
    }

    void dictionaryAtTheCaret()
    {
        Editor editor("[DOVREL]\r\nFILE=%WORK%/words.qdc\r\n");
        QVERIFY(editor.m_loaded);
        // The settings name the dictionary, but the file is written only after the editor has
        // started, because its folder comes from work().
        writeFile(editor.work() + QStringLiteral("/words.qdc"),
                  QStringLiteral("[TITLE]\r\nTITLE=x\r\n[KEY]\r\n001=Welcome\r\n"));
        EditControl *box = editor->mainText();
        box->setText(QStringLiteral("say We"));
        // Start 4 and length 2 select the "We" at the end of "say We". The command has to drop the
        // selection and leave the caret at its start, so position 4 with length 0 is expected.
        box->select(4, 2);
        QVERIFY(editor->findChild<Commands *>()->run(CommandId::CallDovrel));
        QCOMPARE(box->selStart(), 4);
        QCOMPARE(box->selLength(), 0);
        QTRY_VERIFY(editor->completion().popup()->isVisible());
        QCOMPARE(editor->completion().popup()->EditMode(), 5);
    }

    void dictionaryMissingOpensNothing()
    {
        Editor editor;
        QVERIFY(editor.m_loaded);
        EditControl *box = editor->mainText();
        box->setText(QStringLiteral("abc"));
        box->setSelStart(3);
        // The command runs twice so that anything the first attempt leaves behind cannot make the
        // second one open the list. A missing dictionary still counts as a command that ran; a
        // read-only document makes run() return false.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(editor->findChild<Commands *>()->run(CommandId::CallDovrel));
            QVERIFY(!editor->completion().popup()->isVisible());
        }
        editor->parts().documentHost->document().setReadOnly(true);
        QVERIFY(!editor->findChild<Commands *>()->run(CommandId::CallDovrel));
    }

    void controlBackslashOpensFavourites_data()
    {
        // The key that shows "\\" on some keyboards shows the yen sign on others.
        QTest::addColumn<int>("key");
        QTest::newRow("Ctrl+\\") << int(Qt::Key_Backslash);
        QTest::newRow("Ctrl+yen") << int(Qt::Key_yen);
    }
    void controlBackslashOpensFavourites()
    {
        // The test runs once for each row of the data function, with a new Editor each time, so
        // the second key does not find a window loaded by the first.
        QFETCH(int, key);
        Editor editor;
        QVERIFY(editor.m_loaded);
        editor->activateWindow();
        editor->mainText()->setFocus();
        QTRY_VERIFY(editor->mainText()->hasFocus());
        // The favourites window must not be loaded yet, otherwise the check after the key press
        // would prove nothing.
        QVERIFY(!editor->completion().fabFrmLoaded());
        QTest::keyClick(editor->mainText(), Qt::Key(key), Qt::ControlModifier);
        // keyClick() delivers the event directly, so the window has to be loaded by the time it
        // returns. Becoming visible may take longer and is polled for.
        QVERIFY(editor->completion().fabFrmLoaded());
        QTRY_VERIFY(editor->completion().fabFrm()->isVisible());
    }
};

// QTEST_MAIN creates the QApplication that the widgets need, and the moc file below belongs to the
// class declared in this .cpp file.
QTEST_MAIN(TstEditorMainInsertTools)
#include "tst_editormain_insert_tools.moc"
