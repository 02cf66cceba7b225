#include "ShownInPlace.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Waits for the first exposure of the window, which comes after the window
// manager has placed it, and puts the window back on its rectangle.
class PlaceOnExposure : public QObject
{
public:
    PlaceOnExposure(QWidget *window, const QRect &area)
        : QObject(window->windowHandle()), m_window(window), m_area(area)
    {
        window->windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Expose || !static_cast<QWindow *>(watched)->isExposed())
            return false;
        watched->removeEventFilter(this);
        // Once the window has handled the exposure.
        QMetaObject::invokeMethod(
            this,
            [this] {
                place();
                deleteLater();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    void place() const
    {
        if (m_window && m_window->isVisible() && m_window->geometry() != m_area)
            m_window->setGeometry(m_area);
    }

    QPointer<QWidget> m_window;
    QRect m_area;
};

} // namespace

void ShownInPlace::show(QWidget *window, const QRect &area)
{
    if (!window)
        return;
    window->setGeometry(area);
    window->winId();
    if (QWindow *handle = window->windowHandle(); handle && !handle->isExposed())
        new PlaceOnExposure(window, area);
    window->show();
}
