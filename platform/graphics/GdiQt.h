#pragma once

#include "QvGdi.h"

#include <QImage>
#include <QRegion>

// Bridges between Qt's picture and region types and the graphics layer, for
// the windows that hand a picture to the region library and shape
// themselves with its answer.
class GdiQt
{
public:
    // A new 32-bit bottom-up section holding the image's pixels (BGRA, the
    // fourth byte the alpha or 0xFF); 0 for a null image or on failure. The
    // caller deletes it with qvDeleteObject.
    static QvHBITMAP bitmapFromImage(const QImage &image);
    // The bitmap's pixels as an RGB32 image; a null image for an invalid handle.
    static QImage imageFromBitmap(QvHBITMAP bitmap);
    // The region as a QRegion; an empty QRegion for an invalid handle.
    static QRegion toQRegion(QvHRGN region);
};
