#pragma once

#include <QRect>

class QWidget;

// Shows a hidden window again on a given rectangle (its own area, without
// the frame). A window manager may place a window that comes back as it
// places a new one, whatever rectangle the window asked for while hidden:
// once the window shows on the screen, it is put on the rectangle again
// wherever the manager put it.
class ShownInPlace
{
public:
    static void show(QWidget *window, const QRect &area);
};
