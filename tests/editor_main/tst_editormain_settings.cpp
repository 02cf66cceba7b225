/*
 * Changes settings by three routes and checks that the open main window follows. runDialog goes
 * through the settings command and presses a button of the modal dialog; partsFollowTheirPage
 * builds the dialog itself and stores a single page; followersReadTheRunningValueNotTheFile sets
 * values directly in EditorSettings::program(). That object holds the running values shared by the
 * whole process, while the settings file keeps the stored ones, and the tests compare both with
 * what the widgets show. Modal windows block their caller, so the timers that operate them must be
 * started beforehand.
 */
#include "ColorScheme.h"
#include "EditControl.h"
#include "EditorFixture.h"
#include "EditorSettingFrm.h"
#include "EofMarkPicture.h"
#include "FolderPane.h"
#include "LineNumberGutter.h"
#include "MainBoxAids.h"
#include "MainSettingsCommands.h"
#include "MainSettingsHost.h"
#include "MainTagHints.h"
#include "MainViewSwitches.h"
#include "SettingsFile.h"
#include "SettingsPage.h"
#include "TopMostWindows.h"
#include "Twips.h"

#include "Commands.h"
#include "Documents.h"
#include "InstanceLog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <functional>

// The settings dialog opened from the main window, and the main window
// after OK: every applied setting shows without a restart.
class TestEditorMainSettings : public QObject
{
    Q_OBJECT

private slots:
    void okAppliesToTheMainWindow();
    void cancelLeavesTheMainWindow();
    void okClosesSecondaryWindows();
    void untouchedOkKeepsTheLineBreakMarks();
    void markTypeAndStatusHeightApplyAtOnce();
    void partsFollowTheirPage_data();
    void partsFollowTheirPage();
    void followersReadTheRunningValueNotTheFile();
    void gutterFollowsTheFont();

private:
    // Opens the dialog through the menu command, runs change on it, then
    // presses the button; answers what the command answered.
    bool runDialog(Editor &e, const std::function<void(EditorSettingFrm &)> &change, int button);
};

bool TestEditorMainSettings::runDialog(Editor &e, const std::function<void(EditorSettingFrm &)> &change,
                                       int button)
{
    // A fixed count keeps the outcome independent of editors that happen to run on the same
    // machine.
    e->parts().instanceLog->countRunningEditors = [] { return 1; };
    bool seen = false;
    // Queued before the dialog opens and run by the dialog's own event loop, since showSettings
    // does not return until the dialog is closed. For the same reason the references captured here
    // are still valid when the timer fires.
    QTimer::singleShot(0, &e.window(), [&] {
        // Without an active settings dialog nothing is changed or clicked, and seen stays false.
        auto *frm = qobject_cast<EditorSettingFrm *>(QApplication::activeModalWidget());
        if (!frm)
            return;
        seen = true;
        change(*frm);
        // Button 0 is OK and 1 is Cancel.
        frm->findChild<QPushButton *>(QStringLiteral("SttingHotButton_%1").arg(button))->click();
    });
    // The window's own handler of the settings command.
    MainSettingsCommands &commands = *e->findChild<MainSettingsCommands *>();
    const bool accepted = commands.showSettings();
    if (!seen)
        qWarning("the settings dialog did not open");
    // A false answer can mean Cancel or a dialog that never came up; the warning above tells the
    // two apart in the test log.
    return seen && accepted;
}

void TestEditorMainSettings::okAppliesToTheMainWindow()
{
    Editor e;
    QVERIFY(e.m_loaded);
    // The status bar must be visible at first, or its absence after OK would prove nothing.
    QVERIFY(e->statusBar()->isVisible());
    QVERIFY(runDialog(
        e,
        [](EditorSettingFrm &frm) {
            frm.findChild<QComboBox *>(QStringLiteral("ColorCombo"))
                ->setCurrentText(QStringLiteral("07. 白．青"));
            frm.findChild<QSlider *>(QStringLiteral("ClSlider"))->setValue(4);
            frm.check(3)->setChecked(false);
            frm.findChild<QCheckBox *>(QStringLiteral("CheckS_1"))->setChecked(true);
        },
        0));
    // The slider position is what gets stored, 4 in the file below, while the timer runs with the
    // interval derived from it, 201.
    QCOMPARE(e->findChild<QTimer *>("TimeP")->interval(), 201);
    QVERIFY(!e->statusBar()->isVisible());
    const ColorScheme scheme = ColorScheme::fromLabel(QStringLiteral("07. 白．青"));
    const QColor back(scheme.background.red, scheme.background.green, scheme.background.blue);
    // Rules out white, so that the palette check below cannot pass on a plain white box.
    QVERIFY(back != QColor(Qt::white));
    QCOMPARE(e->mainText()->palette().color(QPalette::Base), back);
    // The check box reaches the running value, not just the file.
    QCOMPARE(EditorSettings::program().number(SettingId::GLine), 1);
    QCOMPARE(e.setting("Setting", "ClTimer"), QStringLiteral("4"));
    QCOMPARE(e.setting("Bar", "StatusBar0"), QStringLiteral("0"));
}

void TestEditorMainSettings::cancelLeavesTheMainWindow()
{
    Editor e;
    // The values before the dialog are kept for comparison, because Cancel must leave both as they
    // were.
    const int interval = e->findChild<QTimer *>("TimeP")->interval();
    const QColor base = e->mainText()->palette().color(QPalette::Base);
    QVERIFY(!runDialog(
        e,
        [](EditorSettingFrm &frm) {
            frm.findChild<QComboBox *>(QStringLiteral("ColorCombo"))
                ->setCurrentText(QStringLiteral("06. 青．白"));
            frm.findChild<QSlider *>(QStringLiteral("ClSlider"))->setValue(5);
        },
        1));
    QCOMPARE(e->findChild<QTimer *>("TimeP")->interval(), interval);
    QCOMPARE(e->mainText()->palette().color(QPalette::Base), base);
    // The fixture's answer for a key that is not in the file: Cancel stores nothing.
    QCOMPARE(e.setting("Setting", "ClTimer"), QStringLiteral("<none>"));
}

void TestEditorMainSettings::okClosesSecondaryWindows()
{
    Editor e;
    // A window without a parent, so it stays open on its own until the OK closes it.
    QWidget other;
    other.setWindowTitle(QStringLiteral("secondary"));
    other.show();
    QVERIFY(runDialog(
        e, [](EditorSettingFrm &) {}, 0));
    QVERIFY(!other.isVisible());
    QVERIFY(e->isVisible());
    // A closed window opens again.
    other.show();
    // OK only hides the window and does not destroy it, so it can be shown again.
    QVERIFY(other.isVisible());
}

void TestEditorMainSettings::untouchedOkKeepsTheLineBreakMarks()
{
    Editor e;
    // The value is 1 although the file has no such key, so it is the built-in default.
    QCOMPARE(EditorSettings::program().number(SettingId::EofMark), 1);
    QVERIFY(runDialog(
        e, [](EditorSettingFrm &) {}, 0));
    QCOMPARE(EditorSettings::program().number(SettingId::EofMark), 1);
    // An OK without a change must not write the default into the file either.
    QCOMPARE(e.setting("Setting", "EofMark"), QStringLiteral("<none>"));
}

void TestEditorMainSettings::markTypeAndStatusHeightApplyAtOnce()
{
    Editor e;
    // The type starts at 0, so the 1 found after OK comes from the click on the picture.
    QCOMPARE(e->findChild<LineNumberGutter *>()->eofMarkType(), 0);
    const int before = e->statusBar()->height();
    QVERIFY(runDialog(
        e,
        [](EditorSettingFrm &frm) {
            // A real mouse click goes through the picture's own event handling.
            QTest::mouseClick(frm.findChild<EofMarkPicture *>(QStringLiteral("EofPic_1")), Qt::LeftButton);
            frm.findChild<QLineEdit *>(QStringLiteral("STH"))->setText(QStringLiteral("900"));
            frm.check(1)->click();
        },
        0));
    QCOMPARE(e->findChild<LineNumberGutter *>()->eofMarkType(), 1);
    // The height is entered in twips: at 96 dots per inch, 900 twips are 60 pixels. The bar never
    // gets lower than its own minimum, so the larger of the two is expected.
    const int wanted = qMax(Twips::toPixels(900), e->statusBar()->minimumSizeHint().height());
    // Makes sure that the bar really has to grow, otherwise the check below would pass without any
    // change.
    QVERIFY(wanted > before);
    // The new height arrives with the next layout pass, hence the waiting compare.
    QTRY_COMPARE(e->statusBar()->height(), wanted);
    // A record the dialog changed is in the file before the window closes.
    QCOMPARE(e.setting("Setting", "TabASeT"), EditorSettings::program().text(SettingId::TabASeT));
    // The line above only shows that file and running value agree; this one pins the value that
    // the click on check box 1 must give.
    QCOMPARE(e.setting("Setting", "TabASeT"), QStringLiteral("0"));
}

namespace {

// What a part of the main window shows of its setting.
enum class Part
{
    HintSpeed,
    ToolBar,
    StatusBar,
    FolderPane,
    Marks,
    MarkType,
    Subclassing,
    Caption,
    TopMost,
    ToolsMenu,
    FirstFilter,
    ArchiveFilter,
    FilterIndex
};

QVariant shown(Editor &e, Part part, const QString &document)
{
    // Each case answers in the type its table row expects, a number, a truth value or a text, so
    // that one QVariant column can serve all parts.
    switch (part) {
    case Part::HintSpeed:
        return e->findChild<QTimer *>("TimeP")->interval();
    case Part::ToolBar:
        return e->toolBar().bar()->isVisible();
    case Part::StatusBar:
        return e->statusBar()->isVisible();
    case Part::FolderPane:
        // A widget is visible in this sense only while its parents are too, so the main window
        // must be on screen.
        return e->findChild<QWidget *>("DirFrame")->isVisible();
    case Part::Marks:
        return e->findChild<LineNumberGutter *>()->marksEnabled();
    case Part::MarkType:
        return e->findChild<LineNumberGutter *>()->eofMarkType();
    case Part::Subclassing:
        // Both signs must be present for true; with subclassing off, the row expects false.
        return e->mainText()->isSubclassed() && e->findChild<LineNumberGutter *>()->isVisible();
    case Part::Caption:
        // By default the caption starts with the bare file name, so it starts with the full path
        // only when that setting is on.
        return e->windowTitle().startsWith(document);
    case Part::TopMost:
        return e->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    case Part::ToolsMenu:
        return e->findChild<Commands *>()->action(CommandId::OutsideProgram0)->text();
    case Part::FirstFilter:
        return e->findChild<FolderPane *>()->FileExtCombo()->itemText(0);
    case Part::ArchiveFilter:
        // The filter has to match the whole entry; findText answers -1 when there is none.
        return e->findChild<FolderPane *>()->FileExtCombo()->findText(
                   QStringLiteral("対応書庫ﾌｧｲﾙ (*.lzh;*.zip;*.cab;*.rar)")) >= 0;
    case Part::FilterIndex:
        return e->findChild<FolderPane *>()->FileExtCombo()->currentIndex();
    }
    // Reached only for a number that is no Part; the invalid QVariant equals none of the expected
    // values.
    return {};
}

// Opens a small page of the work folder in the editor; its path, or "" when
// it did not open.
QString openPage(Editor &e)
{
    const QString document = e.work() + "/page.htm";
    QFile file(document);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("<p>");
    // The text must be on disk before the editor reads the file.
    file.close();
    return e->parts().documents->TextFileOpen(document, 0) ? document : QString();
}

// Gives a control of the dialog the value: a check box "0" or "1", the
// slider a number, a text box its text, a mark picture a click.
void setControl(QWidget *control, const QString &value)
{
    // Any control that is none of the three types falls through to the click, which ignores the
    // value; the mark picture row passes an empty one.
    if (auto *box = qobject_cast<QCheckBox *>(control))
        box->setChecked(value == QLatin1String("1"));
    else if (auto *slider = qobject_cast<QSlider *>(control))
        slider->setValue(value.toInt());
    else if (auto *text = qobject_cast<QLineEdit *>(control))
        text->setText(value);
    else
        QTest::mouseClick(control, Qt::LeftButton);
}

} // namespace

void TestEditorMainSettings::partsFollowTheirPage_data()
{
    // Each row gives the settings file to start with, the dialog control by object name, the value
    // to enter, the part to look at and what it must show afterwards. Where the default already
    // equals the wanted state, the settings file sets the opposite first.
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("part");
    QTest::addColumn<QVariant>("after");
    QTest::newRow("hint speed") << QByteArray() << "ClSlider"
                                << "4" << int(Part::HintSpeed) << QVariant(201);
    QTest::newRow("tool bar hidden") << QByteArray() << "CheckE_5"
                                     << "0" << int(Part::ToolBar) << QVariant(false);
    QTest::newRow("status bar hidden") << QByteArray() << "CheckE_3"
                                       << "0" << int(Part::StatusBar) << QVariant(false);
    QTest::newRow("folder pane hidden") << QByteArray() << "CheckE_28"
                                        << "0" << int(Part::FolderPane) << QVariant(false);
    // Starts with the pane switched off in the file, so that switching it on is a visible change.
    QTest::newRow("folder pane shown") << QByteArray("[Bar]\r\nDirTree=0\r\n") << "CheckE_28"
                                       << "1" << int(Part::FolderPane) << QVariant(true);
    QTest::newRow("line-break marks off") << QByteArray() << "CheckS_8"
                                          << "0" << int(Part::Marks) << QVariant(false);
    QTest::newRow("mark type") << QByteArray() << "EofPic_1"
                               << "" << int(Part::MarkType) << QVariant(1);
    QTest::newRow("subclassing off") << QByteArray() << "CheckE_11"
                                     << "0" << int(Part::Subclassing) << QVariant(false);
    QTest::newRow("subclassing on") << QByteArray("[Setting]\r\nSubClass=0\r\n") << "CheckE_11"
                                    << "1" << int(Part::Subclassing) << QVariant(true);
    QTest::newRow("caption with full path") << QByteArray() << "CheckE_14"
                                            << "1" << int(Part::Caption) << QVariant(true);
    QTest::newRow("top-most") << QByteArray() << "CheckE_7"
                              << "1" << int(Part::TopMost) << QVariant(true);
    QTest::newRow("tools menu") << QByteArray() << "PathTextE_0"
                                << "/opt/zz/prog %PATH%" << int(Part::ToolsMenu)
                                << QVariant("/opt/zz/prog %PATH%");
    // The typed patterns become the first entry of the filter list, put in brackets behind a fixed
    // label.
    QTest::newRow("user filter") << QByteArray() << "ExtText"
                                 << "*.zz;*.yy" << int(Part::FirstFilter)
                                 << QVariant("ﾕｰｻﾞｰ定義 (*.zz;*.yy)");
    QTest::newRow("archive filter offered") << QByteArray() << "CheckE_10"
                                            << "1" << int(Part::ArchiveFilter) << QVariant(true);
    QTest::newRow("archive filter taken away") << QByteArray("[Setting]\r\nFileArcOpen=1\r\n") << "CheckE_10"
                                               << "0" << int(Part::ArchiveFilter) << QVariant(false);
    // The file counts filters from 1 and the list from 0, so the stored 3 selects index 2.
    QTest::newRow("stored filter index kept") << QByteArray("[Setting]\r\nExtIndexNo=3\r\n") << "chkFileF"
                                              << "1" << int(Part::FilterIndex) << QVariant(2);
    // The archive switch adds or takes away an entry, so the stored index
    // goes back to the first one.
    QTest::newRow("archive switch restarts the index")
        << QByteArray("[Setting]\r\nExtIndex=1\r\nExtIndexNo=3\r\n") << "CheckE_10"
        << "1" << int(Part::FilterIndex) << QVariant(0);
}

// A page's OK stores its values; the part of the main window that shows one
// follows at once, before and without the dialog's own closing steps.
void TestEditorMainSettings::partsFollowTheirPage()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, control);
    QFETCH(QString, value);
    // The part travels through the test table as a plain int and is turned back into the enum
    // here.
    QFETCH(int, part);
    const Part shownPart = Part(part);
    QFETCH(QVariant, after);
    Editor e(ini);
    QVERIFY(e.m_loaded);
    const QString document = openPage(e);
    QVERIFY(!document.isEmpty());
    // The part must not show the expected value yet, or the final compare would pass even if
    // nothing followed.
    QVERIFY(shown(e, shownPart, document) != after);

    TopMostWindows topMost(e.window());
    // The dialog works on the fixture's own settings file but takes over the context of the
    // running editor's settings.
    const SettingsFile settings(e.iniPath(), SettingsFile::editor().context());
    // Stands between the dialog and the main window, built from the window's real parts. It and
    // the two objects above are declared before the dialog and therefore outlive it.
    MainSettingsHost host(&e.window(), e->mainText(), *e->findChild<MainLayout *>(), *e->parts().statusBar,
                          e->completion(), topMost, *e->findChild<MainTagHints *>(),
                          *e->findChild<MainBoxAids *>());
    // The dialog is never shown or run: the test reaches into it for one control and one page.
    EditorSettingFrm frm(settings, &host, &e.window());
    QWidget *widget = frm.findChild<QWidget *>(control);
    QVERIFY(widget);
    // Switching subclassing off warns in a message box.
    QTimer notices;
    // The message box blocks setControl, so only a timer running in the box's own event loop can
    // close it. It repeats because the moment the box appears is not known.
    connect(&notices, &QTimer::timeout, [] {
        if (QWidget *notice = QApplication::activeModalWidget())
            notice->close();
    });
    notices.start(20);
    setControl(widget, value);
    // Stopped right after the change, so that it cannot close anything during the rest of the
    // test.
    notices.stop();
    QWidget *page = widget;
    // Climbs from the control to the page that holds it. A control outside any page ends the climb
    // at null and fails the check below.
    while (page && !qobject_cast<SettingsPage *>(page))
        page = page->parentWidget();
    QVERIFY(page);
    // Stores this page alone, without the dialog's OK.
    static_cast<SettingsPage *>(page)->store();
    // Some parts follow only when pending events are handled, so the compare waits.
    QTRY_COMPARE(shown(e, shownPart, document), after);
}

// A proportional font takes the line-break marks away at once, whoever sets
// it.
// A key changed in the file behind the running editor's back changes
// nothing shown; the running value, as the settings dialog changes it, does.
void TestEditorMainSettings::followersReadTheRunningValueNotTheFile()
{
    Editor e;
    QVERIFY(e.m_loaded);
    const QString document = openPage(e);
    QVERIFY(!document.isEmpty());
    // The caption starts with the bare name, which is how the running value 0 of the path setting
    // shows.
    QVERIFY(e->windowTitle().startsWith(QStringLiteral("page.htm")));

    // Writes past the running settings straight into the file, as another program would.
    QVERIFY(e.m_ini.write(e.iniPath(), QStringLiteral("Setting"), QStringLiteral("CaptionFilePath"),
                          QStringLiteral("1")));
    QVERIFY(e.m_ini.write(e.iniPath(), QStringLiteral("PrgReg"), QStringLiteral("PrgReg0"),
                          QStringLiteral("/opt/zz/behind %PATH%")));
    // Editing shows the caption again; another outside program rebuilds the
    // Tools menu.
    QTest::keyClicks(e->mainText(), QStringLiteral("x"));
    // Waits until the status panel reports the document as changed, a sign that the key press has
    // been handled and the caption was refreshed.
    QTRY_COMPARE(statusText(e, 2), QStringLiteral("変更あり"));
    EditorSettings &running = EditorSettings::program();
    // A change of the second program rebuilds the menu, and the first entry is the one to watch:
    // it must still come from the running value, not from the file.
    running.setText(SettingId::PrgReg_PrgReg1, QStringLiteral("/opt/zz/second %PATH%"));
    QVERIFY(e->windowTitle().startsWith(QStringLiteral("page.htm")));
    QCOMPARE(shown(e, Part::ToolsMenu, document).toString(), running.outsideProgram(0));
    // Guards the compare above: had the running value taken in the file's text, both sides would
    // agree and hide it.
    QVERIFY(running.outsideProgram(0) != QStringLiteral("/opt/zz/behind %PATH%"));

    // The followers are called within setText, so the caption and the menu are checked without
    // waiting.
    running.setText(SettingId::CaptionFilePath, QStringLiteral("1"));
    QVERIFY(e->windowTitle().startsWith(document));
    running.setText(SettingId::PrgReg_PrgReg0, QStringLiteral("/opt/zz/running %PATH%"));
    QCOMPARE(shown(e, Part::ToolsMenu, document).toString(), QStringLiteral("/opt/zz/running %PATH%"));
}

void TestEditorMainSettings::gutterFollowsTheFont()
{
    Editor e;
    auto *gutter = e->findChild<LineNumberGutter *>();
    // The marks must be on at first for their loss to mean anything.
    QVERIFY(gutter->marksEnabled());
    QFont font = e->mainText()->font();
    // This family and the one set further down differ only in the Ｐ of the proportional variant.
    // The first switches the marks off, the second brings them back, so the change works in both
    // directions.
    font.setFamily(QStringLiteral("ＭＳ Ｐゴシック"));
    e->mainText()->setFont(font);
    // Checked without waiting: setFont notifies the box before it returns.
    QVERIFY(!gutter->marksEnabled());
    font.setFamily(QStringLiteral("ＭＳ ゴシック"));
    e->mainText()->setFont(font);
    QVERIFY(gutter->marksEnabled());
}

// Needs the full QApplication, since the tests open real windows and dialogs.
QTEST_MAIN(TestEditorMainSettings)
#include "tst_editormain_settings.moc"
