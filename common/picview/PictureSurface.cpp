/*
 * Draws an image stretched over the whole widget, repainting only the exposed part. setImage does
 * not resize the widget; the owner sets its geometry.
 */
#include "PictureSurface.h"

#include <QPainter>
#include <QPaintEvent>

PictureSurface::PictureSurface(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    // Without tracking, moves with no button held would not arrive for ScrollPictureView to
    // report.
    setMouseTracking(true);
}

void PictureSurface::setImage(const QImage &image)
{
    m_image = image;
    update();
}

void PictureSurface::paintEvent(QPaintEvent *event)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    const QRect exposed = event->rect() & rect();
    // The part of the image under the exposed rectangle, in image pixels.
    const qreal sx = qreal(m_image.width()) / width();
    // An image 200 high on a widget 400 high gives 0.5, so exposed rows 100 to 150 come from image
    // rows 50 to 75.
    const qreal sy = qreal(m_image.height()) / height();
    const QRectF source(exposed.x() * sx, exposed.y() * sy, exposed.width() * sx, exposed.height() * sy);
    painter.drawImage(QRectF(exposed), m_image, source);
}
