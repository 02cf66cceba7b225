#include "OwnFileIcons.h"

#include <QPainter>
#include <QPolygonF>

#include <initializer_list>
#include <utility>

namespace {

using Shape = std::pair<std::initializer_list<QPointF>, QColor>;

// Draws filled outlines given in fractions of the picture's side.
QPixmap draw(int side, const QColor &line, std::initializer_list<Shape> shapes)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(line, qMax(1.0, side / 16.0)));
    for (const Shape &shape : shapes) {
        QPolygonF polygon;
        for (const QPointF &point : shape.first)
            polygon << point * side;
        painter.setBrush(shape.second);
        painter.drawPolygon(polygon);
    }
    return pixmap;
}

} // namespace

QPixmap OwnFileIcons::file(int side)
{
    // A sheet with its top right corner folded down.
    return draw(side, QColor(0x60, 0x60, 0x60),
                {{{{0.2, 0.06}, {0.55, 0.06}, {0.8, 0.31}, {0.8, 0.94}, {0.2, 0.94}}, Qt::white},
                 {{{0.55, 0.06}, {0.55, 0.31}, {0.8, 0.31}}, QColor(0xd8, 0xd8, 0xd8)}});
}

QPixmap OwnFileIcons::folder(int side)
{
    // A folder with a tab on its top left.
    return draw(side, QColor(0x9a, 0x7a, 0x20),
                {{{{0.06, 0.2}, {0.41, 0.2}, {0.51, 0.32}, {0.94, 0.32}, {0.94, 0.85}, {0.06, 0.85}},
                  QColor(0xf0, 0xc8, 0x50)}});
}
