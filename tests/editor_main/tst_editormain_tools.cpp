// The Tools, Help and Edit commands that open something outside the box:
// help files, the address of the selection, template files and the
// unloading of the tool windows.

#include "EditControl.h"
#include "EditorFixture.h"
#include "MainDocumentHost.h"
#include "MainToolCommands.h"
#include "NoticeBox.h"
#include "RecordingShellBackend.h"
#include "ShellBackend.h"
#include "ShellVerbs.h"
#include "SubTextFrm.h"

#include <QLabel>
#include <QStatusBar>
#include <QTest>

// The tests never open a real program: m_backend takes the place of the desktop and records each
// address handed to it in opened.
class TstEditorMainTools : public QObject
{
    Q_OBJECT

    RecordingShellBackend m_backend;

    // Creates the missing folders first, which Help/Main/Index.htm needs. A failing QVERIFY marks
    // the test as failed but returns only from this helper, so the calling test runs on.
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void initTestCase()
    {
        qputenv("QUORVEL_NOTICE_TO_STDERR", "1");
        ShellVerbs::setBackend(&m_backend);
    }
    // The backend is registered by its address and is a member of this object, so it is taken out
    // before the object goes.
    void cleanupTestCase() { ShellVerbs::setBackend(nullptr); }
    // Runs before every test and every data row, so each finds an empty list and can compare it as
    // a whole.
    void init() { m_backend.opened.clear(); }

    void helpFiles_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("file");
        QTest::newRow("text") << int(CommandId::HelpText) << "Help.txt";
        QTest::newRow("html") << int(CommandId::HelpHtml) << "Help/Main/Index.htm";
        QTest::newRow("readme") << int(CommandId::Readme) << "README.txt";
        QTest::newRow("history") << int(CommandId::History) << "HIST.txt";
    }

    // Runs the same command twice in one editor, first without the file and then with it, so the
    // file must be looked for at each call and not once at the start.
    void helpFiles()
    {
        QFETCH(int, command);
        QFETCH(QString, file);
        Editor editor;
        QVERIFY(editor.m_loaded);
        const QString path = editor.m_dir.path() + "/" + file;
        // Missing: nothing opens, and a box names the file.
        const qsizetype notices = NoticeBox::history().size();
        // run() returns true although nothing opens: the command was carried out and the missing
        // file was reported by a notice.
        QVERIFY(editor->findChild<Commands *>()->run(CommandId(command)));
        QVERIFY(m_backend.opened.isEmpty());
        QCOMPARE(NoticeBox::history().size(), notices + 1);
        QVERIFY(NoticeBox::history().last().contains(QStringLiteral("ﾍﾙﾌﾟﾌｧｲﾙが見つかりません")));
        QVERIFY(NoticeBox::history().last().endsWith(path));

        writeFile(path, "help");
        QVERIFY(editor->findChild<Commands *>()->run(CommandId(command)));
        QCOMPARE(m_backend.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        // The count is still the one after the first run, so the successful opening adds no
        // notice.
        QCOMPARE(NoticeBox::history().size(), notices + 1);
    }

    void undoInReadOnlyDocumentIsRefused()
    {
        Editor editor;
        QVERIFY(editor.m_loaded);
        editor->show();
        EditControl *box = editor->mainText();
        box->setText(QStringLiteral("abc"));
        box->setSelStart(3);
        // The letter is typed and not set by the program, so that there is a step of the user's
        // for Undo to take back.
        QTest::keyClicks(box, QStringLiteral("d"));
        QCOMPARE(box->text(), QStringLiteral("abcd"));
        editor->parts().documentHost->document().setReadOnly(true);
        editor->findChild<Commands *>()->prepare();
        QVERIFY(!editor->findChild<Commands *>()->action(CommandId::Undo)->isEnabled());
        // The key goes straight to the box, past the disabled menu command, so the box itself has
        // to refuse it. The status panel then tells the user why.
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("abcd"));
        auto *panel = editor->statusBar()->findChild<QLabel *>(QStringLiteral("Panel1"));
        QVERIFY(panel);
        QVERIFY2(panel->text().startsWith(QStringLiteral("読み取り専用で開かれています [ ")),
                 qPrintable(panel->text()));

        // Writable again, the same key undoes.
        editor->parts().documentHost->document().setReadOnly(false);
        editor->findChild<Commands *>()->prepare();
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        // The undo step must have survived the refusal: "abcd" goes back to "abc" once the
        // document is writable.
        QTRY_COMPARE(box->text(), QStringLiteral("abc"));
    }

    void goToUrlOpensTheFirstLine()
    {
        Editor editor;
        QVERIFY(editor.m_loaded);
        EditControl *box = editor->mainText();
        box->setText(QStringLiteral("x https://a.example/p?q=1\r\nsecond line"));
        // Starts behind "x " and runs to the end, so the selection covers the address, the line
        // break and the second line. Only the part before the line break may be opened.
        box->select(2, box->textLength() - 2);
        editor->findChild<Commands *>()->prepare();
        QVERIFY(editor->findChild<Commands *>()->run(CommandId::GoToUrl));
        QCOMPARE(m_backend.opened, QList<QUrl>{QUrl(QStringLiteral("https://a.example/p?q=1"))});
    }

    void insertTemplate_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("selected");
        // The bytes 82 A0 are あ in Shift_JIS, so the file has to be decoded on insertion. The line
        // break at its end is dropped, which leaves "c" on the same line.
        QTest::newRow("text") << QByteArray("<p>\x82\xa0</p>\r\n") << QStringLiteral("a<p>あ</p>c")
                              << QStringLiteral("<p>あ</p>");
        // The byte 1A makes the file count as not being text. Nothing is inserted and the
        // selection stays on "b".
        QTest::newRow("not a text file")
            << QByteArray("GIF\x1a") << QStringLiteral("abc") << QStringLiteral("b");
        // Empty content stands for a cancelled choice: no file is written and chooseTemplate
        // returns an empty path.
        QTest::newRow("cancelled") << QByteArray() << QStringLiteral("abc") << QStringLiteral("b");
    }

    void insertTemplate()
    {
        QFETCH(QByteArray, content);
        Editor editor;
        QVERIFY(editor.m_loaded);
        auto *tools = editor->findChild<MainToolCommands *>();
        QVERIFY(tools);
        const QString file = editor.work() + "/t.htm";
        if (!content.isEmpty())
            writeFile(file, content);
        // Takes the place of the file dialog, which would otherwise wait for the user.
        tools->chooseTemplate = [&] { return content.isEmpty() ? QString() : file; };
        EditControl *box = editor->mainText();
        box->setText(QStringLiteral("abc"));
        // Selects "b", so the template replaces it: "abc" becomes "a", the template, "c".
        box->select(1, 1);
        const qsizetype notices = NoticeBox::history().size();
        editor->findChild<Commands *>()->prepare();
        QVERIFY(editor->findChild<Commands *>()->run(CommandId::InsertTemplate));
        QTEST(box->text(), "result");
        QTEST(box->selText(), "selected");
        const bool refused = content.contains('\x1a');
        QCOMPARE(NoticeBox::history().size(), notices + (refused ? 1 : 0));
        if (refused)
            QVERIFY(NoticeBox::history().last().startsWith(QStringLiteral("ｴﾗｰ ")));
        if (content.startsWith("<p>")) {
            // One undo must take back the removal of "b" and the insertion together.
            box->undo();
            QCOMPARE(box->text(), QStringLiteral("abc"));
        }
    }

    void unloadToolsKeepsTheMainWindow()
    {
        Editor editor;
        QVERIFY(editor.m_loaded);
        QVERIFY(editor->findChild<Commands *>()->run(CommandId::ToolSubTextWindow));
        // A QPointer turns null when its object is deleted, so the wait below proves that the
        // window is gone and not just hidden.
        QPointer<SubTextFrm> subText = editor->findChild<SubTextFrm *>();
        QVERIFY(subText && subText->isVisible());
        QVERIFY(editor->findChild<Commands *>()->run(CommandId::UnloadTools));
        QTRY_VERIFY(!subText);
        QVERIFY(!editor->findChild<Commands *>()->action(CommandId::ToolSubTextWindow)->isChecked());
        QVERIFY(editor->isVisible());
    }

    // Shift+Del in the box is the menu's unload command, never Cut.
    void shiftDeleteUnloadsTools()
    {
        Editor editor;
        QVERIFY(editor.m_loaded);
        QVERIFY(editor->findChild<Commands *>()->run(CommandId::ToolSubTextWindow));
        QPointer<SubTextFrm> subText = editor->findChild<SubTextFrm *>();
        QVERIFY(subText);
        EditControl *box = editor->mainText();
        box->setText(QStringLiteral("abc"));
        // With all the text selected, a Cut would empty the box. The unchanged "abc" at the end
        // shows that the key did not reach Cut.
        box->selectAll();
        editor->activateWindow();
        // A window's shortcuts answer only while the window is active, so the key must wait until
        // the activation has really happened.
        QVERIFY(QTest::qWaitForWindowActive(&editor.window()));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Delete, Qt::ShiftModifier);
        QTRY_VERIFY(!subText);
        QCOMPARE(box->text(), QStringLiteral("abc"));
    }
};

QTEST_MAIN(TstEditorMainTools)
#include "tst_editormain_tools.moc"
