/*
 * Drives the page editing window against the real web engine: a text is written to a temporary
 * page, loaded, edited by commands and handed back to the edit box it came from. The engine
 * answers asynchronously, so the tests first wait for the page to load, then send commands and
 * read the page by scripts whose answers arrive after the earlier commands. Questions and colour
 * pickers are replaced by functions on the window, or real modal windows are answered by a watcher
 * set up before the call that opens them. Settings come from one temporary program folder shared
 * by all the tests.
 */
#include "CommonSettings.h"
#include "DhtmlArt00Frm.h"
#include "EditControl.h"
#include "Folders.h"
#include "HTMLDfrm.h"
#include "ImageDetailsDlg.h"
#include "ModalWatch.h"
#include "NSColor.h"
#include "PathFrm.h"
#include "TemporaryPage.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <algorithm>
#include <optional>

namespace {
// In milliseconds, an upper limit only: the waits end as soon as their condition holds.
constexpr int EngineTimeout = 60000;

// Runs a script in our own world and waits for its answer; scripts run in
// the order they were sent, so the answer follows every earlier command.
void evaluate(HTMLDfrm &window, const QString &script, QVariant &out)
{
    // Shared with the callback, which may still arrive after the wait below has given up and this
    // function has returned. The optional tells "no answer yet" from an answer that is itself an
    // invalid QVariant.
    auto answer = std::make_shared<std::optional<QVariant>>();
    window.view()->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                                         [answer](const QVariant &v) { *answer = v; });
    // On a timeout the macro returns from this function only, not from the calling test, and
    // leaves `out` as it was. That is why the result goes through a parameter and callers check
    // its value.
    QTRY_VERIFY_WITH_TIMEOUT(answer->has_value(), EngineTimeout);
    out = **answer;
}

// Ends in true so that a caller can see it ran: without a paragraph on the page the script throws
// and gives no true.
const QString SelectParagraph = QStringLiteral(
    "(function () { var r = document.createRange(); r.selectNodeContents(document.querySelector('p'));"
    " var s = window.getSelection(); s.removeAllRanges(); s.addRange(r); return true; })()");

const QString Body = QStringLiteral("document.body.innerHTML");

// The strip's widgets have no names of their own; they are found by their
// place in the strip's grid.
template <typename Widget> Widget *stripWidget(HTMLDfrm &window, int row, int column)
{
    // Gives null for a strip without a grid, an empty cell or a widget of another type, so callers
    // check the pointers before use. Row 1 holds the font box in column 0, the size box in 1, the
    // colour field in 2, its button in 3 and the link button in 5.
    auto *grid = qobject_cast<QGridLayout *>(window.toolStrip()->layout());
    QLayoutItem *item = grid ? grid->itemAtPosition(row, column) : nullptr;
    return item ? qobject_cast<Widget *>(item->widget()) : nullptr;
}

// Takes whatever the path picker composed from its start and presses OK.
std::function<void(PathFrm *)> acceptPath(const QString &title, QString *chosen)
{
    // The function runs later, inside the picker's own event loop. The title is therefore copied,
    // while `chosen` must point to a string that outlives the picker.
    return [title, chosen](PathFrm *picker) {
        QVERIFY(picker);
        QCOMPARE(picker->windowTitle(), title);
        // The text is read only once OK is enabled, and before the click that ends the picker.
        QTRY_VERIFY(picker->okButton()->isEnabled());
        *chosen = picker->text(2)->text();
        picker->okButton()->click();
    };
}

// A window over the box with the box's text loaded as its page.
struct Opened
{
    // The window hangs on `main` as its parent and works on `box`, so both must outlive it; see
    // the destructor.
    QWidget main;
    EditControl box;
    TemporaryPage page;
    // Turns null by itself when the window is deleted, which tests use to wait for its end.
    QPointer<HTMLDfrm> window;
    int asked = 0;

    // A constructor cannot report a failed write, so it leaves `window` null; tests check the
    // pointer before they go on.
    explicit Opened(const QString &text)
    {
        main.show();
        box.setText(text);
        if (!page.write(box.text()))
            return;
        window = new HTMLDfrm(&main, &box, QStringLiteral("Quorvo"), false);
        window->documentPath = page.path();
        // Stands in for the message box, which would block the test, and counts how often the
        // question is put.
        window->askReturn = [this](QWidget *) {
            ++asked;
            return int(QMessageBox::Yes);
        };
        window->show();
        // Only starts the loading; the caller has to wait for isPageLoaded before it sends
        // commands.
        window->LoadDocument(page.path());
    }
    // Members are destroyed in reverse order, so `box` would go before `main` and, without this,
    // before the window that points at it. If the window has already ended, the pointer is null
    // and the delete does nothing.
    ~Opened() { delete window.data(); }
};

// Selects the contents of the elements the selector finds, first to last.
QString selectScript(const char *selector)
{
    // The selector stands between single quotes in the script, so it must hold none itself, and
    // the first and last elements found need content. "#a, #b" selects from before the first node
    // in a to after the last node in b, with everything between.
    return QStringLiteral(
               "(function () { var all = document.querySelectorAll('%1');"
               " var r = document.createRange(); r.setStartBefore(all[0].firstChild);"
               " r.setEndAfter(all[all.length - 1].lastChild);"
               " var s = window.getSelection(); s.removeAllRanges(); s.addRange(r); return true; })()")
        .arg(QLatin1String(selector));
}

// The attribute of the first element the selector finds, or "null".
QString attributeScript(const char *selector, const char *name)
{
    // String() turns null into "null", so a missing element and a missing attribute give the same
    // answer, and neither makes the script throw.
    return QStringLiteral("(function () { var e = document.querySelector('%1');"
                          " return String(e && e.getAttribute('%2')); })()")
        .arg(QLatin1String(selector), QLatin1String(name));
}
} // namespace

class TestPreviewWysiwyg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void editsAndReturns();
    void unchangedPageGivesNothingBack();
    void endingWhileWaitingTakesNothing_data();
    void endingWhileWaitingTakesNothing();
    void showsTheTitle_data();
    void showsTheTitle();
    void detailMarksFollowTheSetting_data();
    void detailMarksFollowTheSetting();
    void stripShowsMixedValues_data();
    void stripShowsMixedValues();
    void stripShowsTheCaretPlaceAtOnce_data();
    void stripShowsTheCaretPlaceAtOnce();
    void stripButtonsOpenThePickers();
    void detailedImage();

private:
    // One folder for the whole run: a setting written by one test stays for the next unless it is
    // removed.
    QTemporaryDir m_programFolder;
};

// The window reads its settings from the program folder; ours is private.
void TestPreviewWysiwyg::initTestCase()
{
    // A failure here makes QtTest skip the tests, so none runs with settings from another folder.
    QVERIFY(m_programFolder.isValid());
    Folders::setProgramFolderForTesting(m_programFolder.path());
}

// Follows one document through its whole course: edited by commands, returned with the answer yes,
// undone in one step, then opened again read-only, where nothing may change. The later parts rely
// on the main window's place and the text left by the earlier ones.
void TestPreviewWysiwyg::editsAndReturns()
{
    const QString original =
        QStringLiteral("<html><head><title>Doc</title></head><body><p>Hello \u00a9 日本</p></body></html>");
    QWidget main;
    main.show();
    EditControl box;
    box.setText(original);
    TemporaryPage page;
    QVERIFY(page.write(box.text()));

    auto *window = new HTMLDfrm(&main, &box, QStringLiteral("Quorvo"), false);
    // The window deletes itself after it has returned its text; the guard shows when, and `window`
    // must not be used from then on.
    QPointer<HTMLDfrm> guard(window);
    int asked = 0;
    window->askReturn = [&asked](QWidget *) {
        ++asked;
        return int(QMessageBox::Yes);
    };
    QSignalSpy returned(window, &HTMLDfrm::returned);
    window->show();
    window->LoadDocument(page.path());
    QTRY_VERIFY_WITH_TIMEOUT(window->isPageLoaded(), EngineTimeout);
    QCOMPARE(window->statusText(), QStringLiteral("ﾀｲﾄﾙ：\"Doc\""));
    // The page's own scripts are off; ours run in their own world.
    QVariant answer;
    evaluate(*window, "document.designMode", answer);
    // The page as a whole must be editable, or the commands below would change nothing.
    QCOMPARE(answer.toString(), QStringLiteral("on"));
    evaluate(*window, SelectParagraph, answer);
    QCOMPARE(answer.toBool(), true);
    // These calls do not wait for the engine. The script that reads the body is sent after them,
    // so its answer already shows their effect.
    window->runCommand("HotButton1", 0);
    window->runCommand("HotButton1", 1);
    window->runCommand("ListT", 4);
    evaluate(*window, Body, answer);
    QVERIFY2(answer.toString().contains("<ul>"), qPrintable(answer.toString()));
    QVERIFY2(answer.toString().contains("<b>"), qPrintable(answer.toString()));
    window->runCommand("TableT", 0);
    evaluate(*window, Body, answer);
    QVERIFY2(answer.toString().contains("<table"), qPrintable(answer.toString()));

    // The colour commands start the picker from the colour at the selection.
    QStringList pickerStarts;
    // Empty for the first call, where only the start colour is checked; the second call gets a
    // real colour.
    QString pickerAnswer;
    window->pickColour = [&](const QString &title, const QString &start, QWidget *) {
        pickerStarts << title + QLatin1Char('=') + start;
        return pickerAnswer;
    };
    // Selects the paragraph again, so that the colours go to a known text whatever the table
    // command left selected.
    evaluate(*window, SelectParagraph, answer);
    // Red and blue differ on purpose: with the two swapped the picker would start from #1000FF
    // instead of #FF0010. The start is also expected in capitals.
    evaluate(*window, "document.execCommand('foreColor', false, '#ff0010')", answer);
    window->runCommand("ColorT", 1);
    // The colour at the selection has to come from the engine first, so the picker is called some
    // time after runCommand returns.
    QTRY_COMPARE_WITH_TIMEOUT(pickerStarts, QStringList{QStringLiteral("文字色=#FF0010")}, EngineTimeout);
    pickerAnswer = QStringLiteral("#00FF00");
    window->runCommand("ColorT", 0);
    QTRY_COMPARE_WITH_TIMEOUT(pickerStarts.size(), 2, EngineTimeout);
    // Only the beginning is compared, as no background colour has been set yet.
    QVERIFY2(pickerStarts[1].startsWith(QStringLiteral("文字の背景色=#")), qPrintable(pickerStarts[1]));
    evaluate(*window, "String(document.queryCommandValue('backColor'))", answer);
    // The same colour as the picker's answer: #00FF00 is 0, 255, 0.
    QCOMPARE(answer.toString(), QStringLiteral("rgb(0, 255, 0)"));
    // The third call must start from the colour the second one set, which shows that the value
    // makes the way to the page and back.
    window->runCommand("ColorT", 0);
    QTRY_COMPARE_WITH_TIMEOUT(pickerStarts.size(), 3, EngineTimeout);
    QCOMPARE(pickerStarts[2], QStringLiteral("文字の背景色=#00FF00"));

    // A normal main window comes back on this window's last normal
    // rectangle, even when the user maximised it meanwhile.
    window->setGeometry(QRect(70, 80, 800, 600));
    QTRY_COMPARE(window->geometry().topLeft(), QPoint(70, 80));
    // Taken from the window and not from the numbers above, since the window manager may grant
    // another size than the one asked for.
    const QRect normalPlace = window->geometry();
    window->showMaximized();
    QTRY_VERIFY(window->isMaximized());
    // Closing does not finish at once: the window first fetches the markup from the engine, then
    // asks, and only then emits `returned`.
    window->close();
    QTRY_COMPARE_WITH_TIMEOUT(returned.size(), 1, EngineTimeout);
    QTRY_COMPARE(main.geometry(), normalPlace);
    QCOMPARE(returned.at(0).at(0).toBool(), true);
    QCOMPARE(asked, 1);
    QTRY_VERIFY(guard.isNull());
    QVERIFY(main.isVisible());
    const QString text = box.text();
    QVERIFY(text.contains("<b>"));
    QVERIFY(text.contains("<i>"));
    QVERIFY(text.contains("<table"));
    QVERIFY2(text.contains("&#169;"), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("日本")));
    // The return must not add a line break that the document did not have.
    QVERIFY(!text.endsWith("\r\n"));
    // One undo takes the whole return back.
    box.undo();
    QCOMPARE(box.text(), original);

    // A read-only document is shown but never changed, whatever the answer.
    box.setReadOnly(true);
    auto *viewer = new HTMLDfrm(&main, &box, QStringLiteral("Quorvo"), true);
    viewer->askReturn = [](QWidget *) { return int(QMessageBox::Yes); };
    QSignalSpy viewerReturned(viewer, &HTMLDfrm::returned);
    // isVisibleTo tells whether the strip would show once its window does, so it can be asked
    // before show().
    QVERIFY(!viewer->toolStrip()->isVisibleTo(viewer));
    viewer->show();
    viewer->LoadDocument(page.path());
    QTRY_VERIFY_WITH_TIMEOUT(viewer->isPageLoaded(), EngineTimeout);
    viewer->runCommand("HotButton1", 0);
    // A maximised main window stays maximised and keeps its own rectangle.
    main.showMaximized();
    QTRY_VERIFY(main.isMaximized());
    // The maximised state can be reported before the new rectangle arrives, so the test waits for
    // both before it keeps the geometry.
    QTRY_VERIFY(main.geometry() != normalPlace);
    const QRect maximised = main.geometry();
    viewer->showNormal();
    // A place unlike that of the main window, so that taking it over by mistake would show in the
    // comparison below.
    viewer->setGeometry(QRect(10, 20, 300, 200));
    viewer->close();
    QTRY_COMPARE_WITH_TIMEOUT(viewerReturned.size(), 1, EngineTimeout);
    QVERIFY(main.isMaximized());
    QCOMPARE(main.geometry(), maximised);
    // False although the answer would have been yes and a command was run: read-only comes before
    // both.
    QCOMPARE(viewerReturned.at(0).at(0).toBool(), false);
    QCOMPARE(box.text(), original);
}

// Closing a page that was not edited asks nothing and leaves the document
// alone, even where the engine would write the markup in its own form.
void TestPreviewWysiwyg::unchangedPageGivesNothingBack()
{
    // Written back by the engine this would read <p>Hello<br>world</p>, with small letters and a
    // closing tag, so a return without need could not go unnoticed.
    const QString text = QStringLiteral("<P>Hello<BR>world");
    Opened opened(text);
    QVERIFY(opened.window);
    // The spy keeps its records after the window is gone, so the signal can be checked once the
    // pointer is null.
    QSignalSpy returned(opened.window.data(), &HTMLDfrm::returned);
    QTRY_VERIFY_WITH_TIMEOUT(opened.window->isPageLoaded(), EngineTimeout);
    opened.window->close();
    QTRY_VERIFY_WITH_TIMEOUT(opened.window.isNull(), EngineTimeout);
    QCOMPARE(opened.asked, 0);
    QCOMPARE(returned.size(), 1);
    QCOMPARE(returned.at(0).at(0).toBool(), false);
    QCOMPARE(opened.box.text(), text);
    // An undo step would betray a write to the box even if the text had come out the same.
    QVERIFY(!opened.box.canUndo());
}

// A window that ends while the engine still owes it the page's markup takes
// the engine's empty answer for nothing: no question, no empty document.
void TestPreviewWysiwyg::endingWhileWaitingTakesNothing_data()
{
    QTest::addColumn<bool>("mainEnds");
    QTest::newRow("window deleted") << false;
    QTest::newRow("main window deleted") << true;
}

void TestPreviewWysiwyg::endingWhileWaitingTakesNothing()
{
    QFETCH(bool, mainEnds);
    const QString text = QStringLiteral("<html><body><p>Hello</p></body></html>");
    // The box has no parent, so it survives the deletion of the main window and its text can still
    // be checked.
    EditControl box;
    box.setText(text);
    TemporaryPage page;
    QVERIFY(page.write(box.text()));
    auto *main = new QWidget;
    main->show();
    QPointer<HTMLDfrm> window = new HTMLDfrm(main, &box, QStringLiteral("Quorvo"), false);
    int asked = 0;
    window->askReturn = [&asked](QWidget *) {
        ++asked;
        return int(QMessageBox::Yes);
    };
    window->show();
    window->LoadDocument(page.path());
    QTRY_VERIFY_WITH_TIMEOUT(window->isPageLoaded(), EngineTimeout);
    // The edit is needed: an unedited page would be closed without a question anyway and prove
    // nothing.
    window->runCommand("TableT", 0);
    window->close();
    // No events are handled between close() and here, so the window is still alive and its request
    // for the markup is still open.
    QVERIFY(window);
    if (mainEnds)
        delete main;
    else
        delete window.data();
    // Holds in both rows, because deleting the main window deletes the editing window as its
    // child.
    QVERIFY(window.isNull());
    QCOMPARE(asked, 0);
    QCOMPARE(box.text(), text);
    if (!mainEnds)
        delete main;
}

void TestPreviewWysiwyg::showsTheTitle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status");
    // A missing title and an empty one must both show as an empty pair of quotes.
    QTest::newRow("title") << "<html><head><title>Doc</title></head><body>x</body></html>"
                           << QStringLiteral("ﾀｲﾄﾙ：\"Doc\"");
    QTest::newRow("no title") << "<html><body>x</body></html>" << QStringLiteral("ﾀｲﾄﾙ：\"\"");
    QTest::newRow("empty title") << "<html><head><title></title></head><body>x</body></html>"
                                 << QStringLiteral("ﾀｲﾄﾙ：\"\"");
}

void TestPreviewWysiwyg::showsTheTitle()
{
    QFETCH(QString, text);
    Opened opened(text);
    QVERIFY(opened.window);
    QTRY_VERIFY_WITH_TIMEOUT(opened.window->isPageLoaded(), EngineTimeout);
    QTEST(opened.window->statusText(), "status");
}

void TestPreviewWysiwyg::detailMarksFollowTheSetting_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("outline");
    QTest::newRow("on") << "1"
                        << "dotted";
    QTest::newRow("off") << "0"
                         << "none";
    QTest::newRow("on, older file") << "True"
                                    << "dotted";
    QTest::newRow("off, older file") << "False"
                                     << "none";
    // The null string stands for no settings file at all; the marks are then off.
    QTest::newRow("missing") << QString() << "none";
}

void TestPreviewWysiwyg::detailMarksFollowTheSetting()
{
    QFETCH(QString, stored);
    // The setting is put in place before the window is opened. Removing the file takes away every
    // setting in it, not just this one.
    if (stored.isNull())
        QFile::remove(m_programFolder.filePath("Quorvo.ini"));
    else
        CommonSettings().SetINI("Quorvo", "Setting", "DHTML_ShowDetails", stored);
    Opened opened(QStringLiteral("<html><body><table><tr><td>cell</td></tr></table></body></html>"));
    QVERIFY(opened.window);
    QTRY_VERIFY_WITH_TIMEOUT(opened.window->isPageLoaded(), EngineTimeout);
    QVariant answer;
    // The computed style shows the rule in force on the cell, wherever it comes from, while the
    // markup read below must not mention it.
    evaluate(*opened.window, "getComputedStyle(document.querySelector('td')).outlineStyle", answer);
    QTEST(answer.toString(), "outline");
    // The marks never reach the markup that goes back.
    evaluate(*opened.window, "document.documentElement.outerHTML", answer);
    QVERIFY2(!answer.toString().contains("outline"), qPrintable(answer.toString()));
    // Leaves the folder without the setting, so the tests that follow do not inherit it.
    QFile::remove(m_programFolder.filePath("Quorvo.ini"));
}

void TestPreviewWysiwyg::stripShowsMixedValues_data()
{
    // Bytes and not a QString, because selectScript takes a plain character pointer.
    QTest::addColumn<QByteArray>("selector");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("colour");
    QTest::newRow("one size, one colour") << QByteArray("#a") << "2"
                                          << "#FF0000";
    QTest::newRow("mixed sizes") << QByteArray("#a, #b") << "(?\?\?)"
                                 << "#FF0000";
    // Both elements have size 5, so the size shows, but one is red and the other blue, so each
    // digit of the colour becomes a question mark.
    QTest::newRow("mixed colours") << QByteArray("#b, #c") << "5"
                                   << "#??????";
}

void TestPreviewWysiwyg::stripShowsMixedValues()
{
    QFETCH(QByteArray, selector);
    // Neighbours share one value and differ in the other: a and b are both red with sizes 2 and 5,
    // b and c both have size 5 in red and blue.
    Opened opened(QStringLiteral("<html><body><p><font id=a size=2 color=red>small</font>"
                                 "<font id=b size=5 color=red>big</font>"
                                 "<font id=c size=5 color=blue>blue</font></p></body></html>"));
    QVERIFY(opened.window);
    QTRY_VERIFY_WITH_TIMEOUT(opened.window->isPageLoaded(), EngineTimeout);
    auto *size = stripWidget<QComboBox>(*opened.window, 1, 1);
    auto *colour = stripWidget<QLineEdit>(*opened.window, 1, 2);
    QVERIFY(size && colour);
    QVariant answer;
    evaluate(*opened.window, selectScript(selector.constData()), answer);
    QCOMPARE(answer.toBool(), true);
    // A sub-menu head runs nothing but refreshes the strip from the selection.
    size->setCurrentIndex(-1);
    colour->clear();
    opened.window->runCommand("Edit", 11);
    QTRY_VERIFY_WITH_TIMEOUT(size->currentIndex() >= 0 && !colour->text().isEmpty(), EngineTimeout);
    QTEST(size->currentText(), "size");
    QTEST(colour->text(), "colour");
}

// Right after loading, before any click, the strip shows the values where
// the caret stands: before the page's first text.
void TestPreviewWysiwyg::stripShowsTheCaretPlaceAtOnce_data()
{
    QTest::addColumn<QString>("body"); // "%1" stands for a font family of this machine
    QTest::addColumn<bool>("named");   // the font box names that family
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("colour");
    QTest::newRow("font first") << "<font face=\"%1\" size=2 color=#0000ff>small</font> plain" << true << "2"
                                << "#0000FF";
    // Line breaks, the script and the blanks before "big" must be passed over to reach the first
    // text, with size 6 and red as #FF0000.
    QTest::newRow("after blank lines and a script")
        << "\r\n<script>var a;</script>\r\n<p><font size=6 color=red>  big</font></p>" << false << "6"
        << "#FF0000";
    // Without any font markup the engine's defaults show: size 3 and black.
    QTest::newRow("plain paragraph") << "<p>plain</p>" << false << "3"
                                     << "#000000";
}

void TestPreviewWysiwyg::stripShowsTheCaretPlaceAtOnce()
{
    QFETCH(QString, body);
    QFETCH(bool, named);
    // A family the page can name as it stands: letters and blanks only.
    const QStringList families = QFontDatabase::families();
    // Such a name needs no escaping inside the face attribute. A machine without one fails the
    // check below instead of testing something else.
    const auto plain = std::find_if(families.begin(), families.end(), [](const QString &family) {
        return QRegularExpression(QStringLiteral("^[A-Za-z ]+$")).match(family).hasMatch();
    });
    QVERIFY(plain != families.end());
    const QString family = *plain;
    // The inner arg puts the family into the body first, then the outer one puts the body into the
    // page.
    Opened opened(QStringLiteral("<html><body>%1</body></html>").arg(body.arg(family)));
    QVERIFY(opened.window);
    QTRY_VERIFY_WITH_TIMEOUT(opened.window->isPageLoaded(), EngineTimeout);
    auto *font = stripWidget<QComboBox>(*opened.window, 1, 0);
    auto *size = stripWidget<QComboBox>(*opened.window, 1, 1);
    auto *colour = stripWidget<QLineEdit>(*opened.window, 1, 2);
    QVERIFY(font && size && colour);
    // The strip's question went to the engine before this one.
    QVariant answer;
    // Answers come in the order of the questions, so once this one is here the strip has its
    // values and no further wait is needed.
    evaluate(*opened.window, QStringLiteral("true"), answer);
    QTEST(size->currentText(), "size");
    QTEST(colour->text(), "colour");
    // In the other rows the family is the engine's default, which depends on the machine.
    if (named)
        QCOMPARE(font->currentText(), family);
}

// The strip's "..." buttons open the real pickers over the page and put
// their answers on the selection.
void TestPreviewWysiwyg::stripButtonsOpenThePickers()
{
    QWidget main;
    main.show();
    EditControl box;
    box.setText(QStringLiteral("<html><head><title>Doc</title></head><body><p>Hello</p></body></html>"));
    TemporaryPage page;
    QVERIFY(page.write(box.text()));
    auto *window = new HTMLDfrm(&main, &box, QStringLiteral("Quorvo"), false);
    window->documentPath = page.path();
    // Answering no lets the window close at the end without putting the edited page into the box.
    window->askReturn = [](QWidget *) { return int(QMessageBox::No); };
    QSignalSpy returned(window, &HTMLDfrm::returned);
    window->show();
    window->LoadDocument(page.path());
    QTRY_VERIFY_WITH_TIMEOUT(window->isPageLoaded(), EngineTimeout);
    auto *colourField = stripWidget<QLineEdit>(*window, 1, 2);
    auto *colourButton = stripWidget<QPushButton>(*window, 1, 3);
    auto *linkButton = stripWidget<QPushButton>(*window, 1, 5);
    QVERIFY(colourField && colourButton && linkButton);
    QVariant answer;
    evaluate(*window, SelectParagraph, answer);
    QCOMPARE(answer.toBool(), true);

    // The picker starts from the code typed in the field.
    colourField->setText(QStringLiteral("#FF8000"));
    bool appeared = false;
    // Set up before the click, which does not return until the picker is closed. `appeared` then
    // tells whether the picker came at all, since otherwise the checks inside would simply not
    // run.
    whenModal<NSColor>(
        [](NSColor *picker) {
            QVERIFY(picker);
            QCOMPARE(picker->windowTitle(), QStringLiteral("HTMLｶﾗｰｺｰﾄﾞ取得"));
            QCOMPARE(picker->sample()->text(), QStringLiteral("#FF8000"));
            // The sliders take one byte each, in the order red, green, blue: 0x12, 0x34 and 0x56
            // make #123456, which the page later reports as rgb(18, 52, 86).
            picker->slider(0)->setValue(0x12);
            picker->slider(1)->setValue(0x34);
            picker->slider(2)->setValue(0x56);
            QCOMPARE(picker->sample()->text(), QStringLiteral("#123456"));
            picker->okButton()->click();
        },
        &appeared);
    colourButton->click();
    QVERIFY(appeared);
    QCOMPARE(colourField->text(), QStringLiteral("#123456"));
    evaluate(*window, "String(document.queryCommandValue('foreColor'))", answer);
    QCOMPARE(answer.toString(), QStringLiteral("rgb(18, 52, 86)"));

    // The path pickers start from the document; the composed path becomes
    // the link's address or the image's source.
    QString link;
    appeared = false;
    whenModal<PathFrm>(acceptPath(QStringLiteral("ﾛｰｶﾙﾘﾝｸ"), &link), &appeared);
    linkButton->click();
    QVERIFY(appeared);
    QVERIFY(!link.isEmpty());
    // The address is compared as it stands in the markup; the link's href property would give a
    // resolved one.
    evaluate(*window, attributeScript("p a", "href"), answer);
    QCOMPARE(answer.toString(), link);

    // The image's notice comes first and never stops the insertion.
    CommonSettings().SetINI("Quorvo", "Setting", "ArtDhtml_ImgIn", QStringLiteral("1"));
    QString image;
    bool noticed = false;
    appeared = false;
    whenModal<DhtmlArt00Frm>(
        [&](DhtmlArt00Frm *notice) {
            QVERIFY(notice);
            // One trigger opens two modal windows in turn, so the watch for the picker is set up
            // from inside the notice, before the notice is accepted.
            whenModal<PathFrm>(acceptPath(QStringLiteral("ｲﾒｰｼﾞ挿入"), &image), &appeared);
            notice->accept();
        },
        &noticed);
    auto *insertImage = window->findChild<QAction *>(QStringLiteral("menDHtmlEditLink_0"));
    QVERIFY(insertImage);
    insertImage->trigger();
    QVERIFY(noticed);
    QVERIFY(appeared);
    QVERIFY(!image.isEmpty());
    evaluate(*window, attributeScript("img", "src"), answer);
    QCOMPARE(answer.toString(), image);

    window->close();
    // Waits until the window has finished its return, while the box and the page it uses are still
    // in scope.
    QTRY_COMPARE_WITH_TIMEOUT(returned.size(), 1, EngineTimeout);
}

// "[ 詳細 ]" asks for the file, the alternative text and the size and
// inserts the picture with them.
void TestPreviewWysiwyg::detailedImage()
{
    Opened opened(QStringLiteral("<html><body><p>Hello</p></body></html>"));
    QVERIFY(opened.window);
    QTRY_VERIFY_WITH_TIMEOUT(opened.window->isPageLoaded(), EngineTimeout);
    QVariant answer;
    evaluate(*opened.window, SelectParagraph, answer);
    bool appeared = false;
    whenModal<ImageDetailsDlg>(
        [](ImageDetailsDlg *details) {
            QVERIFY(details);
            QCOMPARE(details->windowTitle(), QStringLiteral("ｲﾒｰｼﾞ挿入 [ 詳細 ]"));
            // Without a file there is nothing to insert, so OK starts disabled.
            QVERIFY(!details->okButton()->isEnabled());
            // Quotes, a blank, an ampersand and angle brackets would break the markup or come out
            // changed if they were not escaped on insertion.
            details->sourceBox()->setText(QStringLiteral("img/a \"b\".png"));
            details->alternativeBox()->setText(QStringLiteral("A & <B>"));
            details->widthBox()->setText(QStringLiteral("50%"));
            // A number with a percent sign is a valid size, "2x" is not. One bad field is enough
            // to keep OK disabled, and correcting it to "20" enables it again.
            details->heightBox()->setText(QStringLiteral("2x"));
            QVERIFY(!details->okButton()->isEnabled());
            details->heightBox()->setText(QStringLiteral("20"));
            QVERIFY(details->okButton()->isEnabled());
            details->okButton()->click();
        },
        &appeared);
    auto *detailed = opened.window->findChild<QAction *>(QStringLiteral("menDHtmlEditLink_1"));
    QVERIFY(detailed);
    detailed->trigger();
    QVERIFY(appeared);
    // getAttribute gives the decoded values, so they must equal what was typed. Without a picture
    // the list is empty and the comparison fails without a script error.
    evaluate(*opened.window,
             "(function () { var e = document.querySelector('img'); return e ? [e.getAttribute('src'),"
             " e.getAttribute('alt'), e.getAttribute('width'), e.getAttribute('height')] : []; })()",
             answer);
    QCOMPARE(answer.toStringList(), (QStringList{"img/a \"b\".png", "A & <B>", "50%", "20"}));
}

// Written out instead of using QTEST_MAIN because the two settings below have to be made before
// the application object exists.
int main(int argc, char **argv)
{
    // Qt WebEngine reads these flags when it starts, so setting them later would have no effect.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    // Qt WebEngine needs shared OpenGL contexts, and the attribute only counts if it is set before
    // QApplication is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestPreviewWysiwyg test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_preview_wysiwyg.moc"
