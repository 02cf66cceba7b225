/*
 * Paints a small model of a window on a screen and reports the mouse over it. It keeps the three
 * rectangles last given to draw() and paints them when Qt asks; it does not interpret the mouse
 * itself but emits signals. Painting divides by the twips per pixel and the mouse handlers
 * multiply by it, so callers deal in twips alone.
 */
#include "WindowModelView.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr double kTwipsPerPixel = 15.0;
// The miniature's designed size in twips.
constexpr int kWidthTwips = 3315;
constexpr int kHeightTwips = 2145;

} // namespace

WindowModelView::WindowModelView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PicS"));
    // 3315 by 2145 twips at 15 to a pixel make a fixed 221 by 143 pixels.
    setFixedSize(sizeHint());
    // Without tracking, Qt would report moves only while a button is held.
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0, 128, 128));
    setPalette(p);
}

QSize WindowModelView::sizeHint() const
{
    return QSize(int(kWidthTwips / kTwipsPerPixel), int(kHeightTwips / kTwipsPerPixel));
}

void WindowModelView::draw(const QRect &window, const QRect &titleBar, const QRectF &screen)
{
    m_window = window;
    m_titleBar = titleBar;
    m_screen = screen;
    update();
}

void WindowModelView::clear()
{
    m_window = QRect();
    m_titleBar = QRect();
    m_screen = QRectF();
    update();
}

void WindowModelView::paintEvent(QPaintEvent *)
{
    // The null test looks at the window alone: a rectangle of zero width and height hides the
    // title bar and the screen outline as well.
    if (isClear())
        return;
    QPainter painter(this);
    painter.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
    painter.fillRect(m_window, Qt::white);
    painter.fillRect(m_titleBar, QColor(0, 0, 150));
    // The pen is scaled too, so 15 twips give a line one pixel wide.
    painter.setPen(QPen(Qt::red, kTwipsPerPixel));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(m_screen);
}

void WindowModelView::mousePressEvent(QMouseEvent *event)
{
    emit pressed(event->button(), event->position().x() * kTwipsPerPixel,
                 event->position().y() * kTwipsPerPixel);
}

void WindowModelView::mouseMoveEvent(QMouseEvent *event)
{
    emit moved(event->position().x() * kTwipsPerPixel, event->position().y() * kTwipsPerPixel);
}

void WindowModelView::mouseReleaseEvent(QMouseEvent *)
{
    emit released();
}
