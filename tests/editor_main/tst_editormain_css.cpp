/*
 * Runs the style-sheet command through the window's command table, answers the picker it opens and
 * checks what reaches the text box. The answer is armed through whenPickerOpens before the command
 * runs, because run comes back only once the picker has been dealt with. One test tries the
 * picker's three buttons on editable text; the other makes the document read-only, first before
 * the command and then while the picker is open.
 */
#include <QtTest>

#include "ClassCSS.h"
#include "Commands.h"
#include "CSSFrm.h"
#include "EditControl.h"
#include "EditorFixture.h"
#include "MainDocumentHost.h"
#include "ModalWatch.h"

#include <QComboBox>

#include <functional>

// The Edit menu's style-sheet command.
class TstEditorMainCss : public QObject
{
    Q_OBJECT

    static void whenPickerOpens(std::function<void(CSSFrm *)> act)
    {
        // The callback is captured by value because it runs after this function has returned. A
        // failed QVERIFY in here leaves the lambda, not the test that armed it.
        whenModal<CSSFrm>([act](CSSFrm *picker) {
            QVERIFY(picker);
            act(picker);
        });
    }

private slots:
    void insertsTheRuleAtTheCaret_data()
    {
        // The number goes to Command2_Click: 0 puts the rule in, 1 and 2 leave the text as it was.
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("result");
        QTest::newRow("insert") << 0 << "a{ color:red }c";
        QTest::newRow("copy") << 1 << "abc";
        QTest::newRow("close") << 2 << "abc";
    }

    void insertsTheRuleAtTheCaret()
    {
        QFETCH(int, button);
        QFETCH(QString, result);
        Editor editor;
        QVERIFY(editor.m_loaded);
        EditControl *box = editor->mainText();
        box->setText(QStringLiteral("abc"));
        // Start 1 and length 1 select the "b", so the rule takes its place between "a" and "c".
        box->select(1, 1);
        editor->findChild<Commands *>()->prepare();
        QAction *item = editor->findChild<Commands *>()->action(CommandId::StyleSheet);
        QCOMPARE(item->text(), QStringLiteral("ｽﾀｲﾙｼｰﾄ参照(&S)..."));
        QVERIFY(item->isEnabled());
        QString title;
        whenPickerOpens([button, &title](CSSFrm *picker) {
            title = picker->windowTitle();
            picker->cssCombo(2)->setCurrentIndex(2);
            picker->Command2_Click(button);
        });
        QVERIFY(editor->findChild<Commands *>()->run(CommandId::StyleSheet));
        QCOMPARE(title, QStringLiteral("ｽﾀｲﾙｼｰﾄの編集"));
        QTEST(box->text(), "result");
        if (button == 0) {
            QCOMPARE(box->selText(), QStringLiteral("{ color:red }"));
            // A single undo both removes the rule and brings the replaced "b" back.
            box->undo();
            QCOMPARE(box->text(), QStringLiteral("abc"));
        }
    }

    void readOnlyDocumentGetsNothing()
    {
        Editor editor;
        QVERIFY(editor.m_loaded);
        EditControl *box = editor->mainText();
        box->setText(QStringLiteral("abc"));
        editor->parts().documentHost->document().setReadOnly(true);
        editor->findChild<Commands *>()->prepare();
        QVERIFY(!editor->findChild<Commands *>()->action(CommandId::StyleSheet)->isEnabled());
        // run reports false for a disabled command, so no picker has to be answered here.
        QVERIFY(!editor->findChild<Commands *>()->run(CommandId::StyleSheet));

        // Made read-only while the picker is open: the rule is dropped.
        editor->parts().documentHost->document().setReadOnly(false);
        whenPickerOpens([&editor](CSSFrm *picker) {
            picker->cssCombo(2)->setCurrentIndex(2);
            editor->parts().documentHost->document().setReadOnly(true);
            picker->Command2_Click(0);
        });
        QVERIFY(editor->findChild<Commands *>()->run(CommandId::StyleSheet));
        QCOMPARE(box->text(), QStringLiteral("abc"));
    }
};

QTEST_MAIN(TstEditorMainCss)
#include "tst_editormain_css.moc"
