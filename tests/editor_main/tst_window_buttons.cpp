// Every window of the tool set, opened the way a user opens it: each button
// that shows is at least as large as its caption in its own font and lies
// inside its window.

#include "ClassSusie.h"
#include "ComplOutputFrm.h"
#include "Documents.h"
#include "DovrelSetFrm.h"
#include "EditControl.h"
#include "EditorFixture.h"
#include "FolderPane.h"
#include "frmPicShow.h"
#include "frmSearch.h"
#include "HotButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// What is wrong with the buttons of a window, one line a button; the number
// of buttons looked at goes to checked.
QStringList buttonFaults(QWidget *window, int &checked)
{
    // Both loops below feed check(), each with the caption and the font metrics of the widget that
    // draws it.
    QStringList faults;
    // Has its origin at (0, 0), the same coordinates that mapTo(window) yields, so the rectangles
    // compare directly.
    const QRect inside = window->rect();
    const auto check = [&](QWidget *button, const QString &caption, const QFontMetrics &metrics) {
        // What the containers inside the window let through: a button that a
        // scrolled area hides is not seen, one the window cuts off is a fault.
        QRect seen(button->mapTo(window, QPoint(0, 0)), button->size());
        // Cuts the button's rectangle down by each container in turn. The window itself is left
        // out on purpose: clipping by it too would hide the very overhang that the last test of
        // check() looks for. A button at y 300 in a scrolled area 200 high ends up empty.
        for (QWidget *w = button->parentWidget(); w && w != window; w = w->parentWidget())
            seen &= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
        if (seen.isEmpty())
            return;
        // Counted only after the visibility test, so a window whose buttons are all scrolled away
        // reports 0.
        ++checked;
        QString shown = caption;
        // A single & marks the shortcut letter and is not drawn, while && draws one &. The pairs
        // are parked as \x01 while the single ones are removed: "Save && &Close" is measured as
        // "Save & Close".
        shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
        shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
        // Only the text before the first tab is measured. The need is the bare text size, without
        // any margin for the button's border.
        const QSize need(metrics.horizontalAdvance(shown.section(QLatin1Char('\t'), 0, 0)), metrics.height());
        if (button->width() < need.width() || button->height() < need.height())
            faults << QStringLiteral("\"%1\" is %2x%3, its caption needs %4x%5")
                          .arg(caption)
                          .arg(button->width())
                          .arg(button->height())
                          .arg(need.width())
                          .arg(need.height());
        // Tests the clipped rectangle, so a part that a container already hides does not count as
        // lying outside.
        if (!inside.contains(seen))
            faults << QStringLiteral("\"%1\" lies outside its window").arg(caption);
    };
    // findChildren() also descends into child windows, hence the window() comparison: their
    // buttons are checked when those windows have their own turn. The caption comes from the
    // HotButton, but the font from its inner button.
    for (HotButton *hot : window->findChildren<HotButton *>()) {
        if (hot->isVisibleTo(window) && hot->window() == window)
            check(hot, hot->Caption(), hot->innerButton()->fontMetrics());
    }
    for (QPushButton *push : window->findChildren<QPushButton *>()) {
        // The inner buttons of the flat buttons were checked with them.
        if (push->isVisibleTo(window) && push->window() == window &&
            !qobject_cast<HotButton *>(push->parent()) && !push->text().isEmpty())
            check(push, push->text(), push->fontMetrics());
    }
    return faults;
}

// How the window manager frames a window: "fixed" when it cannot be
// resized, else "sizable"; then " with minimise/maximise" when its title bar
// offers either of them.
QString frameOf(const QWidget *window)
{
    // A fixed size sets the minimum and the maximum to the same value, so equality of the two is
    // the sign of a window that cannot be resized.
    QString frame =
        window->minimumSize() == window->maximumSize() ? QStringLiteral("fixed") : QStringLiteral("sizable");
    if (window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
        frame += QStringLiteral(" with minimise/maximise");
    return frame;
}

// Runs open, and checks and closes every window that shows meanwhile or
// after it returned (modal windows while their loop runs).
class WindowWatch
{
public:
    // Whatever top-level widgets exist now, hidden ones included, are never checked. Where the
    // watch is constructed therefore decides what it covers: editorWindows() builds it after the
    // editor to skip the main window, programWindows() before it to catch that window.
    explicit WindowWatch(QWidget *ignore = nullptr) : m_before(QApplication::topLevelWidgets())
    {
        if (ignore)
            m_before.append(ignore);
        // The timer also fires inside the nested loop of a modal dialog. That is how a window gets
        // checked and closed while the call that opened it has not returned yet. The connection
        // ends with the timer, which is a member.
        QObject::connect(&m_timer, &QTimer::timeout, [this] { sweep(); });
        m_timer.start(20);
    }

    void sweep()
    {
        // Waiting for a window runs the event loop, and with it this timer.
        if (m_busy)
            return;
        // Resets the flag on leaving by whatever path, so a later tick can sweep again.
        const QScopedValueRollback<bool> busy(m_busy, true);
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || m_before.contains(top) || m_seen.contains(top) ||
                qobject_cast<QMenu *>(top))
                continue;
            // Noted before the wait, so a window is tried once only, even if it never becomes
            // exposed. Such a window does not reach m_windows, and a test waiting for its name
            // fails.
            m_seen.append(top);
            // Laid out and painted once, as a person first sees it.
            if (!QTest::qWaitForWindowExposed(top))
                continue;
            // Delivers pending layout requests now, so that the sizes measured below are those of
            // the finished layout.
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            // The tests look windows up by this name. It is that of the nearest class with
            // Q_OBJECT, so a subclass without the macro would appear under its base class.
            const QString name = QString::fromLatin1(top->metaObject()->className());
            m_windows << name;
            // Keyed by class name, so a second window of the same class replaces the entry of the
            // first.
            m_frames.insert(name, frameOf(top));
            int checked = 0;
            for (const QString &fault : buttonFaults(top, checked))
                m_faults << name + QStringLiteral(": ") + fault;
            m_buttons += checked;
            // Closing comes last, after everything has been read from the window. For a modal
            // dialog it also ends the dialog's loop, which lets the command that opened it return.
            top->close();
        }
    }

    QStringList m_windows;
    QStringList m_faults;
    QHash<QString, QString> m_frames;
    // Summed over all windows the watch has checked, not kept per window.
    int m_buttons = 0;

private:
    QWidgetList m_before;
    // QPointer turns null when its widget is deleted, so a new window that happens to get the same
    // address is not taken for one already seen.
    QList<QPointer<QWidget>> m_seen;
    QTimer m_timer;
    bool m_busy = false;
};

struct Opening
{
    QByteArray ini;
    std::function<void(Editor &)> prepare;
    CommandId command;
};

} // namespace

// Opens windows in two ways: editorWindows() runs a command in a prepared editor, programWindows()
// constructs the window directly. Both leave checking and closing to a WindowWatch and then
// compare what it collected.
class TstWindowButtons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Set before the first test builds an editor, so the whole run sees both variables.
        qputenv("QUORVEL_NOTICE_TO_STDERR", "1");
        // A program looked up through PATH is not found, so the outcome does not depend on what
        // the machine has installed.
        qputenv("PATH", "/nonexistent");
    }

    void editorWindows_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("window");
        // A window may show no button for the file given.
        QTest::addColumn<bool>("buttons");
        // A fixed-size dialog, which has no minimise and maximise buttons.
        QTest::addColumn<bool>("fixed");
        // Both texts go with the same CompileSingle command in the first two rows. With
        // HtmlActOKorNO=0 it is expected to open ComplForm, without that line HtmlAcrFrm.
        const QByteArray runNow = "[Setting]\r\nHtmlActOKorNO=0\r\nNawPath=%WORK%\r\n";
        const QByteArray html = "[Setting]\r\nNawPath=%WORK%\r\n";
        QTest::newRow("single-file runner")
            << int(CommandId::CompileSingle) << runNow << "ComplForm" << true << false;
        QTest::newRow("save question")
            << int(CommandId::CompileSingle) << html << "HtmlAcrFrm" << true << false;
        QTest::newRow("file properties A")
            << int(CommandId::FilePropertiesA) << html << "FileDataFrm" << true << false;
        QTest::newRow("version") << int(CommandId::About) << html << "HTMLVer" << true << false;
        QTest::newRow("new document chooser")
            << int(CommandId::FileNew) << html << "FileListFrm" << true << false;
        QTest::newRow("text to HTML") << int(CommandId::FileOpenAsHtml) << html << "HenFrm" << true << false;
        QTest::newRow("URL extraction") << int(CommandId::FileOpenUrl) << html << "URLFrm" << true << false;
        QTest::newRow("search and replace")
            << int(CommandId::SearchProperties) << html << "SearFrm" << true << false;
        QTest::newRow("go to line") << int(CommandId::FindLine) << html << "LineIndexFrm" << true << false;
        QTest::newRow("free indent") << int(CommandId::FreeIndent) << html << "FreeIndFrm" << true << true;
        QTest::newRow("tag analysis")
            << int(CommandId::AnalyseTag) << html << "TagAnalyseFrm" << true << true;
        QTest::newRow("colour picker")
            << int(CommandId::ColorReference) << html << "NSColor" << true << false;
        QTest::newRow("relative path picker")
            << int(CommandId::RelativePath) << html << "PathFrm" << true << false;
        QTest::newRow("style sheet picker") << int(CommandId::StyleSheet) << html << "CSSFrm" << true << true;
        QTest::newRow("picture converter")
            << int(CommandId::ImageConvert) << html << "IMGCFrm" << true << false;
        QTest::newRow("ASCII-art palette")
            << int(CommandId::ToolAsciiArtPalette) << html << "AAFrm" << true << true;
        QTest::newRow("window switcher")
            << int(CommandId::WindowSwitcher) << html << "WinShowFrm" << true << false;
        QTest::newRow("settings") << int(CommandId::EditorSettings) << html << "EditorSettingFrm" << true
                                  << true;
        QTest::newRow("print") << int(CommandId::FilePrint) << html << "EditorSettingPrintFrm" << true
                               << false;
        // For this row and the next, the test demands that no captioned button is seen; one that
        // appears is a failure as well.
        QTest::newRow("secondary text window")
            << int(CommandId::ToolSubTextWindow) << html << "SubTextFrm" << false << false;
        QTest::newRow("file information")
            << int(CommandId::ListFileInfo) << html << "ViewFrm" << false << false;
        QTest::newRow("extraction") << int(CommandId::ListUnpack) << html << "ArchiverFrm" << true << false;
        QTest::newRow("compression") << int(CommandId::FolderCompress) << html << "ArchiverZFrm" << true
                                     << false;
    }
    void editorWindows()
    {
        QFETCH(int, command);
        QFETCH(QByteArray, ini);
        QFETCH(QString, window);
        QFETCH(bool, buttons);
        QFETCH(bool, fixed);
        Editor e(ini);
        QVERIFY(e.m_loaded);
        // A saved HTML page with a selection, listed in the folder pane.
        const QString page = e.work() + "/page.htm";
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html>\r\n<body>\r\n<p>text</p>\r\n</body>\r\n</html>\r\n");
        // Closed before the editor opens the page, so that the content is on disk in full.
        file.close();
        QVERIFY(e->parts().documents->TextFileOpen(page, 0));
        // Inside the first tag.
        e->mainText()->select(1, 4);
        // The page was written after the editor started, so the pane has to read the folder again
        // before the entry can be found and made current.
        e->findChild<FolderPane *>()->refreshFiles();
        const QList<QListWidgetItem *> listed =
            e->findChild<FolderPane *>()->DirTreeFile()->findItems("page.htm", Qt::MatchExactly);
        QVERIFY(!listed.isEmpty());
        e->findChild<FolderPane *>()->DirTreeFile()->setCurrentItem(listed.first());
        // Comes after the page, the selection and the current entry are in place, so the question
        // whether the command is allowed is put in that state. A refusal is reported under the
        // name of the expected window.
        e->findChild<Commands *>()->prepare();
        QVERIFY2(e->findChild<Commands *>()->isAllowed(CommandId(command)), qPrintable(window));

        // Has to exist before run(), which may not return until a modal window has been closed by
        // the watch.
        WindowWatch watch;
        e->findChild<Commands *>()->run(CommandId(command));
        // Keeps the event loop going until the name turns up or the time runs out. A window that
        // is not modal gets its sweep only here, after run() has returned. On failure the message
        // lists the windows that did show.
        QTRY_VERIFY2(watch.m_windows.contains(window), qPrintable(watch.m_windows.join(", ")));
        QCOMPARE(watch.m_buttons > 0, buttons);
        QVERIFY2(watch.m_faults.isEmpty(), qPrintable(watch.m_faults.join("\n")));
        // Rows with false make no claim about the frame; they do not assert that the window can be
        // resized.
        if (fixed)
            QCOMPARE(watch.m_frames.value(window), QStringLiteral("fixed"));
    }

    // The main window, the viewer's and the dictionary editor's windows.
    void programWindows_data()
    {
        QTest::addColumn<QString>("window");
        // Must match the text built by frameOf() exactly, suffix included.
        QTest::addColumn<QString>("frame");
        QTest::newRow("editor") << "HTMLfrm"
                                << "sizable with minimise/maximise";
        QTest::newRow("dictionary editor") << "DovrelSetFrm"
                                           << "fixed";
        QTest::newRow("viewer") << "frmPicShow"
                                << "sizable with minimise/maximise";
        QTest::newRow("viewer's search") << "frmSearch"
                                         << "fixed";
        QTest::newRow("script output") << "ComplOutputFrm"
                                       << "sizable";
    }
    void programWindows()
    {
        QFETCH(QString, window);
        QFETCH(QString, frame);
        std::unique_ptr<Editor> editor;
        std::unique_ptr<QWidget> shown;
        QTemporaryDir dir;
        ClassSusie susie;
        // Built before any of the windows, since the watch ignores those it finds at its start. As
        // the last local it is also destroyed first, so its timer has stopped when the windows go.
        WindowWatch watch;
        if (window == u"HTMLfrm") {
            // shown stays null in this case and show() is skipped, so the main window has to
            // appear through the fixture alone.
            editor = std::make_unique<Editor>();
        } else if (window == u"DovrelSetFrm") {
            shown = std::make_unique<DovrelSetFrm>(dir.filePath("Quorvo.ini"));
        } else if (window == u"frmPicShow") {
            shown = std::make_unique<frmPicShow>(susie);
        } else if (window == u"ComplOutputFrm") {
            shown = std::make_unique<ComplOutputFrm>(QStringLiteral("output"), 0, nullptr);
            // The sweep closes the window while the unique_ptr still owns it. With the attribute
            // on, closing would delete the widget and the pointer would then delete it a second
            // time.
            shown->setAttribute(Qt::WA_DeleteOnClose, false);
        } else {
            // Any name not handled above lands here, so a new row needs a branch of its own. The
            // callback does nothing, as only the window's looks matter.
            auto *search = new frmSearch([](int) {});
            search->setAttribute(Qt::WA_DeleteOnClose, false);
            shown.reset(search);
        }
        if (shown)
            shown->show();
        QTRY_VERIFY2(watch.m_windows.contains(window), qPrintable(watch.m_windows.join(", ")));
        QVERIFY2(watch.m_faults.isEmpty(), qPrintable(watch.m_faults.join("\n")));
        QCOMPARE(watch.m_frames.value(window), frame);
    }
};

// Creates a full QApplication, which the widgets in these tests need.
QTEST_MAIN(TstWindowButtons)
#include "tst_window_buttons.moc"
