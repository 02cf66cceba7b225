/*
 * Keeps a region as bands of rows, each with its column spans, and combines two regions by cutting
 * both along their edges. combineWith picks the rows that can change, combineBands slices them at
 * the band edges, combineSpans does the same across one slice, and appendBand and coalesceAt join
 * touching bands with equal spans. Bands stay sorted, apart from each other and never without a
 * span, and ranges exclude their end; the searches and the bounds rely on this.
 */
#include "GdiRegion.h"

#include <algorithm>

namespace {

bool included(bool inA, bool inB, int mode)
{
    switch (mode) {
    case QV_RGN_AND:
        return inA && inB;
    case QV_RGN_OR:
        return inA || inB;
    case QV_RGN_XOR:
        return inA != inB;
    case QV_RGN_DIFF:
        return inA && !inB;
    default:
        return false;
    }
}

// Advances index past the spans that end at or before x; true when the
// span then found covers x.
bool covers(const std::vector<GdiRegion::Span> &spans, std::size_t &index, int32_t x)
{
    // The index only moves forward, so a caller asking repeatedly must pass rising x. With spans
    // 0-5 and 8-10, x = 5 skips the first and answers false, because the second starts at 8.
    while (index < spans.size() && spans[index].right <= x)
        ++index;
    return index < spans.size() && spans[index].left <= x;
}

} // namespace

void GdiRegion::setRect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    m_bands.clear();
    // A rectangle without width or height leaves no band, so an empty region has just one form: an
    // empty list.
    if (left != right && top != bottom)
        m_bands.push_back(Band{top, bottom, {Span{left, right}}});
}

int GdiRegion::kind() const
{
    if (m_bands.empty())
        return QV_NULLREGION;
    // Counts on equal neighbours having been joined: one rectangle stored as two touching bands
    // would pass for complex.
    return (m_bands.size() == 1 && m_bands.front().spans.size() == 1) ? QV_SIMPLEREGION : QV_COMPLEXREGION;
}

QvRect GdiRegion::bounds() const
{
    if (m_bands.empty())
        return QvRect{0, 0, 0, 0};
    QvRect box{m_bands.front().spans.front().left, m_bands.front().top, m_bands.front().spans.back().right,
               m_bands.back().bottom};
    for (const Band &band : m_bands) {
        box.left = std::min(box.left, band.spans.front().left);
        box.right = std::max(box.right, band.spans.back().right);
    }
    return box;
}

std::vector<QvRect> GdiRegion::rects() const
{
    std::vector<QvRect> out;
    out.reserve(rectCount());
    for (const Band &band : m_bands) {
        for (const Span &span : band.spans)
            out.push_back(QvRect{span.left, band.top, span.right, band.bottom});
    }
    return out;
}

std::size_t GdiRegion::rectCount() const
{
    std::size_t count = 0;
    for (const Band &band : m_bands)
        count += band.spans.size();
    return count;
}

bool GdiRegion::contains(int32_t x, int32_t y) const
{
    // Finds the first band that ends below y. With bands 0-10 and 20-30, y = 10 finds the second,
    // whose top of 20 shows that the point is in the gap.
    auto band = std::upper_bound(m_bands.begin(), m_bands.end(), y,
                                 [](int32_t value, const Band &b) { return value < b.bottom; });
    if (band == m_bands.end() || band->top > y)
        return false;
    std::size_t index = 0;
    return covers(band->spans, index, x);
}

// Cuts the row at the edges of both lists. Between two neighbouring cuts neither list changes, so
// testing the left end decides the whole piece: 0-10 DIFF 4-6 gives the cuts 0, 4, 6, 10 and keeps
// 0-4 and 6-10.
std::vector<GdiRegion::Span> GdiRegion::combineSpans(const std::vector<Span> &a, const std::vector<Span> &b,
                                                     int mode)
{
    std::vector<int32_t> edges;
    edges.reserve(2 * (a.size() + b.size()));
    for (const Span &s : a) {
        edges.push_back(s.left);
        edges.push_back(s.right);
    }
    std::vector<int32_t> edgesB;
    edgesB.reserve(2 * b.size());
    for (const Span &s : b) {
        edgesB.push_back(s.left);
        edgesB.push_back(s.right);
    }
    std::vector<int32_t> merged(edges.size() + edgesB.size());
    std::merge(edges.begin(), edges.end(), edgesB.begin(), edgesB.end(), merged.begin());
    merged.erase(std::unique(merged.begin(), merged.end()), merged.end());

    std::vector<Span> out;
    std::size_t ia = 0;
    std::size_t ib = 0;
    for (std::size_t i = 0; i + 1 < merged.size(); ++i) {
        const int32_t x0 = merged[i];
        const int32_t x1 = merged[i + 1];
        const bool inA = covers(a, ia, x0);
        const bool inB = covers(b, ib, x0);
        if (!included(inA, inB, mode))
            continue;
        // Touching pieces become one span, so that equal rows get equal lists; the joining of
        // bands compares those lists.
        if (!out.empty() && out.back().right == x0)
            out.back().right = x1;
        else
            out.push_back(Span{x0, x1});
    }
    return out;
}

void GdiRegion::appendBand(std::vector<Band> &out, int32_t top, int32_t bottom, std::vector<Span> spans)
{
    // Dropping a band without spans here lets bounds() take front() and back() of any band's
    // spans.
    if (spans.empty() || top >= bottom)
        return;
    if (!out.empty() && out.back().bottom == top && out.back().spans == spans) {
        out.back().bottom = bottom;
        return;
    }
    out.push_back(Band{top, bottom, std::move(spans)});
}

std::vector<GdiRegion::Band> GdiRegion::combineBands(const std::vector<Band> &a, std::size_t aBegin,
                                                     std::size_t aEnd, const std::vector<Band> &b, int mode,
                                                     int32_t yLo, int32_t yHi)
{
    // Every row between two consecutive band edges has the same spans in
    // both regions, so one span combination per such slice is enough.
    std::vector<int32_t> ys{yLo, yHi};
    auto addEdges = [&](const std::vector<Band> &bands, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            // Edges outside the window fall onto its border and vanish as duplicates: in the
            // window 10-20, a band 5-15 adds only the cut 15.
            ys.push_back(std::clamp(bands[i].top, yLo, yHi));
            ys.push_back(std::clamp(bands[i].bottom, yLo, yHi));
        }
    };
    addEdges(a, aBegin, aEnd);
    addEdges(b, 0, b.size());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    static const std::vector<Span> none;
    std::vector<Band> out;
    std::size_t ia = aBegin;
    std::size_t ib = 0;
    for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
        const int32_t y0 = ys[i];
        while (ia < aEnd && a[ia].bottom <= y0)
            ++ia;
        while (ib < b.size() && b[ib].bottom <= y0)
            ++ib;
        const bool inA = ia < aEnd && a[ia].top <= y0;
        const bool inB = ib < b.size() && b[ib].top <= y0;
        // No mode keeps what lies in neither region, so such a slice can be passed over.
        if (!inA && !inB)
            continue;
        appendBand(out, y0, ys[i + 1],
                   combineSpans(inA ? a[ia].spans : none, inB ? b[ib].spans : none, mode));
    }
    return out;
}

void GdiRegion::coalesceAt(std::size_t index)
{
    if (index + 1 >= m_bands.size())
        return;
    Band &upper = m_bands[index];
    const Band &lower = m_bands[index + 1];
    if (upper.bottom == lower.top && upper.spans == lower.spans) {
        upper.bottom = lower.bottom;
        m_bands.erase(m_bands.begin() + static_cast<std::ptrdiff_t>(index) + 1);
    }
}

bool GdiRegion::combineWith(const GdiRegion &other, int mode)
{
    if (mode != QV_RGN_AND && mode != QV_RGN_OR && mode != QV_RGN_XOR && mode != QV_RGN_DIFF)
        return false;
    // AND also clears rows that only one region has, so it runs over the full height of both
    // instead of splicing.
    if (mode == QV_RGN_AND) {
        if (m_bands.empty() || other.m_bands.empty())
            m_bands.clear();
        else
            m_bands = combineBands(m_bands, 0, m_bands.size(), other.m_bands, mode,
                                   std::min(m_bands.front().top, other.m_bands.front().top),
                                   std::max(m_bands.back().bottom, other.m_bands.back().bottom));
        return true;
    }
    if (other.m_bands.empty())
        return true;
    if (m_bands.empty()) {
        if (mode != QV_RGN_DIFF)
            m_bands = other.m_bands;
        return true;
    }

    // OR, XOR and DIFF leave every row outside other's rows as it is, so only
    // the bands that meet those rows are rebuilt and spliced back in.
    const int32_t yLo = other.m_bands.front().top;
    const int32_t yHi = other.m_bands.back().bottom;
    // first is the earliest band reaching below yLo, last the earliest one starting at yHi or
    // later. For bands 0-10, 10-20 and 20-30 and other's rows 10-20, only the middle band is
    // rebuilt.
    auto first = std::upper_bound(m_bands.begin(), m_bands.end(), yLo,
                                  [](int32_t value, const Band &b) { return value < b.bottom; });
    auto last = std::lower_bound(first, m_bands.end(), yHi,
                                 [](const Band &b, int32_t value) { return b.top < value; });
    const std::size_t firstIndex = static_cast<std::size_t>(first - m_bands.begin());
    const std::size_t lastIndex = static_cast<std::size_t>(last - m_bands.begin());

    std::vector<Band> middle;
    // The part of the first band above other's rows keeps its spans. A band 0-30 less a narrower
    // 10-20 comes out as 0-10, 10-20 and 20-30, the last from the matching step below.
    if (first != last && first->top < yLo)
        middle.push_back(Band{first->top, yLo, first->spans});
    for (Band &band : combineBands(m_bands, firstIndex, lastIndex, other.m_bands, mode, yLo, yHi))
        appendBand(middle, band.top, band.bottom, std::move(band.spans));
    if (first != last && (last - 1)->bottom > yHi)
        appendBand(middle, yHi, (last - 1)->bottom, (last - 1)->spans);

    // Can be 0 when DIFF or XOR empties the rows; no new band then has a lower seam to join.
    const std::size_t count = middle.size();
    m_bands.erase(first, last);
    m_bands.insert(m_bands.begin() + static_cast<std::ptrdiff_t>(firstIndex),
                   std::make_move_iterator(middle.begin()), std::make_move_iterator(middle.end()));
    // The seam after the new bands first, so that the index of the seam
    // before them stays valid.
    if (count > 0)
        coalesceAt(firstIndex + count - 1);
    if (firstIndex > 0)
        coalesceAt(firstIndex - 1);
    return true;
}
