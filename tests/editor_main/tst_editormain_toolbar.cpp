// The tool bar's commands, its drop-down lists and the outside programs.

#include "EditControl.h"
#include "EditorFixture.h"
#include "MainDocumentHost.h"
#include "NoticeBox.h"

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
