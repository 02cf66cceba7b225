/*
 * Runs the commands and menu handlers that open a modal picker, answers the picker from a callback
 * and then checks the text or font of the editing box. The callback is handed to whenModal before
 * the command starts, because the picker is answered while the command is still running. The
 * appeared flag shows afterwards that the callback was reached. A failed QVERIFY inside a callback
 * leaves only the callback but still marks the test as failed.
 */
#include <QtTest>

#include "Commands.h"
#include "Documents.h"
#include "EditControl.h"
#include "EditorFixture.h"
#include "EditSubFrm.h"
#include "FontFrm.h"
#include "HTMLfrm.h"
#include "InstanceLog.h"
#include "MainDocumentHost.h"
#include "ModalWatch.h"
#include "NoticeBox.h"
#include "NSColor.h"
#include "PathFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

// The main window's colour, path and editor-font commands.
class TstEditorMainPickers : public QObject
{
    Q_OBJECT
private slots:
    void colourCodeReplacesTheSelection()
    {
        Editor editor;
        QVERIFY(editor.m_loaded);
        EditControl *box = editor->mainText();
        box->setText(QStringLiteral("a #ff8000 b"));
        // Start and length: "a " takes two characters and "#ff8000" seven, so exactly the colour
        // code is selected.
        box->select(2, 7);
        bool appeared = false;
        whenModal<NSColor>(
            [](NSColor *window) {
                QVERIFY(window);
                QCOMPARE(window->windowTitle(), QStringLiteral("HTMLｶﾗｰｺｰﾄﾞ取得"));
                // The picker starts from the selected code and shows it in capitals. OK is pressed
                // with nothing else changed, so the capitals are the only difference in the text
                // later.
                QCOMPARE(window->sample()->text(), QStringLiteral("#FF8000"));
                window->okButton()->click();
            },
            &appeared);
        QVERIFY(editor->findChild<Commands *>()->run(CommandId::ColorReference));
        QVERIFY(appeared);
        QCOMPARE(box->text(), QStringLiteral("a #FF8000 b"));
        // The new code stays selected, so the command can be run again on it.
        QCOMPARE(box->selText(), QStringLiteral("#FF8000"));
    }

    void cancelledColourChangesNothing()
    {
        Editor editor;
        QVERIFY(editor.m_loaded);
        EditControl *box = editor->mainText();
        box->setText(QStringLiteral("abc"));
        // With the caret between "a" and "b" and nothing selected, a code inserted by mistake
        // would split the text.
        box->setSelStart(1);
        bool appeared = false;
        whenModal<NSColor>(
            [](NSColor *window) {
                QVERIFY(window);
                window->cancelButton()->click();
            },
            &appeared);
        editor->findChild<Commands *>()->run(CommandId::ColorReference);
        QVERIFY(appeared);
        QCOMPARE(box->text(), QStringLiteral("abc"));
        // Comparing the text alone would miss an edit that puts the same text back; the modified
        // mark would show it.
        QVERIFY(!box->isModified());
    }

    void readOnlyOpensNoPicker_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("colour") << int(CommandId::ColorReference);
        QTest::newRow("path") << int(CommandId::RelativePath);
    }

    void readOnlyOpensNoPicker()
    {
        QFETCH(int, command);
        Editor editor;
        QVERIFY(editor.m_loaded);
        EditControl *box = editor->mainText();
        box->setText(QStringLiteral("abc"));
        editor->parts().documentHost->document().setReadOnly(true);
        // Either way of refusing will do: the action is disabled, or the command is not allowed.
        QVERIFY(!editor->findChild<Commands *>()->action(CommandId(command))->isEnabled() ||
                !editor->findChild<Commands *>()->isAllowed(CommandId(command)));
        // No callback waits here, so a picker that opened in spite of the lock would have nobody
        // to close it. run() has to return false.
        QVERIFY(!editor->findChild<Commands *>()->run(CommandId(command)));
        QCOMPARE(box->text(), QStringLiteral("abc"));
    }

    void pathRelativeToTheDocument()
    {
        Editor editor;
        QVERIFY(editor.m_loaded);
        const QString doc = editor.work() + QStringLiteral("/index.htm");
        QFile file(doc);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // An empty file is enough: opening it gives the document the path that the picker's result
        // is relative to. The box's text is replaced afterwards.
        QVERIFY(editor->parts().documents->TextFileOpen(doc, 0));
        EditControl *box = editor->mainText();
        box->setText(QStringLiteral("<a href=>"));
        // "<a href=" has eight characters, so the caret stands just before ">".
        box->setSelStart(8);
        bool appeared = false;
        whenModal<PathFrm>(
            [](PathFrm *window) {
                QVERIFY(window);
                QCOMPARE(window->windowTitle(), QStringLiteral("ﾌｧｲﾙﾊﾟｽを開く"));
                // Nothing is chosen before OK, so the result is what the picker offers by itself:
                // the document's own file, written as "./index.htm" because it lies in the
                // document's folder.
                window->okButton()->click();
            },
            &appeared);
        QVERIFY(editor->findChild<Commands *>()->run(CommandId::RelativePath));
        QVERIFY(appeared);
        QCOMPARE(box->text(), QStringLiteral("<a href=./index.htm>"));
    }

    void editorFontFromThePicker()
    {
        Editor editor;
        QVERIFY(editor.m_loaded);
        EditControl *box = editor->mainText();
        QFont font = box->font();
        // A size halfway between two whole ones, to show which way the picker rounds.
        font.setPointSizeF(10.5);
        box->setFont(font);
        bool appeared = false;
        whenModal<FontFrm>(
            [](FontFrm *window) {
                QVERIFY(window);
                QCOMPARE(window->windowTitle(), QStringLiteral("作業ﾌｫﾝﾄの選択"));
                // 10.5 points are offered as 10 (halves to even).
                QCOMPARE(window->sizeCombo()->currentText(), QStringLiteral("10"));
                // findText() gives -1 for a size that is not in the list; the check for 20 points
                // below would then fail.
                window->sizeCombo()->setCurrentIndex(window->sizeCombo()->findText(QStringLiteral("20")));
                // The first check box is the one for bold, as the font's state at the end shows.
                window->check(0)->setChecked(true);
                window->okButton()->click();
            },
            &appeared);
        QVERIFY(editor->findChild<Commands *>()->run(CommandId::ViewFont));
        QVERIFY(appeared);
        QCOMPARE(box->font().pointSize(), 20);
        QVERIFY(box->font().bold());
    }

    void menuPickerItems()
    {
        Editor editor;
        QVERIFY(editor.m_loaded);
        auto *menus = editor->findChild<EditSubFrm *>(QStringLiteral("EditSubFrm"));
        QVERIFY(menus);
        EditControl *box = editor->mainText();
        box->setText(QStringLiteral("#00ff00 Arial"));
        box->select(0, 7);
        bool appeared = false;
        whenModal<NSColor>(
            [](NSColor *window) {
                QVERIFY(window);
                QCOMPARE(window->sample()->text(), QStringLiteral("#00FF00"));
                // The first slider is red: raising it to 255 turns #00FF00 into #FFFF00.
                window->slider(0)->setValue(255);
                window->okButton()->click();
            },
            &appeared);
        // The menu handler is called directly, without going through Commands as the tests above
        // do.
        menus->Color_Click(16);
        QVERIFY(appeared);
        QCOMPARE(box->text(), QStringLiteral("#FFFF00 Arial"));

        // The new colour code is as long as the old one, so "Arial" still starts at 8.
        box->select(8, 5);
        // Reset, or the flag left from the colour picker would hide a font picker that never came.
        appeared = false;
        whenModal<FontFrm>(
            [](FontFrm *window) {
                QVERIFY(window);
                QCOMPARE(window->windowTitle(), QStringLiteral("ﾌｫﾝﾄ参照 (ｻｲｽﾞ.ｽﾀｲﾙは選択はできません)"));
                // The title says size and style cannot be chosen: their controls are off.
                QVERIFY(!window->sizeCombo()->isEnabled());
                QVERIFY(!window->check(0)->isEnabled() && !window->check(1)->isEnabled());
                // The first family in the list; its name replaces the selected word in the text.
                window->fontView()->setCurrentRow(0);
                window->okButton()->click();
            },
            &appeared);
        menus->nFont_Click(10);
        QVERIFY(appeared);
        QCOMPARE(box->text(), QStringLiteral("#FFFF00 ＭＳ ゴシック"));
    }

    void editorFontRefusedWhileOthersRun()
    {
        Editor editor;
        QVERIFY(editor.m_loaded);
        // The count is a replaceable function, so two running editors can be feigned without
        // starting another process.
        editor->parts().instanceLog->countRunningEditors = [] { return 2; };
        const QFont before = editor->mainText()->font();
        bool appeared = false;
        // The callback has to be reached with a null pointer, which means that no font picker came
        // up. The notice is checked further down.
        whenModal<FontFrm>([](FontFrm *window) { QVERIFY(!window); }, &appeared);
        editor->findChild<Commands *>()->run(CommandId::ViewFont);
        QVERIFY(appeared);
        // Only the end of the notice is compared; what stands before it is left open.
        QVERIFY(NoticeBox::history().last().endsWith(
            QStringLiteral("が複数起動されている場合は設定が変更できません")));
        QCOMPARE(editor->mainText()->font(), before);
    }
};

QTEST_MAIN(TstEditorMainPickers)
#include "tst_editormain_pickers.moc"
