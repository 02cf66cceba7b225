// Opens a folder of many small pictures in the viewer and times the way to
// the first picture on screen, then the step to the next picture.
// Run with QT_QPA_PLATFORM=offscreen when there is no display.
//
//   bench_kestrow [count] [steps]      (default 10000 500)

#include "BenchSupport.h"
#include "Folders.h"
#include "frmPicShow.h"
#include "mMain.h"
#include "PictureFiles.h"
#include "ScrollPictureView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Returns once the widget has handled a paint event. PaintWatch sets its flag before the widget
// paints, but the loop tests it only after processEvents returns, so the painting is then done.
// The widget must be visible: a hidden one gets no paint event, and the loop has no other end.
void waitForPaint(QWidget *widget)
{
    BenchSupport::PaintWatch watch;
    widget->installEventFilter(&watch);
    // Asks for a paint even if nothing changed, so the wait does not depend on earlier requests.
    widget->update();
    while (!watch.painted)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    widget->removeEventFilter(&watch);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int count = args.size() > 1 ? args[1].toInt() : 10000;
    const int steps = args.size() > 2 ? args[2].toInt() : 500;

    QTemporaryDir work(Folders::temporaryFolder() + QStringLiteral("/bench-viewer-XXXXXX"));
    if (!work.isValid())
        return 1;
    std::printf("making %d pictures ...\n", count);
    QImage picture(32, 24, QImage::Format_RGB888);
    for (int i = 0; i < count; ++i) {
        // The remainder keeps the hue within 0 to 359; picture 360 has the colour of picture 0
        // again.
        picture.fill(QColor::fromHsv(i % 360, 200, 200));
        const QByteArray bytes = PictureFiles::encodeBmp(picture);
        // Zero padding to five digits makes name order equal number order: p00002.bmp comes before
        // p00010.bmp.
        if (!PictureFiles::writeFile(work.filePath(QStringLiteral("p%1.bmp").arg(i, 5, 10, QLatin1Char('0'))),
                                     bytes))
            return 1;
    }

    // Started after the pictures are written, so the figure covers building mMain, its Main and
    // the first paint.
    QElapsedTimer timer;
    timer.start();
    mMain start;
    if (!start.Main({work.path()}))
        return 1;
    frmPicShow *window = start.window();
    waitForPaint(window->ScrollPictureView1->visibleArea());
    const double openMs = double(timer.nsecsElapsed()) / 1e6;
    std::printf("folder of %d pictures to the first picture shown: %.1f ms (%s)\n", count, openMs,
                qPrintable(window->itemLine()));

    timer.restart();
    for (int i = 0; i < steps; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        // sendEvent returns after the key is handled, so the wait that follows begins after the
        // step.
        QApplication::sendEvent(window->ScrollPictureView1, &press);
        waitForPaint(window->ScrollPictureView1->visibleArea());
    }
    const double stepMs = double(timer.nsecsElapsed()) / 1e6 / steps;
    std::printf("step to the next picture, shown: %.3f ms (average of %d; now %s)\n", stepMs, steps,
                qPrintable(window->itemLine()));
    std::printf("peak memory: %lld MiB\n", qlonglong(BenchSupport::peakMiB()));
    return 0;
}
