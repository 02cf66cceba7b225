#include "InputMethodGuard.h"

#include "EditControl.h"

#include <QApplication>
#include <QInputMethod>
#include <QInputMethodEvent>

namespace {

// The repeat comes over the input method's message bus within a few
// milliseconds; anything later is taken as typed on purpose.
constexpr qint64 kRepeatMilliseconds = 1000;

} // namespace

InputMethodGuard::InputMethodGuard(EditControl *box) : QObject(box), m_box(box)
{
    QCoreApplication::instance()->installEventFilter(this);
}

void InputMethodGuard::clickStarts()
{
    // A release after a press that committed finds no composition: what the
    // press committed is still the one to watch for.
    m_inClick = m_box->hasComposition();
    if (m_inClick)
        m_clickCommit.clear();
}

void InputMethodGuard::clickEnds()
{
    m_inClick = false;
}

void InputMethodGuard::keyTyped()
{
    m_clickCommit.clear();
}

bool InputMethodGuard::dropsEvent(const QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    if (m_inClick) {
        if (!commit.isEmpty()) {
            m_clickCommit = commit;
            m_sinceClickCommit.start();
        }
        return false;
    }
    if (m_clickCommit.isEmpty())
        return false;
    // An empty event (the composition hidden) may come in between.
    if (commit.isEmpty() && event->preeditString().isEmpty() && event->replacementLength() == 0)
        return false;
    const bool repeated = commit == m_clickCommit && event->replacementLength() == 0 &&
                          m_sinceClickCommit.elapsed() < kRepeatMilliseconds;
    m_clickCommit.clear();
    return repeated;
}

bool InputMethodGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        const auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow() && widget != m_box->window() && m_box->hasFocus() && !m_box->hasComposition())
            QGuiApplication::inputMethod()->reset();
    }
    return QObject::eventFilter(watched, event);
}
