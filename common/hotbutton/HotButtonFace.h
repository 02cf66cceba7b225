#pragma once

#include <QColor>
#include <QPixmap>
#include <QPushButton>

// The inner button of a HotButton, drawn flat in one face colour: its
// border falls outside the window shape anyway, so only the face, the
// picture and the caption are painted.
class HotButtonFace : public QPushButton
{
    Q_OBJECT
public:
    explicit HotButtonFace(QWidget *parent = nullptr);

    // The colour the face is filled with; repaints at once.
    void setFaceColor(const QColor &color);
    QColor faceColor() const { return m_faceColor; }

    // The picture drawn above the caption; with a mask colour, pixels of
    // that colour are left transparent.
    void setPicture(const QPixmap &picture, bool useMaskColor, const QColor &maskColor);

    // The style's push-button size for the caption, at least the content's.
    QSize sizeHint() const override;
    // The caption and the picture above it inside the cut-away frame: the
    // least that shows them whole.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_faceColor;
    QPixmap m_shownPicture;
};
