/*
 * Draws a small clickable picture of a line-break glyph and reports left clicks, but does not
 * change its own chosen state, which the owner sets through setChosen.
 */
#include "EofMarkPicture.h"

#include <QLine>
#include <QMouseEvent>
#include <QPainter>

#include <vector>

namespace {

// The glyphs in twips of a 225 by 225 picture.
const std::vector<QLine> &glyph(int type)
{
    // Each line is given as x1, y1, x2, y2. Type 0 is the downward arrow, and any other type gets
    // the second glyph.
    static const std::vector<QLine> down{
        {100, 40, 100, 160}, {70, 120, 100, 150}, {130, 120, 100, 150}, {70, 120, 130, 120}};
    static const std::vector<QLine> back{{30, 125, 150, 125}, {30, 125, 90, 185}, {30, 125, 90, 65},
                                         {150, 125, 150, 35}, {60, 155, 60, 95},  {80, 165, 80, 65}};
    return type == 0 ? down : back;
}

constexpr int SideTwips = 225;
constexpr int TwipsPerPixel = 15;

} // namespace

EofMarkPicture::EofMarkPicture(int type, QWidget *parent) : QWidget(parent), m_type(type)
{
    setObjectName(QStringLiteral("EofPic_%1").arg(type));
    setFixedSize(SideTwips / TwipsPerPixel, SideTwips / TwipsPerPixel);
    setCursor(Qt::PointingHandCursor);
}

void EofMarkPicture::setChosen(bool chosen)
{
    if (m_chosen == chosen)
        return;
    m_chosen = chosen;
    update();
}

void EofMarkPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // Scales 225 twips to the widget's 15 pixels (225 / 15), so the pen of 15 twips comes out one
    // pixel wide.
    painter.scale(double(width()) / SideTwips, double(height()) / SideTwips);
    painter.setPen(QPen(m_chosen ? QColor(120, 120, 255) : QColor(200, 200, 200), TwipsPerPixel));
    for (const QLine &line : glyph(m_type))
        painter.drawLine(line);
}

void EofMarkPicture::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing outside the picture sends nothing, so a press can be cancelled by dragging off it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(m_type);
}
