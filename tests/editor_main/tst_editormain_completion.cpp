/*
 * Builds a fresh editor window before each test, sends it key, mouse, input-method and drop
 * events, and compares the text, selection, pop-up, hint label and status panels afterwards. init
 * goes through startEditor, which replaces m_editor, copies the candidate lists and waits until
 * the box has the keyboard; a test that needs other settings calls startEditor again with its own
 * ini text. The lists have to be in place before the pop-up is first used, because it is loaded on
 * demand. typeKeys looks for the keyboard's holder before each key, since an open pop-up takes it
 * over. The last test starts the program through ClassMain instead, and so gives up m_editor
 * first.
 */
#include "ClassMain.h"
#include "CompletionController.h"
#include "EditControl.h"
#include "EditorFixture.h"
#include "HintLabel.h"
#include "InToTAGFrm.h"
#include "MainDocumentHost.h"
#include "MainTagHints.h"
#include "NoticeBox.h"
#include "TagHintController.h"

#include <QApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

// The editing box of the real main window with the shipped candidate lists:
// typed keys, the completion pop-up they open, the window's own typing aids
// and the tag hint that follows the caret.
class TestEditorMainCompletion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typedKeys_data();
    void typedKeys();
    void keysBeforeThePopupHasTheKeyboard_data();
    void keysBeforeThePopupHasTheKeyboard();
    void tagRowsAreMarkedWhenItOpens();
    void popupReadsTheSettingsFile_data();
    void popupReadsTheSettingsFile();
    void defaultSettingsSlideAndInsert();
    void documentKindAndSwitches_data();
    void documentKindAndSwitches();
    void programCharactersNeverOpenIt();
    void readOnlyBoxTypesNothing();
    void inputMethodTextOpensIt();
    void asciiArtBlanksSelectTheNeighbour_data();
    void asciiArtBlanksSelectTheNeighbour();
    void firstChangeMarksTheDocument();
    void hintFollowsTheCaret();
    void escapeAndMouseDismissTheHint();
    void dropAndCloseUnloadThePopup();
    void closingBannerIsDrawnIntoTheLabel();
    void splashLoadsThePopupAtStart_data();
    void splashLoadsThePopupAtStart();

private:
    // Types the keys one by one into whatever holds the keyboard: the box,
    // or the pop-up's list while it is open.
    void typeKeys(const QString &keys);
    QWidget *keyboardTarget();
    InToTAGFrm *popup() const;
    // Asking through popup() keeps this check from loading the pop-up; one that is not loaded
    // simply counts as not visible.
    bool popupVisible() const { return popup() && popup()->isVisible(); }
    void startEditor(const QByteArray &ini);

    std::unique_ptr<Editor> m_editor;
};

namespace {

// The shipped lists, copied into a program folder.
void installShippedLists(const QString &programFolder)
{
    QDir(programFolder).mkpath(QStringLiteral("DataFiles"));
    for (const char *name : {"SelectTAG.lib", "Option.lib", "Param.lib", "FabStr.lib", "AA.lib"}) {
        const QString source = QStringLiteral(QV_DATA_FILES "/") + QLatin1String(name);
        const QString target = programFolder + QStringLiteral("/DataFiles/") + QLatin1String(name);
        // QFile::copy refuses to overwrite, so a list already in the folder has to go first.
        QFile::remove(target);
        QVERIFY2(QFile::copy(source, target), name);
    }
}

// The text ends inside the [Setting] section. A row can therefore append a bare key such as
// InputUL=1, or open another section with its own header.
const QByteArray kQuietIni = "[Setting]\r\nHintAnimation=0\r\n";

} // namespace

void TestEditorMainCompletion::initTestCase()
{
    qputenv("QUORVEL_NOTICE_TO_STDERR", "1");
}

void TestEditorMainCompletion::init()
{
    startEditor(kQuietIni);
}

void TestEditorMainCompletion::startEditor(const QByteArray &ini)
{
    // Assigning alone would build the new editor while the old one still lived; the reset makes
    // sure that there is one at a time.
    m_editor.reset();
    m_editor = std::make_unique<Editor>(ini);
    QVERIFY(m_editor->m_loaded);
    installShippedLists(m_editor->m_dir.path());
    // Qt reports no focus widget while none of the program's windows is active, so the window has
    // to be active before the focus check below can succeed.
    QVERIFY(QTest::qWaitForWindowActive(&m_editor->window()));
    (*m_editor)->mainText()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), (*m_editor)->mainText());
}

void TestEditorMainCompletion::cleanup()
{
    m_editor.reset();
}

// Returns null while the pop-up is not loaded. The controller's own popup() loads it on demand, so
// calling that without asking first would change the very state that the tests check.
InToTAGFrm *TestEditorMainCompletion::popup() const
{
    CompletionController &completion = (*m_editor)->completion();
    return completion.popupLoaded() ? completion.popup() : nullptr;
}

// Gives the widget that should get the next key, once it really has the focus. After 2 seconds
// without it the result is null, and typeKeys reports that as a failure.
QWidget *TestEditorMainCompletion::keyboardTarget()
{
    // The cast gives both branches a common type, since the list and the editing box are different
    // widget classes.
    QWidget *wanted = popupVisible() ? static_cast<QWidget *>(popup()->list()) : (*m_editor)->mainText();
    // Activation moves between the windows through the event queue.
    if (!QTest::qWaitFor([wanted] { return QApplication::focusWidget() == wanted; }, 2000))
        return nullptr;
    return wanted;
}

void TestEditorMainCompletion::typeKeys(const QString &keys)
{
    struct NamedKey
    {
        char16_t glyph;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // "\n" Enter, "\t" Tab, "\b" Backspace, "\x1b" Esc, arrows as drawn, "⇤"
    // Home, "⌫" Ctrl+Backspace, "¥" Ctrl+\, "⇥" Ctrl+Tab.
    static const NamedKey namedKeys[] = {
        {u'\n', Qt::Key_Return, Qt::NoModifier},        {u'\t', Qt::Key_Tab, Qt::NoModifier},
        {u'\b', Qt::Key_Backspace, Qt::NoModifier},     {0x1b, Qt::Key_Escape, Qt::NoModifier},
        {u'←', Qt::Key_Left, Qt::NoModifier},           {u'→', Qt::Key_Right, Qt::NoModifier},
        {u'↓', Qt::Key_Down, Qt::NoModifier},           {u'⇤', Qt::Key_Home, Qt::NoModifier},
        {u'⌫', Qt::Key_Backspace, Qt::ControlModifier}, {u'¥', Qt::Key_Backslash, Qt::ControlModifier},
        {u'⇥', Qt::Key_Tab, Qt::ControlModifier},
    };
    for (QChar c : keys) {
        // Looked up anew for each key, because a key may open or close the pop-up. In "<bod\n" the
        // < goes to the box, and b, o, d and Enter go to the list.
        QWidget *target = keyboardTarget();
        QVERIFY2(target, "the keyboard did not reach the expected widget");
        // The table comes before the plain character. ¥ is a Latin-1 character itself and would
        // otherwise be typed instead of standing for Ctrl+\.
        const auto named = std::find_if(std::begin(namedKeys), std::end(namedKeys),
                                        [c](const NamedKey &k) { return k.glyph == c.unicode(); });
        if (named != std::end(namedKeys))
            QTest::keyClick(target, named->key, named->modifiers);
        else
            QTest::keyClick(target, c.toLatin1());
    }
}

// Offsets count characters, with a line break as two, \r and \n. The last four columns are the
// state after the final key, with "open" telling whether the pop-up is still there.
void TestEditorMainCompletion::typedKeys_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStartAfter");
    QTest::addColumn<int>("selLengthAfter");
    QTest::addColumn<bool>("open");

    // Completion road.
    QTest::newRow("< opens the pop-up") << "" << 0 << 0 << "<"
                                        << "<" << 1 << 0 << true;
    // Inserting adds the closing > and leaves the caret in front of it: offset 5 in "<body>".
    // Attributes can then be typed straight on, which the rows with blanks and = build on.
    QTest::newRow("a prefix narrows, Enter inserts") << "" << 0 << 0 << "<bod\n"
                                                     << "<body>" << 5 << 0 << false;
    QTest::newRow("Tab inserts like Enter") << "" << 0 << 0 << "<tabl\t"
                                            << "<table>" << 6 << 0 << false;
    QTest::newRow("closing tag") << "" << 0 << 0 << "</bod\n"
                                 << "</body>" << 6 << 0 << false;
    // The first Enter gives "<a>" with the caret at 2, the blank makes it "<a >" and opens the
    // attribute list, and Enter on "hre" gives "<a href>" with the caret at 7, before the >.
    QTest::newRow("blank after a completed tag offers attributes") << "" << 0 << 0 << "<a\n hre\n"
                                                                   << "<a href>" << 7 << 0 << false;
    // The = is typed at 8, and the value comes with its quotes, 8 characters in all. The caret
    // ends at 16, after the closing quote.
    QTest::newRow("= offers values in quotes") << "" << 0 << 0 << "<a\n hre\n=_bl\n"
                                               << "<a href=\"_blank\">" << 16 << 0 << false;
    QTest::newRow("attribute pop-up stays open") << "<p>" << 2 << 0 << " "
                                                 << "<p >" << 3 << 0 << true;
    QTest::newRow("value pop-up stays open") << "<p align>" << 8 << 0 << "="
                                             << "<p align=>" << 9 << 0 << true;
    QTest::newRow("Esc closes, nothing inserted") << "" << 0 << 0 << "<bo\x1b"
                                                  << "<bo" << 3 << 0 << false;
    QTest::newRow("Left closes") << "" << 0 << 0 << "<bo←"
                                 << "<bo" << 3 << 0 << false;
    QTest::newRow("Right closes") << "" << 0 << 0 << "<bo→"
                                  << "<bo" << 3 << 0 << false;
    // The Backspace removes the < itself, so no word is left to complete.
    QTest::newRow("Backspace past the word closes") << "" << 0 << 0 << "<\b"
                                                    << "" << 0 << 0 << false;
    // An = offers values only right behind an attribute name. Here a blank stands before it, and
    // in the next row a closing quote.
    QTest::newRow("= after a blank types only") << "<a >" << 3 << 0 << "="
                                                << "<a =>" << 4 << 0 << false;
    QTest::newRow("= after a quote types only") << "<a b=\"\">" << 7 << 0 << "="
                                                << "<a b=\"\"=>" << 8 << 0 << false;
    // From here on a blank is typed where no attribute can follow: outside a tag, without a >
    // ahead, in a closing tag and in a comment.
    QTest::newRow("blank outside a tag") << "abc" << 3 << 0 << " "
                                         << "abc " << 4 << 0 << false;
    QTest::newRow("blank without a > after the caret") << "<p" << 2 << 0 << " "
                                                       << "<p " << 3 << 0 << false;
    QTest::newRow("blank in a closing tag") << "</a>" << 3 << 0 << " "
                                            << "</a >" << 4 << 0 << false;
    QTest::newRow("blank in a comment") << "<!-- -->" << 4 << 0 << " "
                                        << "<!--  -->" << 5 << 0 << false;
    // Typing over a selection replaces it but does not open the pop-up, although the same key at
    // the same place would do so without a selection.
    QTest::newRow("< over a selection replaces it") << "abc" << 0 << 3 << "<"
                                                    << "<" << 1 << 0 << false;
    QTest::newRow("blank over a selection in a tag") << "<p ab>" << 3 << 2 << " "
                                                     << "<p  >" << 4 << 0 << false;

    // The window's own aids.
    QTest::newRow("Enter copies half-width blanks") << "  abc" << 5 << 0 << "\n"
                                                    << "  abc\r\n  " << 9 << 0 << false;
    // The full-width blank is copied as it is and the tab as four half-width ones. The caret lands
    // at 3 + 2 + 1 + 4 = 10.
    QTest::newRow("Enter copies full-width blanks, tabs as blanks") << "　\tx" << 3 << 0 << "\n"
                                                                    << "　\tx\r\n　    " << 10 << 0 << false;
    // Only the two blanks before the caret are copied. The other two move down with the x, so the
    // new line has four again, with the caret between them at 2 + 2 + 2 = 6.
    QTest::newRow("Enter in the indentation copies what is before the caret")
        << "    x" << 2 << 0 << "\n"
        << "  \r\n    x" << 6 << 0 << false;
    QTest::newRow("Enter at column 0 is a plain break") << "  a" << 0 << 0 << "\n"
                                                        << "\r\n  a" << 2 << 0 << false;
    QTest::newRow("Enter replaces the selection") << " ab" << 2 << 1 << "\n"
                                                  << " a\r\n " << 5 << 0 << false;
    QTest::newRow("Tab types four blanks") << "ab" << 1 << 0 << "\t"
                                           << "a    b" << 5 << 0 << false;
    // The selection ends at offset 6, before the c, and that line is indented too. Afterwards it
    // covers the three lines in full: 3 × 5 characters and two breaks of 2 make 19.
    QTest::newRow("Tab indents the selected lines") << "a\r\nb\r\nc" << 1 << 5 << "\t"
                                                    << "    a\r\n    b\r\n    c" << 0 << 19 << false;
    // A line loses four blanks or none: "  b" has only two and keeps them. What remains is 1 + 2 +
    // 3 + 2 + 1 = 9 characters, all selected.
    QTest::newRow("Ctrl+Backspace unindents only full units") << "    a\r\n  b\r\n    c" << 0 << 17 << "⌫"
                                                              << "a\r\n  b\r\nc" << 0 << 9 << false;
    QTest::newRow("Ctrl+Backspace without selection does nothing") << "    a" << 4 << 0 << "⌫"
                                                                   << "    a" << 4 << 0 << false;
    QTest::newRow("Ctrl+Tab is cancelled") << "ab" << 1 << 0 << "⇥"
                                           << "ab" << 1 << 0 << false;
    QTest::newRow("Ctrl+\\ types nothing") << "ab" << 1 << 0 << "¥"
                                           << "ab" << 1 << 0 << false;
    // Half-width blanks, full-width blanks and tabs all count as indentation, so the caret stops
    // at 4, right before the x.
    QTest::newRow("Home skips the indentation") << "  　\tx" << 5 << 0 << "⇤"
                                                << "  　\tx" << 4 << 0 << false;
    // The middle line runs from 3 to 6 and holds only blanks. The caret is already at its end and
    // stays there instead of going to column 0.
    QTest::newRow("Home on a line of blanks goes to its end") << "a\r\n   \r\nb" << 6 << 0 << "⇤"
                                                              << "a\r\n   \r\nb" << 6 << 0 << false;
}

void TestEditorMainCompletion::typedKeys()
{
    QFETCH(QString, start);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, keys);
    EditControl *box = (*m_editor)->mainText();
    box->setText(start);
    box->select(selStart, selLength);
    typeKeys(keys);
    QTEST(box->text(), "text");
    QTEST(box->selStart(), "selStartAfter");
    QTEST(box->selLength(), "selLengthAfter");
    QTEST(popupVisible(), "open");
    // The keyboard returns to the box through the event queue, so the focus is polled, not read
    // once.
    if (!popupVisible())
        QTRY_COMPARE(QApplication::focusWidget(), box);
}

// Keys typed quickly after the one that opens the pop-up reach the box
// before the window manager has activated the pop-up: here they are all sent
// to the box back to back, with no event processed between them.
void TestEditorMainCompletion::keysBeforeThePopupHasTheKeyboard_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("open");
    QTest::newRow("closing tag") << "</font\n"
                                 << "</font>" << false;
    QTest::newRow("start tag") << "<font\n"
                               << "<font>" << false;
    QTest::newRow("still typing") << "</fo"
                                  << "</fo" << true;
    // The Backspace takes back the x, and the word goes on as "</font", so a correction has to
    // reach the pop-up's word as well as the box.
    QTest::newRow("Backspace") << "</fx\bont\n"
                               << "</font>" << false;
    // After Esc the remaining letters are plain text: the pop-up does not open again and no > is
    // added.
    QTest::newRow("Esc") << "<fo\x1bnt"
                         << "<font" << false;
}

// typeKeys is no use here: its wait for the focus would process events and so hand the keyboard to
// the pop-up.
void TestEditorMainCompletion::keysBeforeThePopupHasTheKeyboard()
{
    QFETCH(QString, keys);
    EditControl *box = (*m_editor)->mainText();
    box->setText(QString());
    for (QChar c : keys) {
        if (c == u'\n')
            QTest::keyClick(box, Qt::Key_Return);
        else if (c == u'\b')
            QTest::keyClick(box, Qt::Key_Backspace);
        else if (c == u'\x1b')
            QTest::keyClick(box, Qt::Key_Escape);
        else
            QTest::keyClick(box, c.toLatin1());
    }
    QTEST(box->text(), "text");
    QTEST(popupVisible(), "open");
}

void TestEditorMainCompletion::tagRowsAreMarkedWhenItOpens()
{
    typeKeys(QStringLiteral("<"));
    QVERIFY(popupVisible());
    QCOMPARE(popup()->EditMode(), int(TagMode));
    QTreeWidget *list = popup()->list();
    const auto &rows = popup()->session().rows();
    // A large count shows that the shipped list was really read; the loop below would pass on an
    // empty one.
    QVERIFY(list->topLevelItemCount() > 100);
    int marked = 0;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        // Rows and list items run in parallel, so the same index names the same candidate in both.
        // Exactly the tag rows carry the star in column 1.
        const bool tag = rows[size_t(i)].mode == TagMode;
        QCOMPARE(list->topLevelItem(i)->text(1) == QLatin1String("*"), tag);
        marked += tag;
    }
    QVERIFY(marked > 100);
    // The pop-up opens on the caret line's lower part, its left edge 310
    // twips left of the caret.
    const QRect caret = (*m_editor)->mainText()->caretGlobalRect();
    const QRect placed = popup()->frameGeometry();
    QVERIFY(placed.top() > caret.center().y());
    QVERIFY(placed.top() <= caret.bottom() + 1);
    // At 15 twips to the pixel, 310 / 15 is 20 in whole numbers. The tolerance of one pixel allows
    // for rounding.
    QVERIFY(qAbs(placed.left() - (caret.left() - 310 / 15)) <= 1);
}

void TestEditorMainCompletion::popupReadsTheSettingsFile_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("lowerCase");
    QTest::addColumn<bool>("dictionary");
    QTest::newRow("missing keys: as listed, no dictionary") << kQuietIni << false << false;
    QTest::newRow("lower case") << kQuietIni + "InputUL=1\r\n" << true << false;
    QTest::newRow("user dictionary") << kQuietIni + "[DOVREL]\r\nFILE=%WORK%/words.qdc\r\n" << false << true;
}

void TestEditorMainCompletion::popupReadsTheSettingsFile()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, lowerCase);
    // Replaces the editor that init started, because the ini text can only be given when an editor
    // is built.
    startEditor(ini);
    // The file can be written this late because the pop-up is first loaded by the < below. It is
    // written for each row, so the rows without a FILE key show that its presence alone adds
    // nothing.
    QFile words(m_editor->work() + QStringLiteral("/words.qdc"));
    QVERIFY(words.open(QIODevice::WriteOnly));
    words.write("[KEY]\r\n001=qvword\r\n[HINTS]\r\n001=a hint\r\n");
    words.close();
    typeKeys(QStringLiteral("<"));
    QVERIFY(popupVisible());
    bool capitals = false;
    bool dictionary = false;
    for (const CandidateRow &row : popup()->session().rows()) {
        // One tag with a capital letter is enough to show that the list was taken as written; with
        // InputUL=1 there must be none.
        capitals = capitals || (row.mode == TagMode && row.text != row.text.toLower());
        dictionary = dictionary || row.text == u"qvword";
    }
    QCOMPARE(capitals, !lowerCase);
    QTEST(dictionary, "dictionary");
}

void TestEditorMainCompletion::defaultSettingsSlideAndInsert()
{
    // The empty ini leaves out HintAnimation=0, so the default applies here. The text is there
    // right after Enter, while the pop-up may take longer to go and is therefore polled.
    startEditor(QByteArray());
    typeKeys(QStringLiteral("<bod"));
    typeKeys(QStringLiteral("\n"));
    EditControl *box = (*m_editor)->mainText();
    QCOMPARE(box->text(), QStringLiteral("<body>"));
    QCOMPARE(box->selStart(), 5);
    QTRY_VERIFY(!popupVisible());
    QTRY_COMPARE(QApplication::focusWidget(), box);
}

// With htmlNAV at 1 plain text gets no pop-up, with 0 it does. htmlNAVkeyB at 1 turns it off even
// for HTML.
void TestEditorMainCompletion::documentKindAndSwitches_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("htmlNAV");
    QTest::addColumn<int>("htmlNAVkeyB");
    QTest::addColumn<bool>("open");
    QTest::newRow("HTML") << 1002 << 1 << 0 << true;
    QTest::newRow("plain text") << 1001 << 1 << 0 << false;
    QTest::newRow("plain text, every kind") << 1001 << 0 << 0 << true;
    QTest::newRow("keyboard completion off") << 1002 << 1 << 1 << false;
}

void TestEditorMainCompletion::documentKindAndSwitches()
{
    QFETCH(int, kind);
    QFETCH(int, htmlNAV);
    QFETCH(int, htmlNAVkeyB);
    (*m_editor)->parts().documentHost->document().setKind(DocumentKind(kind));
    // The values change after the window is up and have to count for the very next key.
    EditorSettings::program().setNumber(SettingId::htmlNAV, htmlNAV);
    EditorSettings::program().setNumber(SettingId::htmlNAVkeyB, htmlNAVkeyB);
    typeKeys(QStringLiteral("<"));
    // The character itself is typed in each row; the settings decide only about the pop-up.
    QCOMPARE((*m_editor)->mainText()->text(), QStringLiteral("<"));
    QTEST(popupVisible(), "open");
}

void TestEditorMainCompletion::programCharactersNeverOpenIt()
{
    EditControl *box = (*m_editor)->mainText();
    box->setText(QStringLiteral("<p>"));
    box->setSelStart(2);
    // These three characters could each open the pop-up when typed at a fitting place; sent by the
    // program, they only become text.
    box->sendChar(U' ');
    box->sendChar(U'<');
    box->sendChar(U'=');
    QCOMPARE(box->text(), QStringLiteral("<p <=>"));
    QVERIFY(!popupVisible());
    // Nor do the characters the pop-up types while it inserts a row.
    box->setText(QString());
    typeKeys(QStringLiteral("<h\n"));
    QVERIFY(!popupVisible());
    // Which candidate is inserted depends on the shipped list, so only the start of the text is
    // compared.
    QVERIFY(box->text().startsWith(QStringLiteral("<h")));
}

void TestEditorMainCompletion::readOnlyBoxTypesNothing()
{
    EditControl *box = (*m_editor)->mainText();
    box->setText(QStringLiteral("<p>"));
    (*m_editor)->parts().documentHost->document().setReadOnly(true);
    box->setSelStart(2);
    // The keys cover the completion, the copied indentation and the four blanks of Tab. sendChar
    // then shows that characters from the program are refused as well.
    typeKeys(QStringLiteral("< \n\t"));
    box->sendChar(U'x');
    QCOMPARE(box->text(), QStringLiteral("<p>"));
    QVERIFY(!popupVisible());
}

void TestEditorMainCompletion::inputMethodTextOpensIt()
{
    EditControl *box = (*m_editor)->mainText();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("<"));
    // The text arrives without a key press, so the pop-up must not depend on key events alone.
    QApplication::sendEvent(box, &commit);
    QCOMPARE(box->text(), QStringLiteral("<"));
    QVERIFY(popupVisible());
}

// An empty message means that the blank was accepted. A refused blank leaves the text alone and,
// where another blank is the reason, selects that one.
void TestEditorMainCompletion::asciiArtBlanksSelectTheNeighbour_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStartAfter");
    QTest::addColumn<int>("selLengthAfter");
    QTest::addColumn<QString>("message");

    const QString lineStart = QStringLiteral("先頭に半角ｽﾍﾟｰｽは使えません");
    const QString repeated = QStringLiteral("半角ｽﾍﾟｰｽの連続挿入はできません");
    QTest::newRow("between letters") << "ab" << 1 << 0 << "a b" << 2 << 0 << "";
    QTest::newRow("empty text") << "" << 0 << 0 << "" << 0 << 0 << lineStart;
    QTest::newRow("text start") << "ab" << 0 << 0 << "ab" << 0 << 0 << lineStart;
    QTest::newRow("line start") << "a\r\nb" << 3 << 0 << "a\r\nb" << 3 << 0 << lineStart;
    // The caret at 2 follows the blank at 1, so that blank becomes the selection. The next row
    // reaches the same blank from its other side.
    QTest::newRow("after a blank") << "a b" << 2 << 0 << "a b" << 1 << 1 << repeated;
    QTest::newRow("before a blank") << "a b" << 1 << 0 << "a b" << 1 << 1 << repeated;
    // The selection "b " ends in a blank, so it shrinks to that blank, offset 2 and length 1, and
    // nothing is replaced.
    QTest::newRow("selection ending in a blank") << "ab c" << 1 << 2 << "ab c" << 2 << 1 << repeated;
    QTest::newRow("selection between letters") << "abcd" << 1 << 2 << "a d" << 2 << 0 << "";
    QTest::newRow("Tab refused") << "ab" << 1 << 0 << "ab" << 1 << 0 << "AAﾓｰﾄﾞでTabは挿入せきません";
}

void TestEditorMainCompletion::asciiArtBlanksSelectTheNeighbour()
{
    QFETCH(QString, start);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, message);
    (*m_editor)->parts().documentHost->document().setKind(DocumentKind::AsciiArt);
    EditControl *box = (*m_editor)->mainText();
    box->setText(start);
    box->select(selStart, selLength);
    // Emptied first, so that an empty panel afterwards proves that no message was written.
    statusPanel(*m_editor, 1)->setText(QString());
    // The row's name picks the key: a name starting with "Tab" sends Tab, the others a blank.
    typeKeys(QString::fromUtf8(QTest::currentDataTag()).startsWith(u"Tab") ? QStringLiteral("\t")
                                                                           : QStringLiteral(" "));
    QTEST(box->text(), "text");
    QTEST(box->selStart(), "selStartAfter");
    QTEST(box->selLength(), "selLengthAfter");
    // The panel may add more after " [ ", so only the part before it is compared.
    QCOMPARE(statusText(*m_editor, 1).section(QStringLiteral(" [ "), 0, 0), message);
    QVERIFY(!popupVisible());
}

void TestEditorMainCompletion::firstChangeMarksTheDocument()
{
    HTMLfrm &window = m_editor->window();
    QCOMPARE(statusText(window, 2), QString());
    typeKeys(QStringLiteral("x"));
    QCOMPARE(statusText(window, 2), QStringLiteral("変更あり"));
    QVERIFY(window.parts().documentHost->document().isModified());
    // Written once per period of modification.
    statusPanel(window, 2)->setText(QString());
    typeKeys(QStringLiteral("y"));
    QCOMPARE(statusText(window, 2), QString());
}

void TestEditorMainCompletion::hintFollowsTheCaret()
{
    HTMLfrm &window = m_editor->window();
    EditControl *box = window.mainText();
    HintLabel *label = window.findChild<HintLabel *>();
    // Wide enough that the label never meets the client area's right edge.
    window.resize(1400, 600);
    box->setText(QStringLiteral("<a href=\"x\" title=\"long title\">link</a> <table border=\"1\">"));
    box->setSelStart(1);
    // The arrow key moves the caret from 1 to 2, just behind the a, and its release brings up the
    // hint.
    typeKeys(QStringLiteral("→"));
    QVERIFY(label->isVisible());
    QCOMPARE(label->tag(), TagHintController::kTagPrefix + QStringLiteral("a"));
    QVERIFY(label->width() > 0);
    // Within the tag the label only moves with the caret.
    const int left = label->x();
    // The caret moves without a key here, so the label follows a little later and has to be
    // polled.
    box->setSelStart(12);
    QTRY_VERIFY(label->x() > left);
    QCOMPARE(label->tag(), TagHintController::kTagPrefix + QStringLiteral("a"));
    // Into another listed tag: its hint.
    const int tableCaret = int(box->text().indexOf(QStringLiteral("table"))) + 2;
    box->setSelStart(tableCaret);
    QTRY_COMPARE(label->tag(), TagHintController::kTagPrefix + QStringLiteral("table"));
    QVERIFY(label->isVisible());
    // Into a closing tag: gone, and it stays gone on its own.
    box->setSelStart(int(box->text().indexOf(QStringLiteral("</a"))) + 2);
    QTRY_VERIFY(!label->isVisible());
    QCOMPARE(label->tag(), QString());
    box->setSelStart(2);
    // Calling the timer's handler directly tests at once that it does not bring the hint back,
    // though the caret is in a listed tag again; waiting could not prove that.
    window.findChild<MainTagHints *>()->TimeP_Timer();
    QVERIFY(!label->isVisible());
    // A key release brings it back.
    typeKeys(QStringLiteral("→"));
    QTRY_VERIFY(label->isVisible());
    // The clock speaks the desktop's locale: a Japanese one has no AM or PM.
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("ja_JP")));
    window.findChild<MainTagHints *>()->TimeP_Timer();
    // Put back before the check, which returns early when it fails and would leave the Japanese
    // locale to later tests.
    QLocale::setDefault(before);
    static const QRegularExpression clock(QStringLiteral("^\\d?\\d:\\d\\d:\\d\\d$"));
    QVERIFY2(clock.match(statusText(window, 5)).hasMatch(), qPrintable(statusText(window, 5)));
}

void TestEditorMainCompletion::escapeAndMouseDismissTheHint()
{
    HTMLfrm &window = m_editor->window();
    EditControl *box = window.mainText();
    HintLabel *label = window.findChild<HintLabel *>();
    box->setText(QStringLiteral("<table border=\"1\">"));
    box->setSelStart(3);
    typeKeys(QStringLiteral("→"));
    QVERIFY(label->isVisible());
    // A text is put there so that Esc can be seen to clear the panel along with the hint.
    statusPanel(window, 1)->setText(QStringLiteral("note"));
    typeKeys(QStringLiteral("\x1b"));
    QVERIFY(!label->isVisible());
    // The tag now holds a marker instead of being empty. That tells a hint the user sent away from
    // one that is merely hidden, and keeps later key releases from showing it.
    QCOMPARE(label->tag(), TagHintController::kDismissed);
    QCOMPARE(statusText(window, 1), QString());
    // Dismissed: key releases inside the tag leave it away.
    typeKeys(QStringLiteral("→"));
    QVERIFY(!label->isVisible());
    // Outside every tag the dismissal ends; back in a tag it shows again.
    box->setSelStart(0);
    // The caret is already at 0 and cannot move; the key release alone is enough to end the
    // dismissal.
    typeKeys(QStringLiteral("←"));
    QCOMPARE(label->tag(), QString());
    box->setSelStart(3);
    typeKeys(QStringLiteral("→"));
    QVERIFY(label->isVisible());
    // A mouse button on the text hides it.
    QTest::mousePress(box->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QTest::mouseRelease(box->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(!label->isVisible());
    QCOMPARE(label->tag(), QString());
}

void TestEditorMainCompletion::dropAndCloseUnloadThePopup()
{
    HTMLfrm &window = m_editor->window();
    typeKeys(QStringLiteral("<"));
    QVERIFY(window.completion().popupLoaded());
    QMimeData data;
    data.setText(QStringLiteral("not a file"));
    // A drop of plain text is refused with a message, and the pop-up is unloaded all the same.
    dropOn(&window, data);
    QVERIFY(!window.completion().popupLoaded());
    QCOMPARE(statusText(window, 1).section(QStringLiteral(" [ "), 0, 0),
             QStringLiteral("ﾌｧｲﾙ以外は転送できません"));

    // Asking for the pop-up loads it again, without showing it, so that the close below has
    // something to unload.
    window.completion().popup();
    QVERIFY(window.completion().popupLoaded());
    // A close the user cancels at the save question still unloads it first.
    window.parts().documentHost->setMessageBoxFunction(
        [](const MessageRequest &) { return MessageAnswer::Cancel; });
    QVERIFY(!window.close());
    window.parts().documentHost->setMessageBoxFunction({});
    QVERIFY(!window.completion().popupLoaded());
    // The next use reads the lists afresh.
    window.activateWindow();
    window.mainText()->setFocus();
    typeKeys(QStringLiteral("<"));
    QVERIFY(popupVisible());
}

void TestEditorMainCompletion::closingBannerIsDrawnIntoTheLabel()
{
    HTMLfrm &window = m_editor->window();
    window.resize(800, 600);
    QVERIFY(window.close());
    const HintLabel *label = window.findChild<HintLabel *>();
    // Shown in the window, which itself is hidden once closed.
    QVERIFY(!label->isHidden());
    QCOMPARE(label->size(), QSize(2400 / 15, 450 / 15));
    // Sizes and places are twips divided by 15 in whole numbers: 160 by 30 pixels at 200, 66,
    // where 1000 / 15 drops its remainder.
    QCOMPARE(label->pos(), QPoint(3000 / 15, 1000 / 15));
    // The raised frame: light grey along the top and left edges.
    QCOMPARE(label->drawing().pixelColor(0, 0), QColor(150, 150, 150));
}

// The empty ini stands for a program folder without a settings file, and there the splash is shown
// by default.
void TestEditorMainCompletion::splashLoadsThePopupAtStart_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("splash") << QByteArray() << true;
    QTest::newRow("no splash") << QByteArray("[Setting]\r\nTopWinShow=0\r\n") << false;
}

void TestEditorMainCompletion::splashLoadsThePopupAtStart()
{
    QFETCH(QByteArray, ini);
    m_editor.reset();
    QTemporaryDir dir;
    Folders::setProgramFolderForTesting(dir.path());
    // The lists have to be there before Main runs, since the splash loads the pop-up during the
    // start.
    installShippedLists(dir.path());
    if (!ini.isEmpty()) {
        // The file object lives only in this block, so its contents are written out before
        // ProgramIniFiles is built.
        QFile f(dir.path() + "/Quorvo.ini");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ini);
    }
    ProgramIniFiles files;
    {
        // The inner block ends the program object while the test folder is still set; the override
        // is lifted only afterwards.
        ClassMain start(files);
        QCOMPARE(start.Main(QString()), ClassMain::WindowsUp);
        QVERIFY(start.mainWindow());
        CompletionController &completion = start.mainWindow()->completion();
        QTEST(completion.popupLoaded(), "loaded");
        if (completion.popupLoaded()) {
            // Loaded in advance means complete but not shown: the pop-up stays hidden until a key
            // asks for it.
            QVERIFY(!completion.popup()->isVisible());
            QVERIFY(completion.popup()->loadComplete());
        }
        start.mainWindow()->close();
    }
    Folders::setProgramFolderForTesting(QString());
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Qt needs this call when resources are linked in from a static library, since they do not
    // register themselves there. It runs before the test object builds its first window.
    Q_INIT_RESOURCE(quorvo);
    TestEditorMainCompletion test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editormain_completion.moc"
