/*
 * Drives the colour, font and path windows as a user would and reads back what they return. Tests
 * that use a window directly set its public fields, call IniSet() to bring them into the controls,
 * operate the controls and then read the result fields. Tests that go through a wrapper arm
 * whenModal() first, because the wrapper's call does not return until the window has closed. Most
 * path tests build their own temporary site with makeSite(). The last test reaches the colour and
 * path windows through the buttons of the style sheet window.
 */
#include "ClassColor.h"
#include "ClassFontDialog.h"
#include "ClassOpenPath.h"
#include "CommonSettings.h"
#include "CSSFrm.h"
#include "DirectoryTree.h"
#include "Folders.h"
#include "FontFrm.h"
#include "ModalWatch.h"
#include "NSColor.h"
#include "PathFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Writes exactly the given number of bytes, all 'x', so the size is known and the content is no
// picture. The file closes on return. A failed QVERIFY leaves only this helper, not the calling
// test.
void writeFile(const QString &path, qsizetype bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(bytes, 'x'));
}

void writePicture(const QString &path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::red);
    // The format follows from the extension of the path.
    QVERIFY(image.save(path));
}

QTreeWidgetItem *row(QTreeWidget *view, const QString &name)
{
    // Looks for the whole name in column 0, case included, among the top-level rows. The result is
    // null when no row has it.
    const auto items = view->findItems(name, Qt::MatchExactly, 0);
    return items.isEmpty() ? nullptr : items.first();
}

} // namespace

class TestPickersWindows : public QObject
{
    Q_OBJECT
private slots:
    void colourOpensOnPreset();
    void colourUnreadablePresets_data();
    void colourUnreadablePresets();
    void colourSpinnerMovesSlider();
    void colourBoxesTakeTypedNumbers_data();
    void colourBoxesTakeTypedNumbers();
    void colourWhiteOnWhite();
    void colourWrapperOkAndCancel();
    void colourScreenPickOffWithoutScreen();

    void pathPluginFolder_data();
    void pathPluginFolder();

    void fontNewWrapperDefaults();
    void fontPresetSizeAndOk();
    void fontOtherLetterCase();
    void fontCancelKeepsProperties();
    void fontDoubleClickConfirms();

    void pathRelativeFromSavedDocument();
    void pathAddressFormsLockSeparator();
    void pathUnsavedDocument();
    void pathEmptyFolder();
    void pathSizesAndPreview();
    void pathSizeColumnShowsWholeSizes();
    void pathWrapperCancelAndOk();
    void styleSheetButtonsOpenThePickers();

private:
    // site/index.htm, site/img/a.bmp (a picture), site/img/big.bmp, site/empty/
    void makeSite(QTemporaryDir &dir);
};

void TestPickersWindows::colourOpensOnPreset()
{
    NSColor window;
    window.ClassColorFrmCaption = QStringLiteral("HTMLｶﾗｰｺｰﾄﾞ取得");
    // The fields have to be set before IniSet(), which carries them into the controls.
    window.ClassColorDefColor = QStringLiteral("#ff8000");
    window.IniSet();
    QCOMPARE(window.windowTitle(), QStringLiteral("HTMLｶﾗｰｺｰﾄﾞ取得"));
    // ff, 80 and 00 as decimal numbers, in the order red, green, blue used by slider(), spinner()
    // and valueBox().
    const int expected[] = {255, 128, 0};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(window.slider(i)->value(), expected[i]);
        QCOMPARE(window.spinner(i)->value(), expected[i]);
        QCOMPARE(window.valueBox(i)->text(), QString::number(expected[i]));
    }
    // The preset was in lower case; the window shows and returns the code in upper case.
    QCOMPARE(window.sample()->text(), QStringLiteral("#FF8000"));
    QCOMPARE(window.sample()->palette().color(QPalette::Base), QColor(255, 128, 0));
    window.okButton()->click();
    // The result is read after the click on OK, which hands it over.
    QCOMPARE(window.ClassColorRetStr, QStringLiteral("#FF8000"));
}

void TestPickersWindows::colourUnreadablePresets_data()
{
    QTest::addColumn<QString>("code");
    // None of these has the form of "#" and six hexadecimal digits, so each must open the window
    // on black.
    QTest::newRow("empty") << "";
    QTest::newRow("name") << "red";
    QTest::newRow("three digits") << "#FFF";
    QTest::newRow("not hexadecimal") << "#GG0000";
}

void TestPickersWindows::colourUnreadablePresets()
{
    QFETCH(QString, code);
    NSColor window;
    window.ClassColorDefColor = code;
    window.IniSet();
    QCOMPARE(window.sample()->text(), QStringLiteral("#000000"));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(window.slider(i)->value(), 0);
}

void TestPickersWindows::colourSpinnerMovesSlider()
{
    NSColor window;
    window.IniSet();
    // The window has to be on screen, because the test also follows the keyboard focus.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // One step up through the control's own action, so no mouse position is needed.
    window.spinner(1)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(window.slider(1)->value(), 1);
    QCOMPARE(window.valueBox(1)->text(), QStringLiteral("1"));
    QCOMPARE(window.sample()->text(), QStringLiteral("#000100"));
    // Using the spinner leaves the focus on the slider of the same part. The check is repeated for
    // a while because the focus may move only once events are handled.
    QTRY_COMPARE(window.focusWidget(), window.slider(1));
    // Now the other way round: moving the slider must carry the spinner along. 10 is 0A in the
    // code.
    window.slider(1)->setValue(10);
    QCOMPARE(window.spinner(1)->value(), 10);
    QCOMPARE(window.sample()->text(), QStringLiteral("#000A00"));
}

void TestPickersWindows::colourBoxesTakeTypedNumbers_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("code");
    // 200 is C8 in hexadecimal; the other two parts stay at 0.
    QTest::newRow("red") << 0 << "200"
                         << "200"
                         << "#C80000";
    QTest::newRow("green, one digit") << 1 << "7"
                                      << "7"
                                      << "#000700";
    // The digits arrive one by one as 3, 30 and 300, and the last is brought down to 255.
    QTest::newRow("blue, above 255") << 2 << "300"
                                     << "255"
                                     << "#0000FF";
    // Neither key is a digit, so the box has to read 0.
    QTest::newRow("no number") << 0 << "x-"
                               << "0"
                               << "#000000";
}

void TestPickersWindows::colourBoxesTakeTypedNumbers()
{
    QFETCH(int, part);
    QFETCH(QString, typed);
    NSColor window;
    window.IniSet();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QLineEdit *box = window.valueBox(part);
    box->setFocus();
    // With everything selected the first key replaces the 0 that the box starts with, instead of
    // being added to it.
    box->selectAll();
    QTest::keyClicks(box, typed);
    // QTEST fetches the expected value from the named column itself, so "shown" and "code" need no
    // QFETCH.
    QTEST(box->text(), "shown");
    QTEST(window.sample()->text(), "code");
    QCOMPARE(window.slider(part)->value(), box->text().toInt());
    // Typing goes on where it is; leaving the box shows the part's value.
    QTRY_COMPARE(window.focusWidget(), box);
    // Taking the focus away ends the typing in the box.
    window.slider(part)->setFocus();
    QCOMPARE(box->text(), QString::number(window.slider(part)->value()));
    window.okButton()->click();
    QTEST(window.ClassColorRetStr, "code");
}

void TestPickersWindows::colourWhiteOnWhite()
{
    NSColor window;
    window.ClassColorDefColor = QStringLiteral("#FFFFFF");
    window.IniSet();
    QCOMPARE(window.sample()->text(), QStringLiteral("#FFFFFF"));
    QCOMPARE(window.sample()->palette().color(QPalette::Base), QColor(Qt::white));
    // The text has the same colour as its ground here, so the code cannot be read on the sample.
    // This is the expected state for white.
    QCOMPARE(window.sample()->palette().color(QPalette::Text), QColor(Qt::white));
}

void TestPickersWindows::colourWrapperOkAndCancel()
{
    // One owner serves all three calls, while each block has its own picker, so no result carries
    // over.
    QWidget owner;
    {
        ClassColor picker;
        // Armed before SettingColor(), since the click must happen while that call is still
        // waiting.
        whenModal<QWidget>([&picker](QWidget *) { picker.window()->okButton()->click(); });
        QCOMPARE(picker.SettingColor(QStringLiteral("t"), QStringLiteral("#0a0b0c"), &owner),
                 QStringLiteral("#0A0B0C"));
    }
    {
        ClassColor picker;
        whenModal<QWidget>([&picker](QWidget *) {
            // The colour is changed before cancelling, to show that neither the new nor the preset
            // colour is returned.
            picker.window()->slider(0)->setValue(200);
            picker.window()->cancelButton()->click();
        });
        // Cancelling gives an empty string. QCOMPARE treats a null and an empty QString as equal.
        QCOMPARE(picker.SettingColor(QStringLiteral("t"), QStringLiteral("#0a0b0c"), &owner), QString());
    }
    {
        ClassColor picker;
        // Closing the window without a button counts as cancelling.
        whenModal<QWidget>([&picker](QWidget *) { picker.window()->close(); });
        QCOMPARE(picker.SettingColor(QStringLiteral("t"), QStringLiteral("#FFFFFF"), &owner), QString());
    }
}

void TestPickersWindows::colourScreenPickOffWithoutScreen()
{
    NSColor window;
    // This holds only on a platform where the screen cannot be read, so the result depends on how
    // the tests are started. The button that picks from the screen must then be off.
    QVERIFY(!NSColor::screenReadable());
    QVERIFY(!window.screenButton()->isEnabled());
}

void TestPickersWindows::fontNewWrapperDefaults()
{
    ClassFontDialog picker;
    QWidget owner;
    // The wrapper has its window before ShowFont() is called, so the lambda can use this pointer.
    FontFrm *window = picker.window();
    // The state is checked while the window is open, and the OK click comes last because it closes
    // it.
    whenModal<QWidget>([&](QWidget *) {
        QCOMPARE(window->windowTitle(), QStringLiteral("ﾌｫﾝﾄの選択"));
        QCOMPARE(window->fontView()->currentItem()->text(), QStringLiteral("ＭＳ ゴシック"));
        QCOMPARE(window->sizeCombo()->currentText(), QStringLiteral("14"));
        QVERIFY(!window->check(0)->isChecked());
        QVERIFY(!window->check(1)->isChecked());
        QVERIFY(window->sizeCombo()->isEnabled() && window->check(0)->isEnabled() &&
                window->check(1)->isEnabled());
        QCOMPARE(window->sample()->text(), QStringLiteral("ABC 123 あいう"));
        // QFont::family() gives the family asked for, not the one found, so this passes on a
        // machine without the face.
        QCOMPARE(window->sample()->font().family(), QStringLiteral("ＭＳ ゴシック"));
        QCOMPARE(window->sample()->font().pointSize(), 14);
        window->okButton()->click();
    });
    // True means confirmed. The properties read below are the values taken over from the window.
    QVERIFY(picker.ShowFont(&owner));
    QCOMPARE(picker.FontName(), QStringLiteral("ＭＳ ゴシック"));
    QCOMPARE(picker.FontSize(), 14);
}

void TestPickersWindows::fontPresetSizeAndOk()
{
    ClassFontDialog picker;
    // 13 is not in the size list, so the window opens on the next lower one, 12.
    picker.setFontSize(13);
    picker.setFontBold(true);
    whenModal<QWidget>([&picker](QWidget *) {
        QCOMPARE(picker.window()->sizeCombo()->currentText(), QStringLiteral("12"));
        QVERIFY(picker.window()->sample()->font().bold());
        // Bold came from the property and italic is set in the window; both must reach the sample
        // and the result.
        picker.window()->check(1)->setChecked(true);
        QVERIFY(picker.window()->sample()->font().italic());
        picker.window()->okButton()->click();
    });
    QVERIFY(picker.ShowFont(nullptr));
    // The size chosen in the list comes back, not the 13 that was set.
    QCOMPARE(picker.FontSize(), 12);
    QVERIFY(picker.FontBold());
    QVERIFY(picker.FontItalic());
}

void TestPickersWindows::fontOtherLetterCase()
{
    // The font names are passed in, so the test does not depend on the fonts installed.
    FontFrm window({QStringLiteral("DejaVu Sans"), QStringLiteral("Zeta Mono")});
    window.sFontName = QStringLiteral("zeta MONO");
    // Above the largest size, so the list stands on 72.
    window.lFontSize = 100;
    window.IniSet();
    QCOMPARE(window.fontView()->currentItem()->text(), QStringLiteral("Zeta Mono"));
    QCOMPARE(window.sizeCombo()->currentText(), QStringLiteral("72"));
    window.okButton()->click();
    QVERIFY(window.bSelect);
    // The name comes back spelled as in the list, not as it was preset.
    QCOMPARE(window.sFontName, QStringLiteral("Zeta Mono"));
    QCOMPARE(window.lFontSize, 72);
}

void TestPickersWindows::fontCancelKeepsProperties()
{
    ClassFontDialog picker;
    // Neither value is in its list. The window shows the default face and size 8 instead, but
    // after cancelling the properties must keep what was set here.
    picker.setFontName(QStringLiteral("Nothing Such"));
    picker.setFontSize(5);
    whenModal<QWidget>([&picker](QWidget *) {
        QCOMPARE(picker.window()->fontView()->currentItem()->text(), QStringLiteral("ＭＳ ゴシック"));
        QCOMPARE(picker.window()->sizeCombo()->currentText(), QStringLiteral("8"));
        // Another row is chosen first, so that cancelling has a change to discard.
        picker.window()->fontView()->setCurrentRow(1);
        picker.window()->cancelButton()->click();
    });
    QVERIFY(!picker.ShowFont(nullptr));
    QCOMPARE(picker.FontName(), QStringLiteral("Nothing Such"));
    QCOMPARE(picker.FontSize(), 5);
}

void TestPickersWindows::fontDoubleClickConfirms()
{
    ClassFontDialog picker;
    whenModal<QWidget>([&picker](QWidget *) {
        QListWidget *view = picker.window()->fontView();
        // Row 1 is the second of the two ＭＳ faces that lead the list whatever fonts are installed,
        // so its name is known.
        QListWidgetItem *item = view->item(1);
        view->setCurrentItem(item);
        // The signal is sent by hand and selects nothing by itself, which is why the row is made
        // current first.
        emit view->itemDoubleClicked(item);
    });
    QVERIFY(picker.ShowFont(nullptr));
    QCOMPARE(picker.FontName(), QStringLiteral("ＭＳ Ｐゴシック"));
}

// The path tests rely on these names, sizes and dimensions, so a change here has to be followed
// there. A failed check returns only from this helper.
void TestPickersWindows::makeSite(QTemporaryDir &dir)
{
    QVERIFY(dir.isValid());
    QDir root(dir.path());
    QVERIFY(root.mkpath(QStringLiteral("site/img")));
    QVERIFY(root.mkpath(QStringLiteral("site/empty")));
    writeFile(dir.filePath(QStringLiteral("site/index.htm")), 10);
    // a.bmp fits the preview at its natural size; big.bmp is wide enough that it has to be
    // reduced.
    writePicture(dir.filePath(QStringLiteral("site/img/a.bmp")), 40, 30);
    writePicture(dir.filePath(QStringLiteral("site/img/big.bmp")), 400, 100);
    // 1234 bytes are listed as 1.23KB. The extension keeps this file out of the home page kind.
    writeFile(dir.filePath(QStringLiteral("site/img/data.bin")), 1234);
}

void TestPickersWindows::pathPluginFolder_data()
{
    QTest::addColumn<QString>("stored"); // null: missing from the file
    QTest::addColumn<QString>("used");   // relative to the program folder
    // A null string, not just an empty one: it tells the test to write no setting at all.
    QTest::newRow("missing: the program folder's") << QString() << "/Plug-in";
    QTest::newRow("stored") << "/spi"
                            << "/spi";
}

void TestPickersWindows::pathPluginFolder()
{
    QFETCH(QString, stored);
    QFETCH(QString, used);
    QTemporaryDir program;
    // Moves the program folder into the temporary one, so that the settings are written and looked
    // for there.
    Folders::setProgramFolderForTesting(program.path());
    // Written before the window is created, because its plug-in folder is read right after
    // construction.
    if (!stored.isNull())
        QVERIFY(CommonSettings().SetINI(QStringLiteral("Quorvo"), QStringLiteral("Susie_Plugin"),
                                        QStringLiteral("LoadDirectory"), program.path() + stored));
    {
        const PathFrm window;
        QCOMPARE(window.pluginFolder(), program.path() + used);
    }
    // Ends the redirection once the window is gone, so that later tests do not use a folder that
    // is deleted on return.
    Folders::setProgramFolderForTesting(QString());
}

void TestPickersWindows::pathRelativeFromSavedDocument()
{
    QTemporaryDir dir;
    makeSite(dir);
    const QString site = dir.filePath(QStringLiteral("site"));
    PathFrm window;
    // The document's full path gives the window both the folder to open and the base for relative
    // paths.
    window.ClassOpenPathDefPath = site + QStringLiteral("/index.htm");
    window.IniSet();
    // 6 is the home page kind, which the window starts with.
    QCOMPARE(window.kindCombo()->currentIndex(), 6);
    QCOMPARE(window.folderTree()->Path(), site);
    // The form is chosen by options 0 (absolute), 1 (relative), 4 (name only), 5 (http) and 6
    // (file). Options 2 (backslash) and 3 (slash) are a separate group for the separator.
    QVERIFY(window.option(1)->isChecked());
    QVERIFY(window.option(3)->isChecked());
    QCOMPARE(window.text(0)->text(), site + QStringLiteral("/index.htm"));
    // The first listed file of the folder is chosen at once.
    QCOMPARE(window.text(2)->text(), QStringLiteral("./index.htm"));

    // Changing the folder fills the list again and chooses its first file, and the texts follow
    // without a click.
    window.folderTree()->setPath(site + QStringLiteral("/img"));
    QCOMPARE(window.fileView()->topLevelItemCount(), 2); // data.bin is not a home-page file
    QCOMPARE(window.fileView()->currentItem()->text(0), QStringLiteral("a.bmp"));
    // text(1) is the full path of the chosen file; text(2) is the composed form that OK returns.
    QCOMPARE(window.text(1)->text(), site + QStringLiteral("/img/a.bmp"));
    QCOMPARE(window.text(2)->text(), QStringLiteral("./img/a.bmp"));
    QVERIFY(window.okButton()->isEnabled());

    // Only the separator changes; the path stays relative, and the mark after the leading dot is
    // swapped as well.
    window.option(2)->setChecked(true);
    QCOMPARE(window.text(2)->text(), QStringLiteral(".\\img\\a.bmp"));
    window.option(3)->setChecked(true);
    QCOMPARE(window.text(2)->text(), QStringLiteral("./img/a.bmp"));
    window.option(4)->setChecked(true);
    QCOMPARE(window.text(2)->text(), QStringLiteral("a.bmp"));

    window.okButton()->click();
    QCOMPARE(window.ClassOpenPathRetStr, QStringLiteral("a.bmp"));
}

void TestPickersWindows::pathAddressFormsLockSeparator()
{
    QTemporaryDir dir;
    makeSite(dir);
    const QString img = dir.filePath(QStringLiteral("site/img"));
    PathFrm window;
    window.ClassOpenPathDefPath = dir.filePath(QStringLiteral("site/index.htm"));
    window.IniSet();
    window.folderTree()->setPath(img);
    // Backslash is chosen first, so that the switch to an address form has something to override.
    window.option(2)->setChecked(true);
    window.option(5)->setChecked(true);
    // img is an absolute path with its own leading slash, which gives three slashes after the
    // colon.
    QCOMPARE(window.text(2)->text(), QStringLiteral("http://") + img + QStringLiteral("/a.bmp"));
    QVERIFY(window.option(3)->isChecked());
    QVERIFY(!window.option(2)->isEnabled());
    // An address always takes slashes, so the choice is locked while such a form is selected.
    QVERIFY(!window.separatorFrame()->isEnabled());
    window.option(6)->setChecked(true);
    QCOMPARE(window.text(2)->text(), QStringLiteral("file://") + img + QStringLiteral("/a.bmp"));
    QVERIFY(window.text(2)->text().startsWith(QStringLiteral("file:///")));
    // Another form unlocks the separator again. It stays on slash; the earlier backslash is not
    // brought back.
    window.option(0)->setChecked(true);
    QVERIFY(window.option(2)->isEnabled());
    QVERIFY(window.separatorFrame()->isEnabled());
    QCOMPARE(window.text(2)->text(), img + QStringLiteral("/a.bmp"));
}

void TestPickersWindows::pathUnsavedDocument()
{
    QTemporaryDir dir;
    makeSite(dir);
    PathFrm window;
    // makeSite() creates no file of this name, only the folder it would lie in.
    window.ClassOpenPathDefPath = dir.filePath(QStringLiteral("site/無題.htm"));
    window.IniSet();
    // A document without a known place cannot serve as a base, so the relative form is off and the
    // absolute one is chosen in its stead.
    QVERIFY(!window.option(1)->isEnabled());
    QVERIFY(window.option(0)->isChecked());
    QCOMPARE(window.text(0)->text(), QStringLiteral("新規ﾌｧｲﾙです  場所が特定できません \"無題.htm\""));
    // The folder still exists, so the tree opens there.
    QCOMPARE(window.folderTree()->Path(), dir.filePath(QStringLiteral("site")));
    // The first listed file is chosen here too, with its full path as the result.
    QCOMPARE(window.text(2)->text(), dir.filePath(QStringLiteral("site/index.htm")));
}

void TestPickersWindows::pathEmptyFolder()
{
    QTemporaryDir dir;
    makeSite(dir);
    PathFrm window;
    window.ClassOpenPathDefPath = dir.filePath(QStringLiteral("site/index.htm"));
    window.IniSet();
    // OK is on at first, so the last check shows that changing the folder turned it off.
    QVERIFY(window.okButton()->isEnabled());
    window.folderTree()->setPath(dir.filePath(QStringLiteral("site/empty")));
    QCOMPARE(window.fileView()->topLevelItemCount(), 0);
    // With nothing to load the progress bar rests at its minimum instead of filling up.
    QCOMPARE(window.progressBar()->value(), window.progressBar()->minimum());
    // The path of the file chosen before must not stay behind when the new folder has none.
    QCOMPARE(window.text(2)->text(), QString());
    QVERIFY(!window.okButton()->isEnabled());
}

// At the window's own size, every size of the list shows whole: the column is
// as wide as its longest entry and lies inside the list.
void TestPickersWindows::pathSizeColumnShowsWholeSizes()
{
    QTemporaryDir dir;
    makeSite(dir);
    const QString img = dir.filePath(QStringLiteral("site/img"));
    // Sparse: it takes no room on the disk.
    QFile huge(img + QStringLiteral("/huge.bin"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // 12345678901 / 1000 = 12345678.901, shown as 12,345,678.90KB: a long entry to test the column
    // with.
    QVERIFY(huge.resize(Q_INT64_C(12345678901)));
    huge.close();
    PathFrm window;
    window.ClassOpenPathDefPath = dir.filePath(QStringLiteral("site/index.htm"));
    window.IniSet();
    // The columns and the list get their real widths only once the window is laid out and shown.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.folderTree()->setPath(img);
    // The kind for all files; huge.bin is not listed among the home page files.
    window.kindCombo()->setCurrentIndex(7);
    QTreeWidget *view = window.fileView();
    QCOMPARE(row(view, QStringLiteral("huge.bin"))->text(2), QStringLiteral("12,345,678.90KB"));
    QHeaderView *header = view->header();
    // What the rows of the column need, as the list's own delegate measures them.
    const int needed = static_cast<const QAbstractItemView *>(view)->sizeHintForColumn(2);
    // Repeated for a while, as the width may be set only after events are handled. On failure the
    // message gives both widths.
    QTRY_VERIFY2(header->sectionSize(2) >= needed,
                 qPrintable(QStringLiteral("%1 < %2").arg(header->sectionSize(2)).arg(needed)));
    // The caption of the column has to fit as well, not only its entries.
    QVERIFY(header->sectionSize(2) >= header->sectionSizeHint(2));
    // The right edge of the column must lie within the visible part, so that no sideways scrolling
    // is needed.
    QVERIFY2(header->sectionViewportPosition(2) + header->sectionSize(2) <= view->viewport()->width(),
             qPrintable(QStringLiteral("ends at %1 of %2")
                            .arg(header->sectionViewportPosition(2) + header->sectionSize(2))
                            .arg(view->viewport()->width())));
}

void TestPickersWindows::pathSizesAndPreview()
{
    QTemporaryDir dir;
    makeSite(dir);
    PathFrm window;
    window.ClassOpenPathDefPath = dir.filePath(QStringLiteral("site/index.htm"));
    window.IniSet();
    window.folderTree()->setPath(dir.filePath(QStringLiteral("site/img")));
    // Kind 7 takes in every file, so data.bin joins the two pictures.
    window.kindCombo()->setCurrentIndex(7);
    QCOMPARE(window.fileView()->topLevelItemCount(), 3);
    // The bar must be full once the list is complete.
    QCOMPARE(window.progressBar()->value(), window.progressBar()->maximum());
    QCOMPARE(row(window.fileView(), QStringLiteral("data.bin"))->text(2), QStringLiteral("1.23KB"));

    // A small picture at its natural size.
    QCOMPARE(window.fileView()->currentItem()->text(0), QStringLiteral("a.bmp"));
    // The window is never shown here, so isVisible() would be false for both frames. isHidden()
    // tells which one was hidden on purpose.
    QVERIFY(!window.previewFrame(0)->isHidden());
    QVERIFY(window.previewFrame(1)->isHidden());
    QCOMPARE(window.sizeLabel()->text(), QStringLiteral("ｻｲｽﾞ：40x30"));
    QCOMPARE(window.picture()->size(), QSize(40, 30));

    // A large one reduced, its label still naming the natural size.
    window.fileView()->setCurrentItem(row(window.fileView(), QStringLiteral("big.bmp")));
    QCOMPARE(window.sizeLabel()->text(), QStringLiteral("ｻｲｽﾞ：400x100"));
    QVERIFY(window.picture()->width() < 400);
    // Whole-number division gives 113, so a picture 400 pixels wide has to shrink to 113 or less.
    QVERIFY(window.picture()->width() <= 1700 / 15);

    // A file that is no picture shows the icon frame.
    window.fileView()->setCurrentItem(row(window.fileView(), QStringLiteral("data.bin")));
    QVERIFY(window.previewFrame(0)->isHidden());
    QVERIFY(!window.previewFrame(1)->isHidden());
    // A file without a preview can still be chosen, and its path is composed like any other.
    QCOMPARE(window.text(2)->text(), QStringLiteral("./img/data.bin"));
}

void TestPickersWindows::pathWrapperCancelAndOk()
{
    QTemporaryDir dir;
    makeSite(dir);
    const QString doc = dir.filePath(QStringLiteral("site/index.htm"));
    QWidget owner;
    {
        ClassOpenPath picker;
        whenModal<QWidget>([&picker](QWidget *) {
            // OK is on, so a file is chosen and the empty result below comes from cancelling
            // alone.
            QVERIFY(picker.window()->okButton()->isEnabled());
            picker.window()->cancelButton()->click();
        });
        QCOMPARE(picker.SettingFilePath(doc, &owner, QStringLiteral("ﾌｧｲﾙﾊﾟｽを開く")), QString());
    }
    {
        ClassOpenPath picker;
        whenModal<QWidget>([&picker](QWidget *) {
            QCOMPARE(picker.window()->windowTitle(), QStringLiteral("ﾌｧｲﾙﾊﾟｽを開く"));
            picker.window()->okButton()->click();
        });
        // The relative form is the preset for a saved document, and its first listed file is the
        // document itself.
        QCOMPARE(picker.SettingFilePath(doc, &owner, QStringLiteral("ﾌｧｲﾙﾊﾟｽを開く")),
                 QStringLiteral("./index.htm"));
    }
}

void TestPickersWindows::styleSheetButtonsOpenThePickers()
{
    QTemporaryDir dir;
    makeSite(dir);
    // makeSite() creates no SelectTAG.lib, so the window is given the path of a file that does not
    // exist.
    CSSFrm css(dir.filePath(QStringLiteral("SelectTAG.lib")));
    // The path picker needs the document as its base; the relative result at the end depends on
    // it.
    css.documentPath = dir.filePath(QStringLiteral("site/index.htm"));
    css.IniSet();
    QComboBox *colour = css.cssCombo(2); // color, served by the first colour button
    // The colour code stands between other text, so it has to be found there before the picker can
    // open on it.
    colour->setEditText(QStringLiteral("x #00ff00 y"));
    // The lambda asks for a window of this very type, and the QVERIFY fails the test if there was
    // none.
    whenModal<NSColor>([](NSColor *picker) {
        QVERIFY(picker);
        QCOMPARE(picker->sample()->text(), QStringLiteral("#00FF00"));
        // 16 is 10 in hexadecimal and becomes the blue part.
        picker->slider(2)->setValue(16);
        picker->okButton()->click();
    });
    css.colourButton(0)->click();
    // The new code replaces the whole text of the box, the "x" and "y" around it included.
    QCOMPARE(colour->currentText(), QStringLiteral("#00FF10"));

    // Armed anew for the second window, again before the click that opens it.
    whenModal<PathFrm>([](PathFrm *picker) {
        QVERIFY(picker);
        QCOMPARE(picker->windowTitle(), QStringLiteral("ﾌｧｲﾙﾊﾟｽを開く"));
        picker->okButton()->click();
    });
    css.pathButton()->click();
    // The path button writes to box 4, in the relative form the picker presets.
    QCOMPARE(css.cssCombo(4)->currentText(), QStringLiteral("./index.htm"));
}

// Widgets need a QApplication, which this main creates before the tests run.
QTEST_MAIN(TestPickersWindows)
#include "tst_pickers_windows.moc"
