/*
 * Checks how ClassResizePic fits a picture into a box, first as plain arithmetic over a table of
 * sizes and then through its effect on a label. The box goes in as twips while the expected sizes
 * are pixels, so the tests multiply by 15 on the way in. The last test leaves the box height unset
 * and expects the label to keep its size.
 */
#include "ClassResizePic.h"

#include <QLabel>
#include <QTest>

namespace {

constexpr int TwipsPerPixel = 15;

} // namespace

class TstClassResizePic : public QObject
{
    Q_OBJECT
private slots:
    void fittedSize_data();
    void fittedSize();
    void picResizesControlInPlace();
    void picWithoutBoxLeavesControl();
};

void TstClassResizePic::fittedSize_data()
{
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<bool>("bigResize");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("small stays") << QSize(100, 50) << QSize(200, 200) << false << QSize(100, 50);
    QTest::newRow("small enlarged") << QSize(100, 50) << QSize(200, 200) << true << QSize(200, 100);
    QTest::newRow("wide shrinks") << QSize(400, 100) << QSize(200, 200) << false << QSize(200, 50);
    QTest::newRow("tall shrinks") << QSize(100, 400) << QSize(200, 200) << false << QSize(50, 200);
    QTest::newRow("exact fit stays") << QSize(200, 200) << QSize(200, 200) << false << QSize(200, 200);
    // The width is one pixel over, so the scale is 200/201; the height becomes 9.95 and has to
    // round back to 10.
    QTest::newRow("one side over") << QSize(201, 10) << QSize(200, 200) << false << QSize(200, 10);
    // Scaling by 200/300 gives a height of 66.67; a result cut off instead of rounded would be 66.
    QTest::newRow("nearest pixel") << QSize(300, 100) << QSize(200, 200) << false << QSize(200, 67);
    QTest::newRow("equal ratios") << QSize(400, 400) << QSize(100, 200) << false << QSize(100, 100);
    // The width would allow a factor of 30, the height only 5, so the smaller one decides: 50 by
    // 100.
    QTest::newRow("enlarged to height") << QSize(10, 20) << QSize(300, 100) << true << QSize(50, 100);
}

void TstClassResizePic::fittedSize()
{
    QFETCH(QSize, natural);
    QFETCH(QSize, box);
    QFETCH(bool, bigResize);
    QFETCH(QSize, expected);
    ClassResizePic fit;
    fit.setWidth(box.width() * TwipsPerPixel);
    fit.setHeight(box.height() * TwipsPerPixel);
    fit.setBigResize(bigResize);
    QCOMPARE(fit.fittedSize(natural), expected);
}

void TstClassResizePic::picResizesControlInPlace()
{
    QWidget container;
    auto *image = new QLabel(&container);
    QPixmap picture(400, 100);
    picture.fill(Qt::blue);
    image->setPixmap(picture);
    image->setGeometry(7, 9, 20, 20);
    image->setScaledContents(true);

    ClassResizePic fit;
    fit.setWidth(200 * TwipsPerPixel);
    fit.setHeight(200 * TwipsPerPixel);
    fit.Pic(image);
    // The 400 by 100 picture is halved to fit. The label's old size of 20 by 20 plays no part, and
    // its position stays.
    QCOMPARE(image->geometry(), QRect(7, 9, 200, 50));
    QVERIFY(image->hasScaledContents());
}

void TstClassResizePic::picWithoutBoxLeavesControl()
{
    QLabel image;
    QPixmap picture(400, 100);
    picture.fill(Qt::blue);
    image.setPixmap(picture);
    image.resize(30, 30);
    ClassResizePic fit;
    // 3000 twips are 200 pixels, so a 400 pixel wide picture would shrink if the width alone were
    // enough.
    fit.setWidth(3000);
    fit.Pic(&image);
    QCOMPARE(image.size(), QSize(30, 30));
}

QTEST_MAIN(TstClassResizePic)
#include "tst_classresizepic.moc"
