/*
 * Paints a push button by hand: face, picture, caption and focus mark, without the style's border.
 * The size hints and paintEvent share the frame width and the gap, so content laid out at the
 * minimum size fits inside the visible part. The mask is applied when the picture is set, which
 * leaves painting with a plain draw.
 */
#include "HotButtonFace.h"

#include <QBitmap>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

// Inside the three-pixel frame that the window shape cuts away.
constexpr int FrameWidth = 3;
constexpr int PictureGap = 2;

} // namespace

HotButtonFace::HotButtonFace(QWidget *parent) : QPushButton(parent)
{
    // In a QDialog a push button is auto-default at first and would answer Enter by itself, next
    // to the shortcuts that HotButton makes.
    setAutoDefault(false);
    // Makes move events arrive with no button held; the hover check in HotButton's event filter
    // relies on them.
    setMouseTracking(true);
}

void HotButtonFace::setFaceColor(const QColor &color)
{
    if (color == m_faceColor)
        return;
    m_faceColor = color;
    update();
}

void HotButtonFace::setPicture(const QPixmap &picture, bool useMaskColor, const QColor &maskColor)
{
    m_shownPicture = picture;
    if (useMaskColor && !picture.isNull())
        m_shownPicture.setMask(picture.createMaskFromColor(maskColor, Qt::MaskInColor));
    updateGeometry();
    update();
}

QSize HotButtonFace::sizeHint() const
{
    return QPushButton::sizeHint().expandedTo(minimumSizeHint());
}

QSize HotButtonFace::minimumSizeHint() const
{
    // The pressed content moves one pixel, which the padding leaves room for.
    constexpr int Padding = 2;
    const QSize textSize = text().isEmpty() ? QSize() : fontMetrics().size(Qt::TextShowMnemonic, text());
    QSize content = textSize;
    if (!m_shownPicture.isNull()) {
        const QSize picSize = m_shownPicture.deviceIndependentSize().toSize();
        content = QSize(qMax(textSize.width(), picSize.width()),
                        picSize.height() + (textSize.isEmpty() ? 0 : textSize.height() + PictureGap));
    }
    // A 40 by 16 caption under a 32 by 32 picture gives 40 by 50 with the gap, and 50 by 60 with 5
    // pixels added on each side.
    return content + QSize(2 * (FrameWidth + Padding), 2 * (FrameWidth + Padding));
}

void HotButtonFace::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_faceColor);

    QRect inner = rect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
    // A pressed button shows its content one pixel down and right, as the
    // sunken border that would say so is cut away.
    if (isDown())
        inner.translate(1, 1);

    QRect textRect = inner;
    if (!m_shownPicture.isNull()) {
        const QSize picSize = m_shownPicture.deviceIndependentSize().toSize();
        const int textHeight = text().isEmpty() ? 0 : fontMetrics().height() + PictureGap;
        // Picture, gap and caption are centred as one block. At a height of 60 the inner part is
        // 54 high from 3; a 32-pixel picture and a 16-pixel font line put the top at 3 + (54 - 32
        // - 18) / 2 = 5.
        const int top = inner.top() + (inner.height() - picSize.height() - textHeight) / 2;
        const QPoint at(inner.left() + (inner.width() - picSize.width()) / 2, top);
        if (isEnabled())
            painter.drawPixmap(at, m_shownPicture);
        else
            style()->drawItemPixmap(&painter, QRect(at, picSize), Qt::AlignCenter,
                                    style()->generatedIconPixmap(QIcon::Disabled, m_shownPicture, nullptr));
        // setTop keeps the bottom edge and so changes the height, which is why the height is set
        // after it.
        textRect.setTop(top + picSize.height() + PictureGap);
        textRect.setHeight(textHeight);
    }
    if (!text().isEmpty()) {
        style()->drawItemText(&painter, textRect, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                              isEnabled(), text(), QPalette::ButtonText);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // One pixel inside the visible face; the mark stays put while the pressed content shifts.
        focus.rect = rect().adjusted(FrameWidth + 1, FrameWidth + 1, -FrameWidth - 1, -FrameWidth - 1);
        focus.backgroundColor = m_faceColor;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
