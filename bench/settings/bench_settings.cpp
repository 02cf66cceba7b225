// Reading a 1,000-entry list key by key through GetINIex, against one parse
// of the same file. Key-by-key reading must reuse the parsed file and look
// at the file on disk no more than once: the target is a total within 2
// times one parse. Run by hand; prints the ratio beside its target.
//
// Both sides run on a heap that keeps what it was given: with glibc's
// default thresholds the heap's top is handed back after each parse and
// faulted in again by the next, which slows the baseline and flatters the
// ratio. That distorted figure is printed as well, from a second run of
// this program with --default-heap.

#include "BenchSupport.h"
#include "CommonSettings.h"
#include "Folders.h"
#include "ProfileCache.h"
#include "ProfileDocument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kEntries = 1000;
constexpr int kRounds = 51;
constexpr double kTargetRatio = 2.0;

QString keyName(int i)
{
    return QString::number(i).rightJustified(3, u'0');
}

// Median time of one run of work, in microseconds; prepare runs before each
// run, untimed.
double medianMicroseconds(const std::function<void()> &work, const std::function<void()> &prepare = {})
{
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const bool defaultHeap = argc > 1 && QByteArray(argv[1]) == "--default-heap";
    const char *heap =
        defaultHeap ? "heap: the C library's defaults" : BenchSupport::setUpHeapAsThePrograms();
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    Folders::setProgramFolderForTesting(dir.path());
    const QString name = QStringLiteral("List");
    const QString path = dir.filePath(name + QStringLiteral(".ini"));

    CommonSettings settings;
    QStringList expected;
    // Written through the settings service, as a program writes its lists.
    for (int i = 1; i <= kEntries; ++i) {
        expected << QStringLiteral("<a href=\"page%1.htm\">項目 %1</a>").arg(i);
        if (!settings.SetINIex(0, name, name, keyName(i), expected.last())) {
            std::fprintf(stderr, "writing the list failed\n");
            return 1;
        }
    }

    // A caller has its key names at hand; they are made once, so that the
    // figure is the reads'. The same with the names formatted in the loop
    // is printed beside it.
    QStringList keys;
    for (int i = 1; i <= kEntries; ++i)
        keys << keyName(i);
    QStringList read;
    const auto clearCache = [&] {
        ProfileCache::instance().clear(); // the first key pays for the parse
        read.clear();
        read.reserve(kEntries);
    };
    const double keyByKey = medianMicroseconds(
        [&] {
            for (const QString &key : std::as_const(keys))
                read << settings.GetINIex(0, name, name, key, QString());
        },
        clearCache);
    if (read != expected) {
        std::fprintf(stderr, "key-by-key reading answered other values\n");
        return 1;
    }
    const double keyByKeyNamed = medianMicroseconds(
        [&] {
            for (int i = 1; i <= kEntries; ++i)
                read << settings.GetINIex(0, name, name, keyName(i), QString());
        },
        clearCache);
    if (read != expected) {
        std::fprintf(stderr, "key-by-key reading answered other values\n");
        return 1;
    }

    qsizetype parsedKeys = 0;
    const double parse = medianMicroseconds([&] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        const ProfileDocument doc(file.readAll());
        parsedKeys = doc.keys("List").size();
    });
    if (parsedKeys != kEntries) {
        std::fprintf(stderr, "the single parse found %lld keys\n", static_cast<long long>(parsedKeys));
        return 1;
    }

    // What one look at the file costs, against which reads that do look
    // would pay a thousand times over.
    const QByteArray nativePath = QFile::encodeName(path);
    const double stats = medianMicroseconds([&] {
        struct stat st;
        for (int i = 0; i < kEntries; ++i)
            ::stat(nativePath.constData(), &st);
    });
    // Cached reads, the parse already paid: how many of them looked at the file.
    const quint64 checksBefore = ProfileCache::instance().fileChecks();
    const double cached = medianMicroseconds([&] {
        for (const QString &key : std::as_const(keys))
            settings.GetINIex(0, name, name, key, QString());
    });
    const quint64 checks = ProfileCache::instance().fileChecks() - checksBefore;

    const double ratio = keyByKey / parse;
    if (defaultHeap) {
        std::printf("%.2f\n", ratio);
        return 0;
    }
    std::printf("%s\n", heap);
    std::printf("entries:                    %d\n", kEntries);
    std::printf("one parse:                  %.1f us\n", parse);
    std::printf("key by key through GetINIex: %.1f us (%.3f us a key)\n", keyByKey, keyByKey / kEntries);
    std::printf("the same, parse already done: %.1f us (%.3f us a key)\n", cached, cached / kEntries);
    std::printf("key by key, each name formatted in the loop: %.1f us (%.2fx)\n", keyByKeyNamed,
                keyByKeyNamed / parse);
    std::printf("files looked at in %d reads: %llu\n", kEntries * kRounds,
                static_cast<unsigned long long>(checks));
    std::printf("for comparison, %d stat():   %.1f us\n", kEntries, stats);
    std::printf("ratio key-by-key / parse:   %.2fx (target: <= %.1fx)\n", ratio, kTargetRatio);
    QProcess distorted;
    distorted.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--default-heap")});
    if (distorted.waitForFinished(-1) && distorted.exitCode() == 0)
        std::printf("the same on glibc's default heap (baseline re-faulted): %.2fx\n",
                    distorted.readAllStandardOutput().trimmed().toDouble());
    return 0;
}
