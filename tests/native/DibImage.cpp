/*
 * Rebuilds an image from a bitmap header, its colour table and its bottom-up rows, pixel by pixel.
 */
#include "DibImage.h"

#include <QtEndian>

QImage DibImage::toImage(const void *info, const void *bits)
{
    const auto *h = static_cast<const uchar *>(info);
    const auto *b = static_cast<const uchar *>(bits);
    const int width = qFromLittleEndian<qint32>(h + 4);
    const int height = qFromLittleEndian<qint32>(h + 8);
    const int bitCount = qFromLittleEndian<quint16>(h + 14);
    if (qFromLittleEndian<quint32>(h) != 40 || width <= 0 || height <= 0 ||
        (bitCount != 1 && bitCount != 8 && bitCount != 24))
        return QImage();
    const auto *quads = h + 40;
    // Rows are padded to four bytes: 3 pixels of 24 bits are 72 bits, which gives 12 bytes.
    const int stride = (width * bitCount + 31) / 32 * 4;
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // The last stored row is the top one, so y = 0 reads row height - 1.
        const uchar *row = b + size_t(height - 1 - y) * size_t(stride);
        for (int x = 0; x < width; ++x) {
            QRgb colour;
            if (bitCount == 24) {
                colour = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
            } else {
                // The leftmost pixel is the top bit: x = 10 reads byte 1, shifted by 5.
                const int index = bitCount == 8 ? row[x] : (row[x / 8] >> (7 - x % 8)) & 1;
                const uchar *q = quads + 4 * index;
                colour = qRgb(q[2], q[1], q[0]);
            }
            image.setPixel(x, y, colour);
        }
    }
    return image;
}
