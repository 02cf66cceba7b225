/*
 * Checks the region, bitmap and device context functions against simple models computed beside
 * them. Regions are compared with sets of pixels, block copies with a QImage filled pixel by
 * pixel, and bitmaps with known values in memory. The random regions come from fixed seeds, so a
 * failing round can be repeated. Around each test row the number of live handles is taken and
 * compared, so a test has to release everything it creates, including raw handles it does not
 * wrap.
 */
#include <QtTest>

#include <QRandomGenerator>

#include "GdiHandle.h"
#include "GdiQt.h"
#include "QvGdi.h"

namespace {

// The grid starts below zero, so a region that wrongly grows to the left or upwards by a few
// pixels is noticed.
constexpr int Lo = -4;
// Random rectangles start at 19 at most and are at most 7 long, so their edges end at 26.
constexpr int Hi = 30; // beyond every random rectangle

// The pixels of a region on a small grid, the reference the band code must match.
using PixelSet = QSet<QPair<int, int>>;

// Asks for each grid point on its own, which is slow but does not depend on the rectangle list.
// Pixels outside the grid go unseen.
PixelSet pixelsOf(QvHRGN region)
{
    PixelSet set;
    for (int y = Lo; y < Hi; ++y) {
        for (int x = Lo; x < Hi; ++x) {
            if (qvPtInRegion(region, x, y))
                set.insert({x, y});
        }
    }
    return set;
}

QList<QvRect> rectsOf(QvHRGN region)
{
    // The first call has no buffer and gives the count alone; an error result of -1 becomes an
    // empty list.
    QList<QvRect> rects(qMax(qvGetRegionRects(region, nullptr, 0), 0));
    qvGetRegionRects(region, rects.data(), int(rects.size()));
    return rects;
}

// Rectangles sorted by top then left, none overlapping, and the same
// pixels as PtInRegion says.
void verifyRectsMatch(QvHRGN region)
{
    const QList<QvRect> rects = rectsOf(region);
    PixelSet fromRects;
    for (int i = 0; i < rects.size(); ++i) {
        const QvRect &r = rects[i];
        // Right and bottom edges are exclusive, so equal edges would mean an empty rectangle,
        // which the list must not hold.
        QVERIFY(r.left < r.right && r.top < r.bottom);
        if (i > 0) {
            const QvRect &p = rects[i - 1];
            // Either a later top, or the same top and a start at or after the previous right edge;
            // touching neighbours are allowed here.
            QVERIFY(p.top < r.top || (p.top == r.top && p.right <= r.left));
        }
        // Clipped to the grid, because pixelsOf sees nothing beyond it and the two sets are
        // compared as a whole.
        for (int y = qMax(r.top, Lo); y < qMin(r.bottom, Hi); ++y) {
            for (int x = qMax(r.left, Lo); x < qMin(r.right, Hi); ++x) {
                QVERIFY2(!fromRects.contains({x, y}), "rectangles overlap");
                fromRects.insert({x, y});
            }
        }
    }
    QCOMPARE(fromRects, pixelsOf(region));
}

// Joins six random rectangles and adds the same pixels to the model. The caller owns the returned
// handle and should pass an empty set, since pixels are added and not replaced.
QvHRGN randomRegion(QRandomGenerator &random, PixelSet &model)
{
    const QvHRGN region = qvCreateRectRgn(0, 0, 0, 0);
    GdiObject piece(qvCreateRectRgn(0, 0, 0, 0));
    for (int i = 0; i < 6; ++i) {
        const int l = random.bounded(0, 20), t = random.bounded(0, 20);
        const int r = l + random.bounded(1, 8), b = t + random.bounded(1, 8);
        // The same piece is reshaped in each round, so the region must keep its own copy of what
        // was combined.
        qvSetRectRgn(piece.get(), l, t, r, b);
        qvCombineRgn(region, region, piece.get(), QV_RGN_OR);
        for (int y = t; y < b; ++y)
            for (int x = l; x < r; ++x)
                model.insert({x, y});
    }
    return region;
}

// The positive height asks for bottom-up rows. The caller owns the handle; the address of the
// pixels is not asked for.
QvHBITMAP makeBitmap(int width, int height)
{
    QvBitmapInfoHeader header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    return qvCreateDIBSection(0, &header, QV_DIB_RGB_COLORS, nullptr);
}

} // namespace

// Lets QvRect be used as a test column.
Q_DECLARE_METATYPE(QvRect)

class TstGdi : public QObject
{
    Q_OBJECT
private slots:
    // Taken anew for each row, so a leak in one row does not fail those after it.
    void init() { m_baseline = qvLiveHandleCount(); }
    // Runs after the test function has returned and its wrapper objects are gone; a raw handle
    // still alive makes the row fail.
    void cleanup() { QCOMPARE(qvLiveHandleCount(), m_baseline); }

    void combineMatchesThePixelModel_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("target"); // 0 new region, 1 dst is src1, 2 dst is src2
        for (int target = 0; target < 3; ++target) {
            const char *where[] = {"new", "in place", "into src2"};
            QTest::addRow("AND %s", where[target]) << int(QV_RGN_AND) << target;
            QTest::addRow("OR %s", where[target]) << int(QV_RGN_OR) << target;
            QTest::addRow("XOR %s", where[target]) << int(QV_RGN_XOR) << target;
            QTest::addRow("DIFF %s", where[target]) << int(QV_RGN_DIFF) << target;
        }
    }
    void combineMatchesThePixelModel()
    {
        QFETCH(int, mode);
        QFETCH(int, target);
        // A seed for each row: target stays below 3, so mode * 10 + target differs between all the
        // rows.
        QRandomGenerator random(quint32(mode * 10 + target));
        for (int round = 0; round < 40; ++round) {
            PixelSet a, b;
            GdiObject ra(randomRegion(random, a));
            GdiObject rb(randomRegion(random, b));
            PixelSet expected;
            switch (mode) {
            case QV_RGN_AND:
                expected = a & b;
                break;
            case QV_RGN_OR:
                expected = a | b;
                break;
            case QV_RGN_XOR:
                // QSet has no operator for this, so the pixels in exactly one of the sets are
                // joined from both differences.
                expected = (a - b) | (b - a);
                break;
            case QV_RGN_DIFF:
                expected = a - b;
                break;
            }
            // Starts with one pixel, so a combine that added to the target instead of replacing it
            // could be noticed.
            GdiObject fresh(qvCreateRectRgn(0, 0, 1, 1));
            // For targets 1 and 2 the result overwrites a source. The expected set comes from the
            // models a and b, which this does not touch.
            const QvHRGN dst = target == 0 ? fresh.get() : target == 1 ? ra.get() : rb.get();
            const int kind = qvCombineRgn(dst, ra.get(), rb.get(), mode);
            QCOMPARE(pixelsOf(dst), expected);
            verifyRectsMatch(dst);
            QvRect box{};
            // The kind returned by the combine must be the one that the box query reports for the
            // stored result.
            QCOMPARE(kind, qvGetRgnBox(dst, &box));
            QCOMPARE(kind == QV_NULLREGION, expected.isEmpty());
        }
    }

    void touchingRectanglesMerge_data()
    {
        QTest::addColumn<QvRect>("second");
        QTest::addColumn<int>("count");
        QTest::newRow("side by side") << QvRect{5, 0, 10, 5} << 1;
        QTest::newRow("one above the other") << QvRect{0, 5, 5, 10} << 1;
        // The rows from 0 to 2 are 5 wide and those from 2 to 5 run from -2 to 7, so two bands
        // remain.
        QTest::newRow("overlapping wider") << QvRect{-2, 2, 7, 5} << 2;
        // The empty column between 5 and 6 keeps the two rectangles separate.
        QTest::newRow("apart") << QvRect{6, 0, 8, 5} << 2;
    }
    void touchingRectanglesMerge()
    {
        QFETCH(QvRect, second);
        QFETCH(int, count);
        GdiObject a(qvCreateRectRgn(0, 0, 5, 5));
        GdiObject b(qvCreateRectRgn(second.left, second.top, second.right, second.bottom));
        qvCombineRgn(a.get(), a.get(), b.get(), QV_RGN_OR);
        // The count shows whether the result is in its shortest form, which a comparison of pixels
        // could not tell.
        QCOMPARE(qvGetRegionRects(a.get(), nullptr, 0), count);
        // Cutting the second one out again gives the same form as cutting it
        // out of the first one alone.
        qvCombineRgn(a.get(), a.get(), b.get(), QV_RGN_DIFF);
        GdiObject original(qvCreateRectRgn(0, 0, 5, 5));
        qvCombineRgn(original.get(), original.get(), b.get(), QV_RGN_DIFF);
        const QList<QvRect> got = rectsOf(a.get());
        const QList<QvRect> want = rectsOf(original.get());
        QCOMPARE(got.size(), want.size());
        // A comparison of raw bytes, so the order of the rectangles has to match too. The sizes
        // are compared first, as the length comes from one list alone.
        QCOMPARE(memcmp(got.constData(), want.constData(), size_t(got.size()) * sizeof(QvRect)), 0);
    }

    void rectRegionsAndBoxes()
    {
        GdiObject region(qvCreateRectRgn(10, 20, 0, 5)); // edges in any order
        QvRect box{};
        QCOMPARE(qvGetRgnBox(region.get(), &box), int(QV_SIMPLEREGION));
        QCOMPARE(box.left, 0);
        QCOMPARE(box.top, 5);
        QCOMPARE(box.right, 10);
        QCOMPARE(box.bottom, 20);
        QVERIFY(qvSetRectRgn(region.get(), 3, 3, 3, 9)); // no width
        QCOMPARE(qvGetRgnBox(region.get(), &box), int(QV_NULLREGION));
        // The box still held 10 from the query above, so this shows that an empty region clears
        // it.
        QCOMPARE(box.right, 0);
        QCOMPARE(qvGetRegionRects(region.get(), nullptr, 0), 0);

        GdiObject copy(qvCreateRectRgn(0, 0, 1, 1));
        qvSetRectRgn(region.get(), 0, 0, 4, 4);
        // A copy uses the first source alone, so 0 is accepted as the second; the OR below needs
        // both and reports an error.
        QCOMPARE(qvCombineRgn(copy.get(), region.get(), 0, QV_RGN_COPY), int(QV_SIMPLEREGION));
        QCOMPARE(qvCombineRgn(copy.get(), region.get(), 0, 99), int(QV_RGN_ERROR));
        QCOMPARE(qvCombineRgn(copy.get(), region.get(), 0, QV_RGN_OR), int(QV_RGN_ERROR));
        QCOMPARE(qvGetRgnBox(copy.get(), &box), int(QV_SIMPLEREGION)); // unchanged by the failures
        QCOMPARE(box.right, 4);
    }

    void regionRectsHonourTheCapacity()
    {
        GdiObject region(qvCreateRectRgn(0, 0, 10, 10));
        GdiObject hole(qvCreateRectRgn(3, 3, 6, 6));
        // The hole leaves a band above, a piece on each side and a band below, which makes the
        // four rectangles counted below.
        QCOMPARE(qvCombineRgn(region.get(), region.get(), hole.get(), QV_RGN_DIFF), int(QV_COMPLEXREGION));
        QvRect rects[3] = {};
        const QvRect untouched{-1, -1, -1, -1};
        rects[2] = untouched;
        // The result is the full count of 4 although the buffer takes 2; the third entry is a
        // marker that must not be overwritten.
        QCOMPARE(qvGetRegionRects(region.get(), rects, 2), 4);
        QCOMPARE(rects[0].bottom, 3);
        QCOMPARE(rects[2].left, untouched.left);
        // An unknown handle gives -1, which keeps it apart from an empty region with its count of
        // 0.
        QCOMPARE(qvGetRegionRects(12345, rects, 3), -1);
    }

    void selectionRules()
    {
        GdiObject bitmap(makeBitmap(4, 3));
        QVERIFY(bitmap);
        GdiMemoryDC dc(qvCreateCompatibleDC(0));
        GdiMemoryDC other(qvCreateCompatibleDC(dc.get()));
        GdiScreenDC screen(qvGetScreenDC());
        QCOMPARE(qvGetObjectType(dc.get()), unsigned(QV_OBJ_MEMDC));
        QCOMPARE(qvGetObjectType(screen.get()), unsigned(QV_OBJ_DC));

        // A new memory context already holds a stock bitmap. The first selection hands it back,
        // and it is kept to be selected again later.
        const QvHGDIOBJ stock = qvSelectObject(dc.get(), bitmap.get());
        QVERIFY(stock);
        QCOMPARE(qvGetObjectType(stock), unsigned(QV_OBJ_BITMAP));
        QCOMPARE(qvGetCurrentObject(dc.get(), QV_OBJ_BITMAP), bitmap.get());
        QCOMPARE(qvSelectObject(other.get(), bitmap.get()), QvHGDIOBJ(0)); // one DC at a time
        QCOMPARE(qvSelectObject(screen.get(), bitmap.get()), QvHGDIOBJ(0));
        QCOMPARE(qvDeleteObject(bitmap.get()), 0); // still selected
        QCOMPARE(qvReleaseDC(dc.get()), 0);
        QCOMPARE(qvDeleteDC(screen.get()), 0);
        // Selecting the stock bitmap again returns the test's own one, which is then free for
        // another context.
        QCOMPARE(qvSelectObject(dc.get(), stock), bitmap.get());
        QCOMPARE(qvDeleteObject(stock), 1); // the stock bitmap survives
        QCOMPARE(qvGetObjectType(stock), unsigned(QV_OBJ_BITMAP));

        // Deleting a DC frees its bitmap for deletion.
        QVERIFY(qvSelectObject(other.get(), bitmap.get()));
        // This has to come before the delete, because deleting a bitmap that is still selected
        // returns 0, as checked above.
        other.reset();
        QCOMPARE(qvDeleteObject(bitmap.take()), 1);
        QCOMPARE(qvDeleteObject(12345), 0);
    }

    void deletedHandlesStayDead()
    {
        const QvHRGN region = qvCreateRectRgn(0, 0, 2, 2);
        QCOMPARE(qvLiveHandleCount(), m_baseline + 1);
        // The first delete succeeds and the second must fail; afterwards the old handle has no
        // type and cannot be changed.
        QCOMPARE(qvDeleteObject(region), 1);
        QCOMPARE(qvDeleteObject(region), 0);
        QCOMPARE(qvGetObjectType(region), 0u);
        QCOMPARE(qvSetRectRgn(region, 0, 0, 1, 1), 0);
        const QvHRGN next = qvCreateRectRgn(0, 0, 1, 1);
        QVERIFY(next != region); // handles are never reused
        // A raw handle with no wrapper, so without this call the count in cleanup would be one too
        // high.
        qvDeleteObject(next);
    }

    void bitmapsDescribeThemselves_data()
    {
        QTest::addColumn<int>("height"); // negative: top-down rows
        QTest::newRow("bottom-up") << 3;
        QTest::newRow("top-down") << -3;
    }
    void bitmapsDescribeThemselves()
    {
        QFETCH(int, height);
        QvBitmapInfoHeader header{};
        header.biSize = sizeof header;
        header.biWidth = 2;
        header.biHeight = height;
        header.biPlanes = 1;
        header.biBitCount = 32;
        header.biXPelsPerMeter = 3780;
        void *bits = nullptr;
        GdiObject bitmap(qvCreateDIBSection(0, &header, QV_DIB_RGB_COLORS, &bits));
        QVERIFY(bitmap && bits);
        auto *pixels = static_cast<uint32_t *>(bits);
        // Numbers the six pixels as they lie in memory, two to a row, so that a changed row order
        // shows up in the values.
        for (int i = 0; i < 6; ++i)
            pixels[i] = uint32_t(i + 1); // memory order

        QvDibSection section{};
        // Without a buffer the call returns the size needed.
        QCOMPARE(qvGetObject(bitmap.get(), 0, nullptr), int(sizeof section));
        QCOMPARE(qvGetObject(bitmap.get(), sizeof section, &section), int(sizeof section));
        QCOMPARE(section.dsBm.bmWidth, 2);
        QCOMPARE(section.dsBm.bmHeight, 3);
        QCOMPARE(section.dsBm.bmBits, bits);
        // The header keeps the sign of the height, while bmHeight above is 3 in both cases.
        QCOMPARE(section.dsBmih.biHeight, height);
        QvBitmap small{};
        // A buffer for the shorter structure is accepted and filled with that part; 4 bytes are
        // too few even for it and give 0.
        QCOMPARE(qvGetObject(bitmap.get(), sizeof small, &small), int(sizeof small));
        QCOMPARE(small.bmBitsPixel, uint16_t(32));
        QCOMPARE(qvGetObject(bitmap.get(), 4, &small), 0);

        GdiMemoryDC dc(qvCreateCompatibleDC(0));
        QvBitmapInfoHeader query{};
        query.biSize = sizeof query;
        // With no lines and no buffer the call fills in the header. The height comes back as 3 for
        // top-down bitmaps too, so the reads below ask for bottom-up rows.
        QCOMPARE(qvGetDIBits(dc.get(), bitmap.get(), 0, 0, nullptr, &query, QV_DIB_RGB_COLORS), 1);
        QCOMPARE(query.biHeight, 3);
        QCOMPARE(query.biBitCount, uint16_t(32));
        QCOMPARE(query.biXPelsPerMeter, 3780);

        // Reading bottom-up always gives the picture's bottom row first.
        uint32_t out[6] = {};
        // Asking for 100 lines gives the 3 that exist.
        QCOMPARE(qvGetDIBits(dc.get(), bitmap.get(), 0, 100, out, &query, QV_DIB_RGB_COLORS), 3);
        const uint32_t bottomFirst[6] = {1, 2, 3, 4, 5, 6};
        // In a top-down bitmap 1 and 2 are the top row and 5 and 6 the bottom one, so the rows
        // come out reversed.
        const uint32_t topFirst[6] = {5, 6, 3, 4, 1, 2};
        QCOMPARE(memcmp(out, height > 0 ? bottomFirst : topFirst, sizeof out), 0);
        QCOMPARE(qvGetDIBits(dc.get(), bitmap.get(), 2, 5, out, &query, QV_DIB_RGB_COLORS), 1);
        QCOMPARE(qvGetDIBits(dc.get(), bitmap.get(), 3, 5, out, &query, QV_DIB_RGB_COLORS), 0);
        QCOMPARE(qvGetDIBits(0, bitmap.get(), 0, 3, out, &query, QV_DIB_RGB_COLORS), 0);
        // The bitmap is 2 wide, so a header that asks for a width of 3 is refused.
        query.biWidth = 3;
        QCOMPARE(qvGetDIBits(dc.get(), bitmap.get(), 0, 3, out, &query, QV_DIB_RGB_COLORS), 0);
    }

    void sectionsRefuseBadHeaders_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("bitCount");
        QTest::newRow("zero width") << 0 << 5 << 32;
        QTest::newRow("zero height") << 5 << 0 << 32;
        QTest::newRow("24 bits") << 5 << 5 << 24;
        // At 4 bytes per pixel this needs 40,000,000,000 bytes, more than a 32-bit size can hold.
        QTest::newRow("too large") << 100000 << 100000 << 32;
    }
    void sectionsRefuseBadHeaders()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, bitCount);
        QvBitmapInfoHeader header{};
        header.biSize = sizeof header;
        header.biWidth = width;
        header.biHeight = height;
        header.biPlanes = 1;
        header.biBitCount = uint16_t(bitCount);
        // A value that is not null, so the check below proves that a refused call resets the
        // pointer. It is not dereferenced.
        void *bits = reinterpret_cast<void *>(1);
        QCOMPARE(qvCreateDIBSection(0, &header, QV_DIB_RGB_COLORS, &bits), QvHBITMAP(0));
        QCOMPARE(bits, nullptr);
    }

    void bitBltCopiesAndClips_data()
    {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("from");
        QTest::newRow("whole") << QPoint(0, 0) << QRect(0, 0, 6, 4);
        QTest::newRow("into the middle") << QPoint(2, 1) << QRect(1, 1, 3, 2);
        // The first two columns and the first row fall outside the target; the rest must keep its
        // offset in the source.
        QTest::newRow("negative target") << QPoint(-2, -1) << QRect(0, 0, 6, 4);
        // From (3, 2) the 6 by 4 source has just 3 by 2 pixels left of the 10 by 10 asked for.
        QTest::newRow("beyond the source") << QPoint(1, 1) << QRect(3, 2, 10, 10);
        QTest::newRow("nothing left") << QPoint(10, 10) << QRect(0, 0, 3, 3);
    }
    void bitBltCopiesAndClips()
    {
        QFETCH(QPoint, to);
        QFETCH(QRect, from);
        QImage source(6, 4, QImage::Format_RGB32);
        // Red follows the column and green the row, so each pixel has its own colour and a shifted
        // copy is noticed.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x)
                source.setPixel(x, y, qRgb(x * 40, y * 60, 7));
        GdiObject src(GdiQt::bitmapFromImage(source));
        // Smaller than the source in both directions, so even the copy of the whole picture is
        // clipped.
        GdiObject dst(makeBitmap(5, 3));
        GdiMemoryDC srcDC(qvCreateCompatibleDC(0));
        GdiMemoryDC dstDC(qvCreateCompatibleDC(0));
        const QvHGDIOBJ oldSrc = qvSelectObject(srcDC.get(), src.get());
        const QvHGDIOBJ oldDst = qvSelectObject(dstDC.get(), dst.get());
        QCOMPARE(qvBitBlt(dstDC.get(), to.x(), to.y(), from.width(), from.height(), srcDC.get(), from.x(),
                          from.y(), QV_SRCCOPY),
                 1);
        // An operation other than the plain copy is refused with 0.
        QCOMPARE(qvBitBlt(dstDC.get(), 0, 0, 1, 1, srcDC.get(), 0, 0, 0x00EE0086), 0);
        // The old bitmaps go back in, so dst is no longer selected when its pixels are read below.
        qvSelectObject(srcDC.get(), oldSrc);
        qvSelectObject(dstDC.get(), oldDst);

        QImage expected(5, 3, QImage::Format_RGB32);
        // Pixels that the copy does not reach must read as black, as in a new bitmap.
        expected.fill(qRgb(0, 0, 0));
        for (int y = 0; y < from.height(); ++y) {
            for (int x = 0; x < from.width(); ++x) {
                const QPoint s(from.x() + x, from.y() + y), d(to.x() + x, to.y() + y);
                // The model clips each pixel by itself against both pictures, with no rectangle
                // arithmetic that could repeat a mistake of the tested code.
                if (source.rect().contains(s) && expected.rect().contains(d))
                    expected.setPixel(d, source.pixel(s));
            }
        }
        QCOMPARE(GdiQt::imageFromBitmap(dst.get()), expected);
    }

    void qtBridges()
    {
        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(qRgba(1, 2, 3, 4));
        image.setPixel(2, 0, qRgba(250, 0, 0, 255));
        GdiObject bitmap(GdiQt::bitmapFromImage(image));
        QVERIFY(bitmap);
        QvDibSection section{};
        qvGetObject(bitmap.get(), sizeof section, &section);
        // Bottom-up BGRA: the top-right pixel is the last of memory.
        const auto *bytes = static_cast<const uchar *>(section.dsBm.bmBits);
        // A row takes 12 bytes and the top row is stored second, so pixel (2, 0) starts at 12 + 8
        // = 20, with blue first and red at 22.
        QCOMPARE(bytes[20], uchar(0));
        QCOMPARE(bytes[22], uchar(250));
        // Memory begins with the bottom-left pixel: blue 3 at byte 0 and alpha 4 at byte 3, so
        // alpha is carried over.
        QCOMPARE(bytes[0], uchar(3));
        QCOMPARE(bytes[3], uchar(4));
        QCOMPARE(GdiQt::imageFromBitmap(bitmap.get()).pixel(2, 0), qRgb(250, 0, 0));
        QVERIFY(GdiQt::imageFromBitmap(0).isNull());
        QCOMPARE(GdiQt::bitmapFromImage(QImage()), QvHBITMAP(0));

        GdiObject region(qvCreateRectRgn(0, 0, 10, 10));
        GdiObject hole(qvCreateRectRgn(2, 2, 5, 5));
        qvCombineRgn(region.get(), region.get(), hole.get(), QV_RGN_DIFF);
        // QRegion takes a width and height where the region call takes edges: 2 to 5 becomes a
        // size of 3.
        QCOMPARE(GdiQt::toQRegion(region.get()), QRegion(0, 0, 10, 10).subtracted(QRegion(2, 2, 3, 3)));
        QVERIFY(GdiQt::toQRegion(0).isEmpty());
    }

private:
    // Live handles at the start of the current row; compared as a difference, since the count need
    // not begin at zero.
    int m_baseline = 0;
};

QTEST_GUILESS_MAIN(TstGdi)
#include "tst_gdi.moc"
