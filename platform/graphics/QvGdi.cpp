// The C entry points of the graphics layer over the handle table.

#include "QvGdi.h"

#include "GdiHandleTable.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

using Lock = std::lock_guard<std::mutex>;

// Every entry point below takes this table's mutex before its first lookup and holds it until it
// returns, so the pointers that find() answers are used only under the lock. The helpers here
// don't lock and rely on their caller for that. std::mutex is not recursive, so an entry point
// must not call another one.
GdiHandleTable &table()
{
    return GdiHandleTable::instance();
}

// A section larger than this is refused: no picture of the programs comes near it.
constexpr uint64_t MaxSectionBytes = uint64_t(1) << 30;

// Goes from the DC handle to its context and from there to the bitmap whose handle the context
// holds. A screen DC holds 0, which is never a valid handle, so it ends in null like an unknown
// DC, and qvBitBlt refuses both.
GdiBitmap *selectedBitmap(QvHDC dc)
{
    GdiDC *context = table().find<GdiDC>(dc);
    return context ? table().find<GdiBitmap>(context->selected) : nullptr;
}

// Starts from a zeroed header, so the colour counts stay 0. The height is written positive even
// for a top-down section: qvGetDIBits hands it on like that, while qvGetObject puts the sign back
// itself.
void describe(const GdiBitmap &bitmap, QvBitmapInfoHeader &header)
{
    header = QvBitmapInfoHeader{};
    header.biSize = sizeof(QvBitmapInfoHeader);
    header.biWidth = bitmap.width;
    header.biHeight = bitmap.height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = QV_BI_RGB;
    // Multiplied in 64 bits before narrowing; qvCreateDIBSection caps a section at 2^30 bytes, so
    // its size fits. A 100 x 50 bitmap gives 20000.
    header.biSizeImage = uint32_t(uint64_t(bitmap.width) * uint64_t(bitmap.height) * 4);
    header.biXPelsPerMeter = bitmap.xPelsPerMeter;
    header.biYPelsPerMeter = bitmap.yPelsPerMeter;
}

} // namespace

extern "C" {

QvHDC qvGetScreenDC(void)
{
    Lock lock(table().mutex());
    // C callers cannot catch a C++ exception, so running out of memory is turned into the failure
    // value here and in the other calls that allocate.
    try {
        // Each call adds an entry of its own, so each needs its own qvReleaseDC.
        return table().add(GdiDC{true, 0});
    } catch (const std::bad_alloc &) {
        return 0;
    }
}

int qvReleaseDC(QvHDC dc)
{
    Lock lock(table().mutex());
    GdiDC *context = table().find<GdiDC>(dc);
    if (!context || !context->screen)
        return 0;
    return table().remove(dc) ? 1 : 0;
}

QvHDC qvCreateCompatibleDC(QvHDC dc)
{
    Lock lock(table().mutex());
    // dc is only checked for being valid; the new context takes nothing from it.
    if (dc != 0 && !table().find<GdiDC>(dc))
        return 0;
    try {
        // The stock bitmap can be selected into many DCs at once, which is why selectedInto is
        // left alone for it throughout.
        return table().add(GdiDC{false, table().stockBitmap()});
    } catch (const std::bad_alloc &) {
        return 0;
    }
}

int qvDeleteDC(QvHDC dc)
{
    Lock lock(table().mutex());
    GdiDC *context = table().find<GdiDC>(dc);
    if (!context || context->screen)
        return 0;
    // Frees the bitmap before its DC goes. Otherwise selectedInto would keep naming a dead DC, and
    // qvDeleteObject and qvSelectObject would refuse the bitmap from then on.
    if (GdiBitmap *bitmap = table().find<GdiBitmap>(context->selected); bitmap && !bitmap->stock)
        bitmap->selectedInto = 0;
    return table().remove(dc) ? 1 : 0;
}

QvHGDIOBJ qvSelectObject(QvHDC dc, QvHGDIOBJ object)
{
    Lock lock(table().mutex());
    GdiDC *context = table().find<GdiDC>(dc);
    GdiBitmap *bitmap = table().find<GdiBitmap>(object);
    if (!context || context->screen || !bitmap)
        return 0;
    // A bitmap belongs to at most one DC at a time. Selecting it again into the DC that already
    // holds it is allowed.
    if (!bitmap->stock && bitmap->selectedInto != 0 && bitmap->selectedInto != dc)
        return 0;
    const QvHBITMAP previous = context->selected;
    // The old bitmap is released before the new one is marked. When both are the same bitmap, the
    // reverse order would leave it selected but marked as free, and qvDeleteObject could then
    // remove it under the DC.
    if (GdiBitmap *old = table().find<GdiBitmap>(previous); old && !old->stock)
        old->selectedInto = 0;
    if (!bitmap->stock)
        bitmap->selectedInto = dc;
    context->selected = object;
    return previous;
}

QvHGDIOBJ qvGetCurrentObject(QvHDC dc, unsigned type)
{
    Lock lock(table().mutex());
    GdiDC *context = table().find<GdiDC>(dc);
    if (!context || type != QV_OBJ_BITMAP)
        return 0;
    return context->selected;
}

int qvBitBlt(QvHDC dst, int x, int y, int cx, int cy, QvHDC src, int x1, int y1, uint32_t rop)
{
    Lock lock(table().mutex());
    GdiBitmap *to = selectedBitmap(dst);
    GdiBitmap *from = selectedBitmap(src);
    if (!to || !from || rop != QV_SRCCOPY || cx < 0 || cy < 0)
        return 0;
    // Clip in 64 bits so that no coordinate can overflow.
    int64_t dx = x, dy = y, sx = x1, sy = y1, w = cx, h = cy;
    // Moves both start points by the same amount until neither is negative, and shortens the
    // length to match, so pixels keep their pairing. With x = -3, x1 = 2 and cx = 10 the shift is
    // 3, giving dx = 0, sx = 5 and w = 7.
    auto clipStart = [&](int64_t &a, int64_t &b, int64_t &length) {
        const int64_t shift = std::max<int64_t>({0, -a, -b});
        a += shift;
        b += shift;
        length -= shift;
    };
    clipStart(dx, sx, w);
    clipStart(dy, sy, h);
    // Cuts the far edges to what is left in each bitmap. Continuing with w = 7, dx = 0 and sx = 5,
    // a target 5 wide and a source 20 wide give min(7, 5, 15) = 5. A start beyond the edge makes
    // the result negative.
    w = std::min({w, int64_t(to->width) - dx, int64_t(from->width) - sx});
    h = std::min({h, int64_t(to->height) - dy, int64_t(from->height) - sy});
    // A copy that is clipped away entirely still counts as success.
    if (w <= 0 || h <= 0)
        return 1;
    for (int64_t row = 0; row < h; ++row) {
        std::memmove(to->row(int32_t(dy + row)) + dx, from->row(int32_t(sy + row)) + sx,
                     std::size_t(w) * sizeof(uint32_t));
    }
    return 1;
}

QvHBITMAP qvCreateDIBSection(QvHDC dc, const QvBitmapInfoHeader *header, unsigned usage, void **bits)
{
    Lock lock(table().mutex());
    // Cleared before any check, so the caller finds a null pointer after every failure.
    if (bits)
        *bits = nullptr;
    // INT32_MIN is refused because its negation below would overflow an int32_t.
    if (!header || header->biSize < sizeof(QvBitmapInfoHeader) || usage != QV_DIB_RGB_COLORS ||
        header->biBitCount != 32 || header->biCompression != QV_BI_RGB || header->biWidth <= 0 ||
        header->biHeight == 0 || header->biHeight == INT32_MIN)
        return 0;
    if (dc != 0 && !table().find<GdiDC>(dc))
        return 0;
    const int32_t height = header->biHeight < 0 ? -header->biHeight : header->biHeight;
    // Both factors are below 2^31, so neither the count nor the count times 4 can wrap in 64 bits.
    // 16384 x 16384 comes to exactly 2^30 bytes and is still accepted; one more row is refused.
    const uint64_t count = uint64_t(header->biWidth) * uint64_t(height);
    if (count * 4 > MaxSectionBytes)
        return 0;
    try {
        GdiBitmap bitmap;
        bitmap.width = header->biWidth;
        bitmap.height = height;
        bitmap.topDown = header->biHeight < 0;
        bitmap.xPelsPerMeter = header->biXPelsPerMeter;
        bitmap.yPelsPerMeter = header->biYPelsPerMeter;
        bitmap.pixels = std::make_unique<uint32_t[]>(std::size_t(count));
        // Taken before the move, which leaves bitmap.pixels null; moving a unique_ptr does not
        // change the address of its buffer.
        void *pixels = bitmap.pixels.get();
        const QvHBITMAP handle = table().add(std::move(bitmap));
        if (bits)
            *bits = pixels;
        return handle;
    } catch (const std::bad_alloc &) {
        return 0;
    }
}

int qvGetDIBits(QvHDC dc, QvHBITMAP handle, unsigned start, unsigned lines, void *bits,
                QvBitmapInfoHeader *info, unsigned usage)
{
    Lock lock(table().mutex());
    GdiBitmap *bitmap = table().find<GdiBitmap>(handle);
    if (!table().find<GdiDC>(dc) || !bitmap || !info || usage != QV_DIB_RGB_COLORS ||
        info->biSize < sizeof(QvBitmapInfoHeader))
        return 0;
    // A query needs only a valid biSize in info; the format fields are checked after this, when
    // pixels are really copied.
    if (!bits) {
        describe(*bitmap, *info);
        return 1;
    }
    if (info->biBitCount != 32 || info->biCompression != QV_BI_RGB || info->biWidth != bitmap->width ||
        info->biHeight == 0)
        return 0;
    // Only the sign of biHeight counts here, not its size. The buffer must have room for the
    // requested lines at the bitmap's full width.
    const bool topDown = info->biHeight < 0;
    const uint64_t available = start < unsigned(bitmap->height) ? uint64_t(bitmap->height) - start : 0;
    const uint32_t count = uint32_t(std::min<uint64_t>(lines, available));
    auto *out = static_cast<uint32_t *>(bits);
    for (uint32_t i = 0; i < count; ++i) {
        // Scan lines count from the bottom in a bottom-up buffer.
        const uint32_t scan = start + i;
        // In that example a bottom-up buffer receives picture rows 1 and 0, a top-down one rows 8
        // and 9.
        const int32_t pictureRow = int32_t(topDown ? scan : uint32_t(bitmap->height) - 1 - scan);
        std::memcpy(out + std::size_t(i) * bitmap->width, bitmap->row(pictureRow),
                    std::size_t(bitmap->width) * sizeof(uint32_t));
    }
    return int(count);
}

int qvGetObject(QvHGDIOBJ object, int size, void *out)
{
    Lock lock(table().mutex());
    GdiBitmap *bitmap = table().find<GdiBitmap>(object);
    if (!bitmap)
        return 0;
    if (!out)
        return int(sizeof(QvDibSection));
    QvDibSection section{};
    section.dsBm.bmWidth = bitmap->width;
    section.dsBm.bmHeight = bitmap->height;
    section.dsBm.bmWidthBytes = bitmap->width * 4;
    section.dsBm.bmPlanes = 1;
    section.dsBm.bmBitsPixel = 32;
    section.dsBm.bmBits = bitmap->pixels.get();
    describe(*bitmap, section.dsBmih);
    // describe() writes a positive height, so the row order chosen at creation has to be restored
    // here.
    if (bitmap->topDown)
        section.dsBmih.biHeight = -bitmap->height;
    // The larger structure is tried first, since a buffer that holds it would also pass the second
    // test. One too small for either is left untouched.
    if (size >= int(sizeof(QvDibSection))) {
        std::memcpy(out, &section, sizeof section);
        return int(sizeof section);
    }
    if (size >= int(sizeof(QvBitmap))) {
        std::memcpy(out, &section.dsBm, sizeof section.dsBm);
        return int(sizeof section.dsBm);
    }
    return 0;
}

unsigned qvGetObjectType(QvHGDIOBJ object)
{
    Lock lock(table().mutex());
    if (table().find<GdiBitmap>(object))
        return QV_OBJ_BITMAP;
    if (table().find<GdiRegion>(object))
        return QV_OBJ_REGION;
    if (GdiDC *context = table().find<GdiDC>(object))
        return context->screen ? QV_OBJ_DC : QV_OBJ_MEMDC;
    return 0;
}

QvHRGN qvCreateRectRgn(int left, int top, int right, int bottom)
{
    Lock lock(table().mutex());
    try {
        GdiRegion region;
        region.setRect(left, top, right, bottom);
        return table().add(std::move(region));
    } catch (const std::bad_alloc &) {
        return 0;
    }
}

int qvSetRectRgn(QvHRGN handle, int left, int top, int right, int bottom)
{
    Lock lock(table().mutex());
    GdiRegion *region = table().find<GdiRegion>(handle);
    if (!region)
        return 0;
    try {
        region->setRect(left, top, right, bottom);
        return 1;
    } catch (const std::bad_alloc &) {
        return 0;
    }
}

int qvCombineRgn(QvHRGN dst, QvHRGN src1, QvHRGN src2, int mode)
{
    Lock lock(table().mutex());
    GdiRegion *target = table().find<GdiRegion>(dst);
    GdiRegion *first = table().find<GdiRegion>(src1);
    if (!target || !first)
        return QV_RGN_ERROR;
    try {
        // Handled before src2 is looked up, so a copy works with any value there.
        if (mode == QV_RGN_COPY) {
            if (target != first)
                *target = *first;
            return target->kind();
        }
        GdiRegion *second = table().find<GdiRegion>(src2);
        if (!second)
            return QV_RGN_ERROR;
        // Combining in place saves copying all of dst's bands, which helps when a region is built
        // up piece by piece.
        if (target == first)
            return target->combineWith(*second, mode) ? target->kind() : QV_RGN_ERROR;
        // Work on a copy so that a failure leaves dst as it was and dst may
        // also be src2.
        GdiRegion result = *first;
        // The order of the operands matters for QV_RGN_DIFF, which takes second away from first.
        if (!result.combineWith(*second, mode))
            return QV_RGN_ERROR;
        *target = std::move(result);
        return target->kind();
    } catch (const std::bad_alloc &) {
        return QV_RGN_ERROR;
    }
}

int qvGetRgnBox(QvHRGN handle, QvRect *box)
{
    Lock lock(table().mutex());
    GdiRegion *region = table().find<GdiRegion>(handle);
    if (!region || !box)
        return QV_RGN_ERROR;
    *box = region->bounds();
    return region->kind();
}

int qvGetRegionRects(QvHRGN handle, QvRect *out, int capacity)
{
    Lock lock(table().mutex());
    GdiRegion *region = table().find<GdiRegion>(handle);
    if (!region)
        return -1;
    try {
        const std::vector<QvRect> rects = region->rects();
        // A negative capacity counts as 0, and a null out lowers the limit to 0, so nothing is
        // written. The full count is answered regardless: 5 rectangles with capacity 3 store 3 and
        // answer 5, so a caller can ask for the size first.
        std::copy_n(rects.begin(),
                    std::clamp<std::size_t>(std::size_t(std::max(capacity, 0)), 0, out ? rects.size() : 0),
                    out);
        return int(rects.size());
    } catch (const std::bad_alloc &) {
        return -1;
    }
}

int qvPtInRegion(QvHRGN handle, int x, int y)
{
    Lock lock(table().mutex());
    GdiRegion *region = table().find<GdiRegion>(handle);
    return region && region->contains(x, y) ? 1 : 0;
}

int qvDeleteObject(QvHGDIOBJ object)
{
    Lock lock(table().mutex());
    if (GdiBitmap *bitmap = table().find<GdiBitmap>(object)) {
        if (bitmap->stock)
            return 1;
        // Keeps a DC from holding the handle of a deleted bitmap; select another bitmap or delete
        // the DC first.
        if (bitmap->selectedInto != 0)
            return 0;
        return table().remove(object) ? 1 : 0;
    }
    // DC handles are not looked up here and end in 0; they go through qvReleaseDC or qvDeleteDC.
    if (table().find<GdiRegion>(object))
        return table().remove(object) ? 1 : 0;
    return 0;
}

int qvLiveHandleCount(void)
{
    Lock lock(table().mutex());
    return table().liveCount();
}

} // extern "C"
