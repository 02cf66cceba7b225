/*
 * Shows a tip beside the pointer, driven by the events of the watched control and two single-shot
 * timers. Enter or a move starts m_wakeUp, whose timeout calls popUp(); that places the window,
 * fixes the stem and starts m_autoPop, which hides it again. setContent() measures title and text
 * beforehand, and placing and painting rely on those stored sizes. m_poppedSinceEnter keeps a
 * timed-out or dismissed tip hidden until the pointer leaves the control.
 */
#include "ToolTipWindow.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <climits>

namespace {

constexpr int PlainMargin = 4;
constexpr int BalloonMargin = 10;
constexpr int TitleGap = 4;
constexpr int StemHeight = 14;
constexpr int StemWidth = 14;
constexpr int StemInset = 18;
constexpr int CornerRadius = 8;
// A plain tip stands below the pointer, clear of the cursor shape.
constexpr int CursorHeight = 20;

QSize textSize(const QFont &font, const QString &text)
{
    if (text.isEmpty())
        return QSize();
    // Only the width is a real limit; the height is practically endless, so long text wraps but is
    // not cut, and the quarter leaves headroom for sums on the rectangle.
    const QRect room(0, 0, ToolTipWindow::MaxTipWidth, INT_MAX / 4);
    return QFontMetrics(font).boundingRect(room, Qt::TextWordWrap | Qt::TextExpandTabs, text).size();
}

QFont boldOf(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

ToolTipWindow::ToolTipWindow(QWidget *tool, int style, QWidget *parent)
    // Transparent for the pointer: a balloon's stem points at the pointer, and
    // a tip under it must not take it away from the control.
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::WindowTransparentForInput),
      m_tool(tool), m_style(style)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_wakeUp.setSingleShot(true);
    m_wakeUp.setInterval(InitialDelay);
    connect(&m_wakeUp, &QTimer::timeout, this, [this] { popUp(QCursor::pos()); });
    m_autoPop.setSingleShot(true);
    m_autoPop.setInterval(AutoPopDelay);
    connect(&m_autoPop, &QTimer::timeout, this, [this] {
        popDown();
        // Without this the next move over the control would start the wait again and bring the tip
        // straight back.
        m_poppedSinceEnter = true;
    });
    if (tool)
        tool->installEventFilter(this);
}

void ToolTipWindow::setContent(const QString &title, const QString &text)
{
    m_title = title;
    m_text = text;
    m_text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    updateLayout();
}

void ToolTipWindow::setColors(const QColor &foreground, const QColor &background)
{
    m_foreground = foreground;
    m_background = background;
    update();
}

void ToolTipWindow::updateLayout()
{
    m_titleSize = textSize(boldOf(font()), m_title);
    m_textSize = textSize(font(), m_text);
    const int margin = isBalloon() ? BalloonMargin : PlainMargin;
    // The gap counts only between two present parts; paintEvent() applies the same rule, and both
    // must change together.
    const int gap = m_titleSize.isEmpty() || m_textSize.isEmpty() ? 0 : TitleGap;
    const int width = qMax(m_titleSize.width(), m_textSize.width()) + 2 * margin;
    const int height = m_titleSize.height() + gap + m_textSize.height() + 2 * margin;
    // A balloon is at least 2 * 18 + 14 = 50 pixels wide, so the stem keeps its inset on both
    // sides even under a very short text.
    resize(qMax(width, isBalloon() ? 2 * StemInset + StemWidth : 1), height + (isBalloon() ? StemHeight : 0));
}

void ToolTipWindow::popUp(const QPoint &globalPos)
{
    const QScreen *screen = QGuiApplication::screenAt(globalPos);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(globalPos, size());

    // The stem's point is its left corner, 18 + 7 = 25 pixels from the balloon's left edge, so
    // with the pointer at x 500 the window starts at 475.
    QPoint at =
        globalPos + QPoint(isBalloon() ? -StemInset - StemWidth / 2 : 0, isBalloon() ? 0 : CursorHeight);
    m_stemAtTop = true;
    // Goes above the pointer only when it overflows below and fits above; if neither side has room
    // it stays below. The + 1 is there because QRect::bottom() is the last row inside.
    if (at.y() + height() > room.bottom() + 1 && globalPos.y() - height() >= room.top()) {
        at.setY(globalPos.y() - height());
        m_stemAtTop = false;
    }
    // For a tip wider than the screen the inner qMax keeps the bounds in order, and the left edge
    // wins.
    at.setX(qBound(room.left(), at.x(), qMax(room.left(), room.right() + 1 - width())));
    // Follows the pointer after the window was pushed sideways, but stays clear of the rounded
    // corners.
    m_stemX = qBound(StemInset, globalPos.x() - at.x(), qMax(StemInset, width() - StemInset - StemWidth));

    move(at);
    // The outline depends on m_stemAtTop and m_stemX, so the mask can be cut only once both are
    // settled.
    if (isBalloon())
        setMask(QRegion(outline().toFillPolygon().toPolygon()));
    show();
    raise();
    update();
    m_autoPop.start();
}

void ToolTipWindow::popDown()
{
    m_wakeUp.stop();
    m_autoPop.stop();
    hide();
}

bool ToolTipWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_tool)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        // A running wait is not restarted by further moves, so the delay counts from the event
        // that began it.
        if (!isVisible() && !m_wakeUp.isActive() && !m_poppedSinceEnter)
            m_wakeUp.start();
        break;
    case QEvent::Leave:
        m_poppedSinceEnter = false;
        popDown();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::Hide:
        // Like a timed-out tip, a dismissed one waits for the pointer to
        // come back before it shows again.
        popDown();
        m_poppedSinceEnter = true;
        break;
    default:
        break;
    }
    // The base class answers false, so the control still receives every event seen here.
    return QWidget::eventFilter(watched, event);
}

QRect ToolTipWindow::bodyRect() const
{
    if (!isBalloon())
        return rect();
    return QRect(0, m_stemAtTop ? StemHeight : 0, width(), height() - StemHeight);
}

QPainterPath ToolTipWindow::outline() const
{
    QPainterPath path;
    const QRect body = bodyRect();
    if (!isBalloon()) {
        path.addRect(body);
        return path;
    }
    // One pixel less at the right and bottom keeps the drawn border inside the window.
    path.addRoundedRect(body.adjusted(0, 0, -1, -1), CornerRadius, CornerRadius);
    QPolygon stem;
    // The stem's base reaches one pixel into the body, so that united() joins the two into one
    // outline without a line between them.
    if (m_stemAtTop)
        stem << QPoint(m_stemX, body.top() + 1) << QPoint(m_stemX, 0)
             << QPoint(m_stemX + StemWidth, body.top() + 1);
    else
        stem << QPoint(m_stemX, body.bottom() - 1) << QPoint(m_stemX, height() - 1)
             << QPoint(m_stemX + StemWidth, body.bottom() - 1);
    QPainterPath stemPath;
    stemPath.addPolygon(stem);
    stemPath.closeSubpath();
    return path.united(stemPath);
}

void ToolTipWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPainterPath shape = outline();
    painter.fillPath(shape, m_background);
    painter.setPen(m_foreground);
    painter.drawPath(shape);

    const int margin = isBalloon() ? BalloonMargin : PlainMargin;
    QPoint at = bodyRect().topLeft() + QPoint(margin, margin);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs;
    if (!m_titleSize.isEmpty()) {
        painter.setFont(boldOf(font()));
        painter.drawText(QRect(at, m_titleSize), flags, m_title);
        at.ry() += m_titleSize.height() + (m_textSize.isEmpty() ? 0 : TitleGap);
        painter.setFont(font());
    }
    if (!m_textSize.isEmpty())
        painter.drawText(QRect(at, m_textSize), flags, m_text);
}
