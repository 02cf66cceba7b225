/*
 * Drives the completion pop-up end to end: synthetic keys go to a real editing box, and the tests
 * compare the resulting text, caret, selection and pop-up state. A host window hands the
 * controller its box, settings and switches, and records the calls that come back. init() builds
 * new data files and a new host before a test, and cleanup() drops them in the opposite order.
 * typeKeys() asks keyboardTarget() before each key whether the box or the pop-up's list should
 * have the focus. Focus checks wait or retry, because window activation is only settled in the
 * event loop.
 */
#include "CompletionController.h"
#include "CompletionFixture.h"
#include "CompletionHost.h"
#include "EditControl.h"
#include "EditControlHandler.h"
#include "InToTAGFrm.h"
#include "TagModule.h"

#include <QApplication>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

// The main window as completion sees it: an editing box whose key events go
// through the controller, switches and settings the test can set, and a
// record of the calls made to the window.
class TestHost : public QWidget, public CompletionHost, public EditControlHandler
{
public:
    // The controller receives the host before m_box is assigned in the body, so its constructor
    // must not ask for completionBox().
    TestHost() : m_controller(*this)
    {
        m_box = new EditControl(this);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(m_box);
        m_box->setHandler(this);
        m_controller.watchInputMethod(m_box);
        resize(500, 300);
        // With the animation off, a closing pop-up is gone at once and tests can check visibility
        // right after a key. slidesAwayWithAnimation() turns it on and has to poll instead.
        m_settings.insert(QStringLiteral("Setting/HintAnimation"), QStringLiteral("0"));
        m_settings.insert(QStringLiteral("Setting/ValFabStr"), QStringLiteral("1"));
        m_switches.trpString = QStringLiteral(",、，\"”()（）.。・;；:：+＋-－<>＜＞=＝[]［］{}｛｝『』【】");
    }

    EditControl *box() const { return m_box; }
    CompletionController &controller() { return m_controller; }
    QHash<QString, QString> m_settings;
    CompletionSwitches m_switches;
    int m_hintRequests = 0;
    int m_analyses = 0;
    QStringList m_messages;

    EditControl *completionBox() const override { return m_box; }
    // The document's read-only state; the box follows it.
    bool readOnly = false;
    bool isDocumentReadOnly() const override { return readOnly; }
    // Builds the lookup as section, slash, name, the same form tests use when they insert into
    // m_settings, for example "Setting/AutTag". A key the test has not set falls back to the
    // default of CompletionHost.
    QString completionSetting(const SettingKeys::Key &key) const override
    {
        return m_settings.value(QLatin1String(key.section) + u'/' + key.name,
                                CompletionHost::completionSetting(key));
    }
    CompletionSwitches completionSwitches() const override { return m_switches; }
    bool seTagHintPriSet() override
    {
        ++m_hintRequests;
        return true;
    }
    void tagAnalyse() override { ++m_analyses; }
    void messageToStatusBar(const QString &text) override { m_messages.append(text); }
    QStringList screenFonts() const override { return {QStringLiteral("IPAGothic")}; }

    bool boxKeyDown(EditControl *, QKeyEvent *) override
    {
        m_controller.keyDown();
        return false;
    }
    // The code is passed on by reference, so the controller can change the character as well as
    // look at it.
    void boxKeyPress(EditControl *, char32_t &code) override { m_controller.keyPress(code); }
    void boxKeyUp(EditControl *, QKeyEvent *) override { setKeyDownMark(-1); }

private:
    // Owned by this widget as a child, so it is deleted in the QWidget destructor, after
    // m_controller. The box therefore still exists while the controller is being destroyed.
    EditControl *m_box;
    CompletionController m_controller;
};

class TestCompletionPopup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typedSequences_data();
    void typedSequences();
    void loadMarksTagRows();
    void modesMarkTheirRows_data();
    void modesMarkTheirRows();
    void programCharactersNeverOpen();
    void readOnlyBoxDropsEverything();
    void selectionOrSwitchesKeepItClosed_data();
    void selectionOrSwitchesKeepItClosed();
    void focusReturnsToTheBox();
    void doubleByteEntryIsOneReplacement();
    void inputMethodCommitOpensIt();
    void reEditAndHintAfterInsert();
    void presetTakesTheWordBeforeTheCaret();
    void dictionaryModeWithoutRowsShowsNotice();
    void withoutIncrementalSearchTheChoiceStays();
    void caretOutOfViewOpensNothing();
    void opensAboveWhenNoRoomBelow();
    void slidesAwayWithAnimation();
    void tagModuleSelectsTheInside_data();
    void tagModuleSelectsTheInside();

private:
    // Types the keys one by one into whatever holds the keyboard: the box,
    // or the pop-up's list while it is open.
    void typeKeys(const QString &keys);
    QWidget *keyboardTarget();
    // Returns null while no pop-up is loaded. Asking the controller's popup() directly would load
    // one, as loadMarksTagRows() relies on, and a mere visibility check would then change the
    // state under test.
    InToTAGFrm *popup()
    {
        return m_host->controller().popupLoaded() ? m_host->controller().popup() : nullptr;
    }
    bool popupVisible() { return popup() && popup()->isVisible(); }

    // Declared before m_host so that even without cleanup() the host would be destroyed first,
    // while the data files are still there.
    std::unique_ptr<CompletionFixture> m_fixture;
    std::unique_ptr<TestHost> m_host;
};

// Runs before each test function and each data row, so text, settings and counters never carry
// over. The lists are written before the host exists, which means a pop-up loaded later finds them
// complete.
void TestCompletionPopup::init()
{
    m_fixture = std::make_unique<CompletionFixture>();
    QVERIFY(m_fixture->isValid());
    m_fixture->writeStandardLists();
    m_host = std::make_unique<TestHost>();
    m_host->show();
    // Key events depend on focus, and focus only settles in an active window. A failure here makes
    // Qt Test skip the test function instead of letting it fail in confusing ways.
    QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
    m_host->box()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), m_host->box());
}

void TestCompletionPopup::cleanup()
{
    m_host.reset();
    m_fixture.reset();
}

// Picks the expected widget once, from the pop-up's state at the call, then waits up to two
// seconds for the focus to arrive there. Null means it never did, which typeKeys() turns into a
// test failure.
QWidget *TestCompletionPopup::keyboardTarget()
{
    QWidget *wanted = popupVisible() ? static_cast<QWidget *>(popup()->list()) : m_host->box();
    // Activation moves between the windows through the event queue.
    if (!QTest::qWaitFor([wanted] { return QApplication::focusWidget() == wanted; }, 2000))
        return nullptr;
    return wanted;
}

// The target is looked up again for each character, because one key can open or close the pop-up
// and so move the keyboard. In "<bo\n" the "<" goes to the box, while "b", "o" and Enter go to the
// list.
void TestCompletionPopup::typeKeys(const QString &keys)
{
    for (QChar c : keys) {
        QWidget *target = keyboardTarget();
        // On failure this leaves typeKeys() only. The test is marked failed, but its caller
        // carries on with the next statement.
        QVERIFY2(target, "the keyboard did not reach the expected widget");
        switch (c.unicode()) {
        case u'\n':
            QTest::keyClick(target, Qt::Key_Return);
            break;
        case u'\t':
            QTest::keyClick(target, Qt::Key_Tab);
            break;
        case u'\b':
            QTest::keyClick(target, Qt::Key_Backspace);
            break;
        case 0x1b:
            QTest::keyClick(target, Qt::Key_Escape);
            break;
        case u'←':
            QTest::keyClick(target, Qt::Key_Left);
            break;
        case u'→':
            QTest::keyClick(target, Qt::Key_Right);
            break;
        case u'↓':
            QTest::keyClick(target, Qt::Key_Down);
            break;
        default:
            // toLatin1() gives 0 for a character outside Latin-1, so such text cannot be typed
            // this way. Tests that need Japanese text pick it from a list row instead.
            QTest::keyClick(target, c.toLatin1());
            break;
        }
    }
}

// A row gives the starting text and caret, the keys, and then the text, caret and pop-up state
// expected afterwards. Carets count characters from 0, so in "<body>" a caret of 5 stands just
// before the ">", where attributes can follow.
void TestCompletionPopup::typedSequences_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caretAfter");
    QTest::addColumn<bool>("open");

    // "\n" Enter, "\t" Tab, "\b" Backspace, "\x1b" Esc, arrows as drawn.
    QTest::newRow("< opens, nothing typed yet") << "" << 0 << "<"
                                                << "<" << 1 << true;
    QTest::newRow("prefix narrows, Enter inserts the tag") << "" << 0 << "<bo\n"
                                                           << "<body>" << 5 << false;
    QTest::newRow("Tab inserts like Enter") << "" << 0 << "<di\t"
                                            << "<div>" << 4 << false;
    // The inserted text takes the spelling of the row, not of the typed letters: "DI" is replaced
    // by "div".
    QTest::newRow("letters ignore case") << "" << 0 << "<DI\n"
                                         << "<div>" << 4 << false;
    QTest::newRow("no second > when one follows") << ">" << 0 << "<b\n"
                                                  << "<b>" << 2 << false;
    QTest::newRow("closing tag gets its slash") << "" << 0 << "</d\n"
                                                << "</div>" << 5 << false;
    QTest::newRow("comment row becomes a comment") << "" << 0 << "<!\n"
                                                   << "<!-- -->" << 7 << false;
    // "b" chooses the row b and "x" matches nothing, so the choice stays on b. Enter then replaces
    // the whole typed word "bx", leaving no stray "x".
    QTest::newRow("no match keeps the last row") << "" << 0 << "<bx\n"
                                                 << "<b>" << 2 << false;
    // Two Backspaces empty the word but leave the pop-up open with "<" still in the text, so the
    // "d" that follows starts a new search.
    QTest::newRow("Backspace shortens the word") << "" << 0 << "<bo\b\bd\n"
                                                 << "<div>" << 4 << false;
    // With no word left, Backspace also removes the "<" that opened the pop-up, and the box is
    // back to its starting text.
    QTest::newRow("Backspace past the word closes") << "x" << 1 << "<\b"
                                                    << "x" << 1 << false;
    QTest::newRow("Esc closes, typed part stays") << "" << 0 << "<b\x1b"
                                                  << "<b" << 2 << false;
    // The arrow only closes the pop-up. The caret stays at 2 rather than moving to 1.
    QTest::newRow("Left closes") << "" << 0 << "<b←"
                                 << "<b" << 2 << false;
    QTest::newRow("Right closes") << "" << 0 << "<b→"
                                  << "<b" << 2 << false;
    QTest::newRow("Down moves the choice") << "" << 0 << "<b↓\n"
                                           << "<body>" << 5 << false;
    QTest::newRow("blank after a tag name offers attributes") << "<a>" << 2 << " "
                                                              << "<a >" << 3 << true;
    QTest::newRow("attribute typed alone") << "<a>" << 2 << " hr\n"
                                           << "<a href>" << 7 << false;
    QTest::newRow("event handler keeps its name") << "<a>" << 2 << " onc\t"
                                                  << "<a onclick>" << 10 << false;
    // Matching ignores case for attributes too, so "do" finds DOCTYPE.
    QTest::newRow("keyword without its marks") << "<a>" << 2 << " do\n"
                                               << "<a DOCTYPE>" << 10 << false;
    // "<a href=" takes 8 characters, the opening quote makes 9, "_blank" 15 and the closing quote
    // 16. The caret thus ends after the closing quote and before the ">".
    QTest::newRow("= offers values in quotes") << "<a href>" << 7 << "=_\n"
                                               << "<a href=\"_blank\">" << 16 << false;
    QTest::newRow("= after a quote is typed") << "<a href=\">" << 9 << "="
                                              << "<a href=\"=>" << 10 << false;
    // A quote already follows the caret, so only the opening one is added. The caret stops at 15,
    // after "center" and before the existing quote, instead of stepping over it.
    QTest::newRow("no quote doubled after the caret") << "<a href\">" << 7 << "=ce\n"
                                                      << "<a href=\"center\">" << 15 << false;
    QTest::newRow("number rows are values") << "<a size>" << 7 << "=3\n"
                                            << "<a size=\"3\">" << 11 << false;
    // Chains all three modes without touching the box in between: "<a>" with the caret at 2, "<a
    // href>" at 7, then the quoted value at 16. It works only if each insertion leaves the caret
    // where the next trigger key needs it.
    QTest::newRow("whole tag road") << "" << 0 << "<a\n hr\n=_\n"
                                    << "<a href=\"_blank\">" << 16 << false;
    // From here on the trigger keys meet places where they must act as plain characters: outside a
    // tag, in an unclosed or closing tag, in a comment, or after a blank or another "=".
    QTest::newRow("blank outside a tag is typed") << "ab" << 1 << " "
                                                  << "a b" << 2 << false;
    QTest::newRow("blank in a tag not closed is typed") << "<a" << 2 << " "
                                                        << "<a " << 3 << false;
    QTest::newRow("blank in a closing tag is typed") << "</a>" << 3 << " "
                                                     << "</a >" << 4 << false;
    QTest::newRow("blank in a comment is typed") << "<!-->" << 4 << " "
                                                 << "<!-- >" << 5 << false;
    QTest::newRow("= after a blank is typed") << "<a >" << 3 << "="
                                              << "<a =>" << 4 << false;
    QTest::newRow("= after = is typed") << "<a b=>" << 5 << "="
                                        << "<a b==>" << 6 << false;
    // The blank arrives while the tag list is open. It goes into the text like a letter and does
    // not switch to attributes, so Esc leaves "<a b" as typed.
    QTest::newRow("other printable typed through") << "" << 0 << "<a b\x1b"
                                                   << "<a b" << 4 << false;
}

void TestCompletionPopup::typedSequences()
{
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, caretAfter);
    QFETCH(bool, open);

    EditControl *box = m_host->box();
    box->setText(start);
    box->setSelStart(caret);
    typeKeys(keys);
    QCOMPARE(box->text(), text);
    QCOMPARE(box->selStart(), caretAfter);
    QCOMPARE(box->selLength(), 0);
    QCOMPARE(popupVisible(), open);
}

// Loads the pop-up without showing it and checks the state it starts in: tag mode, first row
// chosen, and a star in column 1 on the tag rows alone.
void TestCompletionPopup::loadMarksTagRows()
{
    InToTAGFrm *form = m_host->controller().popup();
    QVERIFY(form->loadComplete());
    QTreeWidget *list = form->list();
    // 7 tags, 5 attributes, 2 values, 9 numbers, 2 favourites.
    QCOMPARE(list->topLevelItemCount(), 25);
    QCOMPARE(form->EditMode(), 1);
    QCOMPARE(list->currentItem(), list->topLevelItem(0));
    QCOMPARE(form->tipText(), QStringLiteral("ﾀｸﾞ:リンク"));
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const bool tag = i < 7;
        QCOMPARE(list->topLevelItem(i)->text(1), tag ? QStringLiteral("*") : QString());
    }
    // Rows stand in blocks: tags at 0 to 6, attributes at 7 to 11, values at 12 and 13, numbers at
    // 14 to 22, favourites at 23 and 24. The sampled rows pin down where the blocks begin.
    QCOMPARE(list->topLevelItem(5)->text(0), QStringLiteral("!-- --"));
    QCOMPARE(list->topLevelItem(7 + 1)->text(0), QStringLiteral("DOCTYPE"));
    QCOMPARE(list->topLevelItem(14)->text(0), QStringLiteral("-1"));
    QCOMPARE(list->topLevelItem(23)->text(0), QStringLiteral("Zen日本語"));
    // The last status bar message must be empty, so loading leaves no text standing there.
    // constLast() also needs at least one message to have been sent.
    QCOMPARE(m_host->m_messages.constLast(), QString());
}

// The ranges meet without gaps: 0 + 7 = 7, 7 + 5 = 12 and 12 + 13 = 25. Mode 3 takes values,
// numbers and favourites together, which is 2 + 9 + 2 = 13 rows.
void TestCompletionPopup::modesMarkTheirRows_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("colour");
    QTest::newRow("tags") << 1 << 0 << 7 << "#0000ff";
    QTest::newRow("attributes") << 2 << 7 << 5 << "#000000";
    QTest::newRow("values") << 3 << 12 << 13 << "#646464";
}

// All rows stay in the list in every mode. A mode only moves the star and greys the rows outside
// its range, so row indexes hold across modes.
void TestCompletionPopup::modesMarkTheirRows()
{
    QFETCH(int, mode);
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(QString, colour);
    InToTAGFrm *form = m_host->controller().popup();
    form->setEditMode(mode);
    QTreeWidget *list = form->list();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const bool active = i >= first && i < first + count;
        QCOMPARE(list->topLevelItem(i)->text(1), active ? QStringLiteral("*") : QString());
        if (!active)
            QCOMPARE(list->topLevelItem(i)->foreground(0).color(), QColor(210, 210, 210));
    }
    QCOMPARE(list->topLevelItem(first)->foreground(0).color().name(), colour);
}

// sendChar() puts characters in without a key press. The "=" after "<a x" would offer values if it
// were typed, but here it must leave the pop-up closed.
void TestCompletionPopup::programCharactersNeverOpen()
{
    EditControl *box = m_host->box();
    box->sendChar(U'<');
    box->setText(QStringLiteral("<a>"));
    box->setSelStart(2);
    box->sendChar(U' ');
    box->sendChar(U'x');
    box->sendChar(U'=');
    QCOMPARE(box->text(), QStringLiteral("<a x=>"));
    QVERIFY(!popupVisible());
    // After an insertion the pop-up's own "<" and ">" did not reopen it.
    box->setSelStart(0);
    typeKeys(QStringLiteral("<b\n"));
    QVERIFY(!popupVisible());
    QCOMPARE(box->text(), QStringLiteral("<b><a x=>"));
}

void TestCompletionPopup::readOnlyBoxDropsEverything()
{
    EditControl *box = m_host->box();
    box->setText(QStringLiteral("ab"));
    // The host's flag and the box's own state are separate here, so a test has to set both to
    // imitate a read-only document.
    m_host->readOnly = true;
    box->setReadOnly(true);
    typeKeys(QStringLiteral("<x"));
    box->sendChar(U'y');
    QCOMPARE(box->text(), QStringLiteral("ab"));
    QVERIFY(!popupVisible());
}

// With htmlNAV at 1 only kind 1002 opens the pop-up, and with 0 kind 1001 does too. A 1 in
// htmlNAVkeyB keeps it closed even for 1002. The last row selects "x", which the "<" replaces
// without opening anything.
void TestCompletionPopup::selectionOrSwitchesKeepItClosed_data()
{
    QTest::addColumn<int>("htmlNAV");
    QTest::addColumn<int>("htmlNAVkeyB");
    QTest::addColumn<int>("fileType");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<bool>("open");
    QTest::newRow("HTML document") << 1 << 0 << 1002 << 0 << true;
    QTest::newRow("plain text, HTML only") << 1 << 0 << 1001 << 0 << false;
    QTest::newRow("plain text, every kind") << 0 << 0 << 1001 << 0 << true;
    QTest::newRow("keyboard completion off") << 1 << 1 << 1002 << 0 << false;
    QTest::newRow("selection replaced by <") << 1 << 0 << 1002 << 1 << false;
}

void TestCompletionPopup::selectionOrSwitchesKeepItClosed()
{
    QFETCH(int, htmlNAV);
    QFETCH(int, htmlNAVkeyB);
    QFETCH(int, fileType);
    QFETCH(int, selLength);
    QFETCH(bool, open);
    m_host->m_switches.htmlNAV = htmlNAV;
    m_host->m_switches.htmlNAVkeyB = htmlNAVkeyB;
    m_host->m_switches.documentKind = DocumentKind(fileType);
    EditControl *box = m_host->box();
    box->setText(QStringLiteral("xy"));
    // A length of 0 simply sets the caret before "xy", so the same call serves rows with and
    // without a selection.
    box->select(0, selLength);
    typeKeys(QStringLiteral("<"));
    QCOMPARE(box->text(), selLength ? QStringLiteral("<y") : QStringLiteral("<xy"));
    QCOMPARE(popupVisible(), open);
}

void TestCompletionPopup::focusReturnsToTheBox()
{
    typeKeys(QStringLiteral("<"));
    QVERIFY(popupVisible());
    QTRY_COMPARE(QApplication::focusWidget(), popup()->list());
    typeKeys(QStringLiteral("\x1b"));
    QVERIFY(!popupVisible());
    QTRY_COMPARE(QApplication::focusWidget(), m_host->box());
    // The pop-up stays loaded with its rows, only hidden.
    QVERIFY(m_host->controller().popupLoaded());
}

// "<p id=" is 6 characters, the quotes add 2 and the entry 6, which gives 14. Each Japanese
// character counts as one position; counting them as two bytes would put the caret at 17.
void TestCompletionPopup::doubleByteEntryIsOneReplacement()
{
    EditControl *box = m_host->box();
    box->setText(QStringLiteral("<p id>"));
    box->setSelStart(5);
    typeKeys(QStringLiteral("=Ze\n"));
    QCOMPARE(box->text(), QStringLiteral("<p id=\"Zen日本語\">"));
    QCOMPARE(box->selStart(), 14);
}

// Committed text reaches the box without a key press, so this covers the watchInputMethod()
// connection made in the TestHost constructor.
void TestCompletionPopup::inputMethodCommitOpensIt()
{
    EditControl *box = m_host->box();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("<"));
    QApplication::sendEvent(box, &commit);
    QCOMPARE(box->text(), QStringLiteral("<"));
    QVERIFY(popupVisible());
    // The pop-up has to be closed first, or the final check could not tell whether the second
    // commit opened it.
    typeKeys(QStringLiteral("\x1b"));
    // Only the first committed character stands for a key press.
    QInputMethodEvent two;
    two.setCommitString(QStringLiteral("a<"));
    QApplication::sendEvent(box, &two);
    QCOMPARE(box->text(), QStringLiteral("<a<"));
    QVERIFY(!popupVisible());
}

// Inserting a tag gives one hint request and one analysis. The attribute that follows adds two
// hint requests, so the counters end at 3 and 1.
void TestCompletionPopup::reEditAndHintAfterInsert()
{
    m_host->m_settings.insert(QStringLiteral("Setting/htmlReEdit_AUTO"), QStringLiteral("1"));
    m_host->m_switches.htmlNAVkeyB_AUTO = 1;
    typeKeys(QStringLiteral("<a\n"));
    QCOMPARE(m_host->m_hintRequests, 1);
    QCOMPARE(m_host->m_analyses, 1);
    // Attribute mode hints on opening and after the insertion, and never
    // hands over to the tag analysis.
    typeKeys(QStringLiteral(" h\n"));
    QCOMPARE(m_host->m_hintRequests, 3);
    QCOMPARE(m_host->m_analyses, 1);
}

// Preset() looks back from the caret for a word already in the text, makes it the typed word and
// chooses the matching row. It does not show the form, so moveFormToCaret() and popUp() follow, in
// that order.
void TestCompletionPopup::presetTakesTheWordBeforeTheCaret()
{
    EditControl *box = m_host->box();
    box->setText(QStringLiteral("x <bo"));
    box->setSelStart(5);
    InToTAGFrm *form = m_host->controller().popup();
    int width = -1;
    QVERIFY(form->Preset(box, width));
    QVERIFY(width > 0);
    QCOMPARE(form->session().typedWord(), QStringLiteral("bo"));
    QCOMPARE(form->list()->currentItem()->text(0), QStringLiteral("body"));
    box->setSelStart(0);
    // With no word before the caret Preset() returns false and must leave its output alone. The
    // odd starting value would show a stray write.
    int untouched = -7;
    QVERIFY(!form->Preset(box, untouched));
    QCOMPARE(untouched, -7);
    // A menu command opens it on the preset word: Enter replaces the word.
    box->setSelStart(5);
    QVERIFY(form->Preset(box, width));
    // The width of the word is added to the usual offset of 310, so the form moves further left
    // than it does when opened by a trigger key.
    QVERIFY(m_host->controller().moveFormToCaret(form, 310 + width, 0, false));
    form->popUp();
    typeKeys(QStringLiteral("\n"));
    QCOMPARE(box->text(), QStringLiteral("x <body>"));
    // A quote that already stands before the preset word is not typed again.
    box->setText(QStringLiteral("<p title=\"ce"));
    box->setSelStart(12);
    // The mode is set before Preset(), since the row for "ce" has to be found among the values.
    // The text already has 10 characters up to the quote, "center" makes 16 and the added closing
    // quote 17.
    form->setEditMode(3);
    QVERIFY(form->Preset(box, width));
    QVERIFY(m_host->controller().moveFormToCaret(form, 310 + width, 0, false));
    form->popUp();
    typeKeys(QStringLiteral("\n"));
    QCOMPARE(box->text(), QStringLiteral("<p title=\"center\""));
    QCOMPARE(box->selStart(), 17);
}

// The standard lists hold nothing for mode 5. Switching to it on a form that is loaded but hidden
// must report no rows and must not bring the form up.
void TestCompletionPopup::dictionaryModeWithoutRowsShowsNotice()
{
    InToTAGFrm *form = m_host->controller().popup();
    form->setEditMode(5);
    QVERIFY(!popupVisible());
    QVERIFY(!form->session().modeHasRows());
}

// With the search on, the same keys give "</div>", as typedSequences() shows. With it off, the
// letters still go into the text but do not move the choice, so Enter inserts the first row.
void TestCompletionPopup::withoutIncrementalSearchTheChoiceStays()
{
    m_host->m_settings.insert(QStringLiteral("Setting/AutTag"), QStringLiteral("0"));
    // Row 1 stays chosen; the typed slash goes with the word.
    typeKeys(QStringLiteral("</d\n"));
    QCOMPARE(m_host->box()->text(), QStringLiteral("<a>"));
    QCOMPARE(popup()->list()->currentItem(), popup()->list()->topLevelItem(0));
}

void TestCompletionPopup::caretOutOfViewOpensNothing()
{
    EditControl *box = m_host->box();
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines.append(QStringLiteral("line %1").arg(i));
    box->setText(lines.join(QStringLiteral("\r\n")));
    box->setSelStart(0);
    box->setFirstVisibleLine(100);
    QTRY_COMPARE(box->firstVisibleLine(), 100);
    // Typing scrolls the caret back into view, so the menu commands' road
    // is the one that meets a caret out of view.
    InToTAGFrm *form = m_host->controller().popup();
    QVERIFY(!m_host->controller().moveFormToCaret(form, 310, 0, false));
    QVERIFY(!popupVisible());
    QCOMPARE(m_host->m_messages.constLast(), QStringLiteral("ｷｬﾚｯﾄがﾃｷｽﾄｴﾘｱ外です"));
}

// Opens the pop-up twice, first with room below the caret and then with the window pushed down so
// that only about a third of its height is on the screen.
void TestCompletionPopup::opensAboveWhenNoRoomBelow()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    typeKeys(QStringLiteral("<"));
    QVERIFY(popupVisible());
    QVERIFY(!popup()->UpClose());
    const QRect caret = m_host->box()->caretGlobalRect();
    // Just below the caret line (twips round to whole pixels).
    QVERIFY(qAbs(popup()->y() - caret.bottom()) <= 2);
    // 310 twips left of the caret.
    QVERIFY(qAbs(popup()->x() - (caret.x() - 310 / 15)) <= 2);
    typeKeys(QStringLiteral("\x1b"));
    m_host->move(m_host->x(), screen.bottom() - m_host->height() / 3);
    // Confirms the premise before typing: the space under the caret is smaller than the pop-up.
    // Its height can be read because a closed pop-up stays loaded.
    QTRY_VERIFY(m_host->box()->caretGlobalRect().bottom() > screen.bottom() - popup()->height());
    typeKeys(QStringLiteral("<"));
    QVERIFY(popupVisible());
    QVERIFY(popup()->UpClose());
    QVERIFY(popup()->geometry().bottom() < m_host->box()->caretGlobalRect().top());
}

// The text is complete as soon as Enter is handled, whereas hiding and the return of the focus may
// take as long as the slide and are polled.
void TestCompletionPopup::slidesAwayWithAnimation()
{
    m_host->m_settings.insert(QStringLiteral("Setting/HintAnimation"), QStringLiteral("1"));
    typeKeys(QStringLiteral("<b\n"));
    QCOMPARE(m_host->box()->text(), QStringLiteral("<b>"));
    QTRY_VERIFY(!popupVisible());
    QTRY_COMPARE(QApplication::focusWidget(), m_host->box());
}

// In "x<a\r\nb>" the inside starts at 2 and covers a, CR, LF and b, so the selection is 4 long.
// The returned text is only 3 long, because the line break comes back as one blank.
void TestCompletionPopup::tagModuleSelectsTheInside_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("inside");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::newRow("mode 0 selects") << "x<a\r\nb>" << 3 << 0 << true << "a b" << 2 << 4;
    QTest::newRow("mode 1 only looks") << "x<a\r\nb>" << 3 << 1 << true << "a b" << 3 << 0;
    QTest::newRow("no tag leaves the selection") << "x<a" << 3 << 0 << false << "" << 3 << 0;
}

void TestCompletionPopup::tagModuleSelectsTheInside()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, mode);
    QFETCH(bool, found);
    QFETCH(QString, inside);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    EditControl *box = m_host->box();
    box->setText(text);
    box->setSelStart(caret);
    // Starts with a dummy text so that the row without a tag proves the output is emptied, not
    // just left alone.
    QString got = QStringLiteral("stale");
    QCOMPARE(TagModule::GetCaretTag(box, mode, got), found);
    QCOMPARE(got, inside);
    QCOMPARE(box->selStart(), selStart);
    QCOMPARE(box->selLength(), selLength);
    QCOMPARE(box->selText().size(), selLength);
    // Mode 0 may have moved the selection, so the caret is put back before the second function is
    // asked about the same place.
    box->setSelStart(caret);
    QCOMPARE(TagModule::GetCaretTagKind(box, 1), found ? -1 : 0);
}

// The test class is declared in this .cpp, so the moc output has to be included here, after the
// class definition.
QTEST_MAIN(TestCompletionPopup)
#include "tst_completion_popup.moc"
