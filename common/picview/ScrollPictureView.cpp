/*
 * Shows a picture on a surface that is moved behind a clipping area to scroll it. The back widget
 * fills the control and holds both bars and the visible area, which in turn holds the surface.
 * layOut derives the geometry, bar ranges and start positions from m_imageSize, and later bar
 * changes move the surface through onBarValue. Mouse events on the surface are caught by the event
 * filter and leave as signals in twips, while key events are reported by the control itself.
 */
#include "ScrollPictureView.h"

#include "ClassCommon.h"
#include "PictureSurface.h"
#include "VirtualKeys.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <climits>

namespace {

int buttonsOf(Qt::MouseButtons buttons)
{
    // Buttons add up: left and middle held together give 1 + 4 = 5, and a button outside these
    // three gives 0.
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

void setFill(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    widget->setPalette(pal);
}

} // namespace

// Members are initialised in the order the class declares them, so m_backPicture must stay
// declared before the bars and m_forePicture, and m_forePicture before m_surface, as each is a
// parent of the next ones.
ScrollPictureView::ScrollPictureView(QWidget *parent)
    : QWidget(parent), m_backPicture(new QWidget(this)),
      m_hScroll1(new QScrollBar(Qt::Horizontal, m_backPicture)),
      m_vScroll1(new QScrollBar(Qt::Vertical, m_backPicture)), m_forePicture(new QWidget(m_backPicture)),
      m_surface(new PictureSurface(m_forePicture))
{
    setFocusPolicy(Qt::StrongFocus);
    m_backPicture->setAutoFillBackground(true);
    m_forePicture->setAutoFillBackground(true);
    // The bars take no focus, so that clicking one does not draw the key events away from the
    // control.
    for (QScrollBar *bar : {m_hScroll1, m_vScroll1})
        bar->setFocusPolicy(Qt::NoFocus);
    connect(m_hScroll1, &QScrollBar::valueChanged, this, [this] { onBarValue(m_hScroll1); });
    connect(m_vScroll1, &QScrollBar::valueChanged, this, [this] { onBarValue(m_vScroll1); });
    m_surface->installEventFilter(this);

    // The application workspace colour of the desktop.
    setBackColor(palette().color(QPalette::Dark));
    // Starts in the empty state. The layOut reached from here is this class's own, even for a
    // derived object, because virtual calls in a constructor do not go further down.
    setPicture(QImage());
}

QWidget *ScrollPictureView::hWnd2() const
{
    return m_surface;
}

void ScrollPictureView::setViewEnabled(bool on)
{
    // layOutAxis reads the switch when it enables the bars, so it is set before the new layout,
    // which also returns both scroll positions to the start.
    m_enabled = on;
    m_forePicture->setVisible(on);
    layOut();
}

QColor ScrollPictureView::BackColor() const
{
    return m_forePicture->palette().color(QPalette::Window);
}

void ScrollPictureView::setBackColor(const QColor &color)
{
    setFill(m_forePicture, color);
    // The surface fills its own background, so it needs the colour too; otherwise transparent
    // parts of a picture would show another one.
    setFill(m_surface, color);
}

void ScrollPictureView::setDefaultCenter(bool on)
{
    m_defaultCenter = on;
    layOut();
}

bool ScrollPictureView::hasPicture() const
{
    return !m_surface->image().isNull();
}

int ScrollPictureView::PictureWidth() const
{
    // m_imageSize keeps its last value when the picture is removed, so it counts only while there
    // is one.
    return hasPicture() ? m_imageSize.width() : 0;
}

int ScrollPictureView::PictureHeight() const
{
    return hasPicture() ? m_imageSize.height() : 0;
}

void ScrollPictureView::setStretch(bool on)
{
    if (on == m_stretch)
        return;
    m_stretch = on;
    // The bars are as long as the visible area, so their lengths give the size to stretch to.
    // setPicture keeps this size while stretching and replaces it with the natural one otherwise.
    m_imageSize = QSize(m_hScroll1->width(), m_vScroll1->height());
    m_surface->resize(m_imageSize);
    setPicture(QImage());
}

QImage ScrollPictureView::Picture() const
{
    return m_surface->image();
}

void ScrollPictureView::setPicture(const QImage &picture)
{
    // The size allows for the image's pixel ratio: 400 pixels at a ratio of 2 count as 200.
    const QSize natural = picture.deviceIndependentSize().toSize();
    if (picture.isNull() || natural.isEmpty()) {
        // The image is cleared before layOut runs, because layOut tells the empty state by the
        // surface's image.
        m_surface->setImage(QImage());
        m_forePicture->setEnabled(false);
        m_surface->hide();
        layOut();
        return;
    }
    m_surface->setImage(picture);
    if (!m_stretch)
        m_imageSize = natural;
    m_forePicture->setEnabled(true);
    m_surface->show();
    layOut();
    // layOut places the surface at its start after the bars were reset, so the offset is worked
    // out from the bar values once more.
    scrollHorizontally();
    scrollVertically();
}

int ScrollPictureView::WidthValue() const
{
    return m_hScroll1->value();
}

void ScrollPictureView::setWidthValue(int twips)
{
    setBarValue(m_hScroll1, twips);
}

int ScrollPictureView::HeightValue() const
{
    return m_vScroll1->value();
}

void ScrollPictureView::setHeightValue(int twips)
{
    setBarValue(m_vScroll1, twips);
}

void ScrollPictureView::setBarValue(QScrollBar *bar, int twips)
{
    bar->setValue(qBound(bar->minimum(), twips, bar->maximum()));
    // setValue signals nothing when the value stays the same, so the surface is moved here in any
    // case. HScroll and VScroll are left to thumb drags.
    if (bar == m_hScroll1)
        scrollHorizontally();
    else
        scrollVertically();
}

void ScrollPictureView::layOut()
{
    const int barHeight = m_hScroll1->sizeHint().height();
    const int barWidth = m_vScroll1->sizeHint().width();
    // A control smaller than a bar gets an empty visible area instead of a negative size.
    const int innerWidth = qMax(0, width() - barWidth);
    const int innerHeight = qMax(0, height() - barHeight);
    m_backPicture->setGeometry(rect());
    m_hScroll1->setGeometry(0, innerHeight, innerWidth, barHeight);
    m_vScroll1->setGeometry(innerWidth, 0, barWidth, innerHeight);
    m_forePicture->setGeometry(0, 0, innerWidth, innerHeight);

    if (!hasPicture()) {
        for (QScrollBar *bar : {m_hScroll1, m_vScroll1}) {
            // Without a picture both positions read 0; with one they start at 1.
            bar->setRange(0, 0);
            bar->setValue(0);
            bar->setEnabled(false);
        }
        return;
    }
    const int x0 = layOutAxis(m_hScroll1, m_imageSize.width(), innerWidth);
    const int y0 = layOutAxis(m_vScroll1, m_imageSize.height(), innerHeight);
    // This comes after both axes, since resetting a bar may already have moved the surface through
    // onBarValue.
    m_surface->setGeometry(x0, y0, m_imageSize.width(), m_imageSize.height());
}

// Sets up one bar for its axis and returns where the surface starts, in pixels. An excess of 3000
// twips gives the range 1 to 3000 and a page step of 300.
int ScrollPictureView::layOutAxis(QScrollBar *bar, int imageExtent, int visibleExtent) const
{
    const ClassCommon c1;
    // The range is a full 32-bit number of twips, so no part of a large
    // picture is out of the bar's reach.
    const qint64 excess = qint64(c1.ConvTwipX(imageExtent)) - c1.ConvTwipX(visibleExtent);
    int start = 0;
    bar->setMinimum(1);
    // The picture fits: the range shrinks to the single value 1, which the scroll methods take as
    // nothing to scroll. An extent of 300 in 500 visible pixels starts at 100 when centred, else
    // at 0.
    if (excess < 1) {
        bar->setEnabled(false);
        bar->setMaximum(1);
        bar->setPageStep(1);
        if (m_defaultCenter)
            start = (visibleExtent - imageExtent) / 2;
    } else {
        const int maximum = int(qMin<qint64>(excess, INT_MAX));
        bar->setEnabled(m_enabled);
        bar->setMaximum(maximum);
        bar->setPageStep(qMax(1, maximum / 10));
    }
    bar->setValue(bar->minimum());
    return start;
}

void ScrollPictureView::onBarValue(QScrollBar *bar)
{
    if (bar == m_hScroll1)
        scrollHorizontally();
    else
        scrollVertically();
    // Arrow clicks, the wheel and values set by code move the picture as well, but only a held
    // thumb is reported.
    if (!bar->isSliderDown())
        return;
    if (bar == m_hScroll1)
        emit HScroll();
    else
        emit VScroll();
}

void ScrollPictureView::scrollHorizontally()
{
    // A maximum of 1 means the picture fits on this axis, and moving it would undo its centring.
    // The offset is negative because scrolling right shifts the surface to the left.
    if (m_hScroll1->maximum() > 1)
        m_surface->move(-ClassCommon().ConvPixelX(m_hScroll1->value()), m_surface->y());
}

void ScrollPictureView::scrollVertically()
{
    if (m_vScroll1->maximum() > 1)
        m_surface->move(m_surface->x(), -ClassCommon().ConvPixelY(m_vScroll1->value()));
}

bool ScrollPictureView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_surface)
        return QWidget::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const ClassCommon c1;
    // The position is relative to the surface, so it already includes the part scrolled out of
    // view.
    const float x = float(c1.ConvTwipX(qRound(mouse->position().x())));
    const float y = float(c1.ConvTwipY(qRound(mouse->position().y())));
    const int shift = VirtualKeys::shiftState(mouse->modifiers());
    // Press and release report the one button that changed; a move reports all that are held, 3
    // for left and right, 0 for none.
    if (type == QEvent::MouseButtonPress)
        emit TopMouseDown(buttonsOf(mouse->button()), shift, x, y);
    else if (type == QEvent::MouseMove)
        emit TopMouseMove(buttonsOf(mouse->buttons()), shift, x, y);
    else
        emit TopMouseUp(buttonsOf(mouse->button()), shift, x, y);
    // The event is only observed, not consumed, so the surface still gets it.
    return QWidget::eventFilter(watched, event);
}

void ScrollPictureView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Each resize therefore returns both scroll positions to the start.
    layOut();
}

void ScrollPictureView::keyPressEvent(QKeyEvent *event)
{
    // KeyDown comes before KeyPress, and keys without text, such as the arrows, give KeyDown
    // alone. The base handler is not called, so the event stays accepted and does not go on to the
    // parent widget.
    emit KeyDown(VirtualKeys::keyCode(event), VirtualKeys::shiftState(event->modifiers()));
    const QString text = event->text();
    if (!text.isEmpty())
        emit KeyPress(text.at(0).unicode());
}

void ScrollPictureView::keyReleaseEvent(QKeyEvent *event)
{
    emit KeyUp(VirtualKeys::keyCode(event), VirtualKeys::shiftState(event->modifiers()));
}
