/*
 * Drives the switcher dialog from two sides. Most tests build a WinShowFrm directly from slots
 * read out of the log that two started editor programs share, then press its button and look at
 * the result, the visibility and raisedOther(). The remaining tests create an Editor inside the
 * test process, with its own log, and go through its commands instead. The two programs are
 * started once, before the first test, and serve the tests that follow, so the order of the tests
 * matters.
 */
#include "Commands.h"
#include "CommandTable.h"
#include "EditorFixture.h"
#include "EditorLink.h"
#include "EditorProcesses.h"
#include "HotButton.h"
#include "InstanceLog.h"
#include "MainMenuPreparation.h"
#include "MainSwitcherCommands.h"
#include "WinShowFrm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <csignal>

// The switcher of this process lists and raises real editors, started as
// programs from a private program folder; the test process takes slot 3 of
// their instance log as "this editor".
class TestEditorMainSwitcher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void listsRunningEditors();
    void switchesToAnotherEditor();
    void switchWithoutSelectionBeepsAndStays();
    void ownRowOnlyCloses();
    // Qt Test runs the slots in the order of their declaration, and this one kills editor 1 for
    // good. Tests that need both programs have to stand above it; those below it use an Editor of
    // their own.
    void crashedEditorIsNotListedAndNotReached();
    void editorAnswersAndComesBackFromMinimized();
    void slotsAboveTheLimitAreNotLookedAt();
    void switcherEndsTopMost();

private:
    QProcess *start();
    QString logged(const QString &key) const;
    QList<WinShowFrm::Slot> slotsFromLog() const;
    WinShowFrm::Self self() const;
    static int rowOf(const QTreeWidget *list, int number);

    // Declared before m_editors and therefore destroyed after it, so the folder the programs were
    // started from outlasts the object that manages them.
    QTemporaryDir m_dir;
    EditorProcesses m_editors;
};

// Starts the two programs one after the other and waits for slot 1 to answer before the second
// start. This fixes the numbering: the first process gets slot 1 and the second slot 2, which the
// crash test relies on when it kills m_editors.first() and expects row 1 to disappear.
void TestEditorMainSwitcher::initTestCase()
{
    QVERIFY2(m_editors.install(m_dir.path()), "the editor is not built");
    QVERIFY(QDir().mkpath(m_dir.path() + "/windows"));
    start();
    QTRY_VERIFY_WITH_TIMEOUT(EditorLink::ask(m_dir.path() + "/windows", 1).has_value(), 20000);
    start();
    QTRY_VERIFY_WITH_TIMEOUT(EditorLink::ask(m_dir.path() + "/windows", 2).has_value(), 20000);
    // The handles reach the log once the windows are up.
    for (const char *key : {"HWND001", "HWND002"}) {
        QTRY_VERIFY_WITH_TIMEOUT(!logged(key).isEmpty() && logged(key) != "0", 20000);
    }
}

void TestEditorMainSwitcher::cleanupTestCase()
{
    m_editors.killAll();
}

QProcess *TestEditorMainSwitcher::start()
{
    return m_editors.start();
}

// Reads the log afresh on each call, so it can be polled while the editors write to it. An
// unreadable file gives "0" and a missing key an empty string; initTestCase() treats both as "not
// there yet". Sections are ignored, the first line starting with the key and "=" counts, and
// trimmed() drops the carriage return left by splitting at the line feed.
QString TestEditorMainSwitcher::logged(const QString &key) const
{
    QFile f(m_dir.path() + "/windows/Quorvo_TEMP_FileLog.INI");
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("0");
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(key.toLatin1() + '='))
            return QString::fromUtf8(line.mid(key.size() + 1).trimmed());
    }
    return QString();
}

// Builds the dialog's input: slots 1 and 2 as the log has them now, then two made-up ones. The
// blanks around the path in slot 3 are deliberate, since the row title is expected without them.
QList<WinShowFrm::Slot> TestEditorMainSwitcher::slotsFromLog() const
{
    QList<WinShowFrm::Slot> entries;
    for (int i = 1; i <= 2; ++i) {
        // The log's keys carry three digits, so 1 becomes "001" and the key HWND001.
        const QString nnn = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        entries.append({i, logged("HWND" + nnn), logged("FILE" + nnn)});
    }
    // This process, and a slot whose editor never logged a handle.
    entries.append({3, QStringLiteral("777"), QStringLiteral(" /docs/own page.htm ")});
    entries.append({4, QStringLiteral("0"), QString()});
    return entries;
}

WinShowFrm::Self TestEditorMainSwitcher::self() const
{
    // Number and handle repeat those of slot 3 in slotsFromLog(); the two must stay in step for
    // that row to be recognised as the test process itself.
    return {m_dir.path() + "/windows", 3, 777, QStringLiteral("own caption"), QStringLiteral("Quorvel")};
}

// Finds a row by its number rather than its position. The " : " in the prefix keeps 1 from
// matching a row such as "10 : ". The answer is -1 when no row has the number.
int TestEditorMainSwitcher::rowOf(const QTreeWidget *list, int number)
{
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        if (list->topLevelItem(row)->text(0).startsWith(QString::number(number) + " : "))
            return row;
    }
    return -1;
}

void TestEditorMainSwitcher::listsRunningEditors()
{
    WinShowFrm window(slotsFromLog(), self());
    QCOMPARE(window.windowTitle(), QStringLiteral("ｳｨﾝﾄﾞｳの呼び出し Quorvel"));
    QTreeWidget *list = window.winList();
    // Four slots go in and three rows come out, because slot 4 has the handle "0".
    QCOMPARE(list->topLevelItemCount(), 3);
    for (int number = 1; number <= 2; ++number) {
        const QString nnn = QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
        const QTreeWidgetItem *row = list->topLevelItem(rowOf(list, number));
        QCOMPARE(row->text(0), WinShowFrm::rowTitle(number, logged("FILE" + nnn), false));
        QCOMPARE(row->text(1), logged("HWND" + nnn));
        // The caption is the other editor's own, which ends in its number.
        QVERIFY2(row->text(2).endsWith("#0" + QString::number(number)), qPrintable(row->text(2)));
    }
    const QTreeWidgetItem *own = list->topLevelItem(rowOf(list, 3));
    // The row shows the trimmed file name without its folder, and marks the own editor with
    // "(Me)".
    QCOMPARE(own->text(0), QStringLiteral("3 : own page.htm(Me)"));
    QCOMPARE(own->text(2), QStringLiteral("own caption"));
}

// Picks the row of editor 2, a separate process, so success means that the other program answered
// the request. The dialog then closes with Accepted and raisedOther() tells the caller that
// another window has come forward.
void TestEditorMainSwitcher::switchesToAnotherEditor()
{
    WinShowFrm window(slotsFromLog(), self());
    window.show();
    window.winList()->setCurrentItem(window.winList()->topLevelItem(rowOf(window.winList(), 2)));
    window.switchButton()->innerButton()->click();
    QVERIFY(window.raisedOther());
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Accepted));
}

void TestEditorMainSwitcher::switchWithoutSelectionBeepsAndStays()
{
    WinShowFrm window(slotsFromLog(), self());
    window.show();
    // Makes sure that rows exist, so that staying open is due to the missing selection and not to
    // an empty list.
    QVERIFY(window.winList()->topLevelItemCount() > 0);
    window.winList()->clearSelection();
    window.switchButton()->innerButton()->click();
    QVERIFY(window.isVisible());
    QVERIFY(!window.raisedOther());

    // An empty list beeps the same way.
    WinShowFrm empty({{1, QStringLiteral("0"), QString()}}, self());
    empty.show();
    // The single slot has the handle "0" and yields no row, which leaves the button nothing to act
    // on.
    QCOMPARE(empty.winList()->topLevelItemCount(), 0);
    empty.switchButton()->innerButton()->click();
    QVERIFY(empty.isVisible());
}

// Choosing the own row closes the dialog as a successful switch does, but raisedOther() stays
// false because no other editor was involved.
void TestEditorMainSwitcher::ownRowOnlyCloses()
{
    WinShowFrm window(slotsFromLog(), self());
    window.show();
    window.winList()->setCurrentItem(window.winList()->topLevelItem(rowOf(window.winList(), 3)));
    window.switchButton()->innerButton()->click();
    QVERIFY(!window.isVisible());
    QVERIFY(!window.raisedOther());
}

void TestEditorMainSwitcher::crashedEditorIsNotListedAndNotReached()
{
    const QList<WinShowFrm::Slot> before = slotsFromLog();
    WinShowFrm window(before, self());
    window.show();
    // The row is chosen while editor 1 is still alive, so the dialog holds a stale entry by the
    // time the button is pressed.
    window.winList()->setCurrentItem(window.winList()->topLevelItem(rowOf(window.winList(), 1)));

    // The first editor dies without cleaning up: its socket and its log
    // entries stay behind.
    QProcess *first = m_editors.first();
    ::kill(pid_t(first->processId()), SIGKILL);
    // The process must have ended before the checks go on; otherwise it might still answer.
    QVERIFY(first->waitForFinished(20000));
    QVERIFY(QFile::exists(EditorLink::socketPath(m_dir.path() + "/windows", 1)));
    // Neither the socket file nor the logged handle shows that the editor is dead, so the dialog
    // can find out only by trying to reach it.
    QCOMPARE(logged("HWND001"), before.first().handle);

    window.switchButton()->innerButton()->click();
    QVERIFY(window.isVisible());
    QVERIFY(!window.raisedOther());

    WinShowFrm again(slotsFromLog(), self());
    // A dialog built from the same leftovers lists two rows, editor 2 and the own one, so the
    // check for a living editor is made when the list is filled too.
    QCOMPARE(again.winList()->topLevelItemCount(), 2);
    QCOMPARE(rowOf(again.winList(), 1), -1);
}

void TestEditorMainSwitcher::editorAnswersAndComesBackFromMinimized()
{
    // An editor of this process, with a log of its own (not the other editors').
    Editor editor;
    QVERIFY(editor.m_loaded);
    QVERIFY(editor->findChild<Commands *>()->action(CommandId::WindowSwitcher)->isEnabled());
    QVERIFY(QFile::exists(
        EditorLink::socketPath(Folders::windowsFolder(), editor->parts().instanceLog->number())));
    auto *switcher = editor->findChild<MainSwitcherCommands *>();
    QVERIFY(switcher);
    editor->showMinimized();
    QTRY_VERIFY(editor->isMinimized());
    // Calls the editor's own part of a switch directly, without a second process: a minimized
    // window must be restored, not merely raised.
    QVERIFY(switcher->bringToFront());
    QVERIFY(!editor->isMinimized());
    QVERIFY(editor->isVisible());
}

// Opening the switcher from an editor that is set to stay on top ends that setting. The command is
// run for real, so the dialog has to be closed from within its own event loop.
void TestEditorMainSwitcher::switcherEndsTopMost()
{
    Editor editor;
    QVERIFY(editor.m_loaded);
    QVERIFY(editor->findChild<Commands *>()->run(CommandId::TopMost));
    editor->findChild<Commands *>()->prepare();
    QVERIFY(editor->findChild<Commands *>()->action(CommandId::WindowSwitcher)->isEnabled());
    bool seen = false;
    QTimer closer;
    // Runs while run() below is still waiting for the dialog. It looks through the top-level
    // windows because the test has no pointer to the dialog, and notes in seen that one was really
    // shown.
    connect(&closer, &QTimer::timeout, this, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<WinShowFrm *>(w) && w->isVisible()) {
                seen = true;
                w->close();
            }
        }
    });
    // Has to start before the command, which returns only after the dialog is closed. Ticking
    // every 10 ms covers the time until the dialog becomes visible.
    closer.start(10);
    QVERIFY(editor->findChild<Commands *>()->run(CommandId::WindowSwitcher));
    closer.stop();
    QVERIFY(seen);
    // Preparing the menu brings its marks up to date before the TopMost mark is read.
    editor->findChild<MainMenuPreparation *>()->Menu_Click(3);
    QVERIFY(!editor->findChild<Commands *>()->action(CommandId::TopMost)->isChecked());
}

void TestEditorMainSwitcher::slotsAboveTheLimitAreNotLookedAt()
{
    Editor editor("[Setting]\r\nAppECount=2\r\n");
    QVERIFY(editor.m_loaded);
    const QString log = editor->parts().instanceLog->path();
    // Slot 3 gets a non-zero handle, so its absence below comes from the limit of 2 and not from
    // an empty entry.
    QVERIFY(editor.m_ini.write(log, QStringLiteral("HWND"), QStringLiteral("HWND003"), QStringLiteral("99")));
    const QList<WinShowFrm::Slot> entries = editor->findChild<MainSwitcherCommands *>()->loggedSlots();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0).number, 1);
    // Slot 1 belongs to this very editor, which logged its own handle when it started.
    QCOMPARE(entries.at(0).handle, QString::number(MainSwitcherCommands::instanceHandle(editor.window())));
    // A slot that no editor logged answers the defaults.
    QCOMPARE(entries.at(1).handle, QStringLiteral("0"));
    QCOMPARE(entries.at(1).document, QString());
}

QTEST_MAIN(TestEditorMainSwitcher)
#include "tst_editormain_switcher.moc"
