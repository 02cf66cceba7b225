// The tool bar's commands, its drop-down lists and the outside programs.

#include "CommonSettings.h"
#include "DesktopAssociations.h"
#include "Documents.h"
#include "EditControl.h"
#include "EditorFixture.h"
#include "Folders.h"
#include "MainDocumentHost.h"
#include "MainMenuPreparation.h"
#include "NoticeBox.h"
#include "SettingKeys.h"
#include "ToolBarCommands.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTest>
#include <QToolBar>

namespace {

// Returns the drop-down list as names in order, with "-" for a separator, so that tests compare
// order and grouping without depending on captions.
QStringList listKeys(QAction *button)
{
    // Emitting the signal by hand runs whatever fills or refreshes the list on opening, without a
    // menu appearing on screen.
    emit button->menu()->aboutToShow();
    QStringList keys;
    for (QAction *a : button->menu()->actions())
        keys << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    return keys;
}

// A program that leaves "<itself>.ran" behind when it is started.
QString markerProgram(const QString &path)
{
    QFile f(path);
    // The empty string is the sign of failure; fixedProgramsReadTheTable tests for it before it
    // relies on the programs.
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write("#!/bin/sh\ntouch \"$0.ran\"\n");
    f.close();
    // A newly created file has no execute bit, so without this the program could not be started
    // and the marker would never appear.
    f.setPermissions(f.permissions() | QFile::ExeOwner);
    return path;
}

// Before GLib reads the XDG folders: the desktop here has a picture viewer
// as its default application for JPEG pictures and nothing for documents.
const DesktopAssociations desktop;

} // namespace

// Each test builds its own Editor, mostly from INI text that stands for the stored settings, and
// reaches the buttons through toolButton and the commands through the Commands child. Only the
// desktop's viewer program is shared by all tests.
class TstEditorMainToolBar : public QObject
{
    Q_OBJECT

    QString m_desktopProgram;

private slots:
    void initTestCase()
    {
        // Makes NoticeBox print its message and go on. A real box would wait for a click and stop
        // the run.
        qputenv("QUORVEL_NOTICE_TO_STDERR", "1");
        // The path is kept in a member because fixedProgramsReadTheTable later removes and looks
        // for the ".ran" file beside it.
        m_desktopProgram = markerProgram(desktop.applications() + "/viewer.sh");
        // Only image/jpeg gets an application. The row "word processor: none anywhere" depends on
        // nothing being registered here for documents.
        QVERIFY(desktop.addApplication("qv-viewer.desktop", m_desktopProgram, "image/jpeg"));
        QVERIFY(desktop.setDefaults({{"image/jpeg", "qv-viewer.desktop"}}));
    }

    void topButtonSwitchesTopMost()
    {
        Editor e;
        QAction *top = toolButton(e.window(), "Top");
        QVERIFY(top->isEnabled());
        top->trigger();
        e->findChild<MainMenuPreparation *>()->Menu_Click(3);
        QVERIFY(e->findChild<Commands *>()->action(CommandId::TopMost)->isChecked());
        QVERIFY(top->isChecked());
        // The second trigger has to undo the first, and the button and the TopMost command must
        // agree in both states.
        top->trigger();
        e->findChild<MainMenuPreparation *>()->Menu_Click(3);
        QVERIFY(!e->findChild<Commands *>()->action(CommandId::TopMost)->isChecked());
        QVERIFY(!top->isChecked());
    }

    void toolListHoldsRegisteredPrograms()
    {
        // The middle entry is stored but empty. Programs 0, 1 and 2 belong to Tool3, Tool4 and
        // Tool5, so the expected list goes from Tool3 straight to Tool5: an empty entry is left
        // out and the later ones keep their numbers.
        Editor e("[PrgReg]\r\nPrgReg0=a %PATH%\r\nPrgReg1=\r\nPrgReg2=c\r\n");
        QCOMPARE(listKeys(toolButton(e.window(), "Tool")),
                 QStringList({"Tool1_0", "Tool1_1", "Tool1_2", "Tool1_3", "-", "Tool3", "Tool5", "-", "Tool6",
                              "Tool7", "Tool8", "Tool9", "Tool10", "-", "SettingDk"}));
        QCOMPARE(e->findChild<Commands *>()->action(CommandId::OutsideProgram1)->text(),
                 QStringLiteral("(未登録)"));
        // The enabled state is read after prepare(). The empty program 1 still has a command with
        // a caption, but that command is disabled.
        e->findChild<Commands *>()->prepare();
        QVERIFY(e->findChild<Commands *>()->action(CommandId::OutsideProgram0)->isEnabled());
        QVERIFY(!e->findChild<Commands *>()->action(CommandId::OutsideProgram1)->isEnabled());
    }

    void toolListWithoutPrograms_data()
    {
        QTest::addColumn<QByteArray>("ini");
        // Keys stored empty and keys that are absent are separate cases in the settings, yet both
        // must give a list without programs.
        QTest::newRow("all empty") << QByteArray("[PrgReg]\r\nPrgReg0=\r\nPrgReg1=\r\nPrgReg2=\r\n");
        QTest::newRow("no section") << QByteArray("[Setting]\r\nhtmlNAV=1\r\n");
    }
    void toolListWithoutPrograms()
    {
        QFETCH(QByteArray, ini);
        Editor e(ini);
        const QStringList keys = listKeys(toolButton(e.window(), "Tool"));
        // Positions 0 to 3 hold Tool1_0 to Tool1_3. With no programs, one separator at 4 is
        // followed directly by Tool6 at 5, so the program group goes together with its own
        // separator and no two separators meet.
        QCOMPARE(keys.mid(4, 2), QStringList({"-", "Tool6"}));
    }

    void runFollowsTheDocumentKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("command");
        QTest::newRow("c source compiles") << 1004 << int(CommandId::CompileSingle);
        QTest::newRow("ascii art previews") << 1007 << int(CommandId::AsciiArtPreview);
        QTest::newRow("basic source edits") << 1005 << int(CommandId::WysiwygEditor);
        QTest::newRow("text edits") << 1001 << int(CommandId::WysiwygEditor);
        // A number that no other row uses, to show that the WYSIWYG editor is the fallback and not
        // tied to listed kinds.
        QTest::newRow("other kind edits") << 9999 << int(CommandId::WysiwygEditor);
    }
    void runFollowsTheDocumentKind()
    {
        QFETCH(int, kind);
        QFETCH(int, command);
        Editor e;
        // Count is no row's expected command, so it stands for "nothing ran" and fails the
        // comparison if the button does nothing.
        CommandId ran = CommandId::Count;
        // The three candidates are bound to recorders, so the trigger notes which one was chosen
        // and starts nothing. The lambda copies id because the loop variable is gone by the time
        // the command runs, while ran must be a reference to carry the result out.
        for (CommandId id : {CommandId::CompileSingle, CommandId::AsciiArtPreview, CommandId::WysiwygEditor})
            e->findChild<Commands *>()->bind(id, e.m_window.get(), [&ran, id] { ran = id; });
        // The default htmlNAV=1 keeps the HTML items of the menus off for
        // these kinds; the button still runs what the kind asks for.
        e->parts().documentHost->document().setKind(DocumentKind(kind));
        e->findChild<MainMenuPreparation *>()->HtmlNavigationRefresh();
        toolButton(e.window(), "Run")->trigger();
        QCOMPARE(int(ran), command);
    }

    void dockingSwitchFromTheList()
    {
        Editor e;
        QAction *tool = toolButton(e.window(), "Tool");
        emit tool->menu()->aboutToShow();
        // The docking switch is the last entry of the list, the one
        // toolListHoldsRegisteredPrograms names SettingDk. An entry added after it would break
        // this test.
        tool->menu()->actions().last()->trigger();
        QVERIFY(EditorSettings::program().isOn(SettingId::Bar_Dkg));
        // The setting changes at once, but the floating window may show later, so this waits. The
        // pointer is tested first because toolbar1() is null while no such window exists.
        QTRY_VERIFY(e->findChild<MainLayout *>()->toolbar1() &&
                    e->findChild<MainLayout *>()->toolbar1()->isVisible());
        emit tool->menu()->aboutToShow();
        QCOMPARE(tool->menu()->actions().last()->text(), QStringLiteral("ﾂｰﾙﾊﾞｰのﾄﾞｯｷﾝｸﾞ"));
        tool->menu()->actions().last()->trigger();
        QVERIFY(!EditorSettings::program().isOn(SettingId::Bar_Dkg));
        // Switched off again, the bar must be a direct child of the main window, not merely hidden
        // with the floating one.
        QCOMPARE(e->toolBar().bar()->parentWidget(), &e.window());
    }

    void outsideProgramGetsWholeArguments()
    {
        // The program the start reads from the settings file.
        Editor e("[PrgReg]\r\nPrgReg0=\"%WORK%/args.sh\" %PATH% --dir=%DIR%\r\n");
        const QString script = e.work() + "/args.sh";
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Prints each argument in brackets on a line of its own. A path broken at its blank would
        // show up as two lines instead of one.
        f.write("#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$0.out\"\n");
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
        // The name holds a blank and characters a shell would act on. If the command line went
        // through a shell, $(touch x) would run and could leave a file x, which the last line of
        // the test looks for.
        const QString document = e.work() + "/a b;$(touch x) `c`.htm";
        QFile page(document);
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        QVERIFY(e->parts().documents->TextFileOpen(document, 0));
        e->findChild<ToolBarCommands *>()->SetAppMenu();
        e->findChild<Commands *>()->prepare();
        e->findChild<Commands *>()->action(CommandId::OutsideProgram0)->trigger();
        // The shell creates the .out file empty before the loop prints to it, so waiting for the
        // file's mere existence could read it too early.
        QTRY_VERIFY(QFileInfo(script + ".out").size() > 0);
        QFile out(script + ".out");
        QVERIFY(out.open(QIODevice::ReadOnly));
        // %PATH% has to arrive as one argument with the whole document path, and %DIR% is replaced
        // inside a longer argument, giving the folder with a closing slash after "--dir=".
        QCOMPARE(QString::fromUtf8(out.readAll()),
                 "[" + e->parts().documentHost->documentPath() + "]\n[--dir=" + e.work() + "/]\n");
        QVERIFY(!QFile::exists(e.work() + "/x"));
    }

    // "%PROGRAM%" in value stands for the program folder; "" in ini: no
    // [PrgReg] keys at all.
    void outsideProgramsReadTheTable_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("listed");
        // The tool bar's list offers only what is stored.
        QTest::addColumn<bool>("inToolList");
        // A default taken because the key is missing makes the command usable (listed) but does
        // not put it into the tool bar's list (inToolList).
        QTest::newRow("first missing: Delvox")
            << QByteArray() << 0 << "\"%PROGRAM%/Delvox\" %PATH%" << true << false;
        QTest::newRow("second missing: file manager")
            << QByteArray() << 1 << "xdg-open %DIR%" << true << false;
        QTest::newRow("third missing: none") << QByteArray() << 2 << "" << false << false;
        QTest::newRow("first stored")
            << QByteArray("[PrgReg]\r\nPrgReg0=/bin/a %PATH%\r\n") << 0 << "/bin/a %PATH%" << true << true;
        // A key that is present but empty overrides the default. Program 1 without its key is
        // "xdg-open %DIR%", while "PrgReg1=" means no program at all.
        QTest::newRow("second stored empty")
            << QByteArray("[PrgReg]\r\nPrgReg1=\r\n") << 1 << "" << false << false;
        QTest::newRow("third stored")
            << QByteArray("[PrgReg]\r\nPrgReg2=/bin/c\r\n") << 2 << "/bin/c" << true << true;
    }
    void outsideProgramsReadTheTable()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, n);
        QFETCH(QString, value);
        QFETCH(bool, listed);
        QFETCH(bool, inToolList);
        Editor e(ini);
        // The folder's path is known only once the Editor exists, so the placeholder in the row is
        // filled in here and not in the data function.
        value.replace("%PROGRAM%", e.m_dir.path());
        QAction *item = e->findChild<Commands *>()->action(*CommandTable::outsideProgram(n));
        QCOMPARE(item->data().toString(), value);
        QCOMPARE(item->text(), value.isEmpty() || value == u"(なし)" ? QStringLiteral("(未登録)") : value);
        e->findChild<Commands *>()->prepare();
        QCOMPARE(item->isEnabled(), listed);
        // Program n is the entry Tool(n + 3): n = 0 gives Tool3 and n = 2 gives Tool5.
        QCOMPARE(listKeys(toolButton(e.window(), "Tool")).contains(QStringLiteral("Tool%1").arg(n + 3)),
                 inToolList);
        // For rows without any keys the expected value must also equal what SettingKeys computes
        // as the default, so the table in this test and the one in the program cannot drift apart.
        if (ini.isEmpty()) {
            SettingKeys::Context context;
            context.programFolder = e.m_dir.path();
            QCOMPARE(value, SettingKeys::startDefault(SettingKeys::outsideProgram(n), context));
        }
    }

    // Where the program comes from: the [Path] key, the system's WIN.INI,
    // the desktop's default application for the kind of documents, or
    // nowhere (a message says so).
    void fixedProgramsReadTheTable_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("source");
        QTest::newRow("paint program stored")
            << int(CommandId::OutsidePaint) << QByteArray("PaintPath") << "stored";
        QTest::newRow("paint program of WIN.INI")
            << int(CommandId::OutsidePaint) << QByteArray("PaintPath") << "winini";
        QTest::newRow("paint program: the desktop's picture application")
            << int(CommandId::OutsidePaint) << QByteArray("PaintPath") << "desktop";
        QTest::newRow("word processor stored")
            << int(CommandId::OutsideWordPad) << QByteArray("WordPath") << "stored";
        QTest::newRow("word processor of WIN.INI")
            << int(CommandId::OutsideWordPad) << QByteArray("WordPath") << "winini";
        QTest::newRow("word processor: none anywhere")
            << int(CommandId::OutsideWordPad) << QByteArray("WordPath") << "none";
    }
    void fixedProgramsReadTheTable()
    {
        QFETCH(int, command);
        QFETCH(QByteArray, key);
        QFETCH(QString, source);
        // Only the "stored" row writes the [Path] key. The others start with no settings, so the
        // look-up has to go on to the next source.
        Editor e(source == u"stored" ? "[Path]\r\n" + key + "=%WORK%/stored.sh\r\n" : QByteArray());
        // Both programs are created in every row, whichever is expected, so that a wrong choice
        // leaves a ".ran" file that the loop at the end finds.
        const QString own = markerProgram(e.work() + "/stored.sh");
        const QString winIniProgram = markerProgram(e.work() + "/winini.sh");
        QVERIFY(!own.isEmpty() && !winIniProgram.isEmpty());
        // Written through the settings services, which the look-up reads back at once.
        const QString winIni = Folders::windowsFolder() + "/WIN.INI";
        const CommonSettings settings;
        const QString section = QStringLiteral("embedding");
        if (source == u"winini") {
            // The value has three parts separated by commas, and the program is the third: from
            // "P,P,/w/winini.sh" the look-up must start /w/winini.sh.
            QVERIFY(settings.SetINIex(2, winIni, section, QStringLiteral("PBrush"), "P,P," + winIniProgram));
            QVERIFY(settings.SetINIex(2, winIni, section, QStringLiteral("Wordpad.Document.1"),
                                      "D,D," + winIniProgram));
        }
        // The desktop's viewer is shared by all rows, so a marker left by an earlier row would
        // count as a start in this one.
        QFile::remove(m_desktopProgram + ".ran");
        const qsizetype notices = NoticeBox::history().size();
        e->findChild<Commands *>()->prepare();
        QVERIFY(e->findChild<Commands *>()->action(CommandId(command))->isEnabled());
        e->findChild<Commands *>()->run(CommandId(command));
        // The entries go before the checks below, because a failing check returns at once. Rows
        // such as "desktop" and "none" need WIN.INI without them.
        settings.SetINIex(2, winIni, section, std::nullopt, std::nullopt);
        const QMap<QString, QString> started = {
            {"stored", own}, {"winini", winIniProgram}, {"desktop", m_desktopProgram}};
        if (source == u"none") {
            QCOMPARE(NoticeBox::history().size(), notices + 1);
            QVERIFY(NoticeBox::history().last().contains(
                QStringLiteral("｢ﾜｰﾄﾞﾊﾟｯﾄﾞ｣で起動するﾌﾟﾛｸﾞﾗﾑがありません")));
        } else {
            // The program runs as a separate process, so its marker can appear some time after
            // run() has returned.
            QTRY_VERIFY(QFile::exists(started.value(source) + ".ran"));
            QCOMPARE(NoticeBox::history().size(), notices);
        }
        // In the "none" row the source has no entry in the map and value() gives an empty string,
        // so all three programs are checked for not having run.
        for (const QString &other : started) {
            if (other != started.value(source))
                QVERIFY(!QFile::exists(other + ".ran"));
        }
    }

    void unregisteredProgramIsReported()
    {
        Editor e("[PrgReg]\r\nPrgReg1=/no/such/program %PATH%\r\n");
        const int before = int(NoticeBox::history().size());
        e->findChild<ToolBarCommands *>()->SetAppMenu();
        e->findChild<Commands *>()->prepare();
        e->findChild<Commands *>()->action(CommandId::OutsideProgram1)->trigger();
        QCOMPARE(NoticeBox::history().size(), before + 1);
        // The message quotes the command line as it was registered, with %PATH% not yet replaced.
        QVERIFY(NoticeBox::history().last().contains("\"/no/such/program %PATH%\""));
    }
};

QTEST_MAIN(TstEditorMainToolBar)
#include "tst_editormain_toolbar.moc"
