/*
 * Drives ClassToolTip through the life of its tip window: creation once a control and a text are
 * set, showing and hiding as the pointer comes and goes, and destruction by a new control, a new
 * text, an explicit call or the end of the instance. The fixture supplies two controls and stands
 * in for the window system by sending enter and leave events itself. In each test that uses it,
 * the fixture is declared before the tip, so the tip is destroyed while its control still exists.
 */
#include "ClassToolTip.h"
#include "ToolTipWindow.h"

#include <QApplication>
#include <QEnterEvent>
#include <QPointer>
#include <QTest>

namespace {

// Counts the tip windows among the application's top-level widgets, which also finds one that its
// ClassToolTip no longer refers to.
int tipWindowCount()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<ToolTipWindow *>(widget) ? 1 : 0;
    return count;
}

} // namespace

// A window with two controls, shown; the pointer parked outside.
class Fixture
{
public:
    Fixture()
    {
        window.resize(300, 200);
        first = new QWidget(&window);
        first->setGeometry(10, 10, 100, 80);
        second = new QWidget(&window);
        second->setGeometry(150, 10, 100, 80);
        window.show();
    }
    // Needed by the tests that hover. The tests that only create and destroy tips never wait for
    // the window to be on screen.
    bool ready() { return QTest::qWaitForWindowExposed(&window); }
    // The pointer comes onto the control: the cursor moves there and the
    // control gets the enter event that the window system would send.
    void pointAt(QWidget *control)
    {
        const QPoint centre = control->rect().center();
        QCursor::setPos(control->mapToGlobal(centre));
        QEnterEvent enter(centre, control->mapTo(&window, centre), control->mapToGlobal(centre));
        // Sent directly, so the control has handled the event by the time this returns and the
        // test does not depend on the platform reacting to the cursor move.
        QCoreApplication::sendEvent(control, &enter);
    }
    void pointAway(QWidget *control)
    {
        // This point lies inside the 300 by 200 window but clear of both controls, which end above
        // y = 90.
        QCursor::setPos(window.mapToGlobal(QPoint(295, 195)));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(control, &leave);
    }

    QWidget window;
    // Both controls are children of the window, which deletes them.
    QWidget *first = nullptr;
    QWidget *second = nullptr;
};

class TstClassToolTip : public QObject
{
    Q_OBJECT
private slots:
    void startValues();
    void textWithoutControlMakesNoWindow();
    void tipShowsOnHoverAndHidesOnLeave_data();
    void tipShowsOnHoverAndHidesOnLeave();
    void pressHidesUntilPointerReturns();
    void newControlDestroysPreviousTip();
    void newTextReplacesPreviousTip();
    void releasingInstanceDestroysTip();
    void longTextWrapsAtMaximumWidth();
};

void TstClassToolTip::startValues()
{
    ClassToolTip tip;
    QVERIFY(!tip.ObjecthWnd());
    QCOMPARE(tip.ToolTipType(), 0);
    QCOMPARE(tip.ForeColor(), QPalette().color(QPalette::ToolTipText));
    QCOMPARE(tip.BackColor(), QPalette().color(QPalette::ToolTipBase));
}

void TstClassToolTip::textWithoutControlMakesNoWindow()
{
    ClassToolTip tip;
    tip.setToolTipString(QStringLiteral("text"));
    QCOMPARE(tip.ToolTipString(), QStringLiteral("text"));
    QVERIFY(!tip.tipWindow());
}

void TstClassToolTip::tipShowsOnHoverAndHidesOnLeave_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("shaped");
    QTest::newRow("plain") << 0 << false;
    QTest::newRow("balloon") << 0x50 << true;
}

void TstClassToolTip::tipShowsOnHoverAndHidesOnLeave()
{
    QFETCH(int, type);
    QFETCH(bool, shaped);
    Fixture f;
    QVERIFY(f.ready());
    ClassToolTip tip;
    tip.setObjecthWnd(f.first);
    tip.setToolTipType(type);
    tip.setForeColor(Qt::darkBlue);
    tip.setBackColor(Qt::yellow);
    tip.setToolTipTitle(QStringLiteral("a.htm"));
    tip.setToolTipString(QStringLiteral("\r\n・ﾌｧｲﾙｻｲｽﾞ\r\n　　1 KB"));
    // The tip window is expected as soon as the text is set, but hidden; only the pointer brings
    // it up.
    ToolTipWindow *window = tip.tipWindow();
    QVERIFY(window);
    QCOMPARE(window->tool(), f.first);
    QVERIFY(!window->isVisible());

    f.pointAt(f.first);
    // Polls while events run, so the tip may come up after a delay.
    QTRY_VERIFY(window->isVisible());
    // A widget without a mask is a plain rectangle, so only the shaped row may have a mask that is
    // not empty.
    QCOMPARE(!window->mask().isEmpty(), shaped);
    const QImage shown = window->grab().toImage();
    // Samples the middle of the width close to the bottom edge, where the background colour is
    // expected. The shaped tip is sampled two pixels further in than the plain one.
    const QPoint inside = shaped ? QPoint(window->width() / 2, window->height() - 4)
                                 : QPoint(window->width() / 2, window->height() - 2);
    QCOMPARE(shown.pixelColor(inside), QColor(Qt::yellow));

    f.pointAway(f.first);
    QTRY_VERIFY(!window->isVisible());
}

void TstClassToolTip::pressHidesUntilPointerReturns()
{
    Fixture f;
    QVERIFY(f.ready());
    ClassToolTip tip;
    tip.setObjecthWnd(f.first);
    tip.setToolTipString(QStringLiteral("text"));
    ToolTipWindow *window = tip.tipWindow();
    f.pointAt(f.first);
    QTRY_VERIFY(window->isVisible());
    QTest::mousePress(f.first, Qt::LeftButton, {}, f.first->rect().center());
    // No polling here: the tip has to be gone once the press has been delivered.
    QVERIFY(!window->isVisible());
    QTest::mouseRelease(f.first, Qt::LeftButton, {}, f.first->rect().center());
    // The pointer has to leave and come back; after the release alone the test does not expect the
    // tip.
    f.pointAway(f.first);
    f.pointAt(f.first);
    QTRY_VERIFY(window->isVisible());
}

void TstClassToolTip::newControlDestroysPreviousTip()
{
    Fixture f;
    ClassToolTip tip;
    tip.setObjecthWnd(f.first);
    tip.setToolTipString(QStringLiteral("text"));
    // The guarded pointer turns null when the window is deleted. Hiding it would not satisfy the
    // check below, and neither would a deferred deletion, since no events run in between.
    QPointer<ToolTipWindow> old = tip.tipWindow();
    QVERIFY(old);
    tip.setObjecthWnd(f.second);
    QVERIFY(old.isNull());
    QVERIFY(!tip.tipWindow());
    QCOMPARE(tip.ObjecthWnd(), f.second);
}

void TstClassToolTip::newTextReplacesPreviousTip()
{
    Fixture f;
    ClassToolTip tip;
    tip.setObjecthWnd(f.first);
    tip.setToolTipString(QStringLiteral("one"));
    QPointer<ToolTipWindow> old = tip.tipWindow();
    tip.setToolTipString(QStringLiteral("two"));
    QVERIFY(old.isNull());
    QVERIFY(tip.tipWindow());
    // Exactly one window remains, so the replaced tip was not left behind among the top-level
    // widgets.
    QCOMPARE(tipWindowCount(), 1);
    tip.DestroyToolTip();
    QVERIFY(!tip.tipWindow());
    // Called again with no tip left, which has to pass without effect.
    tip.DestroyToolTip();
}

void TstClassToolTip::releasingInstanceDestroysTip()
{
    Fixture f;
    QPointer<ToolTipWindow> window;
    {
        ClassToolTip tip;
        tip.setObjecthWnd(f.first);
        tip.setToolTipString(QStringLiteral("text"));
        window = tip.tipWindow();
        QVERIFY(window);
    }
    QVERIFY(window.isNull());
}

void TstClassToolTip::longTextWrapsAtMaximumWidth()
{
    Fixture f;
    ClassToolTip tip;
    tip.setObjecthWnd(f.first);
    // Each of the 400 letters becomes a five character word, giving 2000 characters with a blank
    // after each word where lines can break.
    tip.setToolTipString(QString(400, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("word ")));
    ToolTipWindow *window = tip.tipWindow();
    // The 40 pixels leave room for what surrounds the text. The next two checks rule out a tip
    // that wraps far too early and one that hardly wraps at all.
    QVERIFY(window->width() <= ToolTipWindow::MaxTipWidth + 40);
    QVERIFY(window->width() > ToolTipWindow::MaxTipWidth / 2);
    QVERIFY(window->height() > 3 * window->fontMetrics().height());
}

QTEST_MAIN(TstClassToolTip)
#include "tst_classtooltip.moc"
