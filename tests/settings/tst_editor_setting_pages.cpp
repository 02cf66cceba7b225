/*
 * Exercises the pages of the settings dialog together with a host object that holds the running
 * settings, font, colour scheme and top-most state, and records notices and how often settings
 * were applied. A test prepares the file and the host first, because the dialog takes its values
 * from them when it is built, and then works the controls by object name. OK has to reach both the
 * file and the host, while Cancel leaves both as they were. The font picker is modal, so its
 * handler is registered before the click that opens it.
 */
#include "../dialogs/ModalDriver.h"
#include "EditorSettingFrm.h"
#include "EditorSettings.h"
#include "EofMarkPicture.h"
#include "FontFrm.h"
#include "StandaloneSettingsHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

// The editor pages of the settings dialog and its tree, with a stand-in for
// the main window.
class TstEditorSettingPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void everyFrameHasItsPage();
    void categoryShowsNoPage();
    void onePageDescriptionHasOneLine();
    void collapsingHidesTheShownPage();
    void emptyFileShowsTheDefaults();
    void okStoresOneControl_data();
    void okStoresOneControl();
    void okStoresTheSchemeTheEditorTook();
    void okStoresRecordSwitchesInTheRecordAndTheFile();
    void okTellsEachChangedValueOnceAfterEveryPage();
    void cancelLeavesTheRecord();
    void restoreDefaultsSetsFontAndRecordSwitches();
    void clearingSubclassingWarnsAndDisablesItsSwitches();
    void keyboardListsSwitchTicksItsCompanions();
    void sliderDescribesItsSpeed();
    void pictureWarningKeyRemovedAtOnce();
    void markTypeFollowsTheClickedPicture();
    void fontPickerStartsFromTheSample_data();
    void fontPickerStartsFromTheSample();
    void cancelledFontPickerChangesNothing();

private:
    QByteArray bytes() const;
    void writeBytes(const QByteArray &data) const;
    void ok(EditorSettingFrm &frm);
    // Finds a control by type and object name. A wrong name ends the whole program through qFatal,
    // not just the current test, so callers can use the result without a null check.
    template <typename T> static T *child(const EditorSettingFrm &frm, const char *name)
    {
        T *found = frm.findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsFile> m_file;
    // The dialogs receive this as a raw pointer. Each dialog is a local of its test, so it is gone
    // before init replaces the host.
    std::unique_ptr<StandaloneSettingsHost> m_host;
};

void TstEditorSettingPages::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_file = std::make_unique<SettingsFile>(m_dir->filePath("Quorvo.ini"), SettingKeys::Context{});
    // A new host also starts the notice list and the applied count afresh, which the exact counts
    // in the tests depend on.
    m_host = std::make_unique<StandaloneSettingsHost>();
}

QByteArray TstEditorSettingPages::bytes() const
{
    QFile f(m_file->path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TstEditorSettingPages::writeBytes(const QByteArray &data) const
{
    QFile f(m_file->path());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

void TstEditorSettingPages::ok(EditorSettingFrm &frm)
{
    // Clicks OK and waits until the dialog is hidden, so callers can look at the file and the host
    // straight afterwards. A timeout returns from this helper only.
    QTest::mouseClick(child<QPushButton>(frm, "SttingHotButton_0"), Qt::LeftButton);
    QTRY_VERIFY(!frm.isVisible());
}

void TstEditorSettingPages::everyFrameHasItsPage()
{
    EditorSettingFrm frm(*m_file, m_host.get());
    // Walks the page table rather than a fixed list, so a page added to the table without a frame
    // in the dialog fails here.
    for (const SettingsPages::Page &page : SettingsPages::pages()) {
        QVERIFY(frm.page(page.frame));
        QCOMPARE(frm.page(page.frame)->page().key, page.key);
        QCOMPARE(frm.page(page.frame)->title(), page.caption);
    }
    // Valid numbers end just below frameCount, and the first one past the end gives null.
    QVERIFY(!frm.page(SettingsPages::frameCount()));
}

void TstEditorSettingPages::categoryShowsNoPage()
{
    EditorSettingFrm frm(*m_file, m_host.get());
    frm.show();
    auto *tree = child<QTreeWidget>(frm, "TreeView");
    // On opening, the label describes the first page in two lines separated by CRLF.
    QCOMPARE(child<QLabel>(frm, "KEIKOKULabel")->text(),
             QStringLiteral("ｴﾃﾞｨﾀの外見を設定します\r\n(設定は変更後即有効になります 一部次回起動時)"));
    // Categories and pages have pictures of their own.
    QVERIFY(!tree->topLevelItem(1)->icon(0).isNull());
    QVERIFY(!tree->topLevelItem(1)->child(0)->icon(0).isNull());
    // Copies of one QIcon share a cache key, so equal keys would mean that the category and its
    // page use the same picture.
    QVERIFY(tree->topLevelItem(1)->icon(0).cacheKey() != tree->topLevelItem(1)->child(0)->icon(0).cacheKey());
    tree->setCurrentItem(tree->topLevelItem(1));
    QCOMPARE(frm.windowTitle(), QStringLiteral("環境設定  [ ｶﾃｺﾞﾘを選んで下さい ]"));
    QCOMPARE(child<QLabel>(frm, "KEIKOKULabel")->text(), QStringLiteral("ｶﾃｺﾞﾘを選んで下さい"));
    auto *frames = child<QStackedWidget>(frm, "Page");
    // The cast gives null for any widget that is not a SettingsPage, so the check does not depend
    // on what the stack shows in its place.
    QVERIFY(!qobject_cast<SettingsPage *>(frames->currentWidget()));
}

void TstEditorSettingPages::onePageDescriptionHasOneLine()
{
    EditorSettingFrm frm(*m_file, m_host.get());
    auto *tree = child<QTreeWidget>(frm, "TreeView");
    // Searched by caption over the whole tree. Without MatchRecursive only the top-level
    // categories would be compared.
    const auto found =
        tree->findItems(QStringLiteral("Susie Plug-in"), Qt::MatchExactly | Qt::MatchRecursive);
    // Has to come before first(), which needs a list that is not empty.
    QCOMPARE(found.size(), 1);
    tree->setCurrentItem(found.first());
    QCOMPARE(child<QLabel>(frm, "KEIKOKULabel")->text(), QStringLiteral("Susie Plug-in の設定をします"));
    QCOMPARE(frm.windowTitle(), QStringLiteral("環境設定  [ 全般の設定\\Susie Plug-in ]"));
    QCOMPARE(child<QStackedWidget>(frm, "Page")->currentWidget(), frm.page(9));
}

void TstEditorSettingPages::collapsingHidesTheShownPage()
{
    EditorSettingFrm frm(*m_file, m_host.get());
    frm.show();
    auto *tree = child<QTreeWidget>(frm, "TreeView");
    // The fourth child shows page 2, so tree positions cannot be used as page numbers.
    tree->setCurrentItem(tree->topLevelItem(0)->child(3));
    QCOMPARE(child<QStackedWidget>(frm, "Page")->currentWidget(), frm.page(2));
    // Closing the category that holds the shown page gives the same title as choosing a category,
    // and no settings page stays on show.
    tree->collapseItem(tree->topLevelItem(0));
    QCOMPARE(frm.windowTitle(), QStringLiteral("環境設定  [ ｶﾃｺﾞﾘを選んで下さい ]"));
    QVERIFY(!qobject_cast<SettingsPage *>(child<QStackedWidget>(frm, "Page")->currentWidget()));
}

void TstEditorSettingPages::emptyFileShowsTheDefaults()
{
    // The dialog is never shown here; building it is enough to fill the controls.
    EditorSettingFrm frm(*m_file, m_host.get());
    QCOMPARE(child<QLineEdit>(frm, "STH")->text(), QStringLiteral("300"));
    QCOMPARE(child<QComboBox>(frm, "AppCountText")->currentText(), QStringLiteral("5"));
    QCOMPARE(child<QSlider>(frm, "ClSlider")->value(), 2);
    QCOMPARE(child<QLabel>(frm, "TimeLabel")->text(), QStringLiteral("標準の反応ｽﾋﾟｰﾄﾞ"));
    QCOMPARE(child<QComboBox>(frm, "ULCom")->currentText(), QStringLiteral("大文字"));
    QCOMPARE(child<QComboBox>(frm, "ColorCombo")->currentText(), QStringLiteral("00. ﾃﾞﾌｫﾙﾄ"));
    // The marks are drawn until the user switches them off.
    QVERIFY(child<QCheckBox>(frm, "CheckS_8")->isChecked());
    QVERIFY(child<QCheckBox>(frm, "CheckE_18")->text().startsWith(u"(Win98.Me"));
    QVERIFY(!child<QCheckBox>(frm, "CheckE_18")->isEnabled());
    // The host is present in this test, so the lists also show that a new host does not shift
    // these defaults.
    for (int on : {0, 3, 4, 5, 11, 12, 16, 19, 20, 26, 28})
        QVERIFY2(frm.check(on)->isChecked(), qPrintable(QString::number(on)));
    for (int off : {2, 8, 9, 10, 13, 14, 15, 21, 24, 25})
        QVERIFY2(!frm.check(off)->isChecked(), qPrintable(QString::number(off)));
    QVERIFY(!QFile::exists(m_file->path()));
}

void TstEditorSettingPages::okStoresOneControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("expected");
    // Must equal the text okStoresOneControl writes. It doubles as the expected result of the row
    // in which nothing is stored.
    const QByteArray before = "[Setting]\r\nClTimer=2\r\n[Bar]\r\nStatusBarHeight=300\r\n";
    QTest::newRow("status height") << "STH"
                                   << "250"
                                   << QByteArray(
                                          "[Setting]\r\nClTimer=2\r\n[Bar]\r\nStatusBarHeight=250\r\n");
    // The field is checked only for being a number, not for a range, so -5 is stored as typed.
    QTest::newRow("negative height is a number")
        << "STH"
        << "-5" << QByteArray("[Setting]\r\nClTimer=2\r\n[Bar]\r\nStatusBarHeight=-5\r\n");
    // Text that is not a number is dropped at OK, and the 300 in the file stays.
    QTest::newRow("height that is no number") << "STH"
                                              << "abc" << before;
    QTest::newRow("reaction slider") << "ClSlider"
                                     << "4"
                                     << QByteArray(
                                            "[Setting]\r\nClTimer=4\r\n[Bar]\r\nStatusBarHeight=300\r\n");
    // The section exists but the key does not, so the new key goes to the end of [Setting], before
    // [Bar], and not to the end of the file.
    QTest::newRow("instance limit") << "AppCountText"
                                    << "20"
                                    << QByteArray("[Setting]\r\nClTimer=2\r\nAppECount=20\r\n[Bar]\r\n"
                                                  "StatusBarHeight=300\r\n");
    // The list shows a word, but the file gets a number: choosing lower case stores 1.
    QTest::newRow("letter case") << "ULCom"
                                 << "小文字"
                                 << QByteArray("[Setting]\r\nClTimer=2\r\nInputUL=1\r\n[Bar]\r\n"
                                               "StatusBarHeight=300\r\n");
    // One click writes two keys, FileArcOpen and ExtIndexNo. The value column is not used for a
    // check box, which is simply clicked.
    QTest::newRow("archives also reset the filter")
        << "CheckE_10"
        << "1"
        << QByteArray(
               "[Setting]\r\nClTimer=2\r\nFileArcOpen=1\r\nExtIndexNo=1\r\n[Bar]\r\nStatusBarHeight=300\r\n");
    QTest::newRow("mark type") << "EofPic_1"
                               << ""
                               << QByteArray("[Setting]\r\nClTimer=2\r\nEofMarkType=1\r\n[Bar]\r\n"
                                             "StatusBarHeight=300\r\n");
}

void TstEditorSettingPages::okStoresOneControl()
{
    QFETCH(QString, control);
    QFETCH(QString, value);
    QFETCH(QByteArray, expected);
    writeBytes("[Setting]\r\nClTimer=2\r\n[Bar]\r\nStatusBarHeight=300\r\n");
    EditorSettingFrm frm(*m_file, m_host.get());
    frm.show();
    QWidget *widget = frm.findChild<QWidget *>(control);
    QVERIFY(widget);
    // The control's type decides how the value is used: as text for fields and lists, as a number
    // for the slider. Check boxes and the remaining controls are clicked and ignore it.
    if (auto *box = qobject_cast<QLineEdit *>(widget))
        box->setText(value);
    else if (auto *slider = qobject_cast<QSlider *>(widget))
        slider->setValue(value.toInt());
    else if (auto *list = qobject_cast<QComboBox *>(widget))
        list->setCurrentText(value);
    else if (auto *check = qobject_cast<QCheckBox *>(widget))
        check->click();
    else
        QTest::mouseClick(widget, Qt::LeftButton);
    ok(frm);
    QCOMPARE(bytes(), expected);
    // The host is told once per OK, even in the row whose input was rejected and left the file
    // unchanged.
    QCOMPARE(m_host->m_applied, 1);
}

void TstEditorSettingPages::okStoresTheSchemeTheEditorTook()
{
    EditorSettingFrm frm(*m_file, m_host.get());
    frm.show();
    child<QComboBox>(frm, "ColorCombo")->setCurrentText(QStringLiteral("05. 黒．白"));
    // Choosing a scheme in the list must not reach the editor before OK.
    QVERIFY(m_host->m_scheme.isEmpty());
    ok(frm);
    QCOMPARE(m_host->m_scheme, QStringLiteral("05. 黒．白"));
    QCOMPARE(m_file->read(SettingId::ColorLabel), QStringLiteral("05. 黒．白"));
}

void TstEditorSettingPages::okStoresRecordSwitchesInTheRecordAndTheFile()
{
    const QByteArray before = "[Setting]\r\nAutTag=1\r\n";
    writeBytes(before);
    // Set before the dialog is built, because that is when the value is read. The file has no
    // htmlNAV, so a ticked box 17 below shows that the state came from the host's record.
    m_host->m_settings.setNumber(SettingId::htmlNAV, 1);
    m_host->m_topMost = false;
    m_host->m_settings.setText(SettingId::TrpString, QStringLiteral(",."));
    EditorSettingFrm frm(*m_file, m_host.get());
    frm.show();
    QVERIFY(frm.check(17)->isChecked());
    QVERIFY(!frm.check(7)->isChecked());
    QCOMPARE(child<QLineEdit>(frm, "txtTrp")->text(), QStringLiteral(",."));
    // All three controls move away from their loaded values: box 17 from on to off, box 7 from off
    // to on, and the delimiters from ",." to ";".
    frm.check(17)->click();
    frm.check(7)->click();
    child<QLineEdit>(frm, "txtTrp")->setText(QStringLiteral(";"));
    ok(frm);
    QCOMPARE(m_host->m_settings.number(SettingId::htmlNAV), 0);
    QVERIFY(m_host->m_topMost);
    QCOMPARE(m_host->m_settings.text(SettingId::TrpString), QStringLiteral(";"));
    // The file has them too, for a crash before the main window closes; the
    // top-most choice is stored nowhere.
    QCOMPARE(bytes(), before + "htmlNAV=0\r\nTrpString=;\r\n");
}

void TstEditorSettingPages::okTellsEachChangedValueOnceAfterEveryPage()
{
    // The running editor holds what the file holds, as after the main
    // window's load.
    EditorSettings &running = m_host->m_settings;
    QVERIFY(running.load([this](const SettingKeys::Key &key) { return m_file->readAtStart(key); },
                         m_file->context()));
    // Done before the signal is connected, so this change is not among those recorded below.
    running.setText(SettingId::TrpString, QStringLiteral(",."));
    EditorSettingFrm frm(*m_file, m_host.get());
    frm.show();
    // What a window following the running values finds when it is told:
    // the tool bar's switch (first page) and the delimiters (third page).
    QList<SettingId> told;
    QStringList seen;
    // With the dialog as context the connection ends when the dialog is destroyed. The host's
    // settings live longer and could otherwise call a lambda whose captured locals are gone.
    connect(&running, &EditorSettings::changed, &frm, [&](SettingId id) {
        told << id;
        // Each signal takes a snapshot of one value from an early page and one from a later page,
        // which shows how far storing had got at that moment.
        seen << running.text(SettingId::Bar_ToolBarShow0) + QLatin1Char('|') +
                    running.text(SettingId::TrpString);
    });
    QVERIFY(frm.check(5)->isChecked());
    frm.check(5)->click();
    frm.check(14)->click();
    child<QLineEdit>(frm, "txtTrp")->setText(QStringLiteral(";"));
    ok(frm);
    // Three signals in total and one for each of the three ids leave no room for an unchanged
    // value being announced.
    QCOMPARE(told.size(), 3);
    for (SettingId id : {SettingId::Bar_ToolBarShow0, SettingId::CaptionFilePath, SettingId::TrpString})
        QCOMPARE(told.count(id), 1);
    // All three snapshots must already hold both new values. If the first page announced its
    // change before the third page was stored, the first snapshot would read "0|,.".
    QCOMPARE(seen, QStringList(3, QStringLiteral("0|;")));
    QVERIFY(running.captionFilePath());
}

void TstEditorSettingPages::cancelLeavesTheRecord()
{
    // Starts at 0, so the click below would turn it into 1 if Cancel let the change through.
    m_host->m_settings.setNumber(SettingId::GLine, 0);
    EditorSettingFrm frm(*m_file, m_host.get());
    frm.show();
    child<QCheckBox>(frm, "CheckS_1")->click();
    QTest::mouseClick(child<QPushButton>(frm, "SttingHotButton_1"), Qt::LeftButton);
    QTRY_VERIFY(!frm.isVisible());
    QCOMPARE(m_host->m_settings.number(SettingId::GLine), 0);
    QCOMPARE(m_host->m_applied, 0);
    // The file did not exist before, and cancelling must not create it.
    QVERIFY(!QFile::exists(m_file->path()));
}

void TstEditorSettingPages::restoreDefaultsSetsFontAndRecordSwitches()
{
    // The font size and both numbers differ from their defaults, so every check after the restore
    // sees a real change.
    m_host->m_font = QFont(QStringLiteral("Serif"), 20);
    m_host->m_settings.setNumber(SettingId::PopUpMen, 0);
    m_host->m_settings.setNumber(SettingId::TabSpaceCount, 3);
    EditorSettingFrm frm(*m_file, m_host.get());
    QCOMPARE(child<QLabel>(frm, "FSLabel")->text(), QStringLiteral("20"));
    QTest::mouseClick(child<QPushButton>(frm, "SttingHotButton_2"), Qt::LeftButton);
    QCOMPARE(child<QLabel>(frm, "FLabel")->text(), QStringLiteral("ＭＳ ゴシック"));
    QCOMPARE(child<QLabel>(frm, "FSLabel")->text(), QStringLiteral("12"));
    // The trailing space is part of the label's text, as it is in the "Bold " that the font picker
    // test expects.
    QCOMPARE(child<QLabel>(frm, "FStLabel")->text(), QStringLiteral("(標準) "));
    QVERIFY(child<QCheckBox>(frm, "CheckS_0")->isChecked());
    QCOMPARE(child<QComboBox>(frm, "CrLfCombo")->currentIndex(), 1);
    frm.applyAndClose();
    // The labels above show only what the dialog displays. From here on the checks are on what
    // applying handed to the host.
    QCOMPARE(m_host->m_font.family(), QStringLiteral("ＭＳ ゴシック"));
    QCOMPARE(m_host->m_font.pointSizeF(), 12.0);
    QCOMPARE(m_host->m_settings.number(SettingId::PopUpMen), 1);
    QCOMPARE(m_host->m_settings.number(SettingId::TabSpaceCount), 1);
}

void TstEditorSettingPages::clearingSubclassingWarnsAndDisablesItsSwitches()
{
    // Needed for the delimiter field to be enabled at the start, and for it to come back once
    // subclassing is ticked again.
    m_host->m_settings.setNumber(SettingId::TextTrp, 1);
    EditorSettingFrm frm(*m_file, m_host.get());
    frm.show();
    // Loading a ticked box must not raise the warning. Only clearing it does.
    QVERIFY(m_host->m_notices.isEmpty());
    QVERIFY(child<QLineEdit>(frm, "txtTrp")->isEnabled());
    frm.check(11)->click();
    QCOMPARE(m_host->m_notices.size(), 1);
    QVERIFY(m_host->m_notices.first().contains(u"『ｻﾌﾞｸﾗｽ化』を行わないと様々な不具合が発生します。"));
    for (const char *name : {"CheckS_0", "CheckS_1", "CheckS_2", "CheckS_5", "CheckS_6", "CheckS_8",
                             "CrLfCombo", "Label29", "txtTrp", "Label24", "Label31"})
        QVERIFY2(!child<QWidget>(frm, name)->isEnabled(), name);
    // isVisibleTo asks whether the line is hidden within the dialog, so the answer does not depend
    // on which page is on top.
    QVERIFY(!child<QWidget>(frm, "Line1")->isVisibleTo(&frm));
    frm.check(11)->click();
    // Ticking the box again adds no second notice.
    QCOMPARE(m_host->m_notices.size(), 1);
    QVERIFY(child<QLineEdit>(frm, "txtTrp")->isEnabled());
    // Ticking subclassing again does not enable everything: this box stays disabled while the
    // delimiter field comes back.
    QVERIFY(!child<QCheckBox>(frm, "CheckS_3")->isEnabled());
}

void TstEditorSettingPages::keyboardListsSwitchTicksItsCompanions()
{
    // A combination that clicking would not give, box 22 ticked and box 17 clear, so the next
    // checks show that loading does not apply the click rule.
    m_host->m_settings.setNumber(SettingId::htmlNAVkeyB, 1);
    m_host->m_settings.setNumber(SettingId::htmlNAV, 0);
    EditorSettingFrm frm(*m_file, m_host.get());
    frm.show();
    // Loading leaves the companions as stored and enabled.
    QVERIFY(!frm.check(17)->isChecked());
    QVERIFY(frm.check(17)->isEnabled());
    // Box 22 was loaded ticked, so this first click clears it, and boxes 17 and 25 become ticked
    // in response.
    frm.check(22)->click();
    QVERIFY(frm.check(17)->isChecked());
    QVERIFY(frm.check(25)->isChecked());
    // The second click ticks box 22 again. Its companions are cleared, and box 19 and the
    // letter-case list can no longer be used.
    frm.check(22)->click();
    QVERIFY(!frm.check(17)->isChecked());
    QVERIFY(!frm.check(25)->isChecked());
    QVERIFY(!frm.check(19)->isEnabled());
    QVERIFY(!child<QComboBox>(frm, "ULCom")->isEnabled());
}

void TstEditorSettingPages::sliderDescribesItsSpeed()
{
    EditorSettingFrm frm(*m_file, m_host.get());
    // Setting the value from code updates the label too, without a drag and without the dialog
    // being shown.
    child<QSlider>(frm, "ClSlider")->setValue(5);
    QCOMPARE(child<QLabel>(frm, "TimeLabel")->text(),
             QStringLiteral("最低の反応ｽﾋﾟｰﾄﾞ : 処理は低速だが CPへの負担は小"));
}

void TstEditorSettingPages::pictureWarningKeyRemovedAtOnce()
{
    // The second key is there to show that only the warning key is removed.
    writeBytes("[Setting]\r\nArtDhtml_ImgIn=0\r\nAutTag=1\r\n");
    EditorSettingFrm frm(*m_file, m_host.get());
    frm.show();
    child<QPushButton>(frm, "DHtmlArtCommand")->click();
    // This button writes to the file straight away, without waiting for OK.
    QCOMPARE(bytes(), QByteArray("[Setting]\r\nAutTag=1\r\n"));
    QCOMPARE(m_host->m_notices,
             QStringList{QStringLiteral("今後 DHtmlEditについてのｱﾗｰﾄを すべて表示するように設定しました")});
    // Rejecting the dialog does not bring the removed key back.
    frm.reject();
    QCOMPARE(bytes(), QByteArray("[Setting]\r\nAutTag=1\r\n"));
}

void TstEditorSettingPages::markTypeFollowsTheClickedPicture()
{
    // A stored type of 1 overrides the default, so the second picture is the chosen one at the
    // start.
    writeBytes("[Setting]\r\nEofMarkType=1\r\nEofMark=1\r\n");
    EditorSettingFrm frm(*m_file, m_host.get());
    frm.show();
    QVERIFY(child<EofMarkPicture>(frm, "EofPic_1")->isChosen());
    QVERIFY(!child<EofMarkPicture>(frm, "EofPic_0")->isChosen());
    // The pictures behave like radio buttons: choosing one releases the other.
    QTest::mouseClick(child<EofMarkPicture>(frm, "EofPic_0"), Qt::LeftButton);
    QVERIFY(child<EofMarkPicture>(frm, "EofPic_0")->isChosen());
    QVERIFY(!child<EofMarkPicture>(frm, "EofPic_1")->isChosen());
    ok(frm);
    QCOMPARE(bytes(), QByteArray("[Setting]\r\nEofMarkType=0\r\nEofMark=1\r\n"));
    // Clicking a picture changes only the type. Whether marks are drawn at all is a separate value
    // and stays 1.
    QCOMPARE(m_host->m_settings.number(SettingId::EofMark), 1);
}

void TstEditorSettingPages::fontPickerStartsFromTheSample_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("offered");
    // Rounding halves up would give 11 here, and rounding them down would give 11 for 11.5. The
    // two rows together allow only rounding to the even number.
    QTest::newRow("half down to even") << "10.5"
                                       << "10";
    QTest::newRow("half up to even") << "11.5"
                                     << "12";
}

void TstEditorSettingPages::fontPickerStartsFromTheSample()
{
    QFETCH(QString, shown);
    QFETCH(QString, offered);
    EditorSettingFrm frm(*m_file, m_host.get());
    frm.show();
    // The labels are changed directly and the host's font is left alone, so the picker can only
    // have taken its start values from what the dialog shows.
    child<QLabel>(frm, "FLabel")->setText(QStringLiteral("ＭＳ ゴシック"));
    child<QLabel>(frm, "FSLabel")->setText(shown);
    QString title;
    QString size;
    QString startName;
    // Registered before the click, because the click does not return until the picker has closed.
    // The strings are captured by reference and compared afterwards.
    whenModalShows([&](QWidget *modal) {
        auto *picker = qobject_cast<FontFrm *>(modal);
        QVERIFY(picker);
        title = picker->windowTitle();
        size = picker->sizeCombo()->currentText();
        startName = picker->fontView()->currentItem()->text();
        // Row 1 is expected to be the proportional font that is checked by name below, so this
        // relies on the order of the picker's list.
        picker->fontView()->setCurrentRow(1);
        picker->check(0)->setChecked(true);
        picker->okButton()->click();
    });
    child<QPushButton>(frm, "FontSelectCommand")->click();
    QCOMPARE(title, QStringLiteral("作業ﾌｫﾝﾄの選択"));
    QCOMPARE(size, offered);
    QCOMPARE(startName, QStringLiteral("ＭＳ ゴシック"));
    QCOMPARE(child<QLabel>(frm, "FLabel")->text(), QStringLiteral("ＭＳ Ｐゴシック"));
    // Accepting the picker also replaces the size: a label that read 10.5 now reads 10.
    QCOMPARE(child<QLabel>(frm, "FSLabel")->text(), offered);
    QCOMPARE(child<QLabel>(frm, "FStLabel")->text(), QStringLiteral("Bold "));
    QVERIFY(child<QLabel>(frm, "FontLabel")->font().bold());
}

void TstEditorSettingPages::cancelledFontPickerChangesNothing()
{
    EditorSettingFrm frm(*m_file, m_host.get());
    frm.show();
    const QString name = child<QLabel>(frm, "FLabel")->text();
    const QString size = child<QLabel>(frm, "FSLabel")->text();
    whenModalShows([](QWidget *modal) {
        auto *picker = qobject_cast<FontFrm *>(modal);
        QVERIFY(picker);
        // Another font is selected before cancelling, so a choice that leaked through would change
        // the labels.
        picker->fontView()->setCurrentRow(1);
        picker->cancelButton()->click();
    });
    child<QPushButton>(frm, "FontSelectCommand")->click();
    QCOMPARE(child<QLabel>(frm, "FLabel")->text(), name);
    QCOMPARE(child<QLabel>(frm, "FSLabel")->text(), size);
    ok(frm);
    // OK after a cancelled picker has nothing to store, so the file stays missing or empty.
    QCOMPARE(bytes(), QByteArray());
}

QTEST_MAIN(TstEditorSettingPages)
#include "tst_editor_setting_pages.moc"
