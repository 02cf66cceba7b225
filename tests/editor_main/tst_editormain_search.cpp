// The search commands on a real main window: a hit found from the search
// window or the menu moves the gutter's current line with the caret.

#include "EditControl.h"
#include "EditorFixture.h"
#include "LineNumberGutter.h"
#include "SearFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>

class TstEditorMainSearch : public QObject
{
    Q_OBJECT

private slots:
    void hitMovesTheGutterLine_data()
    {
        QTest::addColumn<bool>("fromWindow");
        QTest::newRow("search window") << true;
        QTest::newRow("menu, next") << false;
    }
    void hitMovesTheGutterLine()
    {
        QFETCH(bool, fromWindow);
        Editor e;
        EditControl *box = e->mainText();
        QStringList lines;
        for (int i = 1; i <= 9; ++i)
            lines << (i == 6 ? QStringLiteral("the needle") : QStringLiteral("line %1").arg(i));
        box->setText(lines.join("\r\n"));
        box->setSelStart(0);
        box->refreshGutter();
        const QLabel *lineBox = e->toolBar().bar()->findChild<QLabel *>("TextFrame");
        QTRY_COMPARE(lineBox->text(), QStringLiteral(" 1 / 9"));
        if (fromWindow) {
            QVERIFY(e->findChild<Commands *>()->run(CommandId::SearchProperties));
            SearFrm *window = e->findChild<SearFrm *>();
            QVERIFY(window);
            window->keyText(0)->setEditText(QStringLiteral("needle"));
            window->SearchB_Click(0);
        } else {
            // The selected word is searched (no hit below it) and kept: the
            // next search from the top finds it without asking. Should it
            // ask, the question is turned down and the hit is missing.
            QTimer refuse;
            connect(&refuse, &QTimer::timeout, &refuse, [] {
                if (auto *question = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    question->reject();
            });
            refuse.start(20);
            box->select(int(box->text().indexOf(QStringLiteral("needle"))), 6);
            QVERIFY(e->findChild<Commands *>()->run(CommandId::FindDown));
            box->setSelStart(0);
            QVERIFY(e->findChild<Commands *>()->run(CommandId::FindDown));
        }
        QCOMPARE(box->selText(), QStringLiteral("needle"));
        QTRY_COMPARE(lineBox->text(), QStringLiteral(" 6 / 9"));
        QCOMPARE(e->findChild<LineNumberGutter *>()->caretLine(), 6);
    }

    // The pop-up's search item shows the window and puts the focus into the
    // search box, leaving its text alone: neither the selection nor the last
    // search text comes in, and the escapes stay as they were.
    void popupSearchKeepsTheText_data()
    {
        QTest::addColumn<bool>("openBefore");
        QTest::newRow("first opening") << false;
        QTest::newRow("window already open") << true;
    }
    void popupSearchKeepsTheText()
    {
        QFETCH(bool, openBefore);
        Editor e;
        EditControl *box = e->mainText();
        box->setText(QStringLiteral("one\r\n    two"));
        QString typed;
        if (openBefore) {
            QVERIFY(e->findChild<Commands *>()->run(CommandId::SearchProperties));
            SearFrm *window = e->findChild<SearFrm *>();
            QVERIFY(window);
            typed = QStringLiteral("typed");
            window->keyText(0)->setEditText(typed);
            window->steCheck()->setChecked(false);
        }
        box->select(0, 12);
        QVERIFY(e->findChild<Commands *>()->run(CommandId::PopupSearch));
        SearFrm *window = e->findChild<SearFrm *>();
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(window->keyText(0)->currentText(), typed);
        QVERIFY(!window->steCheck()->isChecked());
        QTRY_VERIFY(window->keyText(0)->hasFocus());
        QCOMPARE(window->parentWidget(), static_cast<QWidget *>(e.operator->()));
        QVERIFY(!window->isModal());
    }
};

QTEST_MAIN(TstEditorMainSearch)
#include "tst_editormain_search.moc"
