#pragma once

#include <QRect>
#include <QWidget>

// The miniature of the screen on the start-up window page: the window drawn
// as a white rectangle with a blue title bar, the screen's right and bottom
// edges in red. Coordinates are twips of the miniature (15 to a pixel); the
// pointer is reported in the same unit.
class WindowModelView : public QWidget
{
    Q_OBJECT

public:
    explicit WindowModelView(QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // Draws the window, its title bar and the screen outline.
    void draw(const QRect &window, const QRect &titleBar, const QRectF &screen);
    void clear();
    bool isClear() const { return m_window.isNull(); }
    QRect window() const { return m_window; }

signals:
    void pressed(Qt::MouseButton button, double x, double y);
    void moved(double x, double y);
    void released();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRect m_window;
    QRect m_titleBar;
    QRectF m_screen;
};
