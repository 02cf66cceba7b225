#pragma once

#include <QImage>
#include <QWidget>

class PictureSurface;
class QScrollBar;

// Shows one picture at its natural size inside the control, with scroll bars
// for a picture larger than the visible area; centres a smaller picture on
// request, or stretches the picture to the visible area. Scroll positions
// are in twips. A picture of any size can be scrolled to every edge.
class ScrollPictureView : public QWidget
{
    Q_OBJECT
public:
    explicit ScrollPictureView(QWidget *parent = nullptr);

    // The control itself.
    QWidget *hWnd() { return this; }
    // The surface that shows the picture.
    QWidget *hWnd2() const;

    // The view's own switch: False hides the visible area and keeps both
    // scroll bars disabled. (QWidget::setEnabled stays the widget's.)
    bool Enabled() const { return m_enabled; }
    void setViewEnabled(bool on);
    // Background of the visible area.
    QColor BackColor() const;
    void setBackColor(const QColor &color);
    // Centre a picture smaller than the visible area (True at start).
    bool DefaultCenter() const { return m_defaultCenter; }
    void setDefaultCenter(bool on);
    // Size of the shown image in pixels (the stretched size when stretching);
    // 0 without a picture.
    int PictureWidth() const;
    int PictureHeight() const;
    // Stretch the picture to the visible area. A change removes the picture:
    // set Stretch first and the picture afterwards.
    bool Stretch() const { return m_stretch; }
    void setStretch(bool on);
    // The picture shown; a null image for none. Setting a null image empties
    // the view.
    QImage Picture() const;
    void setPicture(const QImage &picture);
    // Scroll positions in twips; a write is clamped to the bar's range.
    int WidthValue() const;
    void setWidthValue(int twips);
    int HeightValue() const;
    void setHeightValue(int twips);

    // The scroll bars, for the container's and the tests' eyes.
    QScrollBar *horizontalBar() const { return m_hScroll1; }
    QScrollBar *verticalBar() const { return m_vScroll1; }
    // The visible area.
    QWidget *visibleArea() const { return m_forePicture; }

signals:
    // Key events of the control: the Windows key code (letters as capitals)
    // and the shift state (1 Shift, 2 Ctrl, 4 Alt); KeyPress gets the
    // character code.
    void KeyDown(int keyCode, int shift);
    void KeyPress(int keyAscii);
    void KeyUp(int keyCode, int shift);
    // Pointer events on the picture: button (1 left, 2 right, 4 middle),
    // shift state, and the position from the picture's top left in twips.
    void TopMouseDown(int button, int shift, float x, float y);
    void TopMouseMove(int button, int shift, float x, float y);
    void TopMouseUp(int button, int shift, float x, float y);
    // A thumb is being dragged; the picture has been moved already.
    void HScroll();
    void VScroll();

protected:
    // Places the constituents and resets both scroll positions.
    virtual void layOut();
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    int layOutAxis(QScrollBar *bar, int imageExtent, int visibleExtent) const;
    void scrollHorizontally();
    void scrollVertically();
    void onBarValue(QScrollBar *bar);
    void setBarValue(QScrollBar *bar, int twips);
    bool hasPicture() const;

    QWidget *m_backPicture = nullptr;
    QScrollBar *m_hScroll1 = nullptr;
    QScrollBar *m_vScroll1 = nullptr;
    QWidget *m_forePicture = nullptr;
    PictureSurface *m_surface = nullptr;
    QSize m_imageSize;
    bool m_enabled = true;
    bool m_defaultCenter = true;
    bool m_stretch = false;
};
