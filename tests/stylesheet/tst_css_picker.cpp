/*
 * Drives the style-sheet picker through its real widgets, alone, through its ClassCSS wrapper and
 * from the tag analysis window. Tests that need no modal run show the picker and read the rule
 * text it assembles after a field changes. Where a call blocks on a modal dialog, the test first
 * registers a callback, then makes the call; the callback fills in the dialog and closes it, and
 * the test checks what came back. The tag list file that the pickers read is rewritten by init()
 * before each test function and data row.
 */
#include "BoxHost.h"
#include "ClassCSS.h"
#include "CSSFrm.h"
#include "CssProperties.h"
#include "EditControl.h"
#include "ModalWatch.h"
#include "NSColor.h"
#include "PathFrm.h"
#include "TagAnalyseFrm.h"
#include "TagAnalysisLists.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {

// Has to be called before whatever opens the picker, because that call does not return until the
// picker closes. QVERIFY in the inner lambda leaves only that lambda, so a null picker records a
// failure and skips `act` while the test function itself carries on.
void whenPickerOpens(std::function<void(CSSFrm *)> act)
{
    whenModal<CSSFrm>([act](CSSFrm *picker) {
        QVERIFY(picker);
        act(picker);
    });
}

// Chooses the value box's style-sheet row in the add panel, as a click
// would; answers the box's text afterwards.
QString chooseStyleSheetRow(TagAnalyseFrm &window)
{
    // The picker opens inside this function, so callers register whenPickerOpens() first.
    window.SetAddMode(true);
    QComboBox *values = window.valueCombo();
    // The row is found by its item data, so its wording and position may change freely. Without
    // such a row the answer is a text that no caller expects, which fails the caller's check.
    const int row = values->findData(int(TagAnalysisLists::StyleSheetPicker));
    if (row < 0)
        return QStringLiteral("<no row>");
    values->setCurrentIndex(row);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a user's choice, so the
    // signal is sent by hand. The text is read only after the connected handlers have run.
    emit values->activated(row);
    return values->currentText();
}

// Types into a field without choosing a list row. It has no effect on the font field, whose combo
// box is not editable; tests select a row there by index instead.
void setField(CSSFrm *picker, int index, const QString &text)
{
    picker->cssCombo(index)->setEditText(text);
}

} // namespace

// The style-sheet picker window, its wrapper and its place in the tag
// analysis window.
class TestCssPicker : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this by name before each test function, and again for each row of a
    // data-driven one.
    void init();
    void freshWindow();
    void ruleFollowsTheFields();
    void selectorWithoutProperty();
    void handEditIsDiscarded();
    void pages();
    void fontsLoadOnFirstFocus();
    void colourButtons_data();
    void colourButtons();
    void pathButton_data();
    void pathButton();
    void closing_data();
    void closing();
    void escapeReturnsNothing();
    void tagAnalysisValueRow();
    void tagAnalysisMenuEntry();
    void cancelledPickerEmptiesTheValue();

private:
    // A picker with its caption set and its fields initialised, shown without exec() so that the
    // test keeps control.
    std::unique_ptr<CSSFrm> shownPicker();
    // The tag analysis window on `tag`, with its first attribute selected.
    std::unique_ptr<TagAnalyseFrm> analysisOf(BoxHost &host, const QString &tag);

    // Holds the tag list and also serves as the tag analysis window's folder. The directory is
    // deleted together with the test object.
    QTemporaryDir m_dir;
    QString m_selectTag;
};

// Of the three names the picker offers only td and P, since the comment entry is dropped. Behind
// the unset row this makes tag index 1 td and index 2 P, which the tests below rely on. The file
// is flushed and closed when `file` goes out of scope.
void TestCssPicker::init()
{
    m_selectTag = m_dir.filePath(QStringLiteral("SelectTAG.lib"));
    QFile file(m_selectTag);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[NAME]\r\n001=td\r\n002=!-- --\r\n003=P\r\n[EXPLAIN]\r\n001=cell\r\n003=para\r\n"
               "[DEFTAG]\r\n001=<td style=\"\">\r\n");
}

// show() comes before any field is changed, because a hidden picker assembles no rule.
std::unique_ptr<CSSFrm> TestCssPicker::shownPicker()
{
    auto picker = std::make_unique<CSSFrm>(m_selectTag);
    picker->ClassCSSCaption = QStringLiteral("ｽﾀｲﾙｼｰﾄの編集");
    picker->IniSet();
    picker->show();
    return picker;
}

// The caret at 2 lies inside the tag, for example between t and d of "<td>". If prepare() fails
// the window is still returned, but with nothing selected. Callers declare the host first, so it
// outlives the window.
std::unique_ptr<TagAnalyseFrm> TestCssPicker::analysisOf(BoxHost &host, const QString &tag)
{
    host.box.setText(tag);
    host.box.setSelStart(2);
    auto window = std::make_unique<TagAnalyseFrm>(host, m_dir.path());
    if (window->prepare())
        window->tagTree()->setCurrentItem(window->tagTree()->topLevelItem(0)->child(0));
    return window;
}

// Looks at the picker straight after construction, before IniSet() or show().
void TestCssPicker::freshWindow()
{
    CSSFrm picker(m_selectTag);
    QVERIFY(!picker.isVisible());
    // Unset, td and P: the comment entry of the list file is left out.
    QCOMPARE(picker.tagCombo()->count(), 3);
    QCOMPARE(picker.tagCombo()->itemText(2), QStringLiteral("P"));
    QCOMPARE(picker.tagCombo()->currentText(), CssProperties::unset());
    for (int i = 0; i < CssProperties::count(); ++i) {
        QCOMPARE(picker.cssCombo(i)->currentText(), CssProperties::unset());
        // The font field is the only one that accepts no typed text.
        QCOMPARE(picker.cssCombo(i)->isEditable(), i != CssProperties::fontField());
    }
    // The unset entry plus five templates, the same list that the rule test spells out for field
    // 11.
    QCOMPARE(picker.cssCombo(11)->count(), 6);
    QVERIFY(!picker.fontsLoaded());
    QVERIFY(!picker.pageButton(0)->isEnabled());
    QVERIFY(picker.pageButton(1)->isEnabled());
    // Buttons 0 and 1 deliver the rule, so they stay disabled while there is none; button 2 just
    // closes and is available from the start.
    QVERIFY(!picker.closeButton(0)->isEnabled());
    QVERIFY(!picker.closeButton(1)->isEnabled());
    QVERIFY(picker.closeButton(2)->isEnabled());
    QVERIFY(picker.closeButton(0)->isDefault());
    for (int i = 0; i < 7; ++i)
        QVERIFY(picker.colourButton(i)->isEnabled());
    QVERIFY(picker.pathButton()->isEnabled());

    // Hidden, field changes build nothing.
    setField(&picker, 0, QStringLiteral("12pt"));
    QVERIFY(picker.cssText()->toPlainText().isEmpty());
}

// Each change rebuilds the whole rule from the fields, the tag and the class, so the expected text
// grows step by step.
void TestCssPicker::ruleFollowsTheFields()
{
    const auto picker = shownPicker();
    QCOMPARE(picker->windowTitle(), QStringLiteral("ｽﾀｲﾙｼｰﾄの編集"));
    setField(picker.get(), 0, QStringLiteral("12pt"));
    QCOMPARE(picker->cssText()->toPlainText(), QStringLiteral("{ font-size:12pt }"));
    QVERIFY(picker->closeButton(0)->isEnabled());
    QVERIFY(picker->closeButton(1)->isEnabled());
    picker->cssCombo(2)->setCurrentIndex(2); // red, picked from the list
    // Index 2 is P. With the class "note" the selector becomes P.note.
    picker->tagCombo()->setCurrentIndex(2);
    picker->classText()->setText(QStringLiteral("note"));
    QCOMPARE(picker->cssText()->toPlainText(), QStringLiteral("P.note { font-size:12pt ; color:red }"));
    // The blank in the file name is what brings the quotation marks into url().
    setField(picker.get(), 4, QStringLiteral("my pic.gif"));
    QCOMPARE(picker->cssText()->toPlainText(),
             QStringLiteral("P.note { font-size:12pt ; color:red ; background-image:url(\"my pic.gif\") }"));

    // Back to unset: the rule and the buttons go.
    for (int i : {0, 2, 4})
        picker->cssCombo(i)->setCurrentIndex(0);
    // The tag and class are still set here, yet a selector without declarations gives no rule.
    QVERIFY(picker->cssText()->toPlainText().isEmpty());
    QVERIFY(!picker->closeButton(0)->isEnabled());
    QVERIFY(!picker->closeButton(1)->isEnabled());
}

// A tag and a class alone must not enable the insert button, as there would be nothing to insert.
void TestCssPicker::selectorWithoutProperty()
{
    const auto picker = shownPicker();
    picker->tagCombo()->setCurrentIndex(1);
    picker->classText()->setText(QStringLiteral("note"));
    QVERIFY(picker->cssText()->toPlainText().isEmpty());
    QVERIFY(!picker->closeButton(0)->isEnabled());
}

// The buttons follow the text in the rule box, not the fields: typed text enables them and
// clearing it disables them, though margin-top is still set. The next field change rebuilds the
// rule from the fields and overwrites what was typed.
void TestCssPicker::handEditIsDiscarded()
{
    const auto picker = shownPicker();
    // An unfilled template is taken into the rule as it stands.
    setField(picker.get(), 6, QStringLiteral("**pt"));
    QCOMPARE(picker->cssText()->toPlainText(), QStringLiteral("{ margin-top:**pt }"));
    picker->cssText()->setPlainText(QStringLiteral("hand"));
    QVERIFY(picker->closeButton(0)->isEnabled());
    picker->cssText()->clear();
    QVERIFY(!picker->closeButton(0)->isEnabled());
    picker->cssText()->setPlainText(QStringLiteral("hand"));
    picker->classText()->setText(QStringLiteral("x"));
    QCOMPARE(picker->cssText()->toPlainText(), QStringLiteral(".x { margin-top:**pt }"));
}

// Argument 0 goes back a page and 1 goes forward, within pages 0 to 2. The handler is called
// directly at both ends because a disabled button would ignore a mouse click, and the page number
// must hold even then.
void TestCssPicker::pages()
{
    const auto picker = shownPicker();
    QCOMPARE(picker->currentPage(), 0);
    QVERIFY(picker->cssCombo(0)->isVisible());
    QVERIFY(!picker->cssCombo(11)->isVisible());
    picker->Command1_Click(0);
    QCOMPARE(picker->currentPage(), 0);
    QTest::mouseClick(picker->pageButton(1), Qt::LeftButton);
    QCOMPARE(picker->currentPage(), 1);
    QVERIFY(picker->cssCombo(11)->isVisible());
    QVERIFY(picker->pageButton(0)->isEnabled());
    picker->Command1_Click(1);
    QCOMPARE(picker->currentPage(), 2);
    QVERIFY(!picker->pageButton(1)->isEnabled());
    picker->Command1_Click(1);
    QCOMPARE(picker->currentPage(), 2);
    picker->Command1_Click(0);
    picker->Command1_Click(0);
    QCOMPARE(picker->currentPage(), 0);
    QVERIFY(!picker->pageButton(0)->isEnabled());
}

// The font list is filled on the first focus only, so opening the picker does not wait for it.
void TestCssPicker::fontsLoadOnFirstFocus()
{
    const auto picker = shownPicker();
    QComboBox *fonts = picker->cssCombo(CssProperties::fontField());
    QCOMPARE(fonts->count(), 1);
    // A widget gets keyboard focus only in the active window. Activation may arrive later through
    // the event loop, hence the QTRY_VERIFY below.
    picker->activateWindow();
    fonts->setFocus();
    QTRY_VERIFY(picker->fontsLoaded());
    // Unset and the five generic families make six; the lower bound leaves room for whatever fonts
    // the machine has.
    QVERIFY(fonts->count() >= 6);
    QCOMPARE(fonts->itemText(1), QStringLiteral("serif"));
    QCOMPARE(fonts->itemText(5), QStringLiteral("monospace"));
    QCOMPARE(fonts->currentText(), CssProperties::unset());
    const int count = fonts->count();
    // Moving the focus away and back must not append the families a second time.
    picker->cssCombo(0)->setFocus();
    fonts->setFocus();
    QCOMPARE(fonts->count(), count);
    fonts->setCurrentIndex(2);
    QCOMPARE(picker->cssText()->toPlainText(), QStringLiteral("{ font-family:sans-serif }"));
}

void TestCssPicker::colourButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("after");
    // The dialog starts from the code found in the field. Setting slider 0 to 16, hexadecimal 10,
    // turns #00ff80 into #10FF80, and the result replaces the whole field, including the leading
    // "x ".
    QTest::newRow("from a code") << 0 << 2 << "x #00ff80"
                                 << "#00ff80" << true << "#10FF80";
    // Without a # in the field the dialog starts from black, so the same slider move gives
    // #100000.
    QTest::newRow("template opens at black") << 6 << 25 << "rgb(***,***,***)"
                                             << "#000000" << true << "#100000";
    // The slider is moved here too, but the field must keep "red".
    QTest::newRow("cancel keeps the field") << 1 << 3 << "red"
                                            << "#000000" << false << "red";
}

// `title` and `start` are captured by reference and compared after the click returns, when the
// dialog has closed.
void TestCssPicker::colourButtons()
{
    QFETCH(int, button);
    QFETCH(int, field);
    QFETCH(QString, before);
    QFETCH(bool, ok);
    const auto picker = shownPicker();
    setField(picker.get(), field, before);
    QString title, start;
    whenModal<NSColor>([&title, &start, ok](NSColor *colour) {
        QVERIFY(colour);
        title = colour->windowTitle();
        // Taken before the slider moves, so that it holds the colour the picker passed in.
        start = colour->ClassColorDefColor;
        colour->slider(0)->setValue(16);
        (ok ? colour->okButton() : colour->cancelButton())->click();
    });
    QTest::mouseClick(picker->colourButton(button), Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("HTMLｶﾗｰｺｰﾄﾞ取得"));
    QTEST(start, "start");
    QTEST(picker->cssCombo(field)->currentText(), "after");
    QVERIFY(picker->cssText()->toPlainText().contains(picker->cssCombo(field)->currentText()));
}

// The chosen path stays relative and is quoted for its blank; the cancelled row keeps the old,
// unquoted name.
void TestCssPicker::pathButton_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("after");
    QTest::newRow("chosen") << true << "{ background-image:url(\"./img/my pic.gif\") }";
    QTest::newRow("cancelled") << false << "{ background-image:url(old.gif) }";
}

void TestCssPicker::pathButton()
{
    QFETCH(bool, ok);
    const auto picker = shownPicker();
    // Set before the click, because the path dialog receives it as its base path.
    picker->documentPath = m_dir.filePath(QStringLiteral("index.htm"));
    setField(picker.get(), CssProperties::imageField(), QStringLiteral("old.gif"));
    QString title, base;
    whenModal<PathFrm>([&title, &base, ok](PathFrm *path) {
        QVERIFY(path);
        title = path->windowTitle();
        base = path->ClassOpenPathDefPath;
        // The new path is entered in both rows, so the cancelled one shows that it is thrown away.
        path->text(2)->setText(QStringLiteral("./img/my pic.gif"));
        (ok ? path->okButton() : path->cancelButton())->click();
    });
    QTest::mouseClick(picker->pathButton(), Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("ﾌｧｲﾙﾊﾟｽを開く"));
    QCOMPARE(base, picker->documentPath);
    QTEST(picker->cssText()->toPlainText(), "after");
}

// "before" is the text that closing() puts on the clipboard. Button 0 returns the rule and leaves
// the clipboard alone, button 1 copies the rule and returns nothing, and button 2 does neither.
void TestCssPicker::closing_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("withRule");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("clipboard");
    const QString rule = QStringLiteral("{ color:red }");
    QTest::newRow("insert") << 0 << true << rule << "before";
    QTest::newRow("copy") << 1 << true << "" << rule;
    QTest::newRow("close") << 2 << true << ""
                           << "before";
    QTest::newRow("close without rule") << 2 << false << ""
                                        << "before";
}

void TestCssPicker::closing()
{
    QFETCH(int, button);
    QFETCH(bool, withRule);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    ClassCSS css(m_selectTag);
    whenPickerOpens([button, withRule](CSSFrm *picker) {
        if (withRule)
            picker->cssCombo(2)->setCurrentIndex(2);
        picker->Command2_Click(button);
    });
    // Blocks until the callback has pressed a button, then answers with the rule or an empty
    // string.
    QTEST(css.SettingCSS(QStringLiteral("ｽﾀｲﾙｼｰﾄの編集"), nullptr), "result");
    // The wrapper keeps its window after closing and merely hides it.
    QVERIFY(!css.window()->isVisible());
    QTEST(QGuiApplication::clipboard()->text(), "clipboard");
}

// A finished rule is present when Escape is pressed, so the empty result shows that it was
// discarded. A null QString compares equal to an empty one.
void TestCssPicker::escapeReturnsNothing()
{
    ClassCSS css(m_selectTag);
    whenPickerOpens([](CSSFrm *picker) {
        picker->cssCombo(2)->setCurrentIndex(2);
        QTest::keyClick(picker, Qt::Key_Escape);
    });
    QCOMPARE(css.SettingCSS(QStringLiteral("ｽﾀｲﾙｼｰﾄの編集"), nullptr), QString());
}

void TestCssPicker::tagAnalysisValueRow()
{
    BoxHost host;
    const auto window = analysisOf(host, QStringLiteral("<td>"));
    QVERIFY(window->analysis().name() == QStringLiteral("td"));
    whenPickerOpens([](CSSFrm *picker) {
        // The font list still holds only the unset row, so the added family is at index 1 whatever
        // fonts are installed.
        picker->cssCombo(1)->addItem(QStringLiteral("IPA Gothic"));
        picker->cssCombo(1)->setCurrentIndex(1);
        picker->cssCombo(2)->setCurrentIndex(2);
        picker->Command2_Click(0);
    });
    // The value loses the braces and the blanks next to them, and its inner quotation marks become
    // entities because the value itself stands in double quotes.
    QCOMPARE(chooseStyleSheetRow(*window),
             QStringLiteral("\"font-family:&quot;IPA Gothic&quot; ; color:red\""));
}

void TestCssPicker::tagAnalysisMenuEntry()
{
    BoxHost host;
    const auto window = analysisOf(host, QStringLiteral("<td style=\"x\" nowrap>"));

    // The keyword has no value: nothing opens, nothing changes.
    window->tagTree()->setCurrentItem(window->tagTree()->topLevelItem(0)->child(1));
    // No callback is registered, since no picker may open for an attribute without a value.
    window->TreeEdit2(3);
    QCOMPARE(window->analysis().inside(), QStringLiteral("td style=\"x\" nowrap"));

    window->tagTree()->setCurrentItem(window->tagTree()->topLevelItem(0)->child(0));
    whenPickerOpens([](CSSFrm *picker) {
        picker->classText()->setText(QStringLiteral("c"));
        picker->cssCombo(0)->setEditText(QStringLiteral("9pt"));
        picker->Command2_Click(0);
    });
    window->TreeEdit2(3);
    // With a class selector the braces stay, as the rule no longer begins with one. The
    // neighbouring nowrap is untouched.
    QCOMPARE(window->analysis().inside(), QStringLiteral("td style=\".c { font-size:9pt }\" nowrap"));
    QCOMPARE(window->tagTree()->currentItem()->text(0), QStringLiteral("style=\".c { font-size:9pt }\""));
}

// Cancelling has two outcomes: the menu entry leaves the attribute as it was, while the value row
// ends with an empty box.
void TestCssPicker::cancelledPickerEmptiesTheValue()
{
    BoxHost host;
    const auto window = analysisOf(host, QStringLiteral("<td style=\"x\">"));
    whenPickerOpens([](CSSFrm *picker) {
        picker->cssCombo(2)->setCurrentIndex(2);
        picker->Command2_Click(2);
    });
    window->TreeEdit2(3);
    QVERIFY(!window->analysis().isChanged());

    whenPickerOpens([](CSSFrm *picker) { picker->reject(); });
    QVERIFY(chooseStyleSheetRow(*window).isEmpty());
}

// Creates a QApplication, which the widgets need.
QTEST_MAIN(TestCssPicker)
#include "tst_css_picker.moc"
