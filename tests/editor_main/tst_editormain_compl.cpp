// The single-file runner: slots kept in their files, the chosen slot
// remembered, a run on the saved document and a run that cannot write.

#include "../dialogs/ModalDriver.h"
#include "ClassMain.h"
#include "ComplForm.h"
#include "ComplOutputFrm.h"
#include "Documents.h"
#include "EditControl.h"
#include "EditorFixture.h"
#include "HotButton.h"
#include "HtmlAcrFrm.h"
#include "NoticeBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

// The test slots share only the process environment and m_emptyBin, which is on PATH from
// initTestCase on. A slot that changes PATH or the program folder has to put it back before the
// next one runs.
class TstEditorMainCompl : public QObject
{
    Q_OBJECT

    QTemporaryDir m_emptyBin;

    // Scans the top-level widgets and skips hidden ones, so a window that is closed but not yet
    // deleted does not count. It returns null when none is visible, which lets callers poll for
    // the window both appearing and going away.
    static ComplOutputFrm *outputWindow()
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *w = qobject_cast<ComplOutputFrm *>(top); w && w->isVisible())
                return w;
        return nullptr;
    }

    // Starts the program by its /CL switch and looks the form up among the top-level widgets. Null
    // means that Main did not report WindowsUp, that a main window came up as well, or that no
    // visible form was found.
    static ComplForm *standAlone(ProgramIniFiles &files, const QString &document)
    {
        ClassMain::registerStandAlone(
            CommandLine::StandAlone::CL,
            [&files](const QString &path) -> QWidget * { return ComplForm::createStandAlone(files, path); });
        ClassMain start(files);
        // The path is quoted because a document name may hold a blank, as "a b.htm" does.
        if (start.Main("/CL \"" + document + "\"") != ClassMain::WindowsUp || start.mainWindow())
            return nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *candidate = qobject_cast<ComplForm *>(top); candidate && candidate->isVisible())
                return candidate;
        return nullptr;
    }

    static QString dataFolder(Editor &e) { return QFileInfo(e.iniPath()).absolutePath() + "/DataFiles"; }

    // Creates the document as an empty file, opens it in the editor and runs the menu command,
    // with prepare() ahead of run(). The result is null if the file cannot be created or opened,
    // or if no form came up.
    static ComplForm *open(Editor &e, const QString &document)
    {
        QFile f(document);
        if (!f.open(QIODevice::WriteOnly) || !e->parts().documents->TextFileOpen(document, 0))
            return nullptr;
        e->findChild<Commands *>()->prepare();
        e->findChild<Commands *>()->run(CommandId::CompileSingle);
        return e->findChild<ComplForm *>();
    }

private slots:
    void initTestCase()
    {
        qputenv("QUORVEL_NOTICE_TO_STDERR", "1");
        // No terminal here, whatever the desktop has: what a script prints
        // comes back to the editor.
        QVERIFY(m_emptyBin.isValid());
        // With an empty folder as the whole PATH no program is found by name, so the scripts below
        // get by with what the shell has built in: printf, echo, exit and true.
        qputenv("PATH", QFile::encodeName(m_emptyBin.path()));
        qunsetenv("TERMINAL");
    }

    void slotsAndRun()
    {
        Editor e("[Cmpl]\nIndex=1\n[Setting]\nHtmlActOKorNO=0\n");
        // The script is stored before the form opens, so that it is there to be shown. Index
        // counts from 0: slot 1 is the entry "Setting 2".
        QVERIFY(BatchScript(dataFolder(e)).save(1, "printf '%s' %FILE_NAME_NOEXT% > \"%DIR_PATH%/out.txt\""));
        // The name holds blanks, a semicolon and $( ), all of which mean something to a shell.
        // Although the script leaves the placeholder unquoted, printf has to get "a; touch pwned
        // $(x)" as one literal word.
        const QString document = e.work() + "/a; touch pwned $(x).htm";
        ComplForm *w = open(e, document);
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("単一ｺﾝﾊﾟｲﾙ"));
        QCOMPARE(w->Combo1()->count(), 9);
        QCOMPARE(w->Combo1()->currentText(), QStringLiteral("Setting 2"));
        QVERIFY(w->txtClassSetting()->toPlainText().startsWith("printf"));

        // Another slot first stores the edited script of the slot shown.
        const QString edited = w->txtClassSetting()->toPlainText() + "\necho %FILE_PATH%";
        w->txtClassSetting()->setPlainText(edited);
        // Slot 4 was never saved, so the box comes up empty. Going back to slot 1 afterwards makes
        // that the slot that is run and remembered.
        w->Combo1()->setCurrentIndex(4);
        QCOMPARE(BatchScript(dataFolder(e)).load(1), edited);
        QVERIFY(w->txtClassSetting()->toPlainText().isEmpty());
        w->Combo1()->setCurrentIndex(1);
        QCOMPARE(w->txtClassSetting()->toPlainText(), edited);

        w->run();
        QTRY_VERIFY(!e->findChild<ComplForm *>());
        QFile out(e.work() + "/out.txt");
        // The script runs in a process of its own, and the redirection creates the file before
        // printf fills it, so existence alone would be too early a sign.
        QTRY_VERIFY(out.exists() && out.size() > 0);
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(out.readAll()), QStringLiteral("a; touch pwned $(x)"));
        QVERIFY(!QFile::exists(e.work() + "/pwned"));
        // The slot keeps its placeholders; the slot chosen is remembered.
        QCOMPARE(BatchScript(dataFolder(e)).load(1), edited);
        QCOMPARE(e.setting("Cmpl", "Index"), QStringLiteral("1"));
    }

    void asksBeforeRunning_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("onDisk");
        // The file had no final line end, and a save adds none.
        QTest::newRow("yes saves first") << "HotButton1_0" << true << "old edited";
        QTest::newRow("no runs the file as it is") << "HotButton1_1" << true << "old";
        QTest::newRow("cancel runs nothing") << "HotButton1_2" << false << "old";
    }

    void asksBeforeRunning()
    {
        QFETCH(QString, button);
        QFETCH(bool, opens);
        QFETCH(QString, onDisk);
        Editor e;
        const QString document = e.work() + "/c.txt";
        QFile f(document);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
        f.close();
        QVERIFY(e->parts().documents->TextFileOpen(document, 0));
        // Offset 3 is the end of "old", so the insertion gives "old edited" and leaves the
        // document modified while the disk still holds "old".
        e->mainText()->setSelStart(3);
        e->mainText()->setSelText(" edited");
        QString caption;
        // The handler has to be in place before the command runs, since the question is answered
        // while run() is still under way.
        whenDialogShows<HtmlAcrFrm>([&](HtmlAcrFrm *question) {
            caption = question->windowTitle();
            question->findChild<QPushButton *>(button)->click();
        });
        e->findChild<Commands *>()->prepare();
        e->findChild<Commands *>()->run(CommandId::CompileSingle);
        // The caption is still empty if no question appeared, so this comparison also proves that
        // one was asked.
        QCOMPARE(caption, QStringLiteral("保存確認 [単一ｺﾝﾊﾟｲﾙ]"));
        QCOMPARE(e->findChild<ComplForm *>() != nullptr, opens);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()), onDisk);
    }

    void standAloneRunner()
    {
        QTemporaryDir dir;
        Folders::setProgramFolderForTesting(dir.path());
        QFile ini(dir.filePath("Quorvo.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Setting]\r\nTopWinShow=0\r\n[Cmpl]\r\nIndex=2\r\n");
        ini.close();
        ProgramIniFiles files;
        // The form is deleted once its run has started. The QPointer then turns null, which is
        // what the poll after run() waits for.
        QPointer<ComplForm> w = standAlone(files, dir.filePath("a b.htm"));
        QVERIFY(w);
        QCOMPARE(w->Combo1()->currentIndex(), 2);
        w->txtClassSetting()->setPlainText("printf '%s' %FILE_NAME% > \"%DIR_PATH%/out.txt\"");
        w->run();
        QTRY_VERIFY(!w);
        QFile out(dir.filePath("out.txt"));
        QTRY_VERIFY(out.exists() && out.size() > 0);
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(out.readAll()), QStringLiteral("a b.htm"));
        QCOMPARE(files.read(dir.filePath("Quorvo.ini"), "Cmpl", "Index", QString()), QStringLiteral("2"));
        // The window appears although this script sent all its text to a file. It is closed here
        // so that outputWindow() does not find it in a later test.
        QTRY_VERIFY(outputWindow());
        outputWindow()->close();
        Folders::setProgramFolderForTesting(QString());
    }

    void outputShownAfterTheRun()
    {
        Editor e("[Setting]\nHtmlActOKorNO=0\n");
        ComplForm *w = open(e, e.work() + "/d.htm");
        QVERIFY(w);
        // One line goes to each output stream and the exit code is 2: the box has to show both
        // lines in order, and the status label the code.
        w->txtClassSetting()->setPlainText("echo %FILE_NAME%; echo warned >&2; exit 2");
        w->HotButton1(0)->innerButton()->click();
        QTRY_VERIFY(outputWindow());
        ComplOutputFrm *output = outputWindow();
        QVERIFY(!e->findChild<ComplForm *>());
        QCOMPARE(output->parentWidget(), &e.window());
        QCOMPARE(output->outputBox()->toPlainText(), QStringLiteral("d.htm\nwarned\n"));
        QCOMPARE(output->statusLabel()->text(), ComplOutputFrm::statusText(2));
        // The comparison above would hold even if statusText ignored its argument, so the digit is
        // looked for as well.
        QVERIFY(output->statusLabel()->text().contains("2"));
        output->closeButton()->innerButton()->click();
        QTRY_VERIFY(!outputWindow());
    }

    // The stand-alone runner ends the program once its work is done: the run
    // started, and what it printed shown in a terminal, or gathered into a
    // window that the user closes.
    void standAloneEndsWhenItsWorkIsDone_data()
    {
        QTest::addColumn<bool>("terminal");
        QTest::newRow("gathered") << false;
        QTest::newRow("in a terminal") << true;
    }
    void standAloneEndsWhenItsWorkIsDone()
    {
        QFETCH(bool, terminal);
        QTemporaryDir dir;
        Folders::setProgramFolderForTesting(dir.path());
        // A stand-in terminal that runs what follows -e and keeps the screen.
        QTemporaryDir bin;
        const QString screen = bin.filePath("x-terminal-emulator.screen");
        if (terminal) {
            QFile program(bin.filePath("x-terminal-emulator"));
            QVERIFY(program.open(QIODevice::WriteOnly));
            // The shift drops -e, and "$@" runs the rest with its blanks intact. Input from
            // /dev/null means that a command waiting for a key meets the end of input at once.
            // $0.screen is the path held in screen.
            program.write("#!/bin/sh\nshift\n\"$@\" </dev/null >\"$0.screen\" 2>&1\n");
            program.close();
            QVERIFY(program.setPermissions(program.permissions() | QFile::ExeOwner));
            qputenv("PATH", QFile::encodeName(bin.path()));
        }
        // A guard, because a failing QVERIFY returns early and would leave the changed PATH to
        // later tests.
        const auto restorePath =
            qScopeGuard([this] { qputenv("PATH", QFile::encodeName(m_emptyBin.path())); });
        ProgramIniFiles files;
        QPointer<ComplForm> w = standAlone(files, dir.filePath("e.htm"));
        QVERIFY(w);
        w->txtClassSetting()->setPlainText("printf 'ran %s' %FILE_NAME%");
        QString shown;
        QTimer answer;
        // Plays the user while exec() blocks: one tick presses the form's first button, a later
        // one reads and closes the output window. In the terminal row the text is read from the
        // screen file instead.
        connect(&answer, &QTimer::timeout, this, [&] {
            if (w && w->isVisible()) {
                w->HotButton1(0)->innerButton()->click();
            } else if (ComplOutputFrm *output = outputWindow()) {
                shown = output->outputBox()->toPlainText();
                output->closeButton()->innerButton()->click();
            }
        });
        answer.start(20);
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // If the program does not end by itself within 20 seconds, the exit code 99 fails the
        // comparison with 0 instead of leaving the test hanging.
        connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        watchdog.start(20000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!w);
        if (terminal) {
            QTRY_VERIFY(QFileInfo(screen).size() > 0);
            QFile file(screen);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Only the first line counts, so anything printed after the script's own text is
            // ignored.
            shown = QString::fromUtf8(file.readAll()).section(QLatin1Char('\n'), 0, 0);
        }
        QCOMPARE(shown, QStringLiteral("ran e.htm"));
        Folders::setProgramFolderForTesting(QString());
    }

    void runThatCannotWriteStaysOpen()
    {
        Editor e("[Setting]\nHtmlActOKorNO=0\n");
        // A plain file takes the name of the DataFiles folder, so no script can be stored beneath
        // it. It has to exist before the form is opened.
        QFile blocker(dataFolder(e));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ComplForm *w = open(e, e.work() + "/b.htm");
        QVERIFY(w);
        w->txtClassSetting()->setPlainText("true");
        const qsizetype before = NoticeBox::history().size();
        w->run();
        // Exactly one notice is added, and the form stays open with its script, so the typed text
        // is not lost.
        QCOMPARE(NoticeBox::history().size(), before + 1);
        QVERIFY(NoticeBox::history().last().endsWith("単一ｺﾝﾊﾟｲﾙに失敗しました"));
        QVERIFY(w->isVisible());
        QCOMPARE(w->txtClassSetting()->toPlainText(), QStringLiteral("true"));
    }
};

QTEST_MAIN(TstEditorMainCompl)
#include "tst_editormain_compl.moc"
