// Extracts a 100 MB ZIP of 2,000 files with ClassArchiver and with
// `bsdtar -xf`, then packs the same files as LZH and as ZIP, the ZIP in
// turns with `bsdtar -a -cf`, and prints times and sizes beside the target.
// QV_BENCH_TURNS sets the number of ZIP turns (7 by default).

#include "ArchiveFixture.h"
#include "BenchSupport.h"
#include "ClassArchiver.h"
#include "PackList.h"
#include "ZipWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kFiles = 2000;
constexpr int kFileSize = 50 * 1000;

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// Processor time used so far by this process or by its ended children:
// user and system seconds. On a busy machine it tells more than the clock.
struct Cpu
{
    double user = 0;
    double system = 0;
};

Cpu cpuTime(int who)
{
    rusage usage{};
    ::getrusage(who, &usage);
    return {double(usage.ru_utime.tv_sec) + double(usage.ru_utime.tv_usec) / 1e6,
            double(usage.ru_stime.tv_sec) + double(usage.ru_stime.tv_usec) / 1e6};
}

double megabytes(qint64 bytes)
{
    return double(bytes) / 1e6;
}

// One packing of the tree: wall time, processor time and the archive's size.
struct Packing
{
    double wall = 0;
    Cpu cpu;
    qint64 size = -1;
};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').mid(0, 3).join(' ') : "unknown";
}

// Times one packing into `archive`: the archive of the turn before is
// removed and the dirty pages are written out first, so that each run starts
// from the same page cache state; `cpuOf` is RUSAGE_SELF or RUSAGE_CHILDREN.
template <typename Run> Packing timePacking(const QString &archive, int cpuOf, Run run)
{
    QFile::remove(archive);
    ::sync();
    const Cpu before = cpuTime(cpuOf);
    QElapsedTimer timer;
    timer.start();
    const bool packed = run();
    Packing packing;
    packing.wall = seconds(timer);
    const Cpu after = cpuTime(cpuOf);
    packing.cpu = {after.user - before.user, after.system - before.system};
    packing.size = packed ? QFileInfo(archive).size() : -1;
    return packing;
}

// Packs the tree as ZIP with ClassArchiver and with `bsdtar -a -cf` in
// turns: the same files under the same names (bsdtar is given the tree's
// top entries, so neither archive has a "./" entry), both at the deflate
// level of their library's default, the order changing each turn after an
// untimed turn that brings programs and files into memory. Medians count.
void compareZipPacking(ClassArchiver &archiver, const QString &source, const QString &folder,
                       const QString &bsdtar, qint64 total)
{
    const int asked = qEnvironmentVariableIntValue("QV_BENCH_TURNS");
    const int turns = asked > 0 ? asked : 7;
    const QString ours = folder + QStringLiteral("/ours.zip");
    const QString theirs = folder + QStringLiteral("/bsdtar.zip");
    QStringList arguments = {QStringLiteral("-a"), QStringLiteral("-cf"), theirs, QStringLiteral("-C"),
                             source};
    arguments += QDir(source).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    const auto runOurs = [&] {
        return timePacking(ours, RUSAGE_SELF, [&] {
            return archiver.Archive(nullptr, source, folder, QStringLiteral("ours.zip"), 2, QString());
        });
    };
    const auto runTheirs = [&] {
        return timePacking(theirs, RUSAGE_CHILDREN, [&] {
            QProcess process;
            process.start(bsdtar, arguments);
            return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
                   process.exitCode() == 0;
        });
    };
    const bool compare = !bsdtar.isEmpty();
    if (!compare)
        std::printf("bsdtar not found (package libarchive-tools): ours alone\n");
    std::printf("pack ZIP, %d turns (order alternating) after one untimed; load average %s\n", turns,
                loadAverage().constData());
    runOurs();
    if (compare)
        runTheirs();
    // Per program: wall, user and system seconds of each turn.
    QList<double> figures[2][3];
    QList<double> ratios;
    Packing last[2];
    for (int turn = 0; turn < turns; ++turn) {
        const bool oursFirst = turn % 2 == 0;
        if (compare && !oursFirst)
            last[1] = runTheirs();
        last[0] = runOurs();
        if (compare && oursFirst)
            last[1] = runTheirs();
        std::printf("  turn %d:", turn + 1);
        for (int who = 0; who < (compare ? 2 : 1); ++who) {
            const Packing &run = last[who];
            figures[who][0].append(run.wall);
            figures[who][1].append(run.cpu.user);
            figures[who][2].append(run.cpu.system);
            std::printf(" %s %.3f s (user %.3f s, system %.3f s)%s", who == 0 ? "ours" : "bsdtar", run.wall,
                        run.cpu.user, run.cpu.system, run.size < 0 ? " FAILED" : "");
        }
        if (compare) {
            ratios.append(last[0].wall / last[1].wall);
            std::printf(", %.2fx", ratios.last());
        }
        std::printf("\n");
    }
    const char *names[2] = {"ClassArchiver", "bsdtar -a -cf"};
    for (int who = 0; who < (compare ? 2 : 1); ++who) {
        std::printf("pack ZIP, %s: median %.3f s, %.1f MB/s, user %.3f s, system %.3f s; %.1f MB (%.1f%% of "
                    "input)\n",
                    names[who], median(figures[who][0]), megabytes(total) / median(figures[who][0]),
                    median(figures[who][1]), median(figures[who][2]), megabytes(last[who].size),
                    100.0 * double(last[who].size) / double(total));
    }
    if (compare) {
        const auto processor = [&](int who) { return median(figures[who][1]) + median(figures[who][2]); };
        std::printf(
            "pack ZIP, ours / bsdtar: wall %.2fx (median of the turns' ratios %.2fx), processor %.2fx, "
            "size %.3fx; target <= 1.05x\n",
            median(figures[0][0]) / median(figures[1][0]), median(ratios), processor(0) / processor(1),
            double(last[0].size) / double(last[1].size));
    }
    std::printf("load average after: %s\n", loadAverage().constData());
}

} // namespace

int main(int argc, char *argv[])
{
    const char *heap = BenchSupport::setUpHeapAsThePrograms();
    QCoreApplication app(argc, argv);
    std::printf("%s\n", heap);
    QTemporaryDir dir;
    const QString source = dir.path() + QStringLiteral("/files");
    // Three files in five are text-like, the others do not compress.
    ArchiveFixture::Tree tree;
    for (int i = 0; i < kFiles; ++i) {
        const QString name = QStringLiteral("d%1/f%2.%3").arg(i / 100).arg(i).arg(i % 5 < 3 ? "htm" : "bin");
        tree.insert(name, i % 5 < 3 ? ArchiveFixture::prose(kFileSize, quint32(i))
                                    : ArchiveFixture::noise(kFileSize, quint32(i)));
    }
    if (!ArchiveFixture::write(source, tree)) {
        std::fprintf(stderr, "cannot write the files\n");
        return 1;
    }
    QList<PackItem> items;
    PackList::collect(source, QStringLiteral("*.*"), QString(), items);
    const qint64 total = PackList::totalSize(items);
    const QString zip = dir.path() + QStringLiteral("/files.zip");
    if (!ZipWriter::write(zip, items, {}).ok()) {
        std::fprintf(stderr, "cannot write the ZIP\n");
        return 1;
    }
    std::printf("input: %d files, %.1f MB; ZIP %.1f MB\n", kFiles, megabytes(total),
                megabytes(QFileInfo(zip).size()));

    // Both extract three times in turns (the machine is shared); the best
    // time of each counts.
    ClassArchiver archiver;
    QElapsedTimer timer;
    const QString bsdtar = QStandardPaths::findExecutable(QStringLiteral("bsdtar"));
    double ours = 1e9;
    double theirs = 1e9;
    bool extracted = true;
    for (int round = 0; round < 3; ++round) {
        const QString target = dir.path() + QStringLiteral("/x%1").arg(round);
        timer.start();
        extracted =
            archiver.Dearchive(nullptr, zip, target + QStringLiteral("/ours"), 0, QString()) && extracted;
        ours = qMin(ours, seconds(timer));
        if (bsdtar.isEmpty())
            continue;
        QDir().mkpath(target + QStringLiteral("/bsdtar"));
        QProcess process;
        process.setWorkingDirectory(target + QStringLiteral("/bsdtar"));
        timer.restart();
        process.start(bsdtar, {QStringLiteral("-xf"), zip});
        process.waitForFinished(-1);
        theirs = qMin(theirs, seconds(timer));
    }
    std::printf("extract ZIP, ClassArchiver: %.3f s%s\n", ours, extracted ? "" : " (FAILED)");
    if (bsdtar.isEmpty())
        std::printf("bsdtar not found (package libarchive-tools)\n");
    else
        std::printf("extract ZIP, bsdtar -xf:    %.3f s  (ours / bsdtar %.2fx)\n", theirs, ours / theirs);

    // Packing: LZH once, then ZIP against bsdtar.
    const auto pack = [&](int kind, const QString &name, double &time) {
        const QString folder = dir.path() + QStringLiteral("/packed");
        timer.start();
        const bool packed = archiver.Archive(nullptr, source, folder, name, kind, QString());
        time = seconds(timer);
        return packed ? QFileInfo(folder + QLatin1Char('/') + name).size() : -1;
    };
    double lzhTime = 0;
    const qint64 lzhSize = pack(1, QStringLiteral("files.lzh"), lzhTime);
    std::printf("pack LZH: %.3f s, %.1f MB/s, %.1f MB (%.1f%% of input)%s\n", lzhTime,
                megabytes(total) / lzhTime, megabytes(lzhSize), 100.0 * double(lzhSize) / double(total),
                lzhSize < 0 ? " (FAILED)" : "");
    compareZipPacking(archiver, source, dir.path() + QStringLiteral("/packed"), bsdtar, total);
    return 0;
}
