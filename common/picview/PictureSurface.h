#pragma once

#include <QImage>
#include <QWidget>

// The surface that shows the picture of a ScrollPictureView: always as large
// as the shown image, which it draws stretched to its own size. Only the
// exposed part of the picture is drawn, so a picture far larger than the
// screen costs no more than one screenful.
class PictureSurface : public QWidget
{
    Q_OBJECT
public:
    explicit PictureSurface(QWidget *parent = nullptr);

    // The picture drawn; a null image draws nothing.
    void setImage(const QImage &image);
    const QImage &image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};
