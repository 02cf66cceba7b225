/*
 * Keeps drawings in an image and paints the box from it.
 */
#include "PictureBox.h"

#include <QPainter>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent), m_backColor(palette().color(QPalette::Window)) {}

QImage &PictureBox::canvas()
{
    // The image grows but never shrinks: 100 × 50 in a box of 80 × 60 becomes 100 × 60, old
    // drawing kept.
    const QSize wanted = size().expandedTo(m_image.size());
    if (m_image.size() != wanted) {
        QImage grown(wanted, QImage::Format_ARGB32_Premultiplied);
        grown.fill(m_backColor);
        QPainter painter(&grown);
        painter.drawImage(0, 0, m_image);
        painter.end();
        m_image = grown;
    }
    return m_image;
}

void PictureBox::clear()
{
    canvas().fill(m_backColor);
    update();
}

void PictureBox::setBackColor(const QColor &color)
{
    m_backColor = color;
    clear();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Covers parts of the box beyond the image after a resize.
    painter.fillRect(rect(), m_backColor);
    painter.drawImage(0, 0, m_image);
}
