#include "ClassResizePic.h"

#include "ClassCommon.h"

#include <QLabel>
#include <QPixmap>

QSize ClassResizePic::fittedSize(const QSize &natural) const
{
    if (m_width <= 0 || m_height <= 0)
        return natural;
    const ClassCommon c1;
    const float widthTwips = float(c1.ConvTwipX(natural.width()));
    const float heightTwips = float(c1.ConvTwipY(natural.height()));
    // Single precision, as the stored sizes of the dialogs were computed.
    const float rw = widthTwips / float(m_width);
    const float rh = heightTwips / float(m_height);
    if (rw <= 1.0f && rh <= 1.0f && !m_bigResize)
        return natural;
    const float r = rw > rh ? rw : rh;
    // Half a pixel added before the truncating conversion: the control lands
    // on the nearest pixel, as a move in twips does.
    return QSize(c1.ConvPixelX(qRound(widthTwips / r + float(c1.ConvTwipX(1)) / 2)),
                 c1.ConvPixelY(qRound(heightTwips / r + float(c1.ConvTwipY(1)) / 2)));
}

void ClassResizePic::Pic(QLabel *inImageCtrl) const
{
    if (!inImageCtrl || m_width <= 0 || m_height <= 0)
        return;
    inImageCtrl->setScaledContents(false);
    const QPixmap picture = inImageCtrl->pixmap();
    if (!picture.isNull())
        inImageCtrl->resize(picture.deviceIndependentSize().toSize());
    inImageCtrl->resize(fittedSize(inImageCtrl->size()));
    inImageCtrl->setScaledContents(true);
}
