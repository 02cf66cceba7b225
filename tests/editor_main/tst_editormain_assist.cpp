/*
 * Runs editing commands that act on the tag at the caret and checks the resulting text, selection
 * or pop-up. Each test builds its own Editor, puts text and a caret position into the main editing
 * box, then calls Commands::run directly instead of going through a menu. The tests of CompleteTag
 * first write a small tag library into the program folder, so the default forms are known.
 */
#include <QtTest>

#include "Commands.h"
#include "CompletionController.h"
#include "EditControl.h"
#include "EditorFixture.h"
#include "FabFrm.h"
#include "HTMLfrm.h"
#include "InToTAGFrm.h"
#include "MainDocumentHost.h"

// The Edit menu's HTML assistance commands on the tag around the caret.
class TstEditorMainAssist : public QObject
{
    Q_OBJECT

    static void writeSelectTag(Editor &editor)
    {
        QDir(editor.m_dir.path()).mkdir(QStringLiteral("DataFiles"));
        QFile file(editor.m_dir.path() + QStringLiteral("/DataFiles/SelectTAG.lib"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The sections pair up by number: td (001) has a default form, while p (002) is listed by
        // name only, which the "no default form" row relies on.
        file.write("[NAME]\r\n001=td\r\n002=p\r\n[DEFTAG]\r\n001=<td width=\"\" nowrap>\r\n");
    }

private slots:
    void completeTag_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("result");
        // Caret 3 lies between T and D. The upper-case tag still finds td, and the whole tag
        // including align=1 is replaced while x and y stay.
        QTest::newRow("default form") << "x<TD align=1>y" << 3 << false << "x<td width=\"\" nowrap>y";
        QTest::newRow("read-only") << "x<td align=1>y" << 3 << true << "x<td align=1>y";
        // Caret 1 is just before the "<", so it does not count as inside the tag.
        QTest::newRow("outside a tag") << "x<td align=1>y" << 1 << false << "x<td align=1>y";
        QTest::newRow("no default form") << "<p class=a>" << 2 << false << "<p class=a>";
        QTest::newRow("unlisted tag") << "<b>" << 1 << false << "<b>";
    }

    void completeTag()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(bool, readOnly);
        Editor editor;
        QVERIFY(editor.m_loaded);
        writeSelectTag(editor);
        EditControl *box = editor->mainText();
        box->setText(text);
        // Set after the text is in place, so only the command meets the read-only state.
        editor->parts().documentHost->document().setReadOnly(readOnly);
        box->setSelStart(caret);
        editor->findChild<Commands *>()->run(CommandId::CompleteTag);
        QTEST(box->text(), "result");
    }

    void listCommandsOpenThePopUp()
    {
        Editor editor;
        QVERIFY(editor.m_loaded);
        EditControl *box = editor->mainText();
        box->setText(QStringLiteral("<p "));
        box->setSelStart(3);
        editor->findChild<Commands *>()->run(CommandId::AttributeList);
        QVERIFY(editor->completion().popupLoaded());
        QTRY_VERIFY(editor->completion().popup()->isVisible());
        QCOMPARE(editor->completion().popup()->EditMode(), 2);
        editor->completion().popup()->HideList(true);

        editor->parts().documentHost->document().setReadOnly(true);
        editor->findChild<Commands *>()->run(CommandId::TagList);
        // Still the mode left by the attribute list: on a read-only document TagList must not
        // change it.
        QCOMPARE(editor->completion().popup()->EditMode(), 2);
    }

    void favouritesOpenAtTheCaret()
    {
        Editor editor;
        QVERIFY(editor.m_loaded);
        QVERIFY(!editor->completion().fabFrmLoaded());
        editor->mainText()->setText(QStringLiteral("abc"));
        editor->findChild<Commands *>()->run(CommandId::FavouriteStrings);
        QVERIFY(editor->completion().fabFrmLoaded());
        QTRY_VERIFY(editor->completion().fabFrm()->isVisible());
    }

    void defaultFormIsSelectedAndUndoable()
    {
        Editor editor;
        QVERIFY(editor.m_loaded);
        writeSelectTag(editor);
        EditControl *box = editor->mainText();
        box->setText(QStringLiteral("<td>"));
        box->setSelStart(2);
        editor->findChild<Commands *>()->run(CommandId::CompleteTag);
        // The selection covers the inserted form without its angle brackets.
        QCOMPARE(box->selText(), QStringLiteral("td width=\"\" nowrap"));
        // A single undo must take back the whole replacement.
        box->undo();
        QCOMPARE(box->text(), QStringLiteral("<td>"));
    }
};

QTEST_MAIN(TstEditorMainAssist)
#include "tst_editormain_assist.moc"
