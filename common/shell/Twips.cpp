/*
 * Works in 64 bits and narrows to 32 only once the result fits.
 */
#include "Twips.h"

#include <limits>

qint32 Twips::fromPixels(qint32 pixels, bool *ok)
{
    const qint64 twips = qint64(pixels) * PerPixel;
    const qint64 low = std::numeric_limits<qint32>::min();
    const qint64 high = std::numeric_limits<qint32>::max();
    if (ok)
        *ok = twips >= low && twips <= high;
    return qint32(qBound(low, twips, high));
}

qint32 Twips::fitInside(qint32 pos, qint32 extent, qint32 containerExtent)
{
    // 64-bit sums: positions near the 32-bit limits must not wrap around.
    const qint64 start = qMax<qint64>(pos, 0);
    if (start + extent < containerExtent)
        return qint32(start);
    // With extent 4500 in a container of 12000, pos 10000 moves back to 7500; an extent of 13000
    // starts at 0.
    return qint32(qMax<qint64>(qint64(containerExtent) - extent, 0));
}
