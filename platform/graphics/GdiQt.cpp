/*
 * Copies pictures and shapes between Qt's types and the graphics layer. Both bitmap directions
 * move whole rows of four bytes per pixel and turn the row order where needed, as a QImage starts
 * with its top row and a bottom-up section with its bottom row.
 */
#include "GdiQt.h"

#include <QVector>

#include <cstring>

QvHBITMAP GdiQt::bitmapFromImage(const QImage &image)
{
    if (image.isNull())
        return 0;
    // ARGB32 in memory is B, G, R, A on a little-endian machine, which is
    // the section's pixel layout.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QvBitmapInfoHeader header{};
    header.biSize = sizeof header;
    header.biWidth = source.width();
    header.biHeight = source.height();
    header.biPlanes = 1;
    header.biBitCount = 32;
    void *bits = nullptr;
    const QvHBITMAP bitmap = qvCreateDIBSection(0, &header, QV_DIB_RGB_COLORS, &bits);
    if (!bitmap)
        return 0;
    const std::size_t rowBytes = std::size_t(source.width()) * 4;
    auto *out = static_cast<uchar *>(bits);
    // The positive biHeight makes the section bottom-up: of 3 rows, picture row 0 lands in section
    // row 2.
    for (int y = 0; y < source.height(); ++y)
        std::memcpy(out + std::size_t(source.height() - 1 - y) * rowBytes, source.constScanLine(y), rowBytes);
    return bitmap;
}

QImage GdiQt::imageFromBitmap(QvHBITMAP bitmap)
{
    QvDibSection section{};
    if (qvGetObject(bitmap, sizeof section, &section) != int(sizeof section))
        return QImage();
    QImage image(section.dsBm.bmWidth, section.dsBm.bmHeight, QImage::Format_RGB32);
    if (image.isNull())
        return QImage();
    const bool topDown = section.dsBmih.biHeight < 0;
    const std::size_t rowBytes = std::size_t(image.width()) * 4;
    const auto *bits = static_cast<const uchar *>(section.dsBm.bmBits);
    for (int y = 0; y < image.height(); ++y) {
        const int row = topDown ? y : image.height() - 1 - y;
        std::memcpy(image.scanLine(y), bits + std::size_t(row) * rowBytes, rowBytes);
    }
    return image;
}

QRegion GdiQt::toQRegion(QvHRGN region)
{
    const int count = qvGetRegionRects(region, nullptr, 0);
    if (count <= 0)
        return QRegion();
    QVector<QvRect> rects(count);
    const int stored = qvGetRegionRects(region, rects.data(), count);
    QVector<QRect> qrects;
    qrects.reserve(std::min(stored, count));
    // QvRect's right and bottom lie just outside, QRect's corners just inside: left 2 and right 5
    // become columns 2 to 4.
    for (int i = 0; i < std::min(stored, count); ++i)
        qrects.append(
            QRect(QPoint(rects[i].left, rects[i].top), QPoint(rects[i].right - 1, rects[i].bottom - 1)));
    QRegion result;
    // setRects takes the list unchecked and requires it sorted by top, then left, without
    // overlaps, so the loop must keep the given order.
    result.setRects(qrects.constData(), int(qrects.size()));
    return result;
}
