#pragma once

#include <QSize>

class QLabel;

// Fits a picture shown in an image control (a QLabel holding a pixmap) into
// a box while keeping its proportions.
class ClassResizePic
{
public:
    // The box, in twips of the control's container.
    int Width() const { return m_width; }
    void setWidth(int twips) { m_width = twips; }
    int Height() const { return m_height; }
    void setHeight(int twips) { m_height = twips; }
    // Also enlarge pictures smaller than the box.
    bool BigResize() const { return m_bigResize; }
    void setBigResize(bool on) { m_bigResize = on; }

    // Gives the control its picture's natural size, then shrinks it (or,
    // with BigResize, enlarges it) to fit the box with the proportions kept,
    // keeping its left and top, and stretches the picture to the control.
    // Without a box (Width or Height not above 0) the control is left as it is.
    void Pic(QLabel *inImageCtrl) const;

    // The size in pixels that a control of the natural size (pixels) gets;
    // the natural size itself without a box.
    QSize fittedSize(const QSize &natural) const;

private:
    int m_width = 0;
    int m_height = 0;
    bool m_bigResize = false;
};
