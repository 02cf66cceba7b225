// The main window's own keys, typed into the editing box: the window's
// state, the menus they open at the caret, the file manager and the
// input-method modes.

#include "EditBoxUtilities.h"
#include "EditControl.h"
#include "EditorFixture.h"
#include "FakeIBus.h"
#include "IBusInputMethod.h"
#include "MainDocumentHost.h"
#include "MenuItems.h"
#include "RecordingShellBackend.h"
#include "ShellBackend.h"
#include "ShellVerbs.h"

#include <QApplication>
#include <QDBusConnection>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

// How the window starts before the key.
enum class Start
{
    Normal,
    Maximised,
    // The caret stays on the first line while the view is scrolled to the end, so a menu has no
    // visible caret to stand at.
    CaretOutOfView,
    ReadOnly,
};

} // namespace

// One table drives the whole test: a row gives a starting state and a key, and its outcome is one
// string built from the window state, the menu, the opened folders and the changed mode. Because
// the whole string is compared, a side effect that a row does not name fails that row too.
class TstEditorMainKeys : public QObject
{
    Q_OBJECT

    RecordingShellBackend m_backend;
    // The bus serves all the rows and its list of activations is not cleared between them, so
    // keyTable compares the list's size before and after the key.
    FakeIBus m_ibus;

    // The menu that pops up while action runs, named, and where it stands;
    // it is closed again at once. "" when none shows.
    static QString menuDuring(Editor &e, const std::function<void()> &action, const QPoint &caret,
                              const QPoint &third)
    {
        QString seen;
        QTimer watch;
        watch.setInterval(10);
        // The timer has to poll from inside the menu's own loop, as the code after action() runs
        // only once the menu has closed. The captures are references to locals; that holds because
        // watch is a local too and its connection ends with it.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            watch.stop();
            // The context menu is known by its pointer, the others by their title up to the first
            // tab, so a key name after a tab is left out of the outcome.
            const QString name = menu == e.m_menus.popup(0) ? QStringLiteral("context menu")
                                                            : menu->title().section(QLatin1Char('\t'), 0, 0);
            // A popup is a window of its own, so pos() is in screen coordinates, like the two
            // points it is compared with.
            const QPoint at = menu->pos();
            const QString place = at == caret   ? QStringLiteral("at the caret")
                                  : at == third ? QStringLiteral("at a third of the screen")
                                                : QStringLiteral("at %1,%2").arg(at.x()).arg(at.y());
            seen = name + QLatin1Char(' ') + place;
            // Name and place are read before this. Closing ends the menu's loop and lets action()
            // return; without it the key click would wait for ever.
            menu->close();
        });
        watch.start();
        // A menu runs its own loop until it closes: the action returns after
        // the watch has seen it.
        action();
        return seen;
    }

private slots:
    void initTestCase()
    {
        qputenv("QUORVEL_NOTICE_TO_STDERR", "1");
        ShellVerbs::setBackend(&m_backend);
        // The input-method modes need an engine that offers them.
        QVERIFY(!m_ibus.address().isEmpty());
        m_ibus.setEngine(QStringLiteral("mozc-jp"));
        // The fake bus is registered under the name that IBusInputMethod gives for Qt's own
        // connection. Connection names hold for the whole process, so code that looks the name up
        // gets this bus.
        QVERIFY(QDBusConnection::connectToBus(m_ibus.address(), IBusInputMethod::qtConnectionName())
                    .isConnected());
    }
    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(IBusInputMethod::qtConnectionName());
        // The backend was handed over by address and m_backend dies with this object, so the
        // pointer is taken back first.
        ShellVerbs::setBackend(nullptr);
    }

    void keyTable_data()
    {
        QTest::addColumn<Start>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("outcome");
        const Qt::KeyboardModifiers alt = Qt::AltModifier;
        const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
        const Qt::KeyboardModifiers shiftAlt = Qt::ShiftModifier | Qt::AltModifier;

        QTest::newRow("Alt+Enter maximises") << Start::Normal << int(Qt::Key_Return) << alt << "maximised";
        QTest::newRow("Alt+Enter restores a maximised window")
            << Start::Maximised << int(Qt::Key_Return) << alt << "normal";
        // The keypad's Enter is another key code than Return and carries its own modifier, so it
        // needs a row of its own.
        QTest::newRow("Alt+keypad Enter maximises")
            << Start::Normal << int(Qt::Key_Enter) << (alt | Qt::KeypadModifier) << "maximised";
        QTest::newRow("Shift+Alt+Enter minimises")
            << Start::Normal << int(Qt::Key_Return) << shiftAlt << "minimised";
        // An outcome of "normal" alone says that no menu showed, no folder was opened and the mode
        // stayed as it was.
        QTest::newRow("Shift+Alt+Up does nothing")
            << Start::Normal << int(Qt::Key_Up) << shiftAlt << "normal";
        QTest::newRow("Shift+Alt+E does nothing") << Start::Normal << int(Qt::Key_E) << shiftAlt << "normal";

        QTest::newRow("Alt+Up") << Start::Normal << int(Qt::Key_Up) << alt
                                << "normal, 一時保存(&W) at the caret";
        QTest::newRow("Alt+Up, caret out of view") << Start::CaretOutOfView << int(Qt::Key_Up) << alt
                                                   << "normal, 一時保存(&W) at a third of the screen";
        QTest::newRow("Alt+Left") << Start::Normal << int(Qt::Key_Left) << alt
                                  << "normal, 高度な操作1(Ex&1) at the caret";
        QTest::newRow("Alt+Right") << Start::Normal << int(Qt::Key_Right) << alt
                                   << "normal, 高度な操作2(Ex&2) at the caret";
        QTest::newRow("Alt+Down") << Start::Normal << int(Qt::Key_Down) << alt
                                  << "normal, context menu at the caret";
        QTest::newRow("Alt+Down, caret out of view") << Start::CaretOutOfView << int(Qt::Key_Down) << alt
                                                     << "normal, context menu at a third of the screen";

        QTest::newRow("Ctrl+Alt+E") << Start::Normal << int(Qt::Key_E) << ctrlAlt
                                    << "normal, file manager at the working folder";

        const char *const modes[] = {"hiragana", "full-width katakana", "half-width katakana",
                                     "full-width alphanumeric", "half-width alphanumeric"};
        // The order of the names matters: F1 to F5 set the modes 4 to 8. With n = 1 the key is F2,
        // the name is full-width katakana and the outcome is "normal, mode 5".
        for (int n = 0; n < 5; ++n) {
            QTest::addRow("Ctrl+Alt+F%d: %s", n + 1, modes[n])
                << Start::Normal << int(Qt::Key_F1 + n) << ctrlAlt
                << QStringLiteral("normal, mode %1").arg(n + 4);
        }
        QTest::newRow("Ctrl+Alt+F6: off") << Start::Normal << int(Qt::Key_F6) << ctrlAlt << "normal, mode 2";
        // A read-only box keeps its mode, so the outcome has no mode part, although the same keys
        // change it in the rows above.
        QTest::newRow("Ctrl+Alt+F1, read-only") << Start::ReadOnly << int(Qt::Key_F1) << ctrlAlt << "normal";
        QTest::newRow("Ctrl+Alt+F6, read-only") << Start::ReadOnly << int(Qt::Key_F6) << ctrlAlt << "normal";
    }

    void keyTable()
    {
        QFETCH(Start, start);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, outcome);
        // The backend is shared by the rows; a folder opened by an earlier one would otherwise
        // turn up in this outcome.
        m_backend.opened.clear();
        Editor e("[Setting]\r\nNawPath=%WORK%\r\n");
        QVERIFY(e.m_loaded);
        EditControl *box = e->mainText();
        e->activateWindow();
        // Activation comes from the window system through the event loop. The box can take the
        // focus only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(&e.window()));
        if (start == Start::Maximised) {
            e->showMaximized();
            QTRY_VERIFY(e->isMaximized());
        }
        if (start == Start::CaretOutOfView) {
            box->setText(QStringLiteral("line\r\n").repeated(300));
            box->select(0, 0);
            // Scrolling comes after select(), since moving the caret may bring it into view; the
            // scroll bar moves the view and leaves the caret at 0.
            box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
            QTRY_VERIFY(!box->viewport()->rect().contains(box->cursorRect().topLeft()));
        } else {
            // The caret away from the box's corner, so that a menu placed
            // anywhere else does not pass for one at the caret.
            box->setText(QStringLiteral("<p>\r\n  <b>text</b>"));
            box->select(int(box->text().size()), 0);
        }
        // Set in each row, after the text has been filled in, so only the ReadOnly rows type into
        // a locked document.
        e->parts().documentHost->document().setReadOnly(start == Start::ReadOnly);
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        // The state before the key: a mode is reported only when it differs from this one.
        const int modeBefore = EditBoxUtilities::imeMode(box);
        const qsizetype activatedBefore = m_ibus.activated().size();
        // Taken before the key, once text, selection and scrolling are settled. cursorRect() is
        // relative to the viewport, hence the mapping to the screen.
        const QPoint caret = box->viewport()->mapToGlobal(box->cursorRect().topLeft());
        const QRect screen = e->screen()->geometry();
        // Whole-number division: on a screen of 1920 by 1080 at 0,0 the point is 640,360.
        const QPoint third = screen.topLeft() + QPoint(screen.width() / 3, screen.height() / 3);

        const QString menu = menuDuring(
            e, [&] { QTest::keyClick(box, Qt::Key(key), modifiers); }, caret, third);

        QStringList seen;
        // Minimised is asked first, because a window can be minimised and maximised at once and
        // would then pass for maximised.
        seen << (e->isMinimized() ? "minimised" : e->isMaximized() ? "maximised" : "normal");
        if (!menu.isEmpty())
            seen << menu;
        for (const QUrl &url : std::as_const(m_backend.opened)) {
            // Comparing as QDir ignores a difference such as a trailing slash. Another folder puts
            // its URL into the outcome, so the failure message names it.
            seen << (QDir(url.toLocalFile()) == QDir(e.work())
                         ? QStringLiteral("file manager at the working folder")
                         : "file manager at " + url.toString());
        }
        const int mode = EditBoxUtilities::imeMode(box);
        if (mode != modeBefore)
            seen << QStringLiteral("mode %1").arg(mode);
        // For Alt+Up the parts are "normal" and "一時保存(&W) at the caret", joined by a comma and a
        // space in the order state, menu, folders, mode.
        QCOMPARE(seen.join(QStringLiteral(", ")), outcome);
        // A mode goes to the input method as well.
        if (mode != modeBefore)
            QTRY_COMPARE(m_ibus.activated().size(), activatedBefore + 1);
    }
};

QTEST_MAIN(TstEditorMainKeys)
#include "tst_editormain_keys.moc"
