// The tool bar's commands, its drop-down lists and the outside programs.

#include "CommonSettings.h"
#include "EditControl.h"
#include "EditorFixture.h"
#include "Folders.h"
#include "MainDocumentHost.h"
#include "NoticeBox.h"
#include "SettingKeys.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTest>
#include <QToolBar>

namespace {

QStringList listKeys(QAction *button)
{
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
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write("#!/bin/sh\ntouch \"$0.ran\"\n");
    f.close();
    f.setPermissions(f.permissions() | QFile::ExeOwner);
    return path;
}

} // namespace

class TstEditorMainToolBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("QUORVEL_NOTICE_TO_STDERR", "1"); }

    void topButtonSwitchesTopMost()
    {
        Editor e;
        QAction *top = toolButton(e.window(), "Top");
        QVERIFY(top->isEnabled());
        top->trigger();
        QCOMPARE(sQorv.WindowTopMost, -1);
        e->Menu_Click(3);
        QVERIFY(e->items().get("Setting", 3)->isChecked());
        QVERIFY(top->isChecked());
        top->trigger();
        QCOMPARE(sQorv.WindowTopMost, -2);
        e->Menu_Click(3);
        QVERIFY(!e->items().get("Setting", 3)->isChecked());
        QVERIFY(!top->isChecked());
    }

    void toolListHoldsRegisteredPrograms()
    {
        Editor e("[PrgReg]\r\nPrgReg0=a %PATH%\r\nPrgReg1=\r\nPrgReg2=c\r\n");
        QCOMPARE(listKeys(toolButton(e.window(), "Tool")),
                 QStringList({"Tool1_0", "Tool1_1", "Tool1_2", "Tool1_3", "-", "Tool3", "Tool5", "-", "Tool6",
                              "Tool7", "Tool8", "Tool9", "Tool10", "-", "SettingDk"}));
        QCOMPARE(e->items().get("MenOPg", 1)->text(), QStringLiteral("(未登録)"));
        e->commands().prepare();
        QVERIFY(e->items().get("MenOPg", 0)->isEnabled());
        QVERIFY(!e->items().get("MenOPg", 1)->isEnabled());
    }

    void toolListWithoutPrograms()
    {
        Editor e("[PrgReg]\r\nPrgReg0=\r\nPrgReg1=\r\nPrgReg2=\r\n");
        const QStringList keys = listKeys(toolButton(e.window(), "Tool"));
        QCOMPARE(keys.mid(4, 2), QStringList({"-", "Tool6"}));
    }

    void runFollowsTheDocumentKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("command");
        QTest::newRow("c source compiles") << 1004 << int(CommandId::CompileSingle);
        QTest::newRow("ascii art previews") << 1007 << int(CommandId::AsciiArtPreview);
        QTest::newRow("basic source edits") << 1005 << int(CommandId::WysiwygEditor);
    }
    void runFollowsTheDocumentKind()
    {
        QFETCH(int, kind);
        QFETCH(int, command);
        Editor e;
        CommandId ran = CommandId::Count;
        for (CommandId id : {CommandId::CompileSingle, CommandId::AsciiArtPreview, CommandId::WysiwygEditor})
            e->commands().bind(id, e.m_window.get(), [&ran, id] { ran = id; });
        sQorv.NawFileType = 1002;
        e->HtmlNavigationRefresh();
        e->documentHost().document().setKind(kind);
        e->commands().prepare();
        toolButton(e.window(), "Run")->trigger();
        QCOMPARE(int(ran), command);
    }

    void dockingSwitchFromTheList()
    {
        Editor e;
        QAction *tool = toolButton(e.window(), "Tool");
        emit tool->menu()->aboutToShow();
        tool->menu()->actions().last()->trigger();
        QVERIFY(sQorv.DkgToolBar);
        QTRY_VERIFY(e->toolbar1() && e->toolbar1()->isVisible());
        emit tool->menu()->aboutToShow();
        QCOMPARE(tool->menu()->actions().last()->text(), QStringLiteral("ﾂｰﾙﾊﾞｰのﾄﾞｯｷﾝｸﾞ"));
        tool->menu()->actions().last()->trigger();
        QVERIFY(!sQorv.DkgToolBar);
        QCOMPARE(e->toolBar()->parentWidget(), &e.window());
    }

    void outsideProgramGetsWholeArguments()
    {
        Editor e;
        const QString script = e.work() + "/args.sh";
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$0.out\"\n");
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
        QFile ini(e.iniPath());
        QVERIFY(ini.open(QIODevice::Append));
        ini.write(("[PrgReg]\r\nPrgReg0=\"" + script + "\" %PATH% --dir=%DIR%\r\n").toUtf8());
        ini.close();
        sQorv.NawFileName = e.work() + "/a b;$(touch x) `c`.htm";
        e->SetAppMenu();
        e->commands().prepare();
        e->items().get("MenOPg", 0)->trigger();
        QTRY_VERIFY(QFileInfo(script + ".out").size() > 0);
        QFile out(script + ".out");
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(out.readAll()),
                 "[" + sQorv.NawFileName + "]\n[--dir=" + e.work() + "/]\n");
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
        QTest::newRow("first missing: Delvox") << QByteArray() << 0 << "\"%PROGRAM%/Delvox\" %PATH%" << true;
        QTest::newRow("second missing: file manager") << QByteArray() << 1 << "xdg-open %DIR%" << true;
        QTest::newRow("third missing: none") << QByteArray() << 2 << "" << false;
        QTest::newRow("first stored")
            << QByteArray("[PrgReg]\r\nPrgReg0=/bin/a %PATH%\r\n") << 0 << "/bin/a %PATH%" << true;
        QTest::newRow("second stored empty") << QByteArray("[PrgReg]\r\nPrgReg1=\r\n") << 1 << "" << false;
        QTest::newRow("third stored")
            << QByteArray("[PrgReg]\r\nPrgReg2=/bin/c\r\n") << 2 << "/bin/c" << true;
    }
    void outsideProgramsReadTheTable()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, n);
        QFETCH(QString, value);
        QFETCH(bool, listed);
        Editor e(ini);
        value.replace("%PROGRAM%", e.m_dir.path());
        QAction *item = e->items().get("MenOPg", n);
        QCOMPARE(item->data().toString(), value);
        QCOMPARE(item->text(), value.isEmpty() || value == u"(なし)" ? QStringLiteral("(未登録)") : value);
        e->commands().prepare();
        QCOMPARE(item->isEnabled(), listed);
        QCOMPARE(listKeys(toolButton(e.window(), "Tool")).contains(QStringLiteral("Tool%1").arg(n + 3)),
                 listed);
        if (ini.isEmpty()) {
            SettingKeys::Context context;
            context.programFolder = e.m_dir.path();
            QCOMPARE(value, SettingKeys::startDefault(SettingKeys::outsideProgram(n), context));
        }
    }

    void fixedProgramsReadTheTable_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<bool>("stored");
        QTest::newRow("paint program stored")
            << int(CommandId::OutsidePaint) << QByteArray("PaintPath") << true;
        QTest::newRow("paint program missing: the desktop's")
            << int(CommandId::OutsidePaint) << QByteArray("PaintPath") << false;
        QTest::newRow("word processor stored")
            << int(CommandId::OutsideWordPad) << QByteArray("WordPath") << true;
        QTest::newRow("word processor missing: the desktop's")
            << int(CommandId::OutsideWordPad) << QByteArray("WordPath") << false;
    }
    void fixedProgramsReadTheTable()
    {
        QFETCH(int, command);
        QFETCH(QByteArray, key);
        QFETCH(bool, stored);
        Editor e(stored ? "[Path]\r\n" + key + "=%WORK%/stored.sh\r\n" : QByteArray());
        const QString own = markerProgram(e.work() + "/stored.sh");
        const QString desktop = markerProgram(e.work() + "/desktop.sh");
        QVERIFY(!own.isEmpty() && !desktop.isEmpty());
        // Written through the settings services, which the look-up reads back at once.
        const QString winIni = Folders::windowsFolder() + "/WIN.INI";
        const CommonSettings settings;
        const QString section = QStringLiteral("embedding");
        QVERIFY(settings.SetINIex(2, winIni, section, QStringLiteral("PBrush"), "P,P," + desktop));
        QVERIFY(
            settings.SetINIex(2, winIni, section, QStringLiteral("Wordpad.Document.1"), "D,D," + desktop));
        e->commands().run(CommandId(command));
        settings.SetINIex(2, winIni, section, std::nullopt, std::nullopt);
        const QString started = stored ? own : desktop;
        QTRY_VERIFY(QFile::exists(started + ".ran"));
        QVERIFY(!QFile::exists((stored ? desktop : own) + ".ran"));
    }

    void unregisteredProgramIsReported()
    {
        Editor e;
        const int before = int(NoticeBox::history().size());
        QFile ini(e.iniPath());
        QVERIFY(ini.open(QIODevice::Append));
        ini.write("[PrgReg]\r\nPrgReg1=/no/such/program %PATH%\r\n");
        ini.close();
        e->SetAppMenu();
        e->commands().prepare();
        e->items().get("MenOPg", 1)->trigger();
        QCOMPARE(NoticeBox::history().size(), before + 1);
        QVERIFY(NoticeBox::history().last().contains("\"/no/such/program %PATH%\""));
    }
};

QTEST_MAIN(TstEditorMainToolBar)
#include "tst_editormain_toolbar.moc"
