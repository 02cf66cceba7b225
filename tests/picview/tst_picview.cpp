/*
 * Drives a ScrollPictureView widget through Qt Test and checks how it places, scrolls, stretches
 * and disables a picture, and which mouse, key and scroll signals it raises. Each test builds its
 * own Fixture, so no state passes between tests, sets a picture made by one of the two image
 * helpers, and then reads back the scroll values and the picture widget's geometry. Scroll values
 * count in twips while geometry counts in pixels, so most expectations convert between the two.
 * Tests that grab pixels or send mouse input wait for the window to be exposed first.
 */
#include "ScrollPictureView.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <climits>

namespace {

// 15 twips to a pixel is 1440 twips per inch at 96 pixels per inch.
constexpr int TwipsPerPixel = 15;

QImage picture(int width, int height, const QColor &fill = Qt::white)
{
    // A new QImage holds uninitialised pixels, so the fill is what makes later colour checks
    // dependable.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// A picture of the given logical size that costs a few hundred kilobytes: one
// image pixel covers 100 × 100 logical pixels. Its last pixel is red.
QImage hugePicture(int logicalWidth, int logicalHeight)
{
    // Integer division drops remainders: 70000 gives 700 image pixels, but 150 would give 1 and so
    // a logical size of 100. Pass multiples of 100.
    QImage image = picture(logicalWidth / 100, logicalHeight / 100);
    image.setPixelColor(image.width() - 1, image.height() - 1, Qt::red);
    image.setDevicePixelRatio(0.01);
    return image;
}

} // namespace

// A view of 300 × 200 pixels, shown.
class Fixture
{
public:
    Fixture()
    {
        view.resize(300, 200);
        view.show();
    }
    // Waits until the window system has exposed the window; tests that only read geometry do
    // without it.
    bool ready() { return QTest::qWaitForWindowExposed(&view); }
    // Expectations are computed from this measured size, not from 300 × 200, so the room taken by
    // scroll bars does not matter.
    QSize visible() const { return view.visibleArea()->size(); }
    // Geometry is relative to the parent widget: left 0 means unscrolled, and a picture scrolled
    // right by 100 pixels has left -100.
    QRect pictureRect() const { return view.hWnd2()->geometry(); }

    ScrollPictureView view;
};

class TstPicView : public QObject
{
    Q_OBJECT
private slots:
    void newViewShowsNothing();
    void smallPicture_data();
    void smallPicture();
    void excessGivesTwipRangeAndClampedValues();
    void hugePictureScrollsToEveryEdge();
    void resizeScrollsBackToStart();
    void stretchRemovesPictureThenFillsArea();
    void disabledViewHidesAreaAndKeepsBarsOff();
    void onlyDraggingRaisesScrollEvents();
    void pointerEventsInPictureTwips();
    void keyEventsCarryWindowsCodes();
};

void TstPicView::newViewShowsNothing()
{
    Fixture f;
    // Without a picture the range is 0 to 0; a picture that fits gives 1 to 1 instead, as
    // smallPicture checks.
    for (QScrollBar *bar : {f.view.horizontalBar(), f.view.verticalBar()}) {
        QVERIFY(!bar->isEnabled());
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 0);
        QCOMPARE(bar->value(), 0);
    }
    QCOMPARE(f.view.PictureWidth(), 0);
    QCOMPARE(f.view.PictureHeight(), 0);
    QVERIFY(f.view.Picture().isNull());
    QVERIFY(f.view.DefaultCenter());
}

void TstPicView::smallPicture_data()
{
    QTest::addColumn<bool>("centre");
    QTest::newRow("centred") << true;
    QTest::newRow("top left") << false;
}

void TstPicView::smallPicture()
{
    QFETCH(bool, centre);
    Fixture f;
    f.view.setDefaultCenter(centre);
    f.view.setPicture(picture(40, 30));
    const QSize area = f.visible();
    // The halves are rounded down: an area 283 wide would put the picture at (283 - 40) / 2 = 121.
    const QPoint expected = centre ? QPoint((area.width() - 40) / 2, (area.height() - 30) / 2) : QPoint(0, 0);
    QCOMPARE(f.pictureRect(), QRect(expected, QSize(40, 30)));
    QCOMPARE(f.view.PictureWidth(), 40);
    QCOMPARE(f.view.PictureHeight(), 30);
    for (QScrollBar *bar : {f.view.horizontalBar(), f.view.verticalBar()}) {
        QVERIFY(!bar->isEnabled());
        QCOMPARE(bar->minimum(), 1);
        QCOMPARE(bar->maximum(), 1);
    }
}

void TstPicView::excessGivesTwipRangeAndClampedValues()
{
    Fixture f;
    const QSize area = f.visible();
    // Exactly 200 pixels too wide, so the maximum is 200 × 15 = 3000 twips whatever the area
    // measures. The height of 10 fits.
    f.view.setPicture(picture(area.width() + 200, 10));
    QScrollBar *bar = f.view.horizontalBar();
    QVERIFY(bar->isEnabled());
    QCOMPARE(bar->minimum(), 1);
    QCOMPARE(bar->maximum(), 3000);
    QCOMPARE(bar->pageStep(), 300);
    QCOMPARE(f.view.WidthValue(), 1);

    // 5000 is clamped to 3000, which is 200 pixels: left becomes -200, and the right edge lands on
    // the area's last column.
    f.view.setWidthValue(5000);
    QCOMPARE(f.view.WidthValue(), 3000);
    QCOMPARE(f.pictureRect().right(), area.width() - 1);
    // The lowest value is 1, not 0, yet 1 / 15 rounds down to no pixels, so the picture sits
    // exactly at the edge.
    f.view.setWidthValue(-5);
    QCOMPARE(f.view.WidthValue(), 1);
    QCOMPARE(f.pictureRect().left(), 0);
    // The picture fits vertically: that bar stays off and cannot move it.
    QVERIFY(!f.view.verticalBar()->isEnabled());
    f.view.setHeightValue(500);
    QCOMPARE(f.view.HeightValue(), 1);
}

void TstPicView::hugePictureScrollsToEveryEdge()
{
    Fixture f;
    QVERIFY(f.ready());
    // 70000 is more than a 16-bit coordinate can hold, so positions cut to 16 bits would show up
    // here.
    f.view.setPicture(hugePicture(70000, 70000));
    QCOMPARE(f.view.PictureWidth(), 70000);
    QCOMPARE(f.view.PictureHeight(), 70000);
    const QSize area = f.visible();
    QCOMPARE(f.view.horizontalBar()->maximum(), (70000 - area.width()) * TwipsPerPixel);
    QCOMPARE(f.view.verticalBar()->maximum(), (70000 - area.height()) * TwipsPerPixel);

    // At the limits of int, adding to or multiplying the value before clamping it would overflow.
    f.view.setWidthValue(INT_MAX);
    f.view.setHeightValue(INT_MAX);
    QCOMPARE(f.pictureRect().right(), area.width() - 1);
    QCOMPARE(f.pictureRect().bottom(), area.height() - 1);
    // The picture's own bottom-right corner is what shows there.
    const QImage shown = f.view.visibleArea()->grab().toImage();
    QCOMPARE(shown.pixelColor(area.width() - 1, area.height() - 1), QColor(Qt::red));
    // The red image pixel covers the last 100 logical pixels each way, so 101 in from the edge is
    // already white. The grab's pixels match logical ones at a device pixel ratio of 1.
    QCOMPARE(shown.pixelColor(area.width() - 101, area.height() - 101), QColor(Qt::white));

    // Each axis is moved alone to show that the other keeps its place.
    f.view.setWidthValue(INT_MIN);
    QCOMPARE(f.pictureRect().left(), 0);
    QCOMPARE(f.pictureRect().bottom(), area.height() - 1);
    f.view.setHeightValue(INT_MIN);
    QCOMPARE(f.pictureRect().topLeft(), QPoint(0, 0));
    f.view.setWidthValue(INT_MAX);
    QCOMPARE(f.pictureRect().right(), area.width() - 1);
    QCOMPARE(f.pictureRect().top(), 0);
}

void TstPicView::resizeScrollsBackToStart()
{
    Fixture f;
    f.view.setPicture(picture(1000, 1000));
    // 2000 / 15 rounds down to 133 pixels, well inside the range, so the later return to 1 comes
    // from the resize and not from clamping.
    f.view.setWidthValue(2000);
    f.view.setHeightValue(2000);
    QVERIFY(f.pictureRect().left() < 0);
    f.view.resize(320, 220);
    QCOMPARE(f.view.WidthValue(), 1);
    QCOMPARE(f.view.HeightValue(), 1);
    QCOMPARE(f.pictureRect().topLeft(), QPoint(0, 0));
}

void TstPicView::stretchRemovesPictureThenFillsArea()
{
    Fixture f;
    f.view.setPicture(picture(1000, 20));
    f.view.setStretch(true);
    QVERIFY(f.view.Stretch());
    QVERIFY(f.view.Picture().isNull());
    QCOMPARE(f.view.PictureWidth(), 0);

    // The picture has to be set again, because switching the stretch mode in either direction
    // drops it.
    f.view.setPicture(picture(1000, 20));
    const QSize area = f.visible();
    // A stretched picture reports the size of the area, not its own 1000 × 20, so nothing is left
    // to scroll.
    QCOMPARE(f.view.PictureWidth(), area.width());
    QCOMPARE(f.view.PictureHeight(), area.height());
    QCOMPARE(f.pictureRect(), QRect(QPoint(0, 0), area));
    QVERIFY(!f.view.horizontalBar()->isEnabled());

    // Setting the same switch again keeps the picture.
    f.view.setStretch(true);
    QVERIFY(!f.view.Picture().isNull());
    f.view.setStretch(false);
    QVERIFY(f.view.Picture().isNull());
    f.view.setPicture(picture(1000, 20));
    QCOMPARE(f.view.PictureWidth(), 1000);
}

void TstPicView::disabledViewHidesAreaAndKeepsBarsOff()
{
    Fixture f;
    f.view.setPicture(picture(1000, 1000));
    QVERIFY(f.view.horizontalBar()->isEnabled());
    f.view.setViewEnabled(false);
    QVERIFY(!f.view.Enabled());
    QVERIFY(f.view.visibleArea()->isHidden());
    QVERIFY(!f.view.horizontalBar()->isEnabled());
    QVERIFY(!f.view.verticalBar()->isEnabled());
    // A new oversized picture must not turn the bars on while the view is disabled; enabling the
    // view does that later, without setting the picture again.
    f.view.setPicture(picture(2000, 2000));
    QVERIFY(!f.view.horizontalBar()->isEnabled());
    f.view.setViewEnabled(true);
    QVERIFY(f.view.visibleArea()->isVisible());
    QVERIFY(f.view.horizontalBar()->isEnabled());
}

void TstPicView::onlyDraggingRaisesScrollEvents()
{
    Fixture f;
    QVERIFY(f.ready());
    f.view.setPicture(picture(1000, 1000));
    // The spies are attached after setPicture, so they count only what the steps below raise.
    QSignalSpy hScroll(&f.view, &ScrollPictureView::HScroll);
    QSignalSpy vScroll(&f.view, &ScrollPictureView::VScroll);
    QScrollBar *bar = f.view.horizontalBar();

    // The right arrow of the bar.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 3, bar->height() / 2));
    QTRY_VERIFY(bar->value() > 1);
    // The offset is rounded down to whole pixels: a value of 31 gives 2 pixels, so left is -2.
    QCOMPARE(f.pictureRect().left(), -(bar->value() / TwipsPerPixel));
    f.view.setWidthValue(600);
    QCOMPARE(hScroll.count(), 0);

    // A slider held down stands in for a drag by the user. 1500 twips move the picture 100 pixels,
    // and letting go must not raise a second event, which the last check confirms.
    bar->setSliderDown(true);
    bar->setSliderPosition(1500);
    QCOMPARE(hScroll.count(), 1);
    QCOMPARE(f.pictureRect().left(), -100);
    bar->setSliderDown(false);
    f.view.verticalBar()->setSliderDown(true);
    f.view.verticalBar()->setSliderPosition(30);
    f.view.verticalBar()->setSliderDown(false);
    QCOMPARE(vScroll.count(), 1);
    QCOMPARE(f.pictureRect().top(), -2);
    QCOMPARE(hScroll.count(), 1);
}

void TstPicView::pointerEventsInPictureTwips()
{
    Fixture f;
    QVERIFY(f.ready());
    f.view.setPicture(picture(1000, 1000));
    f.view.setWidthValue(150);
    QSignalSpy down(&f.view, &ScrollPictureView::TopMouseDown);
    QSignalSpy up(&f.view, &ScrollPictureView::TopMouseUp);
    // The point is relative to the picture widget, so the 10 pixels already scrolled are not
    // added: 20 × 15 = 300 and 6 × 15 = 90 twips.
    QTest::mousePress(f.view.hWnd2(), Qt::RightButton, Qt::ShiftModifier, QPoint(20, 6));
    QTest::mouseRelease(f.view.hWnd2(), Qt::RightButton, Qt::ShiftModifier, QPoint(20, 6));
    QCOMPARE(down.count(), 1);
    const QList<QVariant> args = down.first();
    // The arguments are button, modifiers, x and y; here 2 is the right button and 1 is Shift.
    QCOMPARE(args.at(0).toInt(), 2);
    QCOMPARE(args.at(1).toInt(), 1);
    QCOMPARE(args.at(2).toFloat(), 300.0f);
    QCOMPARE(args.at(3).toFloat(), 90.0f);
    QCOMPARE(up.count(), 1);
}

void TstPicView::keyEventsCarryWindowsCodes()
{
    Fixture f;
    QSignalSpy down(&f.view, &ScrollPictureView::KeyDown);
    QSignalSpy press(&f.view, &ScrollPictureView::KeyPress);
    QSignalSpy up(&f.view, &ScrollPictureView::KeyUp);
    QTest::keyClick(&f.view, Qt::Key_A, Qt::ControlModifier);
    // The Ctrl key itself comes first, as a key of its own.
    QCOMPARE(down.count(), 2);
    QCOMPARE(down.first().at(0).toInt(), 0x11);
    // KeyDown gives the key's code, 65 for A, with 2 for Ctrl as the modifier.
    QCOMPARE(down.last().at(0).toInt(), 65);
    QCOMPARE(down.last().at(1).toInt(), 2);
    QCOMPARE(up.count(), 2);
    QTest::keyClick(&f.view, Qt::Key_Right);
    QCOMPARE(down.last().at(0).toInt(), 0x27);
    QTest::keyClick(&f.view, 'b');
    // KeyPress carries the typed character, so a lower-case b arrives as 98, not as the key code
    // 66.
    QCOMPARE(press.last().at(0).toInt(), int('b'));
}

// Widgets need a QApplication, which this macro creates before running the slots. The moc file is
// included because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TstPicView)
#include "tst_picview.moc"
