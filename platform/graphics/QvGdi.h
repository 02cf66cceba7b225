#pragma once

// Our small graphics layer: opaque handles for 32-bit bitmaps, device
// contexts and regions, shaped after the Windows calls the region library
// and the window-shape routine were written against.
//
// The handle table lives in ONE shared library (libQvGdi.so) so that a
// handle made by a program can be passed to a library that the program
// loaded with dlopen(RTLD_LOCAL), and back. Every call is thread-safe.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define QV_GDI_API __attribute__((visibility("default")))

typedef uintptr_t QvHGDIOBJ; // 0 is never a valid handle
typedef uintptr_t QvHBITMAP;
typedef uintptr_t QvHDC;
typedef uintptr_t QvHRGN;

// Object types answered by qvGetObjectType (the Windows numbers).
enum
{
    QV_OBJ_DC = 3,
    QV_OBJ_BITMAP = 7,
    QV_OBJ_REGION = 8,
    QV_OBJ_MEMDC = 10,
};

// Combination modes of qvCombineRgn.
enum
{
    QV_RGN_AND = 1,
    QV_RGN_OR = 2,
    QV_RGN_XOR = 3,
    QV_RGN_DIFF = 4,
    QV_RGN_COPY = 5,
};

// Region kinds answered by qvCombineRgn and qvGetRgnBox.
enum
{
    QV_RGN_ERROR = 0,
    QV_NULLREGION = 1,
    QV_SIMPLEREGION = 2,
    QV_COMPLEXREGION = 3,
};

enum
{
    QV_BI_RGB = 0,
    QV_DIB_RGB_COLORS = 0,
};

#define QV_SRCCOPY 0x00CC0020u

typedef struct QvRect
{
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
} QvRect;

// The 40-byte device-independent bitmap header, little-endian as on disk.
typedef struct QvBitmapInfoHeader
{
    uint32_t biSize;
    int32_t biWidth;
    int32_t biHeight; // > 0: rows bottom-up; < 0: rows top-down
    uint16_t biPlanes;
    uint16_t biBitCount;
    uint32_t biCompression;
    uint32_t biSizeImage;
    int32_t biXPelsPerMeter;
    int32_t biYPelsPerMeter;
    uint32_t biClrUsed;
    uint32_t biClrImportant;
} QvBitmapInfoHeader;

// A bitmap's description as qvGetObject answers it.
typedef struct QvBitmap
{
    int32_t bmType;
    int32_t bmWidth;
    int32_t bmHeight;
    int32_t bmWidthBytes;
    uint16_t bmPlanes;
    uint16_t bmBitsPixel;
    void *bmBits;
} QvBitmap;

// A section's full description, answered by qvGetObject when the buffer is
// large enough.
typedef struct QvDibSection
{
    QvBitmap dsBm;
    QvBitmapInfoHeader dsBmih;
    uint32_t dsBitfields[3];
    uintptr_t dshSection;
    uint32_t dsOffset;
} QvDibSection;

// --- Device contexts -------------------------------------------------------

// A device context for the screen; it has no pixels of its own and no
// bitmap can be selected into it. Give it back with qvReleaseDC.
QV_GDI_API QvHDC qvGetScreenDC(void);
// Releases a screen DC; 1 on success, 0 for any other handle.
QV_GDI_API int qvReleaseDC(QvHDC dc);
// A memory DC with the 1 x 1 stock bitmap selected. dc may be 0 or any
// valid DC. Delete it with qvDeleteDC.
QV_GDI_API QvHDC qvCreateCompatibleDC(QvHDC dc);
// Deletes a memory DC; the bitmap selected into it becomes free again.
QV_GDI_API int qvDeleteDC(QvHDC dc);
// Selects a bitmap into a memory DC and answers the previously selected
// one, or 0 on failure (not a memory DC, not a bitmap, or a bitmap that is
// already selected into another DC).
QV_GDI_API QvHGDIOBJ qvSelectObject(QvHDC dc, QvHGDIOBJ object);
// The object of the type (QV_OBJ_BITMAP) selected into dc, or 0.
QV_GDI_API QvHGDIOBJ qvGetCurrentObject(QvHDC dc, unsigned type);
// Copies cx x cy pixels from (x1, y1) of src's bitmap to (x, y) of dst's,
// clipped to both bitmaps (coordinates top-down). Only QV_SRCCOPY is
// supported. 1 on success, 0 on failure.
QV_GDI_API int qvBitBlt(QvHDC dst, int x, int y, int cx, int cy, QvHDC src, int x1, int y1, uint32_t rop);

// --- Bitmaps -------------------------------------------------------------

// A zero-filled 32-bit section as the header describes it (32 bits, no
// compression, width > 0, height != 0). *bits, when given, receives the
// pixel pointer (rows of width * 4 bytes in the header's order). 0 on failure.
QV_GDI_API QvHBITMAP qvCreateDIBSection(QvHDC dc, const QvBitmapInfoHeader *header, unsigned usage,
                                        void **bits);
// With bits 0: fills info with the bitmap's format (40-byte header,
// positive height, 32 bits) and answers 1. Otherwise copies up to lines
// scan lines from scan line start into bits in the format of info (32 bits,
// no compression, the bitmap's width; the sign of biHeight picks the row
// order) and answers the number of lines copied. 0 on failure.
QV_GDI_API int qvGetDIBits(QvHDC dc, QvHBITMAP bitmap, unsigned start, unsigned lines, void *bits,
                           QvBitmapInfoHeader *info, unsigned usage);
// With out 0: the size needed for a bitmap's QvDibSection. Otherwise fills
// a QvDibSection (size >= its size) or a QvBitmap (size >= its size) and
// answers the bytes written; 0 for anything but a bitmap.
QV_GDI_API int qvGetObject(QvHGDIOBJ object, int size, void *out);
// QV_OBJ_* of a live handle, 0 for an unknown one.
QV_GDI_API unsigned qvGetObjectType(QvHGDIOBJ object);

// --- Regions -------------------------------------------------------------

// A region of the rectangle (edges in any order); an empty rectangle gives
// an empty region. 0 on failure.
QV_GDI_API QvHRGN qvCreateRectRgn(int left, int top, int right, int bottom);
// Makes the region that rectangle; 1 on success.
QV_GDI_API int qvSetRectRgn(QvHRGN region, int left, int top, int right, int bottom);
// dst := src1 <mode> src2 (src2 unused for QV_RGN_COPY); dst may be one of
// the sources. Answers the result's kind, QV_RGN_ERROR on failure.
QV_GDI_API int qvCombineRgn(QvHRGN dst, QvHRGN src1, QvHRGN src2, int mode);
// The bounding box (all 0 for an empty region) and the region's kind.
QV_GDI_API int qvGetRgnBox(QvHRGN region, QvRect *box);
// The region as non-overlapping rectangles sorted by top, then left:
// answers their count and stores the first min(count, capacity) into out;
// -1 for an invalid handle.
QV_GDI_API int qvGetRegionRects(QvHRGN region, QvRect *out, int capacity);
// 1 when the point lies in the region.
QV_GDI_API int qvPtInRegion(QvHRGN region, int x, int y);

// --- Common --------------------------------------------------------------

// Deletes a bitmap or a region; 0 for an unknown handle or a bitmap that is
// selected into a DC. Deleting the stock bitmap does nothing and answers 1.
QV_GDI_API int qvDeleteObject(QvHGDIOBJ object);
// Number of live handles of every kind (stock objects not counted): lets a
// test prove that nothing leaks.
QV_GDI_API int qvLiveHandleCount(void);

#ifdef __cplusplus
}
static_assert(sizeof(QvBitmapInfoHeader) == 40, "the bitmap header is 40 bytes");
#endif
