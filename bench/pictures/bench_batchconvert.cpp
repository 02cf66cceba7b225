// Converts a folder of large bitmaps to JPEG quality 80 (or PNG) with the
// batch converter's runner, then has ImageMagick do the same in one run,
// and prints both times and their ratio beside the target.
//
//   bench_batchconvert [count] [width] [height] [jpg|png]   (default 200 1600 1200 jpg)
//
// For PNG, ImageMagick writes at the zlib level we write at.

#include "BatchRunner.h"
#include "BenchSupport.h"
#include "ConversionPlan.h"
#include "Folders.h"
#include "PictureFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QImage makePicture(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        uchar *row = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            // Smooth areas with some detail, as in a photograph.
            const int noise = ((x * 7919 + y * 104729 + seed * 31) >> 3) & 15;
            row[3 * x] = uchar((x + seed) * 255 / width ^ noise);
            row[3 * x + 1] = uchar(y * 255 / height + noise);
            row[3 * x + 2] = uchar(((x / 40 + y / 40 + seed) & 1) ? 200 : 60);
        }
    }
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    const char *heap = BenchSupport::setUpHeapAsThePrograms();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int count = args.size() > 1 ? args[1].toInt() : 200;
    const int width = args.size() > 2 ? args[2].toInt() : 1600;
    const int height = args.size() > 3 ? args[3].toInt() : 1200;
    const bool png = args.size() > 4 && args[4] == QLatin1String("png");
    const QString extension = png ? QStringLiteral("png") : QStringLiteral("jpg");
    std::printf("%s\n", heap);

    QTemporaryDir work(Folders::temporaryFolder() + QStringLiteral("/bench-pictures-XXXXXX"));
    if (!work.isValid())
        return 1;
    const QString in = work.filePath(QStringLiteral("in"));
    const QString ours = work.filePath(QStringLiteral("ours"));
    const QString theirs = work.filePath(QStringLiteral("theirs"));
    QDir().mkpath(in);
    QDir().mkpath(ours);
    QDir().mkpath(theirs);
    std::printf("making %d bitmaps of %dx%d ...\n", count, width, height);
    QStringList sources;
    for (int i = 0; i < count; ++i) {
        const QString path = in + QStringLiteral("/p%1.bmp").arg(i, 4, 10, QLatin1Char('0'));
        if (!PictureFiles::writeFile(path, PictureFiles::encodeBmp(makePicture(width, height, i))))
            return 1;
        sources << path;
    }

    // All cores, then one worker, for a like-for-like figure beside ImageMagick's one process.
    const auto run = [&sources, png](const QString &folder, int threads, int &written) {
        ConversionPlan::Settings settings;
        settings.outputFolder = folder;
        BatchRunner runner(threads);
        QEventLoop loop;
        written = 0;
        QObject::connect(&runner, &BatchRunner::entryDone,
                         [&written](int, bool done) { written += done ? 1 : 0; });
        QObject::connect(&runner, &BatchRunner::finished, &loop, &QEventLoop::quit);
        QElapsedTimer clock;
        clock.start();
        runner.start(ConversionPlan::plan(sources, settings),
                     BatchRunner::Options{png ? ConversionPlan::Format::Png : ConversionPlan::Format::Jpeg,
                                          80, false});
        loop.exec();
        return double(clock.nsecsElapsed()) / 1e6;
    };
    int ok = 0;
    const double oursMs = run(ours, 0, ok);
    std::printf("batch converter: %d of %d written in %.0f ms (%d workers)\n", ok, count, oursMs,
                QThread::idealThreadCount());
    const QString single = work.filePath(QStringLiteral("single"));
    QDir().mkpath(single);
    const double singleMs = run(single, 1, ok);
    std::printf("batch converter, one worker: %d of %d written in %.0f ms\n", ok, count, singleMs);

    // convert given all 200 pictures at once holds them all in its pixel
    // cache and runs out of the distribution's resource policy; mogrify is
    // the same ImageMagick converting a list in one run, one picture at a time.
    const QString mogrify =
        QStandardPaths::findExecutable(QStringLiteral("mogrify"), {QStringLiteral("/usr/bin")});
    if (mogrify.isEmpty()) {
        std::printf("ImageMagick (mogrify) not found in /usr/bin: no comparison\n");
        return 0;
    }
    QStringList imageMagickArgs{QStringLiteral("-path"), theirs, QStringLiteral("-format"), extension};
    // ImageMagick's PNG "quality" is the zlib level in its tens and the row
    // filter in its units (5: each row's filter chosen by its content, as
    // ours is); its own default of 75 would compress harder than we do.
    if (png)
        imageMagickArgs << QStringLiteral("-quality")
                        << QString::number(PictureFiles::pngCompressionLevel * 10 + 5);
    else
        imageMagickArgs << QStringLiteral("-quality") << QStringLiteral("80");
    imageMagickArgs << sources;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(mogrify, imageMagickArgs);
    process.waitForFinished(-1);
    const double theirsMs = double(timer.nsecsElapsed()) / 1e6;
    const qsizetype made = QDir(theirs).entryList(QDir::Files).size();
    std::printf("ImageMagick: %lld of %d written in %.0f ms (exit %d)\n", qlonglong(made), count, theirsMs,
                process.exitCode());
    std::printf("ratio ImageMagick / batch converter: %.2f (one worker: %.2f)\n", theirsMs / oursMs,
                theirsMs / singleMs);
    // PNG is held to 0.9 of ImageMagick's time at the same level, also on a
    // loaded machine; JPEG to level.
    const double target = png ? 0.9 : 1.0;
    const double ratio = singleMs / theirsMs;
    std::printf("one worker / ImageMagick: %.2fx (target <= %.2fx: %s); load average %s\n", ratio, target,
                ratio <= target ? "met" : "NOT met", BenchSupport::loadAverage().constData());
    return 0;
}
