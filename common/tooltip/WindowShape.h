#pragma once

#include <QRegion>

class QWidget;

// Gives a widget its visible shape. Qt reads an empty mask as "no mask", so
// an empty region is given as a one-pixel rectangle outside the widget:
// the window then shows no pixel at all, as an empty window region does.
class WindowShape
{
public:
    // Shapes the widget to the region (widget coordinates) and repaints it.
    static void setRegion(QWidget *widget, const QRegion &region);
    // The mask that stands for an empty region.
    static QRegion emptyShape();
};
