/*
 * Starts with the whole rectangle of the picture and cuts out each horizontal run of black pixels
 * as a rectangle one row high. The pixel pointer runs through the copy once and is not reset per
 * row, which relies on rows without gaps.
 */
#include "MaskRegion.h"

#include "RimcutError.h"

MaskRegion::MaskRegion(const Dib32 &dib)
{
    const unsigned w = dib.width();
    const unsigned h = dib.height();
    GdiObject region(qvCreateRectRgn(0, 0, int(w), int(h)));
    if (!region)
        throw RimcutError("can't create initial region.");
    // The size is arbitrary, since subtractRun() sets the rectangle before each use; one scratch
    // region serves all runs.
    GdiObject scratch(qvCreateRectRgn(0, 0, 1, 1));
    if (!scratch)
        throw RimcutError("can't create delete region.");

    // Memory row y is the picture's row h - 1 - y; one combination per run
    // of black pixels keeps the cost with the number of runs.
    const Pixel32 *pixel = dib.bits();
    for (unsigned y = 0; y < h; ++y) {
        unsigned x = 0;
        while (x < w) {
            const unsigned start = x;
            while (x < w && pixel->isBlack()) {
                ++x;
                ++pixel;
            }
            // Right and bottom are exclusive: in a picture 10 rows high, black pixels 2 to 4 of
            // memory row 0 become the rectangle 2, 9, 5, 10.
            if (start != x)
                subtractRun(region.get(), scratch.get(), int(start), int(h - y - 1), int(x), int(h - y));
            while (x < w && !pixel->isBlack()) {
                ++x;
                ++pixel;
            }
        }
    }
    m_region = std::move(region);
}

void MaskRegion::subtractRun(QvHRGN region, QvHRGN scratch, int left, int top, int right, int bottom)
{
    qvSetRectRgn(scratch, left, top, right, bottom);
    if (qvCombineRgn(region, region, scratch, QV_RGN_DIFF) == QV_RGN_ERROR)
        throw RimcutError("can't combine region.");
}

QvHRGN MaskRegion::copy() const
{
    // Combining needs an existing region as its target; the copy replaces this first rectangle.
    GdiObject answer(qvCreateRectRgn(0, 0, 1, 1));
    if (!answer || qvCombineRgn(answer.get(), m_region.get(), 0, QV_RGN_COPY) == QV_RGN_ERROR)
        throw RimcutError("can't copy region.");
    return answer.take();
}
