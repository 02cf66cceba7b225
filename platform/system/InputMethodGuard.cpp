#include "InputMethodGuard.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QWindow>

#include <xcb/xcb.h>

namespace {

// The repeat comes over the input method's message bus within a few
// milliseconds; anything later is taken as typed on purpose.
constexpr qint64 kRepeatMilliseconds = 1000;

InputMethodGuard *g_guard = nullptr;

} // namespace

void InputMethodGuard::install()
{
    if (!g_guard && QCoreApplication::instance())
        g_guard = new InputMethodGuard;
}

InputMethodGuard::InputMethodGuard() : QObject(QCoreApplication::instance())
{
    QCoreApplication::instance()->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
    // The focused object as it was before a change: when the window lets
    // go, the application already names none.
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        m_focus = QGuiApplication::focusObject();
        connect(application, &QGuiApplication::focusObjectChanged, this,
                [this](QObject *focus) { m_focus = focus; });
    }
}

InputMethodGuard::~InputMethodGuard()
{
    if (g_guard == this)
        g_guard = nullptr;
}

InputMethodGuard::Replay::Replay() : m_guard(g_guard)
{
    if (m_guard)
        ++m_guard->m_replays;
}

InputMethodGuard::Replay::~Replay()
{
    if (m_guard)
        --m_guard->m_replays;
}

bool InputMethodGuard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::InputMethod:
        if (m_replays == 0 && dropsInput(watched, static_cast<const QInputMethodEvent *>(event))) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        // Whatever is committed after a key is new input.
        m_committed.clear();
        break;
    case QEvent::FocusOut:
        // No window of ours takes the focus: Qt would find no object to
        // commit to.
        if (watched->isWindowType() && !QGuiApplication::focusWindow())
            commitShownComposition();
        break;
    case QEvent::Show:
        if (watched->isWindowType())
            windowShown(static_cast<const QWindow *>(watched));
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool InputMethodGuard::dropsInput(QObject *target, const QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    const QString preedit = event->preeditString();
    if (!commit.isEmpty()) {
        if (commit == m_committed && event->replacementLength() == 0 && m_shown.isEmpty() &&
            m_sinceCommit.elapsed() < kRepeatMilliseconds) {
            m_committed.clear();
            return true;
        }
        // A composition committed as it stood, at Qt's asking or the
        // engine's: the engine may send it once more.
        const bool asShown = target == m_composingIn && commit == m_shown && event->replacementLength() == 0;
        m_committed = asShown ? commit : QString();
        if (asShown)
            m_sinceCommit.start();
    } else if (!preedit.isEmpty()) {
        m_committed.clear();
    }
    // An empty event hides the composition; one may come between the
    // commit and its repeat.
    if (!preedit.isEmpty()) {
        m_composingIn = target;
        m_shown = preedit;
    } else if (target == m_composingIn) {
        m_composingIn = nullptr;
        m_shown.clear();
    }
    return false;
}

bool InputMethodGuard::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const int type = event->response_type & ~0x80;
    if (type == XCB_KEY_PRESS) {
        // Also the keys that the input method takes for itself, which never
        // reach a window as events: whatever is committed next was typed.
        m_committed.clear();
        return false;
    }
    if (type != XCB_FOCUS_OUT)
        return false;
    // The X server tells first that the focus went away. Qt learns it a
    // moment later, and by then ibus may have hidden the composition
    // already, as the other program's input context took the focus; commit
    // it while it is still shown. A grab (a menu of ours opening) or the
    // pointer moving the focus is no leaving.
    const auto *focusOut = static_cast<const xcb_focus_out_event_t *>(message);
    if (focusOut->mode != XCB_NOTIFY_MODE_GRAB && focusOut->detail != XCB_NOTIFY_DETAIL_POINTER &&
        focusOut->detail != XCB_NOTIFY_DETAIL_INFERIOR)
        commitShownComposition();
    return false;
}

void InputMethodGuard::commitShownComposition()
{
    QObject *target = m_composingIn;
    if (!target || target != m_focus || m_shown.isEmpty())
        return;
    QInputMethodEvent commit;
    commit.setCommitString(m_shown);
    QCoreApplication::sendEvent(target, &commit);
    // The engine forgets the composition too, instead of carrying it on
    // when the user comes back.
    QGuiApplication::inputMethod()->reset();
}

void InputMethodGuard::windowShown(const QWindow *window)
{
    QObject *focus = QGuiApplication::focusObject();
    if (!window->isTopLevel() || window == QGuiApplication::focusWindow() || !focus)
        return;
    if (focus == m_composingIn && !m_shown.isEmpty())
        return;
    QGuiApplication::inputMethod()->reset();
}
