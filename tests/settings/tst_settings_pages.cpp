/*
 * Runs the settings dialog against a throwaway program folder and checks three results: what the
 * controls show, what reaches the disk and what the host object receives. A test puts its files,
 * environment and host values in place first, then calls open(), works the controls by object name
 * and ends with applyAndClose() or reject(). File contents are compared byte for byte, so order,
 * numbering and line ends count. The folder and the settings file are new for each test, but the
 * host object is shared by the whole run.
 */
#include "../dialogs/ModalDriver.h"
#include "Cp932Codec.h"
#include "EditorSettingFrm.h"
#include "FolderBrowseDialog.h"
#include "ScrollPictureView.h"
#include "StandaloneSettingsHost.h"
#include "WindowModelView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

// The candidate-list, shortcut, path, window and picture pages of the
// settings dialog, driven through their controls.
class TstSettingsPages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function, and again for each row
    // of a data-driven one, so rows don't share a folder.
    void init();
    void cleanup();

    void tagRegisteredAndWrittenOnOk();
    void cancelDropsRegistrations();
    void registerButtonFollowsTheBoxes();
    void mismatchedTagIsRefusedWithAMessage();
    void attributeOptionsFollowTheName();
    // Qt Test pairs a "_data" slot with its test by name alone; renaming one without the other
    // leaves the test without its rows.
    void eventOptionIsOfferedForAnyName_data();
    void eventOptionIsOfferedForAnyName();
    void rowClickFillsTheBoxes();
    void valueBoxIsTrimmed();
    void deletingTheLastRowDisablesDelete();

    void shortcutFlipCreatesOnOk();
    void everyShortcutMarkedForDeletion_data();
    void everyShortcutMarkedForDeletion();
    void shortcutFailureIsReported_data();
    void shortcutFailureIsReported();

    void windowPageLoadsTheFixedRectangle();
    void windowFieldsAreClampedAndDrawn();
    void windowModelIsStoredOnlyWhenChanged();
    void sliderClickStoresTheScaleAtOnce();

    void temporaryPathAndCount();
    void deleteKeyEmptiesAProgramBox();
    void backupPackingOptions_data();
    void backupPackingOptions();
    void deleteKeyEndsBackups();
    void boxesRepairedOnFocusLoss_data();
    void boxesRepairedOnFocusLoss();
    void programPickerReplacesTheCommandLine();
    void cancelledProgramPickerChangesNothing();
    void backupPickerStartFolder_data();
    void backupPickerStartFolder();
    void hintListsKeepTheRecord();
    void shippedHintPictureShowsWithItsMarker();
    void computedPathsAndPlugins();
    void wallPreviewFollowsThePath();

private:
    // Finds a control anywhere below the form by both type and object name, so a control that
    // exists under another widget class counts as missing. The result is null in that case, after
    // a warning that gives the name.
    template <typename T> T *child(const QString &name) const
    {
        T *w = m_frm->findChild<T *>(name);
        if (!w)
            qWarning("no control %s", qPrintable(name));
        return w;
    }
    void open();
    void showPathPage();
    void writeFile(const QString &path, const QByteArray &utf8) const;
    QByteArray bytesOf(const QString &path) const;
    // Path of a library file in the test's own DataFiles folder; the file need not exist.
    QString data(const char *name) const
    {
        return m_dir->path() + QStringLiteral("/DataFiles/") + QLatin1String(name);
    }
    QString sendTo() const { return m_dir->path() + QStringLiteral("/sendto"); }

    // Declaration order matters: members are destroyed in reverse, so the form goes before the
    // host and the settings file it was built with, and the folder goes last.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsFile> m_file;
    // One object for the whole run: init() doesn't reset it, so settings, notices and the
    // maximised flag stay as a test left them. A test that depends on a value sets it itself.
    StandaloneSettingsHost m_host;
    std::unique_ptr<EditorSettingFrm> m_frm;
};

// Builds an empty installation: a program folder with DataFiles but no libraries and no settings
// file. A test that writes nothing more therefore sees the dialog's defaults.
void TstSettingsPages::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QDir(m_dir->path()).mkpath(QStringLiteral("DataFiles"));
    // The shortcuts go to a Send To folder of the test's own.
    QDir(m_dir->path()).mkpath(QStringLiteral("sendto"));
    // The dialog finds its Send To folder through this variable, so it has to be set before
    // open().
    qputenv("QUORVEL_SENDTO_DIR", sendTo().toUtf8());
    SettingKeys::Context context;
    context.programFolder = m_dir->path();
    m_file = std::make_unique<SettingsFile>(m_dir->filePath("Quorvo.ini"), context);
}

// The form was built on *m_file, which the next init() replaces, so it has to be gone before that.
void TstSettingsPages::cleanup()
{
    m_frm.reset();
}

// Loads the dialog from whatever is on disk and in m_host at this moment; files written later are
// not what the controls show. A second call replaces the previous form, which lets a test check a
// reload.
void TstSettingsPages::open()
{
    m_frm = std::make_unique<EditorSettingFrm>(*m_file, &m_host);
    m_frm->show();
}

// Takes UTF-8 and stores CP932, the encoding in which the tests expect these files, so Japanese
// text can be written as ordinary literals. An existing file is replaced. A failing QVERIFY here
// leaves only this helper, not the test that called it.
void TstSettingsPages::writeFile(const QString &path, const QByteArray &utf8) const
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Cp932Codec::encode(QString::fromUtf8(utf8)));
}

// Returns the raw bytes without decoding. A file that can't be opened gives "<missing>", which
// keeps "never written" apart from "written empty".
QByteArray TstSettingsPages::bytesOf(const QString &path) const
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void TstSettingsPages::tagRegisteredAndWrittenOnOk()
{
    // P stands before B on purpose: the file expected at the end is in name order and renumbered,
    // with B as 001, the new FONT as 002 and P as 003, and the three sections stay in step.
    writeFile(data("SelectTAG.lib"), "[NAME]\r\n001=P\r\n002=B\r\n[EXPLAIN]\r\n001=para\r\n002=bold\r\n"
                                     "[DEFTAG]\r\n001=<p>\r\n002=<b>\r\n");
    open();
    auto *view = child<QTreeWidget>("TagView");
    QCOMPARE(view->topLevelItemCount(), 2);
    child<QLineEdit>("TagText_0")->setText("font");
    child<QLineEdit>("TagText_1")->setText("size");
    child<QLineEdit>("TagText_2")->setText("font size=2");
    child<QPushButton>("Command3_0")->click();
    QCOMPARE(view->topLevelItemCount(), 3);
    // The name was typed as "font": the list holds it in capitals, while the tag text keeps its
    // case.
    QCOMPARE(view->currentItem()->text(0), QStringLiteral("FONT"));
    QCOMPARE(view->currentItem()->text(2), QStringLiteral("<font size=2>"));
    // The new row is the current one, so the delete button already carries its name.
    QCOMPARE(child<QPushButton>("Command3_1")->text(), QStringLiteral("'FONT' の削除"));
    m_frm->applyAndClose();
    QCOMPARE(
        bytesOf(data("SelectTAG.lib")),
        QByteArray("[NAME]\r\n001=B\r\n002=FONT\r\n003=P\r\n[EXPLAIN]\r\n001=bold\r\n002=size\r\n003=para\r\n"
                   "[DEFTAG]\r\n001=<b>\r\n002=<font size=2>\r\n003=<p>\r\n"));
    // The other lists were not touched and are not written.
    QCOMPARE(bytesOf(data("Option.lib")), QByteArray("<missing>"));
}

void TstSettingsPages::cancelDropsRegistrations()
{
    // Number 002 is left out. The entry after the gap is not listed, so registering one value
    // gives 2 rows, "left" and "right", and not 3.
    const QByteArray original = "[PARAM]\r\n001=left\r\n003=gone\r\n";
    writeFile(data("Param.lib"), original);
    open();
    child<QLineEdit>("ValText")->setText("right");
    child<QPushButton>("Command5_0")->click();
    QCOMPARE(child<QTreeWidget>("ValView")->topLevelItemCount(), 2);
    m_frm->reject();
    // The gap and the unlisted 003 are still there, which shows that the file was not rewritten at
    // all.
    QCOMPARE(bytesOf(data("Param.lib")), original);
}

// Registering needs both a name and a tag. With the name alone the button stays disabled under its
// plain caption; once both are filled in, the caption includes the name.
void TstSettingsPages::registerButtonFollowsTheBoxes()
{
    open();
    auto *reg = child<QPushButton>("Command3_0");
    QVERIFY(!reg->isEnabled());
    child<QLineEdit>("TagText_0")->setText("b");
    QVERIFY(!reg->isEnabled());
    QCOMPARE(reg->text(), QStringLiteral("登録.再登録"));
    child<QLineEdit>("TagText_2")->setText("b");
    QVERIFY(reg->isEnabled());
    QCOMPARE(reg->text(), QStringLiteral("'b' の登録.再登録"));
}

void TstSettingsPages::mismatchedTagIsRefusedWithAMessage()
{
    open();
    child<QLineEdit>("TagText_0")->setText("b");
    child<QLineEdit>("TagText_2")->setText("font size=2");
    QString shown;
    // The message box blocks click() in its own event loop, so the answer has to be queued
    // beforehand. The zero timer fires inside that loop, notes the text and closes the box. If no
    // box is up, the text stays empty and the comparison below fails.
    QTimer::singleShot(0, this, [&shown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    child<QPushButton>("Command3_0")->click();
    QCOMPARE(shown, QStringLiteral("ﾀｸﾞ名とHTMLﾀｸﾞが一致していません"));
    QCOMPARE(child<QTreeWidget>("TagView")->topLevelItemCount(), 0);
    // A refusal leaves the typed text in place, so the user can correct it.
    QCOMPARE(child<QLineEdit>("TagText_0")->text(), QStringLiteral("b"));
    m_frm->applyAndClose();
    QCOMPARE(bytesOf(data("SelectTAG.lib")), QByteArray("<missing>"));
}

// A name beginning with small "on" is taken for an event: the third option is checked and the
// first two are locked. Any other name unlocks them and goes back to the first.
void TstSettingsPages::attributeOptionsFollowTheName()
{
    open();
    auto *name = child<QLineEdit>("KeyText");
    auto option = [this](int i) { return child<QRadioButton>(QStringLiteral("KeyOption_%1").arg(i)); };
    name->setText("onclick");
    QVERIFY(option(2)->isChecked());
    QVERIFY(!option(0)->isEnabled() && !option(1)->isEnabled());
    // Losing the first letter is enough to end the event state, as when the user edits the start
    // of the name.
    name->setText("nclick");
    QVERIFY(option(0)->isChecked());
    QVERIFY(option(0)->isEnabled() && option(1)->isEnabled());
    // The prefix test is case-sensitive: "Onload" with a capital O is an ordinary name.
    name->setText("Onload");
    QVERIFY(option(0)->isChecked());
    option(1)->setChecked(true);
    child<QPushButton>("Command4_0")->click();
    auto *view = child<QTreeWidget>("KeyView");
    QCOMPARE(view->topLevelItemCount(), 1);
    QCOMPARE(view->topLevelItem(0)->text(0), QStringLiteral("ONLOAD"));
    QCOMPARE(view->topLevelItem(0)->text(2), QStringLiteral("ｷｰﾜｰﾄﾞ"));
    m_frm->applyAndClose();
    // The second option makes the name a keyword, stored in capitals behind "!!". The empty
    // description still gets its numbered line, so both sections have the same count.
    QCOMPARE(bytesOf(data("Option.lib")), QByteArray("[PRO]\r\n001=!!ONLOAD\r\n[EXPLAIN]\r\n001=\r\n"));
}

// The expected names show how a name becomes an event handler: the leading "On" turns small and
// the next letter becomes a capital, so "Onload" gives "onLoad" and "Onmouseover" gives
// "onMouseover".
void TstSettingsPages::eventOptionIsOfferedForAnyName_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("registered"); // "" when nothing can be registered
    QTest::newRow("nothing typed yet") << QStringList() << QString();
    QTest::newRow("a plain name") << QStringList{"Onload"} << "onLoad";
    QTest::newRow("an event name, then a plain one")
        << QStringList{"onclick", "Onmouseover"} << "onMouseover";
}

// "ｲﾍﾞﾝﾄ" is never greyed out: the user can choose it for any name and
// register that name as an event handler.
void TstSettingsPages::eventOptionIsOfferedForAnyName()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, registered);
    open();
    auto *name = child<QLineEdit>("KeyText");
    // Typing the names one after another matters for the last row: "onclick" locks the other
    // options, and the plain name after it has to find the event option still usable.
    for (const QString &text : typed)
        name->setText(text);
    auto *event = child<QRadioButton>("KeyOption_2");
    QVERIFY(event->isEnabled());
    // A click does nothing on a disabled button.
    event->click();
    QVERIFY(event->isChecked());
    auto *add = child<QPushButton>("Command4_0");
    // The option can be chosen with an empty name, but registering still needs one.
    QCOMPARE(add->isEnabled(), !registered.isEmpty());
    if (registered.isEmpty())
        return;
    add->click();
    auto *view = child<QTreeWidget>("KeyView");
    QCOMPARE(view->topLevelItemCount(), 1);
    QCOMPARE(view->topLevelItem(0)->text(0), registered);
    QCOMPARE(view->topLevelItem(0)->text(2), QStringLiteral("onｲﾍﾞﾝﾄﾊﾝﾄﾞﾗ"));
    // Registering must not lock the option for the next name.
    QVERIFY(event->isEnabled());
}

void TstSettingsPages::rowClickFillsTheBoxes()
{
    // Entry 001 has no description line, so the list has to cope with an [EXPLAIN] section that is
    // shorter than [PRO].
    writeFile(data("Option.lib"), "[PRO]\r\n001=!!DOCTYPE\r\n002=onClick\r\n[EXPLAIN]\r\n002=click\r\n");
    open();
    auto *view = child<QTreeWidget>("KeyView");
    view->setCurrentItem(view->topLevelItem(1));
    QCOMPARE(child<QLineEdit>("KeyText")->text(), QStringLiteral("onClick"));
    QCOMPARE(child<QLineEdit>("KeyExText")->text(), QStringLiteral("click"));
    QVERIFY(child<QRadioButton>("KeyOption_2")->isChecked());
    QCOMPARE(child<QPushButton>("Command4_1")->text(), QStringLiteral("'onClick' の削除"));
    // The "!!" of the stored name is not shown in the box; it comes back as the checked second
    // option.
    view->setCurrentItem(view->topLevelItem(0));
    QCOMPARE(child<QLineEdit>("KeyText")->text(), QStringLiteral("DOCTYPE"));
    QVERIFY(child<QRadioButton>("KeyOption_1")->isChecked());
}

// Only spaces at the two ends are removed, and at once while the text is set. The space inside "a
// b" stays, and so do tabs, which a general whitespace trim would drop.
void TstSettingsPages::valueBoxIsTrimmed()
{
    open();
    auto *box = child<QLineEdit>("ValText");
    box->setText(" a b ");
    QCOMPARE(box->text(), QStringLiteral("a b"));
    box->setText("\tx\t");
    QCOMPARE(box->text(), QStringLiteral("\tx\t"));
}

void TstSettingsPages::deletingTheLastRowDisablesDelete()
{
    writeFile(data("Param.lib"), "[PARAM]\r\n001=only\r\n");
    open();
    auto *view = child<QTreeWidget>("ValView");
    view->setCurrentItem(view->topLevelItem(0));
    auto *del = child<QPushButton>("Command5_1");
    QVERIFY(del->isEnabled());
    del->click();
    QCOMPARE(view->topLevelItemCount(), 0);
    QVERIFY(!del->isEnabled());
    QCOMPARE(del->text(), QStringLiteral("削除"));
    // The box keeps the deleted value, so it can be registered again without typing.
    QCOMPARE(child<QLineEdit>("ValText")->text(), QStringLiteral("only"));
    m_frm->applyAndClose();
    // Emptied and confirmed: written empty.
    QCOMPARE(bytesOf(data("Param.lib")), QByteArray("[PARAM]\r\n"));
}

// A double click only flips the mark in the list, and OK carries out what is marked. One row is
// flipped once and must give a link; another is flipped twice and must give nothing.
void TstSettingsPages::shortcutFlipCreatesOnOk()
{
    open();
    auto *view = child<QTreeWidget>("ShCutView");
    // The Send To folder is empty, so all six known shortcuts start as absent.
    QCOMPARE(view->topLevelItemCount(), 6);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(view->topLevelItem(i)->text(0), QStringLiteral("×"));
    QTreeWidgetItem *extract = view->topLevelItem(2);
    QCOMPARE(extract->text(1), QStringLiteral("_QVT 解凍"));
    view->setCurrentItem(extract);
    // The signal is emitted directly, because the shortcut page need not be visible for it. The
    // row is made current first, as a real double click would do.
    emit view->itemDoubleClicked(extract, 0);
    QCOMPARE(extract->text(0), QStringLiteral("○"));
    QTreeWidgetItem *viewer = view->topLevelItem(3);
    view->setCurrentItem(viewer);
    emit view->itemDoubleClicked(viewer, 0);
    emit view->itemDoubleClicked(viewer, 0);
    QCOMPARE(viewer->text(0), QStringLiteral("×"));
    m_frm->applyAndClose();
    // The link's target doesn't exist in the test folder, and QDir lists a broken link only with
    // the System filter. Without that flag the list would be empty even though the link was made.
    QCOMPARE(QDir(sendTo()).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("_QVT 解凍")});
    QCOMPARE(QFileInfo(sendTo() + QStringLiteral("/_QVT 解凍")).symLinkTarget(),
             m_dir->path() + QStringLiteral("/Delvox"));
}

// Both routes, restoring the defaults and the delete-all button, have to leave the same marks and
// the same result after OK.
void TstSettingsPages::everyShortcutMarkedForDeletion_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("restore defaults") << false;
    QTest::newRow("delete-all button") << true;
}

void TstSettingsPages::everyShortcutMarkedForDeletion()
{
    QFETCH(bool, byButton);
    // The target is never created: a link counts as present in the list even when it leads
    // nowhere.
    QVERIFY(
        QFile::link(m_dir->path() + QStringLiteral("/Kestrow"), sendTo() + QStringLiteral("/_QVT Kestrow")));
    open();
    auto *view = child<QTreeWidget>("ShCutView");
    QCOMPARE(view->topLevelItem(3)->text(0), QStringLiteral("○"));
    if (byButton)
        child<QPushButton>("DelStCutCommand")->click();
    else
        m_frm->restoreDefaults();
    QCOMPARE(view->topLevelItem(3)->text(0), QStringLiteral("×"));
    // Nothing is deleted before OK.
    QVERIFY(QFileInfo(sendTo() + QStringLiteral("/_QVT Kestrow")).isSymLink());
    m_frm->applyAndClose();
    QVERIFY(!QFileInfo(sendTo() + QStringLiteral("/_QVT Kestrow")).isSymLink());
}

// Each row arranges one outcome of OK. A plain file in place of the folder makes creation fail, a
// real folder under the shortcut's name makes deletion fail, and a nested folder that doesn't
// exist yet has to be made along with its parent.
void TstSettingsPages::shortcutFailureIsReported_data()
{
    QTest::addColumn<QString>("sendTo");   // below the test folder
    QTest::addColumn<QString>("inTheWay"); // a folder in the shortcut's place
    QTest::addColumn<QString>("message");  // "" for none
    QTest::newRow("Send To is a file: not created") << "file"
                                                    << ""
                                                    << "送るﾒﾆｭｰへｼｮｰﾄｶｯﾄを作成できませんでした";
    QTest::newRow("a folder of that name: not deleted") << "sendto"
                                                        << "_QVT 解凍"
                                                        << "送るﾒﾆｭｰのｼｮｰﾄｶｯﾄを削除できませんでした";
    QTest::newRow("missing Send To folder is made") << "new/sendto"
                                                    << ""
                                                    << "";
}

void TstSettingsPages::shortcutFailureIsReported()
{
    QFETCH(QString, sendTo);
    QFETCH(QString, inTheWay);
    QFETCH(QString, message);
    // The host outlives the tests, so notices from earlier ones would upset the count below.
    m_host.m_notices.clear();
    const QString folder = m_dir->path() + u'/' + sendTo;
    if (sendTo == u"file")
        writeFile(folder, "not a folder");
    if (!inTheWay.isEmpty())
        QVERIFY(QDir().mkpath(folder + u'/' + inTheWay));
    // Overrides the folder that init() set; it has to happen before the form reads the marks.
    qputenv("QUORVEL_SENDTO_DIR", folder.toUtf8());
    open();
    auto *view = child<QTreeWidget>("ShCutView");
    QTreeWidgetItem *extract = view->topLevelItem(2);
    view->setCurrentItem(extract);
    // One flip means "create" where nothing exists and "delete" where something of that name is
    // already there, so the same step serves every row.
    emit view->itemDoubleClicked(extract, 0);
    m_frm->applyAndClose();
    // Put back before the first check, because a failing check returns at once. The qualifier is
    // needed since the local sendTo hides the method.
    qputenv("QUORVEL_SENDTO_DIR", this->sendTo().toUtf8());
    if (message.isEmpty()) {
        QVERIFY(m_host.m_notices.isEmpty());
        QVERIFY(QFileInfo(folder + QStringLiteral("/_QVT 解凍")).isSymLink());
        return;
    }
    // Exactly one notice for one failed shortcut: the message, a line break and the full path
    // concerned.
    QCOMPARE(m_host.m_notices.size(), 1);
    QCOMPARE(m_host.m_notices.first(),
             message + QStringLiteral("\r\n") + folder + QStringLiteral("/_QVT 解凍"));
}

void TstSettingsPages::windowPageLoadsTheFixedRectangle()
{
    writeFile(m_file->path(), "[Setting]\r\nStartUpWindow=EVERY\r\nHTMLfrmLeft=1000\r\nHTMLfrmTop=1000\r\n"
                              "HTMLfrmHeight=6500\r\nWinSli=5\r\n");
    open();
    QVERIFY(child<QRadioButton>("OptW_3")->isChecked());
    // A missing width is the one the main window takes.
    QCOMPARE(child<QLineEdit>("WinText_0")->text(), QStringLiteral("9500"));
    QVERIFY(child<QLineEdit>("WinText_0")->isEnabled());
    // isHidden() asks about the button's own state. isVisible() would be false for both states
    // while another page of the stack is in front.
    QVERIFY(!child<QPushButton>("Switch_0")->isHidden());
    QCOMPARE(child<QLabel>("BailituLabel")->text(), QStringLiteral("1/5"));
    // The drawing is the stored rectangle divided by the scale of 5: left and top 1000 / 5 = 200,
    // right (1000 + 9500) / 5 = 2100, bottom (1000 + 6500) / 5 = 1500. The 9500 is the width
    // filled in for the missing key.
    QCOMPARE(child<WindowModelView>("PicS")->window(), QRect(QPoint(200, 200), QPoint(2100, 1500)));
}

// With nothing stored the second option is chosen and the size fields are locked; they open only
// with the fixed-rectangle option. Fields and scroll bars then follow each other in both
// directions.
void TstSettingsPages::windowFieldsAreClampedAndDrawn()
{
    open();
    QVERIFY(child<QRadioButton>("OptW_1")->isChecked());
    QVERIFY(child<QPushButton>("Switch_0")->isHidden());
    QVERIFY(!child<QLineEdit>("WinText_0")->isEnabled());
    child<QRadioButton>("OptW_3")->click();
    // All fields 0: the main window's rectangle is taken.
    QCOMPARE(child<QLineEdit>("WinText_0")->text(), QStringLiteral("9500"));
    QCOMPARE(child<QLineEdit>("WinText_2")->text(), QStringLiteral("1000"));
    child<QLineEdit>("WinText_0")->setText("20000");
    // The limit applies as the text is set, and the scroll bar receives the limited value, not the
    // typed 20000.
    QCOMPARE(child<QLineEdit>("WinText_0")->text(), QStringLiteral("15000"));
    QCOMPARE(child<QScrollBar>("Scr_1")->value(), 15000);
    child<QScrollBar>("Scr_0")->setValue(300);
    QCOMPARE(child<QLineEdit>("WinText_2")->text(), QStringLiteral("300"));
    child<QRadioButton>("OptW_4")->click();
    // The last option clears the drawing but not the numbers, so going back to the fixed rectangle
    // would not lose them.
    QVERIFY(child<WindowModelView>("PicS")->isClear());
    QCOMPARE(child<QLineEdit>("WinText_0")->text(), QStringLiteral("15000"));
}

void TstSettingsPages::windowModelIsStoredOnlyWhenChanged()
{
    writeFile(m_file->path(), "[Setting]\r\nStartUpWindow=RAND\r\n");
    open();
    QVERIFY(child<QRadioButton>("OptW_2")->isChecked());
    m_frm->applyAndClose();
    // OK without a change adds no keys: the bytes are the same, and the rectangle missing from the
    // file is not filled in.
    QCOMPARE(bytesOf(m_file->path()), QByteArray("[Setting]\r\nStartUpWindow=RAND\r\n"));
    open();
    child<QRadioButton>("OptW_0")->click();
    // The flag is set after the click and before OK, and it decides what is stored: a maximised
    // main window gives NAW_MAX along with the window's rectangle.
    m_host.m_maximised = true;
    m_frm->applyAndClose();
    // The host is shared with the later tests, so the flag is cleared before a check can end this
    // one.
    m_host.m_maximised = false;
    QCOMPARE(bytesOf(m_file->path()),
             QByteArray("[Setting]\r\nStartUpWindow=NAW_MAX\r\nHTMLfrmWidth=9500\r\nHTMLfrmHeight=7200\r\n"
                        "HTMLfrmLeft=1000\r\nHTMLfrmTop=1000\r\n"));
}

void TstSettingsPages::sliderClickStoresTheScaleAtOnce()
{
    writeFile(m_file->path(), "[Setting]\r\nWinSli=12\r\n");
    open();
    auto *slider = child<QSlider>("WinSli");
    // A stored scale outside 3..10 leaves the slider and its label as designed.
    QCOMPARE(slider->value(), 3);
    QCOMPARE(child<QLabel>("BailituLabel")->text(), QStringLiteral("1/5"));
    // The model drawn at the slider's scale shows it.
    child<QRadioButton>("OptW_3")->click();
    QCOMPARE(child<QLabel>("BailituLabel")->text(), QStringLiteral("1/3"));
    // triggerAction() moves the slider as a user's click does and announces the action, whereas
    // setValue() would only change the value. One step takes 3 to 4.
    slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(child<QLabel>("BailituLabel")->text(), QStringLiteral("1/4"));
    // Cancelling doesn't take the scale back: it was written when the slider moved, unlike the
    // other settings, which wait for OK.
    m_frm->reject();
    QVERIFY(bytesOf(m_file->path()).contains("WinSli=4\r\n"));
}

// The temporary file's path is repaired when its box loses the focus: an empty box gets the
// default back, and a name without the exact ending gets ".htm" added.
void TstSettingsPages::temporaryPathAndCount()
{
    const QString folder = m_dir->path() + QStringLiteral("/TmpFiles");
    QDir().mkpath(folder + QStringLiteral("/sub"));
    // Opening for writing is enough to create empty files. The subfolder made above must not be
    // counted, which is why 3 is expected below and not 4.
    for (const char *name : {"a.htm", "b.htm", "c.txt"}) {
        QFile f(folder + u'/' + QLatin1String(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    open();
    auto *path = child<QLineEdit>("TempTextPath");
    QCOMPARE(path->text(), folder + QStringLiteral("/HTMLTempFile.htm"));
    QCOMPARE(child<QLabel>("CountTmpFiles")->text(), QStringLiteral("3個のﾌｧｲﾙがあります"));
    QVERIFY(child<QPushButton>("TempDelCommand")->isEnabled());
    m_frm->activateWindow();
    // Focus events are delivered only to an active window, and the repair hangs on them.
    QVERIFY(QTest::qWaitForWindowActive(m_frm.get()));
    // The pages are stacked: show the path page so that its boxes take the focus.
    auto *tree = child<QTreeWidget>("TreeView");
    tree->setCurrentItem(
        tree->findItems(QStringLiteral("ﾊﾟｽ(1)"), Qt::MatchExactly | Qt::MatchRecursive).value(0));
    QTRY_VERIFY(path->isVisible());
    path->setFocus();
    QTRY_VERIFY(path->hasFocus());
    path->setText(QString());
    child<QLineEdit>("ExtText")->setFocus();
    QTRY_COMPARE(path->text(), folder + QStringLiteral("/HTMLTempFile.htm"));
    path->setFocus();
    path->setText(folder + QStringLiteral("/page.HTM"));
    child<QLineEdit>("ExtText")->setFocus();
    // The ending is compared with its case: "page.HTM" doesn't count as ".htm" and becomes
    // "page.HTM.htm".
    QTRY_COMPARE(path->text(), folder + QStringLiteral("/page.HTM.htm"));
    m_frm->applyAndClose();
    QVERIFY(bytesOf(m_file->path()).contains(("TempText=" + folder + "/page.HTM.htm\r\n").toUtf8()));
}

// In these boxes Delete doesn't remove one character but replaces the whole command with "(なし)".
// Backspace edits normally: at position 3 of "/usr" it takes out the "s".
void TstSettingsPages::deleteKeyEmptiesAProgramBox()
{
    open();
    auto *box = child<QLineEdit>("PathTextE_1");
    box->setText(QStringLiteral("/usr/bin/thing %DIR%"));
    box->setCursorPosition(3);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QStringLiteral("/ur/bin/thing %DIR%"));
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->text(), QStringLiteral("(なし)"));
}

// A missing or unreadable ArcNo counts as true, so the plain option is checked. Only an explicit
// False unchecks it, and with both keys False neither option is checked.
void TstSettingsPages::backupPackingOptions_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("plain");
    QTest::addColumn<bool>("packed");
    QTest::newRow("nothing stored") << QByteArray() << true << false;
    QTest::newRow("packed") << QByteArray("ArcNo=False\r\nArcUnLha=True\r\n") << false << true;
    QTest::newRow("neither") << QByteArray("ArcNo=False\r\nArcUnLha=False\r\n") << false << false;
    QTest::newRow("not a word") << QByteArray("ArcNo=maybe\r\n") << true << false;
}

void TstSettingsPages::backupPackingOptions()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, plain);
    QFETCH(bool, packed);
    writeFile(m_file->path(), "[Setting]\r\n" + stored);
    open();
    QCOMPARE(child<QRadioButton>("ArcOpt_0")->isChecked(), plain);
    QCOMPARE(child<QRadioButton>("ArcOpt_1")->isChecked(), packed);
}

// Brings the page with the path boxes to the front of an active window. Call it after open() and
// before giving a box the focus, since a box on a hidden page can't take it.
void TstSettingsPages::showPathPage()
{
    m_frm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_frm.get()));
    // The pages are stacked: show the path page so that its boxes take the focus.
    auto *tree = child<QTreeWidget>("TreeView");
    tree->setCurrentItem(
        tree->findItems(QStringLiteral("ﾊﾟｽ(1)"), Qt::MatchExactly | Qt::MatchRecursive).value(0));
    QTRY_VERIFY(child<QLineEdit>("BackUpText")->isVisible());
}

void TstSettingsPages::deleteKeyEndsBackups()
{
    writeFile(m_file->path(),
              "[Setting]\r\nArcNo=False\r\nArcUnLha=True\r\n[Path]\r\nUserBackUp=/d/Back/\r\n");
    open();
    auto *box = child<QLineEdit>("BackUpText");
    QCOMPARE(box->text(), QStringLiteral("/d/Back/"));
    // At position 0 an ordinary Delete would leave "d/Back/"; "(なし)" shows that the key cleared
    // the whole box.
    box->setCursorPosition(0);
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->text(), QStringLiteral("(なし)"));
    // Without a backup folder there is nothing to pack, so the choice goes back to plain, and OK
    // stores both keys that way.
    QVERIFY(child<QRadioButton>("ArcOpt_0")->isChecked());
    QVERIFY(!child<QRadioButton>("ArcOpt_1")->isChecked());
    m_frm->applyAndClose();
    const QByteArray bytes = bytesOf(m_file->path());
    // The expected text is encoded as well, since the file holds CP932; the plain ASCII keys below
    // are the same bytes in either encoding.
    QVERIFY(bytes.contains(Cp932Codec::encode(QStringLiteral("UserBackUp=(なし)\r\n"))));
    QVERIFY(bytes.contains("ArcNo=True\r\n"));
    QVERIFY(bytes.contains("ArcUnLha=False\r\n"));
}

// Each row gives a box, the text typed and the text it holds after losing the focus. Text that is
// already right has to pass unchanged, so a second slash must not be added.
void TstSettingsPages::boxesRepairedOnFocusLoss_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("backup folder gets its slash") << "BackUpText"
                                                  << "/d/Back"
                                                  << "/d/Back/";
    QTest::newRow("backup folder with its slash") << "BackUpText"
                                                  << "/d/Back/"
                                                  << "/d/Back/";
    QTest::newRow("emptied backup folder") << "BackUpText"
                                           << ""
                                           << "(なし)";
    QTest::newRow("null backup folder") << "BackUpText"
                                        << "NULL"
                                        << "(なし)";
    QTest::newRow("emptied filter") << "ExtText"
                                    << ""
                                    << "*.txt;*.htm;*.html";
    QTest::newRow("typed filter") << "ExtText"
                                  << "*.css"
                                  << "*.css";
}

void TstSettingsPages::boxesRepairedOnFocusLoss()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    open();
    showPathPage();
    auto *edit = child<QLineEdit>(box);
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    edit->setText(typed);
    // Moving the focus to another box of the same page triggers the repair; setText() alone
    // doesn't.
    child<QLineEdit>("PathTextE_0")->setFocus();
    QTRY_COMPARE(edit->text(), kept);
}

// The picker starts in the folder of the program now in the box, and the chosen program replaces
// the whole line, parameters included.
void TstSettingsPages::programPickerReplacesTheCommandLine()
{
    const QString program = m_dir->path() + QStringLiteral("/tools/viewer");
    QDir().mkpath(m_dir->path() + QStringLiteral("/tools"));
    QFile f(program);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    open();
    showPathPage();
    auto *box = child<QLineEdit>("PathTextE_1");
    box->setText(program + QStringLiteral(" %DIR%"));
    QString title;
    QStringList filters;
    QString folder;
    // click() doesn't return until the dialog closes, so the handler has to be registered first.
    // It notes what the dialog shows and then makes the choice.
    whenDialogShows<QFileDialog>([&](QFileDialog *dialog) {
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        folder = dialog->directory().absolutePath();
        chooseInFileDialog(program);
    });
    child<QPushButton>("AppSelectCommand_1")->click();
    // The buttons count from 0 and the titles from 1, so button 1 belongs to editor 2.
    QCOMPARE(title, QStringLiteral("外部ｴﾃﾞｨﾀ 2 の選択"));
    QCOMPARE(filters.size(), 2);
    QVERIFY(filters.at(0).startsWith(QStringLiteral("実行ﾌｧｲﾙ (*.exe;*.com)")));
    // The start folder was taken from "viewer %DIR%" with the parameter left aside.
    QCOMPARE(folder, m_dir->path() + QStringLiteral("/tools"));
    // "%DIR%" is gone, and the new text is fully selected, ready to be typed over.
    QCOMPARE(box->text(), program);
    QCOMPARE(box->selectedText(), program);
    // The focus the dialog gives the box once its window is active again.
    QTRY_COMPARE(m_frm->focusWidget(), box);
}

void TstSettingsPages::cancelledProgramPickerChangesNothing()
{
    open();
    auto *box = child<QLineEdit>("PathTextE_0");
    const QString before = box->text();
    chooseInFileDialog(QString());
    child<QPushButton>("AppSelectCommand_0")->click();
    QCOMPARE(box->text(), before);
    // No handler is left waiting, so the dialog really did open and was cancelled. Without this
    // check the test would also pass if the button did nothing.
    QCOMPARE(dropPendingDialogHandlers(), 0);
}

// The picker tries the stored folder first, then the shipped BuckUp folder, then the program
// folder itself, which is the empty start in the last row.
void TstSettingsPages::backupPickerStartFolder_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("shipped");
    QTest::addColumn<QString>("start");
    QTest::newRow("existing folder") << "/sub/" << true << "/sub";
    QTest::newRow("no backup, shipped folder") << "(なし)" << true << "/BuckUp";
    QTest::newRow("missing folder, no shipped folder") << "/gone/" << false << "";
}

void TstSettingsPages::backupPickerStartFolder()
{
    QFETCH(QString, stored);
    QFETCH(bool, shipped);
    QFETCH(QString, start);
    const QString root = m_dir->path();
    QDir().mkpath(root + QStringLiteral("/sub"));
    if (shipped)
        QDir().mkpath(root + QStringLiteral("/BuckUp"));
    // Only real paths are placed below the test folder; "(なし)" is stored as it is.
    const QString folder = stored.startsWith(u'/') ? root + stored : stored;
    writeFile(m_file->path(), "[Path]\r\nUserBackUp=" + folder.toUtf8() + "\r\n");
    open();
    showPathPage();
    QString prompt;
    whenDialogShows<FolderBrowseDialog>([&](FolderBrowseDialog *dialog) {
        prompt = dialog->findChild<QLabel *>()->text();
        // OK without a highlighted folder chooses the folder shown.
        acceptDialog(dialog->chooser());
    });
    child<QPushButton>("BackUpSelectCommand")->click();
    QCOMPARE(prompt, QStringLiteral("ﾊﾞｯｸｱｯﾌﾟﾌｫﾙﾀﾞの選択"));
    auto *box = child<QLineEdit>("BackUpText");
    // OK returns the folder the picker started in, so the box reveals the start folder. It comes
    // back without the closing slash, even where the stored path had one.
    QCOMPARE(box->text(), root + start);
    QCOMPARE(box->selectedText(), root + start);
    // The focus the dialog gives the box once its window is active again.
    QTRY_COMPARE(m_frm->focusWidget(), box);
}

void TstSettingsPages::shippedHintPictureShowsWithItsMarker()
{
    // A fresh install: the shipped character picture at its default place,
    // the region library beside the programs.
    const QString shipped = QFINDTESTDATA("../../data/DataFiles/Brenquil_B.bmp");
    QVERIFY(!shipped.isEmpty());
    QVERIFY(QFile::copy(shipped, data("Brenquil_B.bmp")));
    QDir(m_dir->path()).mkpath(QStringLiteral("lib"));
    // An empty file under the library's name is enough for this test.
    writeFile(m_dir->path() + "/lib/Rimcut.so", "");
    // The variable is needed only while the form is built, so it is removed right after open() and
    // doesn't reach later tests.
    qputenv("QUORVEL_SYSTEM_DIR", QByteArray(m_dir->path().toUtf8() + "/lib"));
    m_host.m_settings.setText(SettingId::IMGTint_IMGPath, data("Brenquil_B.bmp"));
    m_host.m_settings.setNumber(SettingId::IMGTint_IMGTint, 0);
    open();
    qunsetenv("QUORVEL_SYSTEM_DIR");
    auto *preview = child<ScrollPictureView>("ScrollPictureView1");
    QVERIFY(!preview->Picture().isNull());
    // isVisibleTo() asks whether the label would show if the preview did, so the hint page needn't
    // be in front.
    QVERIFY(child<QLabel>("TipPictureText")->isVisibleTo(preview));
    // The preview is worked with only while the picture hint is applied.
    auto *apply = child<QCheckBox>("CheckE_27");
    QVERIFY(apply->isEnabled());
    QVERIFY(!preview->isEnabled());
    apply->click();
    QVERIFY(preview->isEnabled());
    apply->click();
    QVERIFY(!preview->isEnabled());
}

// The hint settings live in the host's record, not in the settings file: the lists are filled from
// it on opening, and OK writes back the changed size while leaving the rest as it was.
void TstSettingsPages::hintListsKeepTheRecord()
{
    m_host.m_settings.setNumber(SettingId::IMGTint_Worp, 70);
    m_host.m_settings.setNumber(SettingId::IMGTint_FontSize, 12);
    m_host.m_settings.setNumber(SettingId::IMGTint_FontStyle, 2);
    open();
    auto *worp = child<QComboBox>("cmbHintWorp");
    QCOMPARE(worp->count(), 19);
    QCOMPARE(worp->currentText(), QStringLiteral("70"));
    QCOMPARE(child<QComboBox>("cmbHintSize")->currentText(), QStringLiteral("12"));
    // The style is stored as a number and shown as a word; here 2 selects "斜体".
    QCOMPARE(child<QComboBox>("cmbHintStyle")->currentText(), QStringLiteral("斜体"));
    QVERIFY(!child<QComboBox>("cmbHintFont")->isEnabled());
    child<QComboBox>("cmbHintSize")->setCurrentText(QStringLiteral("15"));
    m_frm->applyAndClose();
    QCOMPARE(m_host.m_settings.number(SettingId::IMGTint_FontSize), 15);
    QCOMPARE(m_host.m_settings.number(SettingId::IMGTint_Worp), 70);
}

// These boxes are worked out from the program folder and the settings file's path, with nothing
// stored. The plug-in folder exists but is empty, so its list has no rows.
void TstSettingsPages::computedPathsAndPlugins()
{
    QDir(m_dir->path()).mkpath(QStringLiteral("Plug-in"));
    open();
    QCOMPARE(child<QLineEdit>("Text8")->text(), m_dir->path());
    // The settings file the editor reads, with its real name.
    QCOMPARE(child<QLineEdit>("Text9")->text(), m_file->path());
    QCOMPARE(QFileInfo(child<QLineEdit>("Text9")->text()).fileName(), QStringLiteral("Quorvo.ini"));
    QCOMPARE(child<QLineEdit>("Text11")->text(), m_dir->path() + QStringLiteral("/DataFiles"));
    QCOMPARE(child<QLineEdit>("SusieDirText")->text(), m_dir->path() + QStringLiteral("/Plug-in"));
    QCOMPARE(child<QListWidget>("susieList")->count(), 0);
}

void TstSettingsPages::wallPreviewFollowsThePath()
{
    const QString picture = m_dir->path() + QStringLiteral("/wall.png");
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::green);
    QVERIFY(image.save(picture));
    open();
    QCOMPARE(child<QLineEdit>("WallPath")->text(), QStringLiteral("(なし)"));
    QVERIFY(child<ScrollPictureView>("ScrollPictureView2")->Picture().isNull());
    // The first form is closed before the file changes, so the second one starts from the new
    // content.
    m_frm.reset();
    writeFile(m_file->path(), ("[Wall]\r\nPicture=" + picture.toUtf8() + "\r\nWinResize=0\r\n"));
    open();
    auto *view = child<ScrollPictureView>("ScrollPictureView2");
    QCOMPARE(child<QLineEdit>("WallPath")->text(), picture);
    // The size is that of the image file itself, which shows that the picture was loaded unscaled.
    QCOMPARE(view->Picture().size(), QSize(40, 30));
    // Clearing changes the box and the preview at once; the file gets its "(なし)" only with OK.
    child<QPushButton>("WallPicClsCommand")->click();
    QCOMPARE(child<QLineEdit>("WallPath")->text(), QStringLiteral("(なし)"));
    QVERIFY(view->Picture().isNull());
    m_frm->applyAndClose();
    QVERIFY(bytesOf(m_file->path()).contains(Cp932Codec::encode(QStringLiteral("Picture=(なし)"))));
}

// Supplies main() with the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstSettingsPages)
#include "tst_settings_pages.moc"
