/*
 * Drives three tool windows, FreeIndFrm, EditSubFrm and AAFrm, through their widgets and checks
 * what reaches the text box of a BoxHost. The tools hold no text: they act on the box's selection,
 * and the tests read the outcome from the box, its undo and the host's status line. Window places
 * travel through the settings layer to Quorvo.ini in the fixture's program folder, from where a
 * later window picks them up. The fixture is therefore made before the host and dropped after it,
 * and each tool has to be gone before cleanup takes the host away.
 */
#include "AAFrm.h"
#include "BoxHost.h"
#include "CommonSettings.h"
#include "CompletionFixture.h"
#include "EditControl.h"
#include "EditSubFrm.h"
#include "FreeIndFrm.h"
#include "HotButton.h"
#include "ProfileCache.h"
#include "SettingKeyNames.h"
#include "StoredPlace.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

void click(HotButton *button)
{
    // Clicks through the Qt button inside, whose click() does nothing while it is disabled. Tests
    // rely on this to show that a disabled button has no effect.
    button->innerButton()->click();
}

QString setting(const QString &section, const QString &key)
{
    // Asks the settings layer and not the window, so a match means the value has really left the
    // window. The marker cannot equal a stored number, so a key never written fails the
    // comparison.
    return CommonSettings().GetINI(QStringLiteral("Quorvo"), section, key, QStringLiteral("<none>"));
}

} // namespace

class TestInsertToolsWindows : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void freeIndentDefaults();
    void freeIndent_data();
    void freeIndent();
    void freeIndentCountBox_data();
    void freeIndentCountBox();
    void freeIndentLeavesReadOnlyAndCancel();

    void specialCharacterReplacesSelection();
    void colourNameIsSelected();
    void readOnlyMenus();
    void pickers();
    void menuBarKeepsItsPlace();
    void storedPlaces_data();
    void storedPlaces();

    void paletteListsEntries();
    void paletteInsertsOnClick();
    void paletteReleaseElsewhere();
    void paletteRefusesReadOnly();
    void paletteScrollsAndHides();
    void paletteShowsWholeTexts();

private:
    // The palette over the standard entries, or over `rows` entries made up.
    AAFrm *openPalette(int rows = 0);
    QPoint itemCentre(AAFrm *palette, int row) const;

    // Declared before the host, and so destroyed after it should cleanup not have run.
    std::unique_ptr<CompletionFixture> m_fixture;
    std::unique_ptr<BoxHost> m_host;
};

void TestInsertToolsWindows::init()
{
    m_fixture = std::make_unique<CompletionFixture>();
    m_host = std::make_unique<BoxHost>();
}

void TestInsertToolsWindows::cleanup()
{
    m_host.reset();
    m_fixture.reset();
}

void TestInsertToolsWindows::freeIndentDefaults()
{
    FreeIndFrm tool(*m_host);
    QCOMPARE(tool.windowTitle(), u"ﾌﾘｰｲﾝﾃﾞﾝﾄ"_qs);
    QCOMPARE(tool.unitList()->count(), 4);
    QCOMPARE(tool.unitList()->currentText(), u"Tab"_qs);
    QCOMPARE(tool.countBox()->text(), u"1"_qs);
    QVERIFY(tool.direction(0)->isChecked());
    QVERIFY(tool.button(0)->Enabled());
    QVERIFY(tool.ownUnit()->text().isEmpty());
    // isHidden() and not isVisible(): the tool is never shown here, and a child of an unshown
    // window is not visible whatever its own state.
    QVERIFY(tool.ownUnit()->isHidden());
    // Row 3 is the character of one's own, the one row that brings up the extra field.
    tool.unitList()->setCurrentIndex(3);
    QVERIFY(!tool.ownUnit()->isHidden());
    QCOMPARE(tool.ownUnit()->maxLength(), 1);
    QCOMPARE(tool.countBox()->maxLength(), 3);
}

void TestInsertToolsWindows::freeIndent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("indent");
    QTest::addColumn<QString>("result");
    // The selection covers offsets 0 to 5, with CR and LF counted as two characters, and so ends
    // just before the b. A line it merely touches at its start is still indented.
    QTest::newRow("three lines, blank, two") << "a\r\n\r\nb" << 0 << 5 << 1 << ""
                                             << "2" << true << "  a\r\n  \r\n  b";
    // Offset 5 is the b of abc. The blank goes in front of the whole line and not at the
    // selection.
    QTest::newRow("part of a line takes the whole line") << "xx\r\nabc\r\nyy" << 5 << 1 << 1 << ""
                                                         << "1" << true << "xx\r\n abc\r\nyy";
    QTest::newRow("empty selection takes the caret's line") << "xx\r\nabc" << 4 << 0 << 2 << ""
                                                            << "1" << true << "xx\r\n\u3000abc";
    // The tab unit arrives in the box as four blanks.
    QTest::newRow("tab reaches the text as blanks") << "a" << 0 << 0 << 0 << ""
                                                    << "1" << true << "    a";
    // The tab on the first line goes, while the four blanks on the second stay. An indent by Tab,
    // which leaves blanks, is therefore not taken back by an unindent by Tab.
    QTest::newRow("unindent tab removes only tabs") << "\ta\r\n    b" << 0 << 8 << 0 << ""
                                                    << "1" << false << "a\r\n    b";
    QTest::newRow("own character, none typed") << "a" << 0 << 1 << 3 << ""
                                               << "1" << true << " a";
    QTest::newRow("own character") << "a\r\nb" << 0 << 4 << 3 << ">"
                                   << "1" << true << ">a\r\n>b";
    // Of six blanks four go, of two both go, and the last line has none. The selection of 14 ends
    // before the c, so that line is touched at its start alone.
    QTest::newRow("unindent by four") << "      a\r\n  b\r\nc" << 0 << 14 << 1 << ""
                                      << "4" << false << "  a\r\nb\r\nc";
}

void TestInsertToolsWindows::freeIndent()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(int, row);
    QFETCH(QString, own);
    QFETCH(QString, count);
    QFETCH(bool, indent);
    // The box is filled and selected before the tool is made, as it would be when a user calls the
    // tool up on a selection.
    m_host->box.setText(text);
    m_host->box.select(start, length);
    FreeIndFrm tool(*m_host);
    tool.unitList()->setCurrentIndex(row);
    tool.ownUnit()->setText(own);
    tool.countBox()->setText(count);
    // Direction 0 indents and direction 1 unindents.
    tool.direction(indent ? 0 : 1)->setChecked(true);
    // Shown first, so that finding it not visible after OK proves that OK closed it.
    tool.show();
    click(tool.button(0));
    QTEST(m_host->box.text(), "result");
    QVERIFY(!tool.isVisible());
    // One step takes the whole change back.
    m_host->box.undo();
    QCOMPARE(m_host->box.text(), text);
}

void TestInsertToolsWindows::freeIndentCountBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("okEnabled");
    // Correction happens as the text changes, with no need to leave the field: 1e3 turns into 999
    // at once.
    QTest::newRow("exponent") << "1e3"
                              << "999" << true;
    QTest::newRow("zero") << "0"
                          << "1" << true;
    QTest::newRow("negative") << "-5"
                              << "1" << true;
    // Letters are left standing for the user to mend, and OK is disabled instead.
    QTest::newRow("letters") << "ab"
                             << "ab" << false;
    QTest::newRow("in range") << "12"
                              << "12" << true;
}

void TestInsertToolsWindows::freeIndentCountBox()
{
    QFETCH(QString, typed);
    m_host->box.setText(QStringLiteral("a"));
    FreeIndFrm tool(*m_host);
    tool.countBox()->setText(typed);
    QTEST(tool.countBox()->text(), "shown");
    QTEST(tool.button(0)->Enabled(), "okEnabled");
    // OK indents by the count; a disabled OK does nothing.
    click(tool.button(0));
    // The box starts as a single letter, so a changed text means that OK acted. The expected value
    // is the same flag as for the button, since the two have to agree.
    QTEST(m_host->box.text() != QLatin1String("a"), "okEnabled");
}

void TestInsertToolsWindows::freeIndentLeavesReadOnlyAndCancel()
{
    m_host->box.setText(QStringLiteral("a\r\nb"));
    m_host->box.selectAll();
    {
        // The block ends the first tool before the box is made read-only, so that each tool meets
        // one situation.
        FreeIndFrm tool(*m_host);
        click(tool.button(1));
        QCOMPARE(m_host->box.text(), u"a\r\nb"_qs);
    }
    m_host->setReadOnly(true);
    FreeIndFrm tool(*m_host);
    // The button is pressed all the same: the refusal comes from the tool, which leaves the text
    // alone and puts the message in the host's status.
    click(tool.button(0));
    QCOMPARE(m_host->box.text(), u"a\r\nb"_qs);
    QCOMPARE(m_host->status, u"読み取り専用で開かれています"_qs);
}

void TestInsertToolsWindows::specialCharacterReplacesSelection()
{
    EditSubFrm menus(*m_host, QStringLiteral("#01"));
    QCOMPARE(menus.menu(0)->actions().size(), 12);
    m_host->box.setText(QStringLiteral("xabcx"));
    // Selects abc between the two x. The six characters of &copy; take its place, so the caret
    // ends at 1 + 6 = 7 with nothing selected.
    m_host->box.select(1, 3);
    menus.item(0, 6)->trigger();
    QCOMPARE(m_host->box.text(), u"x&copy;x"_qs);
    QCOMPARE(m_host->box.selLength(), 0);
    QCOMPARE(m_host->box.selStart(), 7);
    // A single undo brings abc back, so removing the selection and inserting the new text make one
    // step.
    m_host->box.undo();
    QCOMPARE(m_host->box.text(), u"xabcx"_qs);
}

void TestInsertToolsWindows::colourNameIsSelected()
{
    EditSubFrm menus(*m_host, QStringLiteral("#01"));
    m_host->box.setText(QStringLiteral("c=;"));
    // Puts the caret between the equals sign and the semicolon.
    m_host->box.setSelStart(2);
    menus.item(1, 9)->trigger();
    QCOMPARE(m_host->box.text(), u"c=Olive;"_qs);
    QCOMPARE(m_host->box.selText(), u"Olive"_qs);
    // Nothing is selected anew before this: the colour name is still selected from the insertion,
    // so the font name replaces it instead of following it.
    menus.item(2, 2)->trigger();
    QCOMPARE(m_host->box.text(), u"c=ＭＳ ゴシック;"_qs);
}

void TestInsertToolsWindows::readOnlyMenus()
{
    EditSubFrm menus(*m_host, QStringLiteral("#01"));
    m_host->box.setText(QStringLiteral("abc"));
    m_host->setReadOnly(true);
    for (int m = 0; m < 3; ++m) {
        // Brings the enabled states of this menu up to date with the box. The items are checked
        // after it and not straight after setReadOnly.
        menus.Men_Click(m);
        for (QAction *a : menus.menu(m)->actions()) {
            if (a->isSeparator())
                continue;
            // The font names stay enabled; the picker needs its picker.
            const bool fontName = m == 2 && a->data().toInt() < 10;
            // data() holds the item's index within its menu, which stays right even with
            // separators among the actions.
            QCOMPARE(a->isEnabled(), fontName);
        }
    }
    // A font name chosen anyway changes nothing.
    menus.nFont_Click(0);
    // The handlers are called directly because a disabled action does not pass a trigger on; this
    // way the refusal inside each handler is tested too.
    menus.ToM_Click(0);
    menus.Color_Click(0);
    QCOMPARE(m_host->box.text(), u"abc"_qs);
    QCOMPARE(m_host->status, u"読み取り専用で開かれています"_qs);
    m_host->setReadOnly(false);
    menus.Men_Click(0);
    QVERIFY(menus.item(0, 0)->isEnabled());
}

void TestInsertToolsWindows::pickers()
{
    EditSubFrm menus(*m_host, QStringLiteral("#01"));
    m_host->box.setText(QStringLiteral("#00ff00"));
    m_host->box.selectAll();
    // No picker has been set yet, so both picker items have to be disabled although the box can be
    // written to.
    menus.Men_Click(1);
    menus.Men_Click(2);
    QVERIFY(!menus.item(1, 16)->isEnabled());
    QVERIFY(!menus.item(2, 10)->isEnabled());

    QString initial;
    QString answer = QStringLiteral("#FF0000");
    // Both strings are captured by reference: initial reports which text the picker was started
    // with, and a change to answer alters what the next call returns.
    menus.setColourPicker([&](const QString &start) {
        initial = start;
        return answer;
    });
    menus.setFontPicker([&](const QString &) -> std::optional<QString> { return std::nullopt; });
    menus.Men_Click(1);
    menus.Men_Click(2);
    QVERIFY(menus.item(1, 16)->isEnabled());
    QVERIFY(menus.item(2, 10)->isEnabled());
    menus.item(1, 16)->trigger();
    // The picker gets the selected text to start from. Its answer replaces that text and is left
    // selected, so the next choice acts on the same place.
    QCOMPARE(initial, u"#00ff00"_qs);
    QCOMPARE(m_host->box.text(), u"#FF0000"_qs);
    QCOMPARE(m_host->box.selText(), u"#FF0000"_qs);
    // An empty colour and a missing font both mean that nothing was chosen, and the text stays as
    // it is. The two pickers report this in different ways, one by an empty string and one by
    // nullopt.
    answer.clear();
    menus.item(1, 16)->trigger();
    menus.item(2, 10)->trigger();
    QCOMPARE(m_host->box.text(), u"#FF0000"_qs);
    menus.setFontPicker([](const QString &) -> std::optional<QString> { return u"IPAGothic"_qs; });
    menus.item(2, 10)->trigger();
    QCOMPARE(m_host->box.text(), u"IPAGothic"_qs);
}

void TestInsertToolsWindows::menuBarKeepsItsPlace()
{
    {
        // The number behind the # is taken from the caption and the rest of it is dropped. With
        // nothing stored yet, the window opens at 1000 twips on both axes.
        EditSubFrm menus(*m_host, QStringLiteral("Untitled  #03"));
        QCOMPARE(menus.windowTitle(), u"MenuBar for Quorvel (#03)"_qs);
        QCOMPARE(menus.pos(), QPoint(Twips::toPixels(1000), Twips::toPixels(1000)));
        menus.show();
        menus.move(150, 90);
        QSignalSpy unloaded(&menus, &EditSubFrm::unloaded);
        // Escape closes the menu bar and sends unloaded once. Moved to (150, 90) beforehand, the
        // window has that place in the settings by the end of the block.
        QTest::keyClick(&menus, Qt::Key_Escape);
        QCOMPARE(unloaded.count(), 1);
        QVERIFY(!menus.isVisible());
    }
    QCOMPARE(setting(QStringLiteral("Setting"), QStringLiteral("ToolLeft")),
             QString::number(Twips::fromPixels(150)));
    // Made after the first window is gone, so the place can have come from the settings alone.
    EditSubFrm again(*m_host, QStringLiteral("#03"));
    QCOMPARE(again.pos(), QPoint(150, 90));
}

AAFrm *TestInsertToolsWindows::openPalette(int rows)
{
    // AA0005 is left out on purpose, so the list ends at five entries and AA0006 stays outside it.
    QStringList lines{u"[AA_CHAR]"_qs,  u"AA0000=(^_^)"_qs,  u"AA0001=a\tb"_qs, u"AA0002=(-_-)"_qs,
                      u"AA0003=orz"_qs, u"AA0004=m(__)m"_qs, u"AA0006=never"_qs};
    if (rows > 0) {
        lines = QStringList{u"[AA_CHAR]"_qs};
        for (int i = 0; i < rows; ++i)
            lines << QStringLiteral("AA%1=(^_^)/ %2").arg(i, 4, 10, QLatin1Char('0')).arg(i);
    }
    m_fixture->writeData(QStringLiteral("AA.lib"), lines);
    auto *palette =
        new AAFrm(*m_host, QStringLiteral("x  #02"), m_fixture->dataFile(QStringLiteral("AA.lib")));
    palette->show();
    // A warning and not QVERIFY, which returns without a value on failure and so does not fit a
    // function that returns a pointer.
    if (!QTest::qWaitForWindowExposed(palette))
        qWarning("palette not exposed");
    return palette;
}

QPoint TestInsertToolsWindows::itemCentre(AAFrm *palette, int row) const
{
    // In the coordinates of the list's viewport, so mouse events built from it have to go to the
    // viewport and not to the list.
    return palette->list()->visualItemRect(palette->list()->item(row)).center();
}

void TestInsertToolsWindows::storedPlaces_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("leftKey");
    QTest::addColumn<QByteArray>("topKey");
    QTest::addColumn<QString>("stored"); // null: missing from the file
    QTest::addColumn<int>("twips");
    const QByteArray menus[] = {"Setting", "ToolLeft", "ToolTop"};
    const QByteArray palette[] = {"AA", "MAIN_FORM_LEFT", "MAIN_FORM_TOP"};
    // Left and top get the same value in each row, so one number describes both. The defaults
    // differ: 1000 twips for the menu bar and 2000 for the palette.
    QTest::newRow("menu bar, missing") << menus[0] << menus[1] << menus[2] << QString() << 1000;
    QTest::newRow("menu bar, stored") << menus[0] << menus[1] << menus[2] << "1500" << 1500;
    // A value that is not a number counts as missing and gives the default, not 0.
    QTest::newRow("menu bar, not a number") << menus[0] << menus[1] << menus[2] << "left" << 1000;
    QTest::newRow("palette, missing") << palette[0] << palette[1] << palette[2] << QString() << 2000;
    QTest::newRow("palette, stored") << palette[0] << palette[1] << palette[2] << "3000" << 3000;
}

void TestInsertToolsWindows::storedPlaces()
{
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, leftKey);
    QFETCH(QByteArray, topKey);
    QFETCH(QString, stored);
    QFETCH(int, twips);
    // A null string leaves the keys out of the file, which is not the same as storing an empty
    // value.
    if (!stored.isNull()) {
        // Written in another letter case: the file's keys ignore it.
        CommonSettings().SetINI(QStringLiteral("Quorvo"), section, leftKey.toLower(), stored);
        CommonSettings().SetINI(QStringLiteral("Quorvo"), section, topKey.toLower(), stored);
    }
    const auto id = [&section](const QByteArray &name) {
        // The result is dereferenced at once, so each section and key named in a data row has to
        // be in the table.
        return SettingKeyNames::find(QString::fromLatin1(section), QString::fromLatin1(name))->id;
    };
    const StoredPlace place(id(leftKey), id(topKey));
    QCOMPARE(place.read(), QPoint(Twips::toPixels(twips), Twips::toPixels(twips)));

    // Written afresh, the keys are spelled as the table spells them.
    const QString path = m_fixture->programFolder() + QStringLiteral("/Quorvo.ini");
    // The cached copy has to go along with the file. Otherwise the lower-case keys written above
    // could carry over, and the spelling checked below would be theirs.
    QFile::remove(path);
    ProfileCache::instance().forget(path);
    place.write(QPoint(40, 70));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared byte for byte: the section first, then left before top, with no blanks around the
    // equals sign and CR LF behind each line.
    const QByteArray expected = "[" + section + "]\r\n" + leftKey + "=" +
                                QByteArray::number(Twips::fromPixels(40)) + "\r\n" + topKey + "=" +
                                QByteArray::number(Twips::fromPixels(70)) + "\r\n";
    QCOMPARE(file.readAll(), expected);
}

void TestInsertToolsWindows::paletteListsEntries()
{
    std::unique_ptr<AAFrm> palette(openPalette());
    QCOMPARE(palette->list()->count(), 5);
    QCOMPARE(palette->list()->item(4)->text(), u"m(__)m"_qs);
    QCOMPARE(palette->title(), u"AsciiArtPalette for Quorvel (#02) "_qs);
    QVERIFY(!palette->previewButton()->Enabled());
    bool previewed = false;
    // The button is disabled until a preview is set. Since a disabled button ignores clicks,
    // previewed turning true also shows that setPreview enabled it.
    palette->setPreview([&previewed] { previewed = true; });
    click(palette->previewButton());
    QVERIFY(previewed);
}

void TestInsertToolsWindows::paletteInsertsOnClick()
{
    std::unique_ptr<AAFrm> palette(openPalette());
    m_host->box.setText(QStringLiteral("[sel]"));
    m_host->box.select(1, 3);
    QWidget *view = palette->list()->viewport();
    // Moving without a button pressed is enough to highlight the row under the mouse.
    QTest::mouseMove(view, itemCentre(palette.get(), 1));
    QCOMPARE(palette->dropHighlight(), palette->list()->item(1));
    QTest::mouseClick(view, Qt::LeftButton, {}, itemCentre(palette.get(), 1));
    // The tab in the entry turns into four blanks, although it stands in column two, where tab
    // stops of four would leave room for just two.
    QCOMPARE(m_host->box.text(), u"[a    b]"_qs);
    m_host->box.undo();
    QCOMPARE(m_host->box.text(), u"[sel]"_qs);
    // A right click inserts nothing.
    QTest::mouseClick(view, Qt::RightButton, {}, itemCentre(palette.get(), 0));
    QCOMPARE(m_host->box.text(), u"[sel]"_qs);
}

void TestInsertToolsWindows::paletteReleaseElsewhere()
{
    std::unique_ptr<AAFrm> palette(openPalette());
    m_host->box.setText(QStringLiteral("x"));
    QWidget *view = palette->list()->viewport();
    // Press and release on different rows insert nothing, from neither the first row nor the last
    // one reached. The highlight still follows the mouse to row 2.
    QTest::mousePress(view, Qt::LeftButton, {}, itemCentre(palette.get(), 0));
    QTest::mouseMove(view, itemCentre(palette.get(), 2));
    QTest::mouseRelease(view, Qt::LeftButton, {}, itemCentre(palette.get(), 2));
    QCOMPARE(m_host->box.text(), u"x"_qs);
    QCOMPARE(palette->dropHighlight(), palette->list()->item(2));
}

void TestInsertToolsWindows::paletteRefusesReadOnly()
{
    std::unique_ptr<AAFrm> palette(openPalette());
    m_host->box.setText(QStringLiteral("x"));
    m_host->setReadOnly(true);
    // The same click inserts an entry when the box can be written to.
    QTest::mouseClick(palette->list()->viewport(), Qt::LeftButton, {}, itemCentre(palette.get(), 0));
    QCOMPARE(m_host->box.text(), u"x"_qs);
}

void TestInsertToolsWindows::paletteScrollsAndHides()
{
    std::unique_ptr<AAFrm> palette(openPalette());
    QScrollBar *bar = palette->scrollBar();
    QVERIFY(bar->maximum() > 0);
    // A step moves the canvas by the whole rows nearest to 800 twips.
    const int frameHeight = palette->canvas()->parentWidget()->height();
    const int rowHeight = palette->list()->sizeHintForRow(0);
    // With 20-pixel rows, 800 twips are 53 pixels or 2.65 rows, which round to 3 and make a step
    // of 60. Rows over twice as high as 53 pixels would round to none, so at least one is taken.
    const int step = qMax(1, qRound(double(Twips::toPixels(800)) / rowHeight)) * rowHeight;
    // The bar spans twelve viewport heights: a frame of 300 pixels and a step of 60 give 3600 / 60
    // = 60 steps.
    QCOMPARE(bar->maximum(), 12 * frameHeight / step);
    bar->setValue(2);
    QCOMPARE(palette->canvas()->y(), -2 * step);
    palette->move(120, 60);
    QSignalSpy hidden(palette.get(), &AAFrm::hiddenByUser);
    // Closing hides the palette without deleting it, as the checks below still use it. The place
    // it was moved to is stored at that moment.
    click(palette->closeButton());
    QCOMPARE(hidden.count(), 1);
    QVERIFY(!palette->isVisible());
    QCOMPARE(setting(QStringLiteral("AA"), QStringLiteral("MAIN_FORM_LEFT")),
             QString::number(Twips::fromPixels(120)));
    QCOMPARE(setting(QStringLiteral("AA"), QStringLiteral("MAIN_FORM_TOP")),
             QString::number(Twips::fromPixels(60)));
}

// The title strip, the close button's caption and the rows in the viewport
// are shown whole, whatever fonts the desktop has.
void TestInsertToolsWindows::paletteShowsWholeTexts()
{
    // Forty rows, so that the list runs past the viewport and there is something to cut off at its
    // edge.
    std::unique_ptr<AAFrm> palette(openPalette(40));
    QWidget *strip = palette->titleStrip();
    QVERIFY(strip->height() >= strip->fontMetrics().height());
    QAbstractButton *close = palette->closeButton()->innerButton();
    // Strictly wider than its caption, so that some room is left beside the text.
    QVERIFY(close->width() > close->fontMetrics().horizontalAdvance(palette->closeButton()->Caption()));
    QVERIFY(close->height() >= close->fontMetrics().height());
    QVERIFY(palette->rect().contains(palette->closeButton()->geometry()));

    QWidget *viewport = palette->canvas()->parentWidget();
    QListWidget *list = palette->list();
    QScrollBar *bar = palette->scrollBar();
    for (const int value : {0, 1, bar->maximum()}) {
        bar->setValue(value);
        int whole = 0;
        for (int row = 0; row < list->count(); ++row) {
            // Rows lie on a canvas that slides inside the viewport, so each rectangle is carried
            // over into viewport coordinates, after the bar has been set.
            const QRect rect =
                list->visualItemRect(list->item(row)).translated(list->viewport()->mapTo(viewport, QPoint()));
            // A row may be wholly outside or wholly inside but not cut by an edge. That needs
            // steps of whole rows and a viewport height that fits them.
            QVERIFY2(!rect.intersects(viewport->rect()) || viewport->rect().contains(rect),
                     qPrintable(QStringLiteral("row %1 at step %2").arg(row).arg(value)));
            whole += viewport->rect().contains(rect) ? 1 : 0;
        }
        // The count is asked for at the top alone: the bar's range depends on the viewport and not
        // on the number of rows, so its far end may show none.
        if (value == 0)
            QVERIFY(whole >= 3);
    }
}

QTEST_MAIN(TestInsertToolsWindows)
#include "tst_insert_tools_windows.moc"
