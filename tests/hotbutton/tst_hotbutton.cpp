/*
 * Drives HotButton in real windows and checks its hover colours, clicks, window keys, clipped
 * shape, property bag and layout. Most interactive tests build a Fixture, wait until ready()
 * reports an active window, move the pointer with pointAt() and then read isHot(), a pixel or a
 * Click count. Becoming hot is expected at once, but going cold is awaited for up to a second,
 * with the event loop running so that the button's 50 ms timer can tick. Tests of plain state use
 * a HotButton without a window around it.
 */
#include "HotButton.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Back and Point differ clearly, so one pixel tells whether the button is painted cold or hot.
constexpr quint32 Back = OleColor::rgb(10, 20, 30);
constexpr quint32 Point = OleColor::rgb(200, 0, 0);

QColor pixelOf(QWidget *widget, const QPoint &at)
{
    // grab() paints the widget and its children afresh, so the result does not depend on what
    // covers the window on screen. The point is in the widget's own coordinates.
    return widget->grab().toImage().pixelColor(at);
}

} // namespace

// A window with a line edit and one button, shown and active, the pointer
// parked far from the button.
class Fixture
{
public:
    Fixture()
    {
        window.resize(240, 120);
        edit = new QLineEdit(&window);
        edit->setGeometry(10, 80, 100, 24);
        button = new HotButton(&window);
        button->setGeometry(20, 20, 100, 40);
        // A caption would paint letters over the centre, where the tests sample the colour.
        button->setCaption(QString());
        button->setBackColor(Back);
        button->setPointColor(Point);
        window.show();
        window.activateWindow();
        // With the focus in the line edit, a key can reach the button only through its role in the
        // window.
        edit->setFocus();
    }
    // Has to succeed before a test sends keys or relies on focus, since both need an active
    // window.
    bool ready() { return QTest::qWaitForWindowActive(&window); }
    // Points the cursor at a place of the window and tells the widget there.
    void pointAt(const QPoint &inWindow)
    {
        // The real cursor and the mouse event are set separately: setPos() takes a global
        // position, while the event goes to the innermost child at that place, in that child's
        // coordinates. Over bare window, childAt() answers null and the window itself gets the
        // event.
        QCursor::setPos(window.mapToGlobal(inWindow));
        QWidget *target = window.childAt(inWindow);
        if (!target)
            target = &window;
        QTest::mouseMove(target, target->mapFrom(&window, inWindow));
    }
    // QRect::center() rounds down: for (20, 20, 100, 40) it gives (69, 39), which is (49, 19)
    // inside the button.
    QPoint buttonCentre() const { return button->geometry().center(); }
    // Clear of both children, which end at x 119 and y 103, yet still within the 240 by 120
    // window.
    QPoint outside() const { return QPoint(230, 110); }

    QWidget window;
    QLineEdit *edit = nullptr;
    HotButton *button = nullptr;
};

class TstHotButton : public QObject
{
    Q_OBJECT
private slots:
    void startValues();
    void hoverPaintsAndLeavingRestores_data();
    void hoverPaintsAndLeavingRestores();
    void frameCountsAsOutside();
    void pressedButtonStaysHotWhileDraggedAway();
    void backColorAppliesAtOncePointColorAtNextHover();
    void clickOnlyWhenEnabled();
    void windowKeys_data();
    void windowKeys();
    void focusedButtonTakesEnterBeforeDefault();
    void shapeCutsThreePixelFrame();
    void propertyBagRoundTrip();
    void missingKeysGiveDefaults();
    void layoutGivesRoomForContent_data();
    void layoutGivesRoomForContent();
};

void TstHotButton::startValues()
{
    HotButton b;
    QCOMPARE(b.Caption(), QStringLiteral("Caption"));
    QCOMPARE(b.FontSize(), 9);
    QVERIFY(!b.Bold());
    QVERIFY(!b.Default2());
    QVERIFY(!b.Cancel2());
    QVERIFY(b.Enabled());
    QCOMPARE(b.BackColor(), 0x8000000Fu);
    QCOMPARE(b.PointColor(), 0xFF9696u);
    QVERIFY(!b.OutRectangle());
    QVERIFY(!b.isHot());
    // The timer is looked up by its object name, so renaming it breaks this test and the dragging
    // one. It must not run while the button is cold.
    auto *timer = b.findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 50);
    QVERIFY(!timer->isActive());
}

void TstHotButton::hoverPaintsAndLeavingRestores_data()
{
    QTest::addColumn<bool>("outRectangle");
    QTest::addColumn<quint32>("hotFrame");
    QTest::newRow("frame keeps BackColor") << false << Back;
    QTest::newRow("frame turns PointColor") << true << Point;
}

void TstHotButton::hoverPaintsAndLeavingRestores()
{
    QFETCH(bool, outRectangle);
    QFETCH(quint32, hotFrame);
    Fixture f;
    QVERIFY(f.ready());
    f.button->setOutRectangle(outRectangle);
    const QPoint centre(50, 20);
    // One pixel in from the corner lies in the three-pixel frame that the inner button's mask cuts
    // away, so the colour there is HotButton's own.
    const QPoint frame(1, 1);

    f.pointAt(f.buttonCentre());
    QVERIFY(f.button->isHot());
    QCOMPARE(pixelOf(f.button, centre), OleColor::toColor(Point));
    QCOMPARE(pixelOf(f.button, frame), OleColor::toColor(hotFrame));

    f.pointAt(f.outside());
    QTRY_VERIFY_WITH_TIMEOUT(!f.button->isHot(), 1000);
    QCOMPARE(pixelOf(f.button, centre), OleColor::toColor(Back));
    QCOMPARE(pixelOf(f.button, frame), OleColor::toColor(Back));
}

void TstHotButton::frameCountsAsOutside()
{
    Fixture f;
    QVERIFY(f.ready());
    f.pointAt(f.buttonCentre());
    QVERIFY(f.button->isHot());
    // Only the cursor moves here; no mouse event is sent by the test. The point is inside the
    // button's rectangle but on its frame, and that has to be enough to make it cold.
    QCursor::setPos(f.button->mapToGlobal(QPoint(1, 1)));
    QTRY_VERIFY_WITH_TIMEOUT(!f.button->isHot(), 1000);
}

void TstHotButton::pressedButtonStaysHotWhileDraggedAway()
{
    Fixture f;
    QVERIFY(f.ready());
    QAbstractButton *inner = f.button->innerButton();
    f.pointAt(f.buttonCentre());
    QTest::mousePress(inner, Qt::LeftButton, {}, QPoint(50, 20));
    QCursor::setPos(f.window.mapToGlobal(f.outside()));

    // The spy starts after the cursor has left, so each counted tick happened with the pointer
    // outside. Without waiting for ticks, isHot() could be true merely because the timer had not
    // looked yet.
    QSignalSpy ticks(f.button->findChild<QTimer *>(QStringLiteral("Timer1")), &QTimer::timeout);
    QTRY_VERIFY(ticks.count() >= 3);
    QVERIFY(f.button->isHot());

    // The release lands outside as well: (230, 110) in the window is (210, 90) from the button's
    // corner. Once the mouse button is up, the button may go cold.
    QTest::mouseRelease(inner, Qt::LeftButton, {}, inner->mapFrom(&f.window, f.outside()));
    QTRY_VERIFY_WITH_TIMEOUT(!f.button->isHot(), 1000);
}

void TstHotButton::backColorAppliesAtOncePointColorAtNextHover()
{
    Fixture f;
    QVERIFY(f.ready());
    const QPoint centre(50, 20);
    const quint32 newBack = OleColor::rgb(0, 128, 0);
    const quint32 newPoint = OleColor::rgb(0, 0, 255);
    f.pointAt(f.buttonCentre());
    QVERIFY(f.button->isHot());

    // The pointer is still over the button, yet the new back colour replaces the hover colour at
    // once.
    f.button->setBackColor(newBack);
    QCOMPARE(pixelOf(f.button, centre), OleColor::toColor(newBack));
    // The new point colour is only stored for now, so the pixel keeps the back colour just set.
    f.button->setPointColor(newPoint);
    QCOMPARE(pixelOf(f.button, centre), OleColor::toColor(newBack));

    // The pointer has to leave and the button go cold first; otherwise coming back would not count
    // as a new hover.
    f.pointAt(f.outside());
    QTRY_VERIFY_WITH_TIMEOUT(!f.button->isHot(), 1000);
    f.pointAt(f.buttonCentre());
    QCOMPARE(pixelOf(f.button, centre), OleColor::toColor(newPoint));
}

void TstHotButton::clickOnlyWhenEnabled()
{
    Fixture f;
    QVERIFY(f.ready());
    QSignalSpy clicks(f.button, &HotButton::Click);
    QTest::mouseClick(f.button->innerButton(), Qt::LeftButton, {}, QPoint(50, 20));
    QCOMPARE(clicks.count(), 1);

    f.button->setEnabled(false);
    QVERIFY(!f.button->Enabled());
    QVERIFY(!f.button->innerButton()->isEnabled());
    // As default button it would get the Return typed in the line edit, so both ways to click are
    // tried on the disabled button. The count stays at the 1 from before.
    f.button->setDefault2(true);
    QTest::mouseClick(f.button->innerButton(), Qt::LeftButton, {}, QPoint(50, 20));
    QTest::keyClick(f.edit, Qt::Key_Return);
    QCOMPARE(clicks.count(), 1);
}

void TstHotButton::windowKeys_data()
{
    QTest::addColumn<bool>("default2");
    QTest::addColumn<bool>("cancel2");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("clicks");
    // Each role is tried with its own keys, which click once, and with the other role's key, which
    // must do nothing.
    QTest::newRow("default, Return") << true << false << int(Qt::Key_Return) << 1;
    QTest::newRow("default, keypad Enter") << true << false << int(Qt::Key_Enter) << 1;
    QTest::newRow("default, Esc") << true << false << int(Qt::Key_Escape) << 0;
    QTest::newRow("cancel, Esc") << false << true << int(Qt::Key_Escape) << 1;
    QTest::newRow("cancel, Return") << false << true << int(Qt::Key_Return) << 0;
    QTest::newRow("neither, Return") << false << false << int(Qt::Key_Return) << 0;
}

void TstHotButton::windowKeys()
{
    QFETCH(bool, default2);
    QFETCH(bool, cancel2);
    QFETCH(int, key);
    QFETCH(int, clicks);
    Fixture f;
    QVERIFY(f.ready());
    f.button->setDefault2(default2);
    f.button->setCancel2(cancel2);
    QSignalSpy spy(f.button, &HotButton::Click);
    // The key goes to the line edit, not to the button, so a click can come only from the Default2
    // or Cancel2 role.
    QTest::keyClick(f.edit, Qt::Key(key));
    QCOMPARE(spy.count(), clicks);

    // Switching the role off again takes the key away.
    f.button->setDefault2(false);
    f.button->setCancel2(false);
    QTest::keyClick(f.edit, Qt::Key(key));
    // The spy keeps counting, so an unchanged total means that the second key press added no
    // click.
    QCOMPARE(spy.count(), clicks);
}

void TstHotButton::focusedButtonTakesEnterBeforeDefault()
{
    Fixture f;
    auto *other = new HotButton(&f.window);
    other->setGeometry(130, 20, 100, 40);
    // Children added to a window that is already visible stay hidden until shown, and a hidden
    // button cannot take the focus.
    other->show();
    QVERIFY(f.ready());
    f.button->setDefault2(true);
    QSignalSpy defaultClicks(f.button, &HotButton::Click);
    QSignalSpy otherClicks(other, &HotButton::Click);
    other->setFocus();
    // Focus given to the HotButton has to arrive at its inner button, which is the one that
    // receives the key.
    QTRY_VERIFY(other->innerButton()->hasFocus());
    QTest::keyClick(other->innerButton(), Qt::Key_Return);
    QCOMPARE(otherClicks.count(), 1);
    QCOMPARE(defaultClicks.count(), 0);
}

void TstHotButton::shapeCutsThreePixelFrame()
{
    HotButton b;
    b.resize(100, 40);
    b.show();
    QCOMPARE(b.innerButton()->geometry(), QRect(0, 0, 100, 40));
    // Three pixels go on every side: 100 - 6 = 94 wide and 40 - 6 = 34 high. The inner button
    // itself still fills the whole widget.
    QCOMPARE(b.innerButton()->mask(), QRegion(3, 3, 94, 34));
    b.resize(60, 30);
    // The mask has to be made anew on a resize: 60 by 30 leaves 54 by 24.
    QCOMPARE(b.innerButton()->mask(), QRegion(3, 3, 54, 24));
}

void TstHotButton::propertyBagRoundTrip()
{
    QPixmap picture(8, 8);
    picture.fill(Qt::red);
    // Ten keys, with Default2, PointColor and MaskColor left out on purpose to see what the button
    // writes for them.
    QVariantMap bag{{"Caption", QStringLiteral("閉じる")},
                    {"Bold", true},
                    {"FontSize", 12},
                    {"Cancel2", true},
                    {"ToolTipText2", QStringLiteral("tip")},
                    {"Enabled", false},
                    {"BackColor", OleColor::rgb(1, 2, 3)},
                    {"OutRectangle", true},
                    {"Picture", picture},
                    {"UseMaskColor", true}};
    HotButton b;
    b.readProperties(bag);
    QCOMPARE(b.Caption(), QStringLiteral("閉じる"));
    QVERIFY(b.Bold());
    QCOMPARE(b.FontSize(), 12);
    QVERIFY(b.Cancel2());
    QVERIFY(!b.Default2());
    QCOMPARE(b.ToolTipText2(), QStringLiteral("tip"));
    QVERIFY(!b.Enabled());
    QCOMPARE(b.BackColor(), OleColor::rgb(1, 2, 3));
    QVERIFY(b.OutRectangle());
    QCOMPARE(b.Picture().size(), QSize(8, 8));

    const QVariantMap written = b.writeProperties();
    // Defaults are left out of the bag.
    QCOMPARE(written.value("FontSize").toInt(), 12);
    QVERIFY(!written.contains("Default2"));
    QVERIFY(!written.contains("PointColor"));
    QVERIFY(!written.contains("MaskColor"));
    QCOMPARE(written.value("Caption").toString(), QStringLiteral("閉じる"));
    QCOMPARE(written.value("Enabled").toBool(), false);
    QCOMPARE(written.value("BackColor").value<quint32>(), OleColor::rgb(1, 2, 3));
    // The ten keys that were read come back and no others are added, so a property newly written
    // at its default value would break this count.
    QCOMPARE(QSet<QString>(written.keyBegin(), written.keyEnd()).size(), 10);
}

void TstHotButton::missingKeysGiveDefaults()
{
    HotButton b;
    // Values other than the defaults are set first, to show that an absent key resets a property
    // rather than leaving it as it was.
    b.setBold(true);
    b.setPointColor(OleColor::rgb(1, 1, 1));
    b.readProperties({});
    // A new button says "Caption", but a bag without that key means an empty caption.
    QCOMPARE(b.Caption(), QString());
    QVERIFY(!b.Bold());
    QCOMPARE(b.FontSize(), 9);
    QCOMPARE(b.PointColor(), 0xFF9696u);
    QVERIFY(b.Enabled());
    // An empty caption counts as a default too, so reading an empty bag and writing again gives an
    // empty bag.
    QVERIFY(b.writeProperties().isEmpty());
}

void TstHotButton::layoutGivesRoomForContent_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QSize>("picture");
    QTest::newRow("short") << "OK" << 9 << false << QSize();
    QTest::newRow("mnemonic, Japanese") << "Dos環境設定(&S)" << 9 << false << QSize();
    QTest::newRow("large bold") << "連絡先" << 20 << true << QSize();
    QTest::newRow("picture above caption") << "開く" << 9 << false << QSize(48, 40);
}

void TstHotButton::layoutGivesRoomForContent()
{
    QFETCH(QString, caption);
    QFETCH(int, points);
    QFETCH(bool, bold);
    QFETCH(QSize, picture);
    // Squeezed from every side, the way a dialog's grid treats it.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *button = new HotButton(&window);
    layout->addWidget(button);
    // The stretch takes up spare height, so the button is not made tall enough by accident.
    layout->addStretch();
    // Far too small on purpose: the room has to come from the sizes that the button reports to the
    // layout.
    window.resize(1, 1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Set after showing, so the layout has to follow a change.
    button->setCaption(caption);
    button->setFontSize(points);
    button->setBold(bold);
    if (picture.isValid()) {
        QPixmap pixmap(picture);
        pixmap.fill(Qt::red);
        button->setPicture(pixmap);
    }
    const QFontMetrics metrics = button->innerButton()->fontMetrics();
    QString shown = caption;
    // The ampersand only marks the mnemonic and is not drawn, so it must not count towards the
    // width.
    shown.remove(QLatin1Char('&'));
    // The picture stands above the caption, so the heights add up while the wider of the two sets
    // the width. Without a picture, QSize() has width -1 and qMax() picks the text.
    const int textHeight = metrics.height() + (picture.isValid() ? picture.height() : 0);
    const int textWidth = qMax(metrics.horizontalAdvance(shown), picture.width());
    // The 6 is the frame, three pixels on each side. A picture of 48 by 40 thus needs a width of
    // at least 54, and a height of 46 plus the line of text. The layout follows a change through
    // the event loop, hence the wait.
    QTRY_VERIFY2(button->width() >= textWidth + 6 && button->height() >= textHeight + 6,
                 qPrintable(QStringLiteral("%1x%2").arg(button->width()).arg(button->height())));
    // The window has to grow along; a button of the right size that sticks out of it would be cut
    // off.
    QVERIFY(window.rect().contains(button->geometry()));
    QCOMPARE(button->innerButton()->geometry(), button->rect());
}

QTEST_MAIN(TstHotButton)
#include "tst_hotbutton.moc"
