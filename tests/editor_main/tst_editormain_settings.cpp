#include "ColorScheme.h"
#include "EditControl.h"
#include "EditorFixture.h"
#include "EditorSettingFrm.h"
#include "EofMarkPicture.h"
#include "LineNumberGutter.h"
#include "MainBoxAids.h"
#include "MainSettingsCommands.h"
#include "MainTagHints.h"
#include "MainViewSwitches.h"
#include "TopMostWindows.h"
#include "Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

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

private:
    // Opens the dialog through the menu command, runs change on it, then
    // presses the button; answers what the command answered.
    bool runDialog(Editor &e, const std::function<void(EditorSettingFrm &)> &change, int button);
};

bool TestEditorMainSettings::runDialog(Editor &e, const std::function<void(EditorSettingFrm &)> &change,
                                       int button)
{
    e->countRunningInstances = [] { return 1; };
    bool seen = false;
    QTimer::singleShot(0, &e.window(), [&] {
        auto *frm = qobject_cast<EditorSettingFrm *>(QApplication::activeModalWidget());
        if (!frm)
            return;
        seen = true;
        change(*frm);
        frm->findChild<QPushButton *>(QStringLiteral("SttingHotButton_%1").arg(button))->click();
    });
    TopMostWindows topMost(e.window());
    MainSettingsCommands commands(e->parts(), topMost, *e->findChild<MainTagHints *>(),
                                  *e->findChild<MainViewSwitches *>(), *e->findChild<MainBoxAids *>());
    const bool accepted = commands.showSettings();
    if (!seen)
        qWarning("the settings dialog did not open");
    return seen && accepted;
}

void TestEditorMainSettings::okAppliesToTheMainWindow()
{
    Editor e;
    QVERIFY(e.m_loaded);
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
    QCOMPARE(e->findChild<QTimer *>("TimeP")->interval(), 201);
    QVERIFY(!e->statusBar()->isVisible());
    const ColorScheme scheme = ColorScheme::fromLabel(QStringLiteral("07. 白．青"));
    const QColor back(scheme.background.red, scheme.background.green, scheme.background.blue);
    QVERIFY(back != QColor(Qt::white));
    QCOMPARE(e->parts().mainText->palette().color(QPalette::Base), back);
    QCOMPARE(EditorSettings::program().number(SettingId::GLine), 1);
    QCOMPARE(e.setting("Setting", "ClTimer"), QStringLiteral("4"));
    QCOMPARE(e.setting("Bar", "StatusBar0"), QStringLiteral("0"));
}

void TestEditorMainSettings::cancelLeavesTheMainWindow()
{
    Editor e;
    const int interval = e->findChild<QTimer *>("TimeP")->interval();
    const QColor base = e->parts().mainText->palette().color(QPalette::Base);
    QVERIFY(!runDialog(
        e,
        [](EditorSettingFrm &frm) {
            frm.findChild<QComboBox *>(QStringLiteral("ColorCombo"))
                ->setCurrentText(QStringLiteral("06. 青．白"));
            frm.findChild<QSlider *>(QStringLiteral("ClSlider"))->setValue(5);
        },
        1));
    QCOMPARE(e->findChild<QTimer *>("TimeP")->interval(), interval);
    QCOMPARE(e->parts().mainText->palette().color(QPalette::Base), base);
    QCOMPARE(e.setting("Setting", "ClTimer"), QStringLiteral("<none>"));
}

void TestEditorMainSettings::okClosesSecondaryWindows()
{
    Editor e;
    QWidget other;
    other.setWindowTitle(QStringLiteral("secondary"));
    other.show();
    QVERIFY(runDialog(
        e, [](EditorSettingFrm &) {}, 0));
    QVERIFY(!other.isVisible());
    QVERIFY(e->isVisible());
    // A closed window opens again.
    other.show();
    QVERIFY(other.isVisible());
}

void TestEditorMainSettings::untouchedOkKeepsTheLineBreakMarks()
{
    Editor e;
    QCOMPARE(EditorSettings::program().number(SettingId::EofMark), 1);
    QVERIFY(runDialog(
        e, [](EditorSettingFrm &) {}, 0));
    QCOMPARE(EditorSettings::program().number(SettingId::EofMark), 1);
    QCOMPARE(e.setting("Setting", "EofMark"), QStringLiteral("<none>"));
}

void TestEditorMainSettings::markTypeAndStatusHeightApplyAtOnce()
{
    Editor e;
    QCOMPARE(e->findChild<LineNumberGutter *>()->eofMarkType(), 0);
    const int before = e->statusBar()->height();
    QVERIFY(runDialog(
        e,
        [](EditorSettingFrm &frm) {
            QTest::mouseClick(frm.findChild<EofMarkPicture *>(QStringLiteral("EofPic_1")), Qt::LeftButton);
            frm.findChild<QLineEdit *>(QStringLiteral("STH"))->setText(QStringLiteral("900"));
            frm.check(1)->click();
        },
        0));
    QCOMPARE(e->findChild<LineNumberGutter *>()->eofMarkType(), 1);
    const int wanted = qMax(Twips::toPixels(900), e->statusBar()->minimumSizeHint().height());
    QVERIFY(wanted > before);
    QTRY_COMPARE(e->statusBar()->height(), wanted);
    // A record the dialog changed is in the file before the window closes.
    QCOMPARE(e.setting("Setting", "TabASeT"), EditorSettings::program().text(SettingId::TabASeT));
    QCOMPARE(e.setting("Setting", "TabASeT"), QStringLiteral("0"));
}

QTEST_MAIN(TestEditorMainSettings)
#include "tst_editormain_settings.moc"
