/*
 * Checks the conversion between pixels and twips at 15 to 1 and the placing of an extent inside a
 * container, with the emphasis on signs and the ends of the 32-bit range. Each table feeds the
 * function of the same name, and no application object is needed.
 */
#include <QtTest>

#include <limits>

#include "Twips.h"

namespace {
constexpr qint32 Max = std::numeric_limits<qint32>::max();
constexpr qint32 Min = std::numeric_limits<qint32>::min();
} // namespace

class TstTwips : public QObject
{
    Q_OBJECT

private slots:
    void toPixels_data()
    {
        QTest::addColumn<qint32>("twips");
        QTest::addColumn<qint32>("pixels");
        QTest::newRow("1439 truncates") << 1439 << 95;
        QTest::newRow("1440") << 1440 << 96;
        QTest::newRow("-20 toward zero") << -20 << -1;
        QTest::newRow("14") << 14 << 0;
        QTest::newRow("-14") << -14 << 0;
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("largest") << Max << Max / 15;
        // Division cannot overflow here, so the extreme values are converted exactly and no flag
        // is involved.
        QTest::newRow("smallest") << Min << Min / 15;
    }
    void toPixels()
    {
        QFETCH(qint32, twips);
        QFETCH(qint32, pixels);
        QCOMPARE(Twips::toPixels(twips), pixels);
    }

    void fromPixels_data()
    {
        QTest::addColumn<qint32>("pixels");
        QTest::addColumn<qint32>("twips");
        QTest::addColumn<bool>("ok");
        QTest::newRow("96") << 96 << 1440 << true;
        QTest::newRow("negative") << -3 << -45 << true;
        QTest::newRow("largest that fits") << Max / 15 << Max / 15 * 15 << true;
        // Max / 15 is 143165576, and times 15 that is 2147483640. One pixel more would be
        // 2147483655, above 2147483647, so the result stops at the limit and the flag turns false.
        QTest::newRow("one more saturates") << Max / 15 + 1 << Max << false;
        QTest::newRow("smallest that fits") << Min / 15 << Min / 15 * 15 << true;
        QTest::newRow("one less saturates") << Min / 15 - 1 << Min << false;
        QTest::newRow("largest pixels") << Max << Max << false;
    }
    void fromPixels()
    {
        QFETCH(qint32, pixels);
        QFETCH(qint32, twips);
        QFETCH(bool, ok);
        // Starts as the opposite of the expected value, so a call that never writes the flag fails
        // in every row.
        bool reported = !ok;
        QCOMPARE(Twips::fromPixels(pixels, &reported), twips);
        QCOMPARE(reported, ok);
        // The flag is optional, and leaving it out does not change the result.
        QCOMPARE(Twips::fromPixels(pixels), twips);
    }

    void fitInside_data()
    {
        QTest::addColumn<qint32>("pos");
        QTest::addColumn<qint32>("extent");
        QTest::addColumn<qint32>("container");
        QTest::addColumn<qint32>("start");
        QTest::newRow("fits") << 100 << 4000 << 15360 << 100;
        // 15000 + 4000 passes 15360, so the start moves back to 11360, where the end meets the
        // edge.
        QTest::newRow("reaches past: ends at the edge") << 15000 << 4000 << 15360 << 15360 - 4000;
        QTest::newRow("ends exactly at the edge") << 11360 << 4000 << 15360 << 11360;
        // Moving back would give 15360 - 20000 = -4640; the start is held at 0 and the far end
        // sticks out.
        QTest::newRow("wider than the container") << 15000 << 20000 << 15360 << 0;
        QTest::newRow("negative, fits") << -500 << 4000 << 15360 << 0;
        QTest::newRow("negative, too wide") << -500 << 20000 << 15360 << 0;
        QTest::newRow("zero extent at the edge") << 15360 << 0 << 15360 << 15360;
        // The end, Max - 10 + 100, does not fit in 32 bits, so a plain 32-bit sum would miss that
        // the extent reaches past the container.
        QTest::newRow("near the 32-bit limit") << Max - 10 << 100 << Max << Max - 100;
        QTest::newRow("huge extent") << 0 << Max << 15360 << 0;
        QTest::newRow("smallest position") << Min << 100 << 15360 << 0;
    }
    void fitInside()
    {
        QFETCH(qint32, pos);
        QFETCH(qint32, extent);
        QFETCH(qint32, container);
        QFETCH(qint32, start);
        QCOMPARE(Twips::fitInside(pos, extent, container), start);
    }
};

QTEST_APPLESS_MAIN(TstTwips)
#include "tst_twips.moc"
