/*
 * Registers a new tag through the modal settings dialog and checks that it reaches both the tag
 * library on disk and the completion pop-up of the same running Editor. The pop-up is probed
 * before and after the dialog by typing into the editing box, so the window must be active each
 * time. The dialog itself is driven from a timer callback queued before the command is triggered.
 */
#include "CompletionController.h"
#include "EditControl.h"
#include "EditorFixture.h"
#include "EditorSettingFrm.h"
#include "InToTAGFrm.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

// The settings dialog opened from the running main window: what it changes
// reaches the editor without a restart.
class TestEditorMainCandidates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void registeredTagIsOfferedAfterOk();

private:
    bool popupOffers(const QString &text);
    std::unique_ptr<Editor> m_editor;
};

void TestEditorMainCandidates::initTestCase()
{
    qputenv("QUORVEL_NOTICE_TO_STDERR", "1");
}

void TestEditorMainCandidates::cleanup()
{
    // Runs after every test function, also when a QVERIFY has returned early, so the window never
    // outlives its test.
    m_editor.reset();
}

// Types "<" into the editing box and answers whether the pop-up that opens
// holds a row with the text; the pop-up is closed again.
bool TestEditorMainCandidates::popupOffers(const QString &text)
{
    EditControl *box = (*m_editor)->mainText();
    box->setFocus();
    // The key click below goes to the box, but the pop-up is expected only with real focus.
    // Missing focus or a missing pop-up also answers false; the warning tells these from a missing
    // row.
    if (!QTest::qWaitFor([box] { return QApplication::focusWidget() == box; }, 2000)) {
        qWarning("the editing box did not take the focus");
        return false;
    }
    QTest::keyClick(box, '<');
    CompletionController &completion = (*m_editor)->completion();
    if (!QTest::qWaitFor(
            [&completion] { return completion.popupLoaded() && completion.popup()->isVisible(); }, 5000)) {
        qWarning("no pop-up");
        return false;
    }
    // Looked up while the pop-up is still open, before Escape closes it.
    const bool found = !completion.popup()->list()->findItems(text, Qt::MatchExactly).isEmpty();
    QTest::keyClick(completion.popup()->list(), Qt::Key_Escape);
    if (!QTest::qWaitFor([&completion] { return !completion.popup()->isVisible(); }, 2000))
        return false;
    return found;
}

void TestEditorMainCandidates::registeredTagIsOfferedAfterOk()
{
    m_editor = std::make_unique<Editor>(QByteArray("[Setting]\r\nHintAnimation=0\r\n"));
    QVERIFY(m_editor->m_loaded);
    const QString data = m_editor->m_dir.path() + QStringLiteral("/DataFiles");
    QDir().mkpath(data);
    QFile tags(data + QStringLiteral("/SelectTAG.lib"));
    QVERIFY(tags.open(QIODevice::WriteOnly));
    tags.write("[NAME]\r\n001=BODY\r\n[EXPLAIN]\r\n001=body\r\n[DEFTAG]\r\n001=<body>\r\n");
    // Closing flushes the library to disk before the first pop-up needs it.
    tags.close();
    QVERIFY(QTest::qWaitForWindowActive(&m_editor->window()));
    QVERIFY(popupOffers(QStringLiteral("BODY")));
    // Shows that the tag is unknown beforehand, so the later match can only come from the dialog.
    QVERIFY(!popupOffers(QStringLiteral("QVTAG")));

    // Stays false if the callback finds no settings dialog, which makes the check after the
    // trigger fail.
    bool registered = false;
    QTimer::singleShot(0, this, [&registered] {
        auto *dialog = qobject_cast<EditorSettingFrm *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->findChild<QLineEdit *>(QStringLiteral("TagText_0"))->setText(QStringLiteral("qvtag"));
        dialog->findChild<QLineEdit *>(QStringLiteral("TagText_2"))->setText(QStringLiteral("qvtag x=1"));
        dialog->findChild<QPushButton *>(QStringLiteral("Command3_0"))->click();
        // Two rows are BODY from the file and the tag just added.
        registered = dialog->findChild<QTreeWidget *>(QStringLiteral("TagView"))->topLevelItemCount() == 2;
        dialog->applyAndClose();
    });
    (*m_editor)->findChild<Commands *>()->action(CommandId::EditorSettings)->trigger();
    // The pop-up check types into the main window, so it has to be active again after the dialog.
    m_editor->window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_editor->window()));
    QVERIFY(registered);
    QFile written(data + QStringLiteral("/SelectTAG.lib"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The entry takes the next number, 002, in all three sections: qvtag is stored as QVTAG, the
    // default form gains its angle brackets, and the explanation left unfilled becomes an empty
    // value.
    QCOMPARE(written.readAll(),
             QByteArray("[NAME]\r\n001=BODY\r\n002=QVTAG\r\n[EXPLAIN]\r\n001=body\r\n002=\r\n"
                        "[DEFTAG]\r\n001=<body>\r\n002=<qvtag x=1>\r\n"));
    QVERIFY(popupOffers(QStringLiteral("QVTAG")));
    QVERIFY(popupOffers(QStringLiteral("BODY")));
}

QTEST_MAIN(TestEditorMainCandidates)
#include "tst_editormain_candidates.moc"
