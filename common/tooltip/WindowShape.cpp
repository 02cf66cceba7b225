/*
 * Masks a widget with a region, replacing an empty one, and repaints it.
 */
#include "WindowShape.h"

#include <QWidget>

void WindowShape::setRegion(QWidget *widget, const QRegion &region)
{
    widget->setMask(region.isEmpty() ? emptyShape() : region);
    widget->update();
}

QRegion WindowShape::emptyShape()
{
    return QRegion(-1, -1, 1, 1);
}
