/*
 * Checks which assistance commands are enabled for a document and which colours the editing box
 * starts with. The command tests build an Editor from settings text, set the document's kind and
 * read-only state, call HtmlNavigationRefresh and read the enabled state of the actions. Commands
 * that have no code yet must be bound before that refresh, since an unbound one stays disabled
 * whatever the document allows. The colour test needs none of this: the palette is read as soon as
 * the window is loaded.
 */
#include <QtTest>

#include "ClickMenH.h"
#include "Cp932Codec.h"
#include "EditControl.h"
#include "EditorFixture.h"
#include "HTMLfrm.h"
#include "MainDocumentHost.h"
#include "MainMenuPreparation.h"
#include "NavigationSwitches.h"

#include <QAction>

// The HTML assistance items follow the document's kind and the box's
// read-only state; the box takes its colours from the stored scheme.
class TstEditorMainNavigation : public QObject
{
    Q_OBJECT

    // Gives the items a command, as the commands' own code will.
    static void wireForTest(Editor &editor)
    {
        // One command for each need that switches() checks: CompleteTag wants writable HTML,
        // TagHint any HTML, InsertTime3 any writable document. An empty function will do, as only
        // its presence counts here.
        for (CommandId id : {CommandId::CompleteTag, CommandId::TagHint, CommandId::InsertTime3})
            editor->findChild<Commands *>()->bind(id, editor.m_window.get(), [] {});
    }

private slots:
    void switches_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("htmlNAV");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("completion");
        QTest::addColumn<bool>("hints");
        QTest::addColumn<bool>("dateItem");
        // The kind is the number behind DocumentKind, cast back in switches(): 1002 is an HTML
        // document and 1001 a text document.
        QTest::newRow("html document") << 1002 << "1" << false << true << true << true;
        // With htmlNAV at 1 a text document loses completion and hints, but the date item stays,
        // as it asks only for a writable document.
        QTest::newRow("text document, HTML items only for HTML")
            << 1001 << "1" << false << false << false << true;
        QTest::newRow("text document, HTML items for every kind")
            << 1001 << "0" << false << true << true << true;
        QTest::newRow("read-only html document") << 1002 << "1" << true << false << true << false;
        // Here htmlNAV 0 lets a text document count as HTML, so the hints stay on; completion and
        // date would write into the text and go off.
        QTest::newRow("read-only text document") << 1001 << "0" << true << false << true << false;
    }
    void switches()
    {
        QFETCH(int, kind);
        QFETCH(QString, htmlNAV);
        QFETCH(bool, readOnly);
        QFETCH(bool, completion);
        QFETCH(bool, hints);
        QFETCH(bool, dateItem);

        // The rule is checked by itself first and then through the window, so a failure shows
        // whether the rule or its wiring is at fault.
        const bool html = NavigationSwitches::htmlAllowed(DocumentKind(kind), htmlNAV);
        using Need = NavigationSwitches::Need;
        QCOMPARE(NavigationSwitches::allowed(Need::WritableHtml, readOnly, html), completion);
        QCOMPARE(NavigationSwitches::allowed(Need::Html, readOnly, html), hints);
        QCOMPARE(NavigationSwitches::allowed(Need::Writable, readOnly, html), dateItem);

        Editor editor("[Setting]\r\nhtmlNAV=" + htmlNAV.toLatin1() + "\r\n");
        QVERIFY(editor.m_loaded);
        wireForTest(editor);
        editor->parts().documentHost->document().setKind(DocumentKind(kind));
        editor->parts().documentHost->document().setReadOnly(readOnly);
        editor->findChild<MainMenuPreparation *>()->HtmlNavigationRefresh();
        QCOMPARE(editor->findChild<Commands *>()->action(CommandId::CompleteTag)->isEnabled(), completion);
        QCOMPARE(editor->findChild<Commands *>()->action(CommandId::TagHint)->isEnabled(), hints);
        QCOMPARE(editor->findChild<Commands *>()->action(CommandId::InsertTime3)->isEnabled(), dateItem);
    }

    // The items follow the list switch as soon as it changes, whoever
    // changes it, and again when it changes back.
    void itemsFollowTheListSwitch()
    {
        Editor editor("[Setting]\r\nhtmlNAV=1\r\n");
        QVERIFY(editor.m_loaded);
        wireForTest(editor);
        editor->parts().documentHost->document().setKind(DocumentKind::Text);
        editor->parts().documentHost->document().setReadOnly(false);
        editor->findChild<MainMenuPreparation *>()->HtmlNavigationRefresh();
        QAction *completion = editor->findChild<Commands *>()->action(CommandId::CompleteTag);
        // The starting point has to be disabled, or the wait for enabled below would prove
        // nothing.
        QVERIFY(!completion->isEnabled());
        // HtmlNavigationRefresh is not called after this: the setting's change alone must reach
        // the item. The check polls, since the news may need a turn of the event loop.
        EditorSettings::program().setNumber(SettingId::htmlNAV, 0);
        QTRY_VERIFY(completion->isEnabled());
        EditorSettings::program().setNumber(SettingId::htmlNAV, 1);
        QTRY_VERIFY(!completion->isEnabled());
    }

    void itemsWithoutCommandStayDisabled()
    {
        Editor editor;
        QVERIFY(editor.m_loaded);
        // Writable HTML meets every need in switches(), so an item that is still disabled lacks a
        // command. For the same reason wireForTest is not called here.
        editor->parts().documentHost->document().setKind(DocumentKind::Html);
        editor->parts().documentHost->document().setReadOnly(false);
        editor->findChild<MainMenuPreparation *>()->HtmlNavigationRefresh();
        // The tag analysis and the special characters have a command; the
        // reconversion item has none.
        QVERIFY(editor->findChild<Commands *>()->action(CommandId::AnalyseTag)->isEnabled());
        QVERIFY(editor->findChild<Commands *>()->action(CommandId::PopupSpecialChars)->isEnabled());
        // Allowed by the document, but nothing would run.
        QVERIFY(!editor->findChild<Commands *>()->action(CommandId::ImeReconvert)->isEnabled());
    }

    void colourSchemeAtStart_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("base");
        // Without stored settings the box shows grey text on black.
        QTest::newRow("default") << QByteArray() << QColor(150, 150, 150) << QColor(0, 0, 0);
        // The row holds its text as UTF-8; the test turns it into CP932 before the Editor reads
        // it.
        QTest::newRow("black on white") << QString("[Setting]\r\nColorLabel=05. 黒．白\r\n").toUtf8()
                                        << QColor(0, 0, 0) << QColor(255, 255, 255);
    }
    void colourSchemeAtStart()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QColor, text);
        QFETCH(QColor, base);
        // The settings file is CP932, as the label's characters are stored.
        Editor editor(Cp932Codec::encode(QString::fromUtf8(ini)));
        QVERIFY(editor.m_loaded);
        const QPalette palette = editor->mainText()->palette();
        // The colour group is named because palette.color() without one uses the palette's current
        // group, which need not be the active one.
        QCOMPARE(palette.color(QPalette::Active, QPalette::Text), text);
        QCOMPARE(palette.color(QPalette::Active, QPalette::Base), base);
    }
};

QTEST_MAIN(TstEditorMainNavigation)
#include "tst_editormain_navigation.moc"
