#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// A picture box that keeps what is drawn into it: drawings go into an image
// as large as the box, which the box shows until it is cleared.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // The persistent image, grown to the box's size; draw into it, then call
    // update().
    QImage &canvas();
    // The image as drawn so far.
    const QImage &image() const { return m_image; }

    // Fills the image with the background colour.
    void clear();

    // Colour that clear() fills with; the palette's window colour at start.
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    QColor m_backColor;
};
