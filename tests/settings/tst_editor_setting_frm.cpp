/*
 * Drives the settings dialog with simulated clicks against an ini file in a temporary folder, then
 * compares the file's bytes or reads single keys back. init runs before each test function and
 * each data row, so every run starts with a new folder and no file until a test or the dialog
 * writes one. The dialog is built from the settings file alone, so its controls show the file's
 * values or the defaults. A function ending in _data fills the table that its partner fetches row
 * by row.
 */
#include "EditorSettingFrm.h"
#include "EofMarkPicture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

class TstEditorSettingFrm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void okWritesOnlyTheChangedKey_data();
    void okWritesOnlyTheChangedKey();
    void cancelWritesNothing();
    void opensOnTheFirstPageWithDefaults();
    void backupFolderNullShownAsNone();
    void restoreDefaultsGivesTheTableDefaults();
    void okWritesTheRecordsItChanged_data();
    void okWritesTheRecordsItChanged();
    void okAfterRestoreWritesTheFont();
    void secondShortcutPageIsUnderConstruction();
    void freshInstallShowsWhatTheEditorDoes_data();
    void freshInstallShowsWhatTheEditorDoes();

private:
    QByteArray bytes() const;
    void writeBytes(const QByteArray &data) const;
    QPushButton *button(EditorSettingFrm &frm, int n) const;

    // Owns the folder that m_file points into. Replacing it deletes the old folder with its
    // contents.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsFile> m_file;
};

void TstEditorSettingFrm::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // This only names a path. Tests that expect the file to be absent rely on nothing being
    // created here.
    m_file = std::make_unique<SettingsFile>(m_dir->filePath("Quorvo.ini"), SettingKeys::Context{});
}

QByteArray TstEditorSettingFrm::bytes() const
{
    // A missing file and an empty one both give an empty array, so a test that must tell them
    // apart asks QFile::exists.
    QFile f(m_file->path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TstEditorSettingFrm::writeBytes(const QByteArray &data) const
{
    QFile f(m_file->path());
    // On failure QVERIFY returns from this helper only, and the calling test runs on. WriteOnly
    // truncates, so data becomes the whole content of the file.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QPushButton *TstEditorSettingFrm::button(EditorSettingFrm &frm, int n) const
{
    // Buttons are found by object name: 0 is OK, 1 is Cancel and 2 restores the defaults.
    return frm.findChild<QPushButton *>(QStringLiteral("SttingHotButton_%1").arg(n));
}

void TstEditorSettingFrm::okWritesOnlyTheChangedKey_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("expected");
    // Must stay equal to the text okWritesOnlyTheChangedKey writes, since each expected result is
    // this text with one key changed or added. The CRLF line ends are part of the comparison.
    const QByteArray before = "[Setting]\r\nAutTag=1\r\nWinF=0\r\n[Bar]\r\nDirTree=1\r\n";
    QTest::newRow("completion switch cleared")
        << 19 << QByteArray("[Setting]\r\nAutTag=0\r\nWinF=0\r\n[Bar]\r\nDirTree=1\r\n");
    QTest::newRow("chooser switch set")
        << 2 << QByteArray("[Setting]\r\nAutTag=1\r\nWinF=1\r\n[Bar]\r\nDirTree=1\r\n");
    QTest::newRow("folder pane cleared")
        << 28 << QByteArray("[Setting]\r\nAutTag=1\r\nWinF=0\r\n[Bar]\r\nDirTree=0\r\n");
    // Neither the key nor its section is in the file, so the section is appended at the end. The
    // box is off by default, so one click stores 1.
    QTest::newRow("missing key added") << 15 << QByteArray(before + "[FileReg]\r\nOutDel=1\r\n");
    // The WYSIWYG window reads it when it opens.
    QTest::newRow("WYSIWYG details") << 13
                                     << QByteArray(
                                            "[Setting]\r\nAutTag=1\r\nWinF=0\r\nDHTML_ShowDetails=1\r\n"
                                            "[Bar]\r\nDirTree=1\r\n");
}

void TstEditorSettingFrm::okWritesOnlyTheChangedKey()
{
    QFETCH(int, index);
    QFETCH(QByteArray, expected);
    writeBytes("[Setting]\r\nAutTag=1\r\nWinF=0\r\n[Bar]\r\nDirTree=1\r\n");
    EditorSettingFrm frm(*m_file);
    frm.show();
    QCheckBox *box = frm.check(index);
    QVERIFY(box);
    // The click flips what was loaded. With AutTag=1 in the file, box 19 starts ticked and the
    // expected text has AutTag=0.
    box->click();
    QTest::mouseClick(button(frm, 0), Qt::LeftButton);
    // Runs the event loop until the dialog is hidden, so the file is read only after closing.
    QTRY_VERIFY(!frm.isVisible());
    QCOMPARE(frm.result(), int(QDialog::Accepted));
    // Comparing all the bytes also shows that no other control wrote its default and that the
    // order of keys and sections was kept.
    QCOMPARE(bytes(), expected);
}

void TstEditorSettingFrm::cancelWritesNothing()
{
    const QByteArray before = "[Setting]\r\nAutTag=1\r\n";
    writeBytes(before);
    EditorSettingFrm frm(*m_file);
    frm.show();
    // A check box and a text field are both changed, so a value written before OK from either kind
    // of control would show up in the comparison.
    frm.check(19)->click();
    frm.findChild<QLineEdit *>("BackUpText")->setText("/tmp/b");
    QTest::mouseClick(button(frm, 1), Qt::LeftButton);
    QTRY_VERIFY(!frm.isVisible());
    QCOMPARE(bytes(), before);
}

void TstEditorSettingFrm::opensOnTheFirstPageWithDefaults()
{
    EditorSettingFrm frm(*m_file);
    frm.show();
    // The title names the category and the page, joined by one backslash.
    QCOMPARE(frm.windowTitle(), QStringLiteral("環境設定  [ 全般の設定\\ｴﾃﾞｨﾀ(1) ]"));
    const auto *tree = frm.findChild<QTreeWidget *>("TreeView");
    QCOMPARE(tree->topLevelItemCount(), 3);
    // The first and third categories start open. The middle one, which holds the shortcut pages,
    // starts closed.
    QVERIFY(tree->topLevelItem(0)->isExpanded());
    QVERIFY(!tree->topLevelItem(1)->isExpanded());
    QVERIFY(tree->topLevelItem(2)->isExpanded());
    // Box numbers found in neither list are not checked here. QVERIFY2 prints the number of the
    // box that failed.
    for (int on : {0, 3, 4, 5, 11, 12, 16, 19, 20, 26, 28})
        QVERIFY2(frm.check(on)->isChecked(), qPrintable(QString::number(on)));
    for (int off : {2, 8, 9, 10, 13, 14, 15, 21, 25})
        QVERIFY2(!frm.check(off)->isChecked(), qPrintable(QString::number(off)));
    frm.reject();
    // Opening and rejecting the dialog must not create the file.
    QVERIFY(!QFile::exists(m_file->path()));
}

void TstEditorSettingFrm::backupFolderNullShownAsNone()
{
    // The mixed case is deliberate input: the dialog has to recognise this spelling as no folder,
    // and the untouched OK below must leave it exactly as written.
    writeBytes("[Path]\r\nUserBackUp=NuLL\r\n");
    EditorSettingFrm frm(*m_file);
    QCOMPARE(frm.findChild<QLineEdit *>("BackUpText")->text(), QStringLiteral("(なし)"));
    // Called directly on a dialog that was never shown, so there is no click and no wait.
    frm.applyAndClose();
    QCOMPARE(bytes(), QByteArray("[Path]\r\nUserBackUp=NuLL\r\n"));
}

void TstEditorSettingFrm::restoreDefaultsGivesTheTableDefaults()
{
    // All three values differ from their defaults, so each check below can pass only if the
    // restore changed something.
    writeBytes("[Setting]\r\nAutTag=0\r\nWinF=1\r\n[Path]\r\nUserBackUp=/tmp/b\r\n");
    EditorSettingFrm frm(*m_file);
    frm.show();
    // The checks up to applyAndClose look at the controls, and those after it at the stored
    // values.
    QTest::mouseClick(button(frm, 2), Qt::LeftButton);
    QVERIFY(frm.check(19)->isChecked());
    QVERIFY(!frm.check(2)->isChecked());
    QCOMPARE(frm.findChild<QLineEdit *>("BackUpText")->text(), QStringLiteral("(なし)"));
    frm.applyAndClose();
    QCOMPARE(m_file->read(SettingId::AutTag), QStringLiteral("1"));
    QCOMPARE(m_file->read(SettingId::WinF), QStringLiteral("0"));
    QCOMPARE(m_file->read(SettingId::Path_UserBackUp), QStringLiteral("(なし)"));
}

// Creates the QApplication that widgets need and runs the private slots. Test bodies defined below
// it still run, because the class declaration above lists them. The moc output has to be included
// after that declaration, as the Q_OBJECT class lives in this source file.
QTEST_MAIN(TstEditorSettingFrm)
#include "SettingKeyNames.h"
#include "tst_editor_setting_frm.moc"

void TstEditorSettingFrm::freshInstallShowsWhatTheEditorDoes_data()
{
    // The control, what the settings file holds (nothing but a start-up mode
    // that shows the rectangle), and what the programs' own reads take when
    // the key is missing: an untouched OK must not change what they do.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("editorDoes");
    // Control names are plain ASCII, but values hold Japanese text and so go through fromUtf8. A
    // row without a file argument starts with no settings file.
    const auto row = [](const char *name, const char *control, const char *value, QByteArray file = {}) {
        QTest::newRow(name) << QString::fromLatin1(control) << file << QString::fromUtf8(value);
    };
    row("line-break marks drawn", "CheckS_8", "1");
    row("first line-break mark", "EofPic_0", "1");
    row("menu icons", "CheckE_20", "1");
    row("splash", "CheckE_0", "1");
    row("folder pane", "CheckE_28", "1");
    row("list follows typing", "CheckE_19", "1");
    row("tag analysis after insertion", "CheckE_25", "0");
    row("list animation", "CheckE_16", "1");
    row("caption with full path", "CheckE_14", "0");
    row("WYSIWYG details", "CheckE_13", "0");
    row("chooser at start", "CheckE_2", "0");
    row("status bar", "CheckE_3", "1");
    row("status bar height", "STH", "300");
    row("tool bar", "CheckE_5", "1");
    row("read-only files writable", "CheckE_8", "0");
    row("line ends converted", "CheckE_4", "1");
    row("run confirmation", "CheckE_26", "1");
    row("scroll positions", "CheckE_21", "0");
    row("desktop's recent documents", "CheckE_9", "0");
    row("archives opened", "CheckE_10", "0");
    row("missing recent files dropped", "CheckE_15", "0");
    row("dropped file in a new window", "CheckE_12", "1");
    row("subclassing", "CheckE_11", "1");
    row("instance limit", "AppCountText", "5");
    row("caret reaction", "ClSlider", "2");
    row("letter case", "ULCom", "大文字");
    row("colour scheme", "ColorCombo", "00. ﾃﾞﾌｫﾙﾄ");
    row("filter index kept", "chkFileF", "0");
    row("user filter", "ExtText", "*.txt;*.htm;*.html;*.jpg;*.gif;*.bmp");
    row("no backup", "BackUpText", "(なし)");
    row("backups not packed", "ArcOpt_0", "1");
    row("backups packed", "ArcOpt_1", "0");
    // This path and the ones in the rows below start with the programFolder that the test sets to
    // /opt/q, so the two must change together.
    row("temporary page", "TempTextPath", "/opt/q/TmpFiles/HTMLTempFile.htm");
    // Placeholders such as %PATH% are shown as they stand, not expanded.
    row("first outside program", "PathTextE_0", "\"/opt/q/Delvox\" %PATH%");
    row("second outside program", "PathTextE_1", "xdg-open %DIR%");
    row("plug-in folder", "SusieDirText", "/opt/q/Plug-in");
    row("start-up picture stretched", "WallResizeCheck", "1");
    row("favourite strings as values", "FabStrCheck", "0");
    row("fonts as values", "ValFontCheck", "0");
    // The four window rows share this file, which holds the mode but no sizes, so the numbers
    // shown are defaults.
    const QByteArray fixed = "[Setting]\r\nStartUpWindow=EVERY\r\n";
    row("fixed window width", "WinText_0", "9500", fixed);
    row("fixed window height", "WinText_1", "7200", fixed);
    row("fixed window left", "WinText_2", "1000", fixed);
    row("fixed window top", "WinText_3", "1000", fixed);
}

void TstEditorSettingFrm::freshInstallShowsWhatTheEditorDoes()
{
    QFETCH(QString, control);
    QFETCH(QByteArray, file);
    QFETCH(QString, editorDoes);
    // Without this check a row with no content would create an empty file instead of testing a
    // missing one.
    if (!file.isEmpty())
        writeBytes(file);
    SettingKeys::Context context;
    context.programFolder = QStringLiteral("/opt/q");
    // A second SettingsFile on the same path as m_file, needed for its context with a program
    // folder. bytes() therefore still reads the file this dialog writes.
    const SettingsFile settings(m_file->path(), context);
    EditorSettingFrm frm(settings);
    QWidget *widget = frm.findChild<QWidget *>(control);
    QVERIFY(widget);
    // Stays empty if the widget is of none of the types below. Every row expects some text, so the
    // comparison then fails.
    QString shown;
    if (auto *box = qobject_cast<QCheckBox *>(widget))
        shown = box->isChecked() ? "1" : "0";
    else if (auto *option = qobject_cast<QRadioButton *>(widget))
        shown = option->isChecked() ? "1" : "0";
    else if (auto *text = qobject_cast<QLineEdit *>(widget))
        shown = text->text();
    else if (auto *list = qobject_cast<QComboBox *>(widget))
        shown = list->currentText();
    else if (auto *slider = qobject_cast<QSlider *>(widget))
        shown = QString::number(slider->value());
    else if (auto *mark = qobject_cast<EofMarkPicture *>(widget))
        shown = mark->isChosen() ? "1" : "0";
    QCOMPARE(shown, editorDoes);
    // OK on the untouched dialog leaves the file as it was.
    frm.applyAndClose();
    // For a row without a file both sides are empty. The defaults shown must not be written as if
    // the user had chosen them.
    QCOMPARE(bytes(), file);
}

void TstEditorSettingFrm::okWritesTheRecordsItChanged_data()
{
    // Values the main window keeps in its record reach the file at OK too,
    // so that a crash before it closes loses nothing.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::newRow("tab adjustment") << "CheckE_1"
                                    << "Setting"
                                    << "TabASeT";
    QTest::newRow("lists in HTML only") << "CheckE_17"
                                        << "Setting"
                                        << "htmlNAV";
    QTest::newRow("no lists from the keyboard") << "CheckE_22"
                                                << "Setting"
                                                << "htmlNAVkeyB";
    QTest::newRow("tag hints by themselves") << "CheckE_23"
                                             << "Setting"
                                             << "htmlNAVkeyB_AUTO";
    QTest::newRow("caret-line rule") << "CheckS_1"
                                     << "Setting"
                                     << "GLine";
    QTest::newRow("own context menu") << "CheckS_0"
                                      << "Setting"
                                      << "PopUpMen";
}

void TstEditorSettingFrm::okWritesTheRecordsItChanged()
{
    QFETCH(QString, control);
    QFETCH(QString, section);
    QFETCH(QString, key);
    EditorSettingFrm frm(*m_file);
    frm.show();
    auto *box = frm.findChild<QCheckBox *>(control);
    QVERIFY(box);
    box->click();
    // Taken from the box after the click, so the test holds whichever state the box started in.
    const QString shown = box->isChecked() ? "1" : "0";
    QTest::mouseClick(button(frm, 0), Qt::LeftButton);
    QTRY_VERIFY(!frm.isVisible());
    // Each row must name a known section and key, because the result of find is dereferenced at
    // once.
    QCOMPARE(m_file->read(*SettingKeyNames::find(section, key)), shown);
    // The equals sign keeps one key from matching a longer one: htmlNAV=1 is not found inside
    // htmlNAVkeyB=1.
    QVERIFY(bytes().contains(key.toLatin1() + '=' + shown.toLatin1()));
}

void TstEditorSettingFrm::okAfterRestoreWritesTheFont()
{
    EditorSettingFrm frm(*m_file);
    frm.show();
    // Nothing else is touched, so OK has only the restored values to store.
    QTest::mouseClick(button(frm, 2), Qt::LeftButton);
    QTest::mouseClick(button(frm, 0), Qt::LeftButton);
    QTRY_VERIFY(!frm.isVisible());
    QCOMPARE(m_file->read(SettingId::FontName), QStringLiteral("ＭＳ ゴシック"));
    QCOMPARE(m_file->read(SettingId::FontSize), QStringLiteral("12"));
}

void TstEditorSettingFrm::secondShortcutPageIsUnderConstruction()
{
    EditorSettingFrm frm(*m_file);
    frm.show();
    auto *tree = frm.findChild<QTreeWidget *>("TreeView");
    QTreeWidgetItem *shortcuts = tree->topLevelItem(1);
    // The place in the tree and the page number are separate: the second child of this category is
    // page 10.
    tree->setCurrentItem(shortcuts->child(1));
    QCOMPARE(frm.windowTitle(), QStringLiteral("環境設定  [ ｼｮｰﾄｶｯﾄの設定\\ｼｮｰﾄｶｯﾄ(2) ]"));
    QWidget *page = frm.page(10);
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
    // The page can be reached and seen, but nothing on it can be used.
    QVERIFY(!page->isEnabled());
    auto *label = page->findChild<QLabel *>("Label30");
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("工事中"));
    QVERIFY(label->isVisible());
}
