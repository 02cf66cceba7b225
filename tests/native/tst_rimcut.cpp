/*
 * Checks the two exports of the Rimcut library, which turn a bitmap, or the bitmap selected into a
 * DC, into the region of its pixels that are not black. Pictures are plain word tables; sectionOf
 * writes them into a DIB section, and expectedRegion works out the answer pixel by pixel for
 * comparison. init and cleanup compare the number of live GDI handles around each run, so a slot
 * has to release whatever it creates or receives.
 */
#include <QtTest>

#include <QRandomGenerator>

#include <functional>

#include "GdiHandle.h"
#include "GdiQt.h"
#include "NativeLibrary.h"
#include "QvGdi.h"
#include "Rimcut.h"

namespace {

// A picture as BGRA words, top row first.
using Picture = QList<QList<uint32_t>>;

// Calls pixel row by row from the top, and from left to right within a row. The noise picture
// draws from a random generator in its callback, so a different order would give a different
// picture.
Picture pictureOf(int width, int height, const std::function<uint32_t(int, int)> &pixel)
{
    Picture picture(height, QList<uint32_t>(width));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture[y][x] = pixel(x, y);
    return picture;
}

// A section holding the picture, with its rows bottom-up or top-down.
QvHBITMAP sectionOf(const Picture &picture, bool topDown = false)
{
    // The picture needs at least one row, since the width is taken from the first one.
    const int height = int(picture.size());
    const int width = int(picture.first().size());
    QvBitmapInfoHeader header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    // A negative height marks a section whose first row in memory is the top one.
    header.biHeight = topDown ? -height : height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    void *bits = nullptr;
    const QvHBITMAP bitmap = qvCreateDIBSection(0, &header, QV_DIB_RGB_COLORS, &bits);
    auto *out = static_cast<uint32_t *>(bits);
    for (int y = 0; y < height; ++y) {
        // In a section of height 2 stored bottom-up, picture row 0 goes to memory row 1 and row 1
        // to memory row 0. Rows of 32-bit pixels need no padding, so row * width + x is the place
        // of a pixel.
        const int row = topDown ? y : height - 1 - y;
        for (int x = 0; x < width; ++x)
            out[row * width + x] = picture[y][x];
    }
    // The caller owns the bitmap; the tests wrap it in a GdiObject.
    return bitmap;
}

// Adds one square for each pixel whose lower three bytes are not all zero. Slow but plain, it
// shares no code with the library under test.
QRegion expectedRegion(const Picture &picture)
{
    QRegion region;
    for (int y = 0; y < picture.size(); ++y)
        for (int x = 0; x < picture[y].size(); ++x)
            if ((picture[y][x] & 0x00FFFFFF) != 0)
                region += QRect(x, y, 1, 1);
    return region;
}

} // namespace

class TstRimcut : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString path = qEnvironmentVariable("QUORVEL_PROGRAM_BIN") + QStringLiteral("/Rimcut.so");
        QVERIFY2(m_library.load(path), qPrintable(m_library.errorString()));
        m_rimcut = m_library.resolveAs<RimcutFunc>("Rimcut");
        m_dc2rgn = m_library.resolveAs<Dc2rgnFunc>("dc2rgn");
        QVERIFY(m_rimcut && m_dc2rgn);
    }
    // Qt Test calls this before every data row and cleanup after it. The wrappers local to a slot
    // are gone by then, so a differing count means a leaked handle or one released too often.
    void init() { m_baseline = qvLiveHandleCount(); }
    void cleanup() { QCOMPARE(qvLiveHandleCount(), m_baseline); }

    void cutsOutBlackPixels_data()
    {
        QTest::addColumn<Picture>("picture");
        QTest::addColumn<QList<QRect>>("rects"); // when given, the exact rectangles
        const uint32_t white = 0x00FFFFFF;
        QTest::newRow("no black: the full rectangle")
            << pictureOf(7, 5, [=](int, int) { return white; }) << QList<QRect>{QRect(0, 0, 7, 5)};
        QTest::newRow("all black: empty") << pictureOf(4, 3, [](int, int) { return 0u; }) << QList<QRect>{};
        // Only the middle pixel of the second row stays, so the region is a full first row and a
        // single pixel below it.
        QTest::newRow("bottom row black, white, black")
            << pictureOf(3, 2, [=](int x, int y) { return y == 1 && x != 1 ? 0u : white; })
            << QList<QRect>{QRect(0, 0, 3, 1), QRect(1, 1, 1, 1)};
        QTest::newRow("fourth byte ignored")
            << pictureOf(2, 1, [](int x, int) { return x == 0 ? 0xFF000000u : 0x00000001u; })
            << QList<QRect>{QRect(1, 0, 1, 1)};
        // Columns 0 to 2 hold 1, 0x100 and 0x10000, the faintest blue, green and red. Column 3 has
        // only its fourth byte set and counts as black, which leaves a rectangle 3 pixels wide.
        QTest::newRow("red, green and blue alone are not black")
            << pictureOf(4, 1, [](int x, int) { return x == 3 ? 0x7F000000u : 1u << (8 * x); })
            << QList<QRect>{QRect(0, 0, 3, 1)};
        QTest::newRow("black border, white inside") << pictureOf(6, 5, [=](int x, int y) {
            return x == 0 || y == 0 || x == 5 || y == 4 ? 0u : white;
        }) << QList<QRect>{QRect(1, 1, 4, 3)};
        QRandomGenerator random(7);
        // About a third of the pixels are black. The empty list stands for no exact rectangles
        // here, as the region is not empty.
        QTest::newRow("noise") << pictureOf(37, 23, [&](int, int) {
            return random.bounded(3) == 0 ? 0u : random.generate();
        }) << QList<QRect>{};
        QTest::newRow("one pixel") << pictureOf(1, 1, [=](int, int) { return white; })
                                   << QList<QRect>{QRect(0, 0, 1, 1)};
    }
    void cutsOutBlackPixels()
    {
        QFETCH(Picture, picture);
        QFETCH(QList<QRect>, rects);
        const QRegion expected = expectedRegion(picture);
        // Declared before the DC so that it is destroyed after it: if a check fails early, the DC
        // goes first and the bitmap is no longer selected when it is deleted.
        GdiObject bitmap(sectionOf(picture));
        GdiMemoryDC dc(qvCreateCompatibleDC(0));
        const QvHGDIOBJ previous = qvSelectObject(dc.get(), bitmap.get());
        QVERIFY(previous);
        const int before = qvLiveHandleCount();

        GdiObject fromDC(m_dc2rgn(dc.get()));
        QVERIFY(fromDC);
        QCOMPARE(qvGetObjectType(fromDC.get()), unsigned(QV_OBJ_REGION));
        QCOMPARE(qvLiveHandleCount(), before + 1); // only the answer is left
        QCOMPARE(GdiQt::toQRegion(fromDC.get()), expected);
        // An empty list is compared only when the expected region is empty too. With the noise
        // picture it means that the exact split into rectangles is not checked.
        if (!rects.isEmpty() || expected.isEmpty()) {
            QList<QRect> got;
            for (const QRect &r : GdiQt::toQRegion(fromDC.get()))
                got.append(r);
            QCOMPARE(got, rects);
        }
        // The bitmap leaves the DC before Rimcut gets it, because GDI lets a bitmap be selected
        // into only one DC at a time.
        qvSelectObject(dc.get(), previous);

        GdiObject fromBitmap(m_rimcut(bitmap.get()));
        QVERIFY(fromBitmap);
        QCOMPARE(GdiQt::toQRegion(fromBitmap.get()), expected);
        // The two regions held by fromDC and fromBitmap are the only handles added since the count
        // was taken.
        QCOMPARE(qvLiveHandleCount(), before + 2);

        // A top-down section is the same picture.
        GdiObject topDown(sectionOf(picture, true));
        GdiObject fromTopDown(m_rimcut(topDown.get()));
        QCOMPARE(GdiQt::toQRegion(fromTopDown.get()), expected);
    }

    void allBlackGivesAValidEmptyRegion()
    {
        GdiObject bitmap(sectionOf(pictureOf(3, 3, [](int, int) { return 0x80000000u; })));
        GdiObject region(m_rimcut(bitmap.get()));
        QVERIFY(region);
        QvRect box{};
        // An empty region is still a real handle, unlike the 0 that stands for failure.
        QCOMPARE(qvGetRgnBox(region.get(), &box), int(QV_NULLREGION));
    }

    void failuresAnswerZeroAndLeaveNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("dc2rgn of 0") << 0;
        QTest::newRow("dc2rgn of a stale handle") << 1;
        QTest::newRow("dc2rgn of a screen DC") << 2;
        QTest::newRow("dc2rgn of a fresh memory DC") << 3;
        QTest::newRow("Rimcut of 0") << 4;
        QTest::newRow("Rimcut of a region") << 5;
    }
    void failuresAnswerZeroAndLeaveNothing()
    {
        QFETCH(int, kind);
        GdiScreenDC screen(qvGetScreenDC());
        GdiMemoryDC memory(qvCreateCompatibleDC(0));
        GdiObject region(qvCreateRectRgn(0, 0, 4, 4));
        // Created and deleted before the count is taken, so the stale value is a handle that once
        // existed and does not affect the balance.
        const QvHRGN stale = qvCreateRectRgn(0, 0, 1, 1);
        qvDeleteObject(stale);
        const int before = qvLiveHandleCount();
        // Starts at a value other than 0, so the final check cannot pass without a call having set
        // it.
        QvHRGN answer = 1;
        switch (kind) {
        case 0:
            answer = m_dc2rgn(0);
            break;
        case 1:
            answer = m_dc2rgn(stale);
            break;
        case 2:
            answer = m_dc2rgn(screen.get());
            break;
        case 3:
            // Only the 1 x 1 stock bitmap is selected: a valid, tiny picture.
            answer = m_dc2rgn(memory.get());
            // This kind succeeds, unlike the others. Its region is deleted here and the answer set
            // to 0 so that the shared checks below hold for it as well.
            QVERIFY(answer);
            qvDeleteObject(answer);
            answer = 0;
            break;
        case 4:
            answer = m_rimcut(0);
            break;
        case 5:
            answer = m_rimcut(region.get());
            break;
        }
        QCOMPARE(answer, QvHRGN(0));
        QCOMPARE(qvLiveHandleCount(), before);
    }

    void shapesAWindowPictureThroughQt()
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::black);
        for (int y = 5; y < 25; ++y)
            for (int x = 3; x < 37; ++x)
                image.setPixel(x, y, qRgb(255, 255, 255));
        GdiObject bitmap(GdiQt::bitmapFromImage(image));
        GdiMemoryDC dc(qvCreateCompatibleDC(0));
        const QvHGDIOBJ previous = qvSelectObject(dc.get(), bitmap.get());
        GdiObject region(m_dc2rgn(dc.get()));
        qvSelectObject(dc.get(), previous);
        // White covers x 3 to 36 and y 5 to 24, which is 34 by 20 pixels.
        QCOMPARE(GdiQt::toQRegion(region.get()), QRegion(3, 5, 34, 20));
    }

private:
    // Must stay loaded as long as the two function pointers below are in use.
    NativeLibrary m_library;
    RimcutFunc m_rimcut = nullptr;
    Dc2rgnFunc m_dc2rgn = nullptr;
    int m_baseline = 0;
};

QTEST_GUILESS_MAIN(TstRimcut)
#include "tst_rimcut.moc"
