#include "Commands.h"
#include "CompletionController.h"
#include "EditorFixture.h"
#include "InstanceLog.h"
#include "InToTAGFrm.h"
#include "MainDictionaryCommands.h"
#include "MainMenuPreparation.h"
#include "NoticeBox.h"
#include "TopMostWindows.h"
#include "UserDictionary.h"

#include <QAction>
#include <QFile>
#include <QTest>

// The editor's side of the dictionary editor: started over a disabled main
// window, and the dictionary it hands back offered by the completion list.
class TestEditorDictionary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void chosenDictionaryReachesCompletion();
    void windowComesBackAfterCrash();
    void menuCommandStartsDictionaryEditor();
    void refusedWhileOtherEditorsRun();
    void missingProgramLeavesWindowEnabled();
    void dictionaryEditorOutlivesEditor();

private:
    // A stand-in for SDovrel: waits until the test creates "<folder>/go",
    // then names the dictionary in the settings file and ends with status.
    QString writeStandIn(const QString &dictionary, int status,
                         const QString &name = QStringLiteral("SDovrel-standin"));
    void letStandInEnd();
    QStringList dictionaryWords();

    // Replaced by init() and dropped by cleanup(). Tests hand its window to local objects, which
    // go out of scope before cleanup() destroys it.
    std::unique_ptr<Editor> m_editor;
};

void TestEditorDictionary::initTestCase()
{
    // Set before init() builds the first window, so it holds for the whole run.
    qputenv("QUORVEL_NOTICE_TO_STDERR", "1");
}

void TestEditorDictionary::init()
{
    m_editor = std::make_unique<Editor>("[Setting]\r\nHintAnimation=0\r\n");
    QVERIFY(m_editor->m_loaded);
    const QString data = m_editor->m_dir.path() + QStringLiteral("/DataFiles");
    QDir().mkpath(data);
    // QFile::copy() does not overwrite, so the fixture's DataFiles folder must not hold these
    // names yet. A failed copy is reported with the file's name.
    for (const char *name : {"SelectTAG.lib", "Option.lib", "Param.lib", "FabStr.lib"})
        QVERIFY2(QFile::copy(QStringLiteral(QV_DATA_FILES "/") + QLatin1String(name),
                             data + QLatin1Char('/') + QLatin1String(name)),
                 name);
}

void TestEditorDictionary::cleanup()
{
    // Without this, the next init() would build its new window while the old one still exists,
    // because make_unique runs before the assignment releases the old object.
    m_editor.reset();
}

void TestEditorDictionary::letStandInEnd()
{
    // The script tests only whether the file exists, so an empty one is enough.
    QFile go(m_editor->m_dir.path() + QStringLiteral("/go"));
    QVERIFY(go.open(QIODevice::WriteOnly));
}

// Returns the script's path, or an empty string when the file cannot be opened.
QString TestEditorDictionary::writeStandIn(const QString &dictionary, int status, const QString &name)
{
    const QString folder = m_editor->m_dir.path();
    const QString script = folder + QLatin1Char('/') + name;
    QFile f(script);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    // The script changes to its own folder first, so go and Quorvo.ini are found beside it
    // whatever the working directory is. The %s belongs to the shell's printf, while %1 and %2 are
    // filled in here. The path ends up in single quotes and so must not contain one. Appending
    // keeps the settings already in the file.
    f.write(QStringLiteral("#!/bin/sh\n"
                           "cd \"$(dirname \"$0\")\"\n"
                           "while [ ! -e go ]; do sleep 0.05; done\n"
                           "printf '[DOVREL]\\r\\nFile=%s\\r\\n' '%1' >> Quorvo.ini\n"
                           "exit %2\n")
                .arg(dictionary)
                .arg(status)
                .toUtf8());
    // Linux refuses to execute a file that is still open for writing, so it is closed before
    // anyone can start it.
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return script;
}

QStringList TestEditorDictionary::dictionaryWords()
{
    QStringList words;
    // Asking for popup() loads the list if it is not loaded, so calling this helper also makes
    // popupLoaded() true. Rows of other kinds are skipped.
    for (const CandidateRow &row : m_editor->window().completion().popup()->session().rows()) {
        if (row.kind == RowKind::DictionaryWord)
            words.append(row.text);
    }
    return words;
}

void TestEditorDictionary::chosenDictionaryReachesCompletion()
{
    const QString dictionary = m_editor->work() + QStringLiteral("/mine.qdc");
    QList<DictionaryEntry> entries;
    // Padding to four digits, as in kw0007, makes text order equal to number order, so the first
    // and last words can be checked below.
    for (int i = 1; i <= 1200; ++i)
        entries.append(
            {QStringLiteral("kw%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("hint %1").arg(i)});
    QCOMPARE(UserDictionary::save(dictionary, QStringLiteral("mine"), entries).written, 1200);

    HTMLfrm &main = m_editor->window();
    // Also loads the popup. The later check that the start unloads it would mean nothing
    // otherwise.
    QVERIFY(dictionaryWords().isEmpty());
    QVERIFY(main.completion().popupLoaded());

    TopMostWindows topMost(main);
    MainDictionaryCommands commands(&main, *main.parts().statusBar, *main.parts().instanceLog,
                                    main.completion(), topMost);
    commands.program = writeStandIn(dictionary, 0);
    QVERIFY(commands.callDictionaryEditor());
    // The script is still waiting for go, so these checks describe the state during the run.
    QVERIFY(!main.completion().popupLoaded());
    QVERIFY(!main.isEnabled());
    QVERIFY(commands.running());

    letStandInEnd();
    // The waiting macro keeps the event loop turning, which lets the end of the program be
    // noticed.
    QTRY_VERIFY_WITH_TIMEOUT(main.isEnabled(), 10000);
    QVERIFY(!commands.running());

    const QStringList words = dictionaryWords();
    QCOMPARE(words.size(), 1200);
    QCOMPARE(words.first(), QStringLiteral("kw0001"));
    QCOMPARE(words.last(), QStringLiteral("kw1200"));
}

void TestEditorDictionary::menuCommandStartsDictionaryEditor()
{
    HTMLfrm &main = m_editor->window();
    const QString dictionary = m_editor->work() + QStringLiteral("/menu.qdc");
    QCOMPARE(UserDictionary::save(dictionary, QStringLiteral("m"), {{"fromMenu", "h"}}).written, 1);
    // This test never sets program. The script lies in the fixture's folder under the name
    // SDovrel, where the menu command finds it.
    QVERIFY(!writeStandIn(dictionary, 0, QStringLiteral("SDovrel")).isEmpty());
    main.completion().popup();

    QAction *item = main.findChild<Commands *>()->action(CommandId::DovrelSettings);
    QVERIFY(item);
    QCOMPARE(item, main.findChild<Commands *>()->action(CommandId::DovrelSettings));
    main.findChild<Commands *>()->prepare();
    QVERIFY(item->isEnabled());
    // Switched on first, so that the cleared check mark after Menu_Click(3) shows a real change.
    QVERIFY(main.findChild<Commands *>()->run(CommandId::TopMost));
    item->trigger();
    // The editor's windows give up staying on top for the dictionary editor.
    main.findChild<MainMenuPreparation *>()->Menu_Click(3);
    QVERIFY(!main.findChild<Commands *>()->action(CommandId::TopMost)->isChecked());
    QVERIFY(!main.isEnabled());
    QVERIFY(!main.completion().popupLoaded());
    letStandInEnd();
    QTRY_VERIFY_WITH_TIMEOUT(main.isEnabled(), 10000);
    QCOMPARE(dictionaryWords(), QStringList{QStringLiteral("fromMenu")});
}

void TestEditorDictionary::windowComesBackAfterCrash()
{
    HTMLfrm &main = m_editor->window();
    TopMostWindows topMost(main);
    MainDictionaryCommands commands(&main, *main.parts().statusBar, *main.parts().instanceLog,
                                    main.completion(), topMost);
    // A program killed by a signal still gives the window back.
    QFile script(m_editor->work() + QStringLiteral("/crash.sh"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // $$ is the shell's own process id, so the script ends by a signal and has no exit status. It
    // does not wait for go, so the test checks nothing about the window during the run.
    script.write("#!/bin/sh\nkill -SEGV $$\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    commands.program = script.fileName();
    QVERIFY(commands.callDictionaryEditor());
    QTRY_VERIFY_WITH_TIMEOUT(main.isEnabled(), 10000);
}

void TestEditorDictionary::refusedWhileOtherEditorsRun()
{
    HTMLfrm &main = m_editor->window();
    main.completion().popup();
    // A fixed count of 2 stands for a second running editor, so no other process is needed.
    main.parts().instanceLog->countRunningEditors = [] { return 2; };
    TopMostWindows topMost(main);
    MainDictionaryCommands commands(&main, *main.parts().statusBar, *main.parts().instanceLog,
                                    main.completion(), topMost);
    commands.program = QStringLiteral("/bin/true");
    // Top-most is on and the popup loaded before the call, so the checks below show that a refusal
    // comes before any of the changes a start makes.
    topMost.set(true);
    QVERIFY(!commands.callDictionaryEditor());
    QVERIFY(topMost.isOn());
    QVERIFY(main.isEnabled());
    QVERIFY(main.completion().popupLoaded());
    // Guards last(), which must not be called on an empty list.
    QVERIFY(!NoticeBox::history().isEmpty());
    // The same refusal as the settings dialog's, under the program's title.
    QCOMPARE(NoticeBox::history().last(),
             QStringLiteral("Quorvel\nQuorvelが複数起動されている場合は設定が変更できません"));
}

void TestEditorDictionary::missingProgramLeavesWindowEnabled()
{
    HTMLfrm &main = m_editor->window();
    TopMostWindows topMost(main);
    MainDictionaryCommands commands(&main, *main.parts().statusBar, *main.parts().instanceLog,
                                    main.completion(), topMost);
    commands.program = m_editor->work() + QStringLiteral("/no-such-program");
    // The failed start is already known when the call returns, so the checks need no waiting.
    QVERIFY(!commands.callDictionaryEditor());
    QVERIFY(main.isEnabled());
    QVERIFY(!commands.running());
}

void TestEditorDictionary::dictionaryEditorOutlivesEditor()
{
    const QString dictionary = m_editor->work() + QStringLiteral("/kept.qdc");
    // The path is kept outside the block because commands is destroyed at its end, while the
    // script is still polling.
    const QString script = writeStandIn(dictionary, 0);
    {
        TopMostWindows topMost(m_editor->window());
        MainDictionaryCommands commands(&m_editor->window(), *m_editor->window().parts().statusBar,
                                        *m_editor->window().parts().instanceLog,
                                        m_editor->window().completion(), topMost);
        commands.program = script;
        QVERIFY(commands.callDictionaryEditor());
    }
    // The editor's side is gone; the dictionary editor still finishes its work.
    letStandInEnd();
    // Only the commands object is gone. m_editor must live on, since its folder holds the script,
    // go and the settings file. Nothing is left to announce the end, so the setting is polled.
    QTRY_COMPARE_WITH_TIMEOUT(m_editor->setting(QStringLiteral("DOVREL"), QStringLiteral("File")), dictionary,
                              10000);
}

QTEST_MAIN(TestEditorDictionary)
#include "tst_editor_dictionary.moc"
