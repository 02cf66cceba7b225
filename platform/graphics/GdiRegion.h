#pragma once

#include "QvGdi.h"

#include <cstdint>
#include <vector>

// A region kept as horizontal bands: each band covers the rows [top, bottom)
// with sorted, disjoint, non-touching spans. Bands are sorted, disjoint and
// never empty, and two touching bands never hold the same spans, so a
// region has exactly one form.
class GdiRegion
{
public:
    struct Span
    {
        int32_t left;
        int32_t right;
        bool operator==(const Span &) const = default;
    };
    struct Band
    {
        int32_t top;
        int32_t bottom;
        std::vector<Span> spans;
    };

    // Makes the region the rectangle (edges in any order; empty when it has no area).
    void setRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    // True when the region holds no pixel.
    bool isEmpty() const { return m_bands.empty(); }
    // QV_NULLREGION, QV_SIMPLEREGION or QV_COMPLEXREGION.
    int kind() const;
    // The bounding box; all 0 when empty.
    QvRect bounds() const;
    // The region as rectangles, sorted by top, then left.
    std::vector<QvRect> rects() const;
    // Number of rectangles rects() would answer.
    std::size_t rectCount() const;
    // True when the pixel (x, y) lies in the region.
    bool contains(int32_t x, int32_t y) const;
    // this := this <mode> other for QV_RGN_AND/OR/XOR/DIFF; false for any
    // other mode. Touches only the bands in other's rows where it can.
    bool combineWith(const GdiRegion &other, int mode);
    // The bands, for tests of the invariants.
    const std::vector<Band> &bands() const { return m_bands; }

private:
    static std::vector<Span> combineSpans(const std::vector<Span> &a, const std::vector<Span> &b, int mode);
    static std::vector<Band> combineBands(const std::vector<Band> &a, std::size_t aBegin, std::size_t aEnd,
                                          const std::vector<Band> &b, int mode, int32_t yLo, int32_t yHi);
    static void appendBand(std::vector<Band> &out, int32_t top, int32_t bottom, std::vector<Span> spans);
    void coalesceAt(std::size_t index);

    std::vector<Band> m_bands;
};
