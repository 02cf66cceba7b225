/*
 * Turns an info block and a bits block into a 32-bit image. toImage works on a bounded copy of the
 * info block, parses the header from it and tests the fields before the row loop starts. In that
 * loop, pixel decodes one pixel by its bit count and looks up colours of 8 bits or fewer in the
 * table behind the header.
 */
#include "PluginDib.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace {

constexpr quint32 BiRgb = 0;

struct Header
{
    quint32 size;
    qint32 width;
    qint32 height;
    quint16 planes;
    quint16 bitCount;
    quint32 compression;
    quint32 colorsUsed;
};

Header parse(const uchar *h)
{
    // Reading by byte offset keeps the result free of struct padding, alignment and host byte
    // order; bytes 20 to 31 are skipped.
    return Header{qFromLittleEndian<quint32>(h),      qFromLittleEndian<qint32>(h + 4),
                  qFromLittleEndian<qint32>(h + 8),   qFromLittleEndian<quint16>(h + 12),
                  qFromLittleEndian<quint16>(h + 14), qFromLittleEndian<quint32>(h + 16),
                  qFromLittleEndian<quint32>(h + 32)};
}

bool bitCountKnown(int bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

QRgb quadColour(const uchar *quads, int index)
{
    const uchar *q = quads + 4 * index;
    return qRgb(q[2], q[1], q[0]);
}

// One pixel of a row; the caller has proved that the row holds it.
QRgb pixel(const uchar *row, int x, int bitCount, const uchar *quads)
{
    switch (bitCount) {
    case 1:
        // The leftmost pixel is the highest bit: x = 10 reads bit 5 of row[1].
        return quadColour(quads, (row[x / 8] >> (7 - x % 8)) & 1);
    case 4:
        return quadColour(quads, (row[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F);
    case 8:
        return quadColour(quads, row[x]);
    case 16: {
        // 5-5-5 as the uncompressed 16-bit format defines it.
        const quint16 v = qFromLittleEndian<quint16>(row + 2 * x);
        // Repeating the top bits fills the whole range: 31 becomes 248 | 7 = 255, and 0 stays 0.
        const auto scale = [](int five) { return (five << 3) | (five >> 2); };
        return qRgb(scale((v >> 10) & 31), scale((v >> 5) & 31), scale(v & 31));
    }
    case 24:
        return qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    default:
        return qRgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
    }
}

} // namespace

QImage PluginDib::toImage(const void *info, std::size_t infoBytes, const void *bits, std::size_t bitsBytes)
{
    if (!info || !bits || infoBytes < HeaderBytes)
        return QImage();
    std::array<uchar, InfoBufferBytes> buffer{};
    std::memcpy(buffer.data(), info, std::min(infoBytes, InfoBufferBytes));
    const Header h = parse(buffer.data());
    // The smallest 32-bit height is refused because its magnitude would not fit the int that
    // QImage takes.
    if (h.size < HeaderBytes || h.size > InfoBufferBytes || h.width <= 0 || h.height == 0 ||
        h.height == std::numeric_limits<qint32>::min() || h.planes != 1 || !bitCountKnown(h.bitCount) ||
        h.compression != BiRgb)
        return QImage();
    const qint64 height = h.height < 0 ? -qint64(h.height) : qint64(h.height);
    const qint64 palette = h.bitCount <= 8 ? (qint64(1) << h.bitCount) : 0;
    // The table is taken at full size whatever colorsUsed says: 4 bits mean 16 entries, even for a
    // count of 0 or 10.
    if (h.colorsUsed > quint32(palette) && h.bitCount <= 8)
        return QImage();
    // The colour table follows the header as the header's own size says.
    if (h.bitCount <= 8 && qint64(h.size) + 4 * palette > qint64(InfoBufferBytes))
        return QImage();
    // Rows are rounded up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, so 151 / 32 * 4
    // = 16 bytes.
    const qint64 stride = (qint64(h.width) * h.bitCount + 31) / 32 * 4;
    if (stride * height > qint64(bitsBytes) || stride * height > (qint64(1) << 31))
        return QImage();

    QImage image(h.width, int(height), QImage::Format_RGB32);
    if (image.isNull())
        return QImage();
    const uchar *quads = buffer.data() + h.size;
    const auto *data = static_cast<const uchar *>(bits);
    for (qint64 y = 0; y < height; ++y) {
        // A positive height means the last stored row is the top one: with 3 rows, y = 0 reads row
        // 2.
        const qint64 source = h.height > 0 ? height - 1 - y : y;
        const uchar *row = data + source * stride;
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(int(y)));
        for (int x = 0; x < h.width; ++x)
            out[x] = pixel(row, x, h.bitCount, quads);
    }
    return image;
}
