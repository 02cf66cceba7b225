// Packs 2,000 files of 100 MB as LZH and ZIP, extracts each archive with
// ClassArchiver and with `bsdtar -xf` in alternating turns, then packs the
// ZIP in turns with `bsdtar -a -cf`, and prints times and sizes beside the
// targets. The process and the bsdtar it starts share two cores: the last
// two it may use, or QV_BENCH_CORES ("6,7"). QV_BENCH_TURNS sets the number
// of turns (7 by default); QV_BENCH_EXTRACT_ONLY=1 leaves the ZIP packing out.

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
#include <sched.h>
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

// Times one packing into `archive`: the archive of the turn before is
// removed and the dirty pages are written out first, so that each run starts
// from the same page cache state; `cpuOf` is RUSAGE_SELF or RUSAGE_CHILDREN.
int turnCount()
{
    const int asked = qEnvironmentVariableIntValue("QV_BENCH_TURNS");
    return asked > 0 ? asked : 7;
}

// Keeps this process, and so the programs it starts, on two cores, so that
// ours and the peer compete for the same processors; answers which.
QByteArray pinToTwoCores()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return "not pinned";
    QList<int> cores;
    const QByteArray asked = qgetenv("QV_BENCH_CORES");
    for (const QByteArray &part : asked.split(','))
        if (bool ok = false; part.toInt(&ok) >= 0 && ok)
            cores.append(part.toInt());
    if (cores.isEmpty())
        for (int cpu = CPU_SETSIZE - 1; cpu >= 0 && cores.size() < 2; --cpu)
            if (CPU_ISSET(cpu, &allowed))
                cores.prepend(cpu);
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    QByteArrayList names;
    for (int cpu : cores) {
        CPU_SET(cpu, &chosen);
        names.append(QByteArray::number(cpu));
    }
    if (::sched_setaffinity(0, sizeof chosen, &chosen) != 0)
        return "not pinned";
    return "cores " + names.join(',');
}

// Extracts the archive with ClassArchiver and with `bsdtar -xf` in turns,
// each into a fresh folder after the last turn's tree was removed and the
// dirty pages written out, the order changing each turn after an untimed
// turn of each; prints the medians beside the target.
void compareExtraction(ClassArchiver &archiver, const char *kind, const QString &archive,
                       const QString &folder, const QString &bsdtar)
{
    const int turns = turnCount();
    const QString ours = folder + QStringLiteral("/ours");
    const QString theirs = folder + QStringLiteral("/bsdtar");
    const auto fresh = [](const QString &path) {
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        ::sync();
    };
    // Each run answers its wall time, or -1 when it failed, and adds its
    // processor time (user and system) to `cpu`.
    const auto timed = [](int cpuOf, QList<double> &cpu, auto run) {
        const Cpu before = cpuTime(cpuOf);
        QElapsedTimer timer;
        timer.start();
        const bool done = run();
        const double wall = seconds(timer);
        const Cpu after = cpuTime(cpuOf);
        cpu.append(after.user - before.user + after.system - before.system);
        return done ? wall : -1.0;
    };
    QList<double> cpu[2];
    const auto runOurs = [&] {
        fresh(ours);
        return timed(RUSAGE_SELF, cpu[0],
                     [&] { return archiver.Dearchive(nullptr, archive, ours, 0, QString()); });
    };
    const auto runTheirs = [&] {
        fresh(theirs);
        return timed(RUSAGE_CHILDREN, cpu[1], [&] {
            QProcess process;
            process.start(bsdtar, {QStringLiteral("-xf"), archive, QStringLiteral("-C"), theirs});
            return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
                   process.exitCode() == 0;
        });
    };
    if (bsdtar.isEmpty()) {
        std::printf("extract %s, ClassArchiver: %.3f s (bsdtar not found, package libarchive-tools)\n", kind,
                    runOurs());
        return;
    }
    std::printf("extract %s, %d turns (order alternating) after one untimed; load average %s\n", kind, turns,
                BenchSupport::loadAverage().constData());
    runOurs();
    runTheirs();
    cpu[0].clear();
    cpu[1].clear();
    QList<double> times[2];
    QList<double> ratios;
    bool failed = false;
    for (int turn = 0; turn < turns; ++turn) {
        double last[2];
        if (turn % 2 == 0) {
            last[0] = runOurs();
            last[1] = runTheirs();
        } else {
            last[1] = runTheirs();
            last[0] = runOurs();
        }
        failed = failed || last[0] < 0 || last[1] < 0;
        times[0].append(last[0]);
        times[1].append(last[1]);
        ratios.append(last[0] / last[1]);
        std::printf("  turn %d: ours %.3f s (processor %.3f s), bsdtar %.3f s (processor %.3f s), %.2fx\n",
                    turn + 1, last[0], cpu[0].last(), last[1], cpu[1].last(), ratios.last());
    }
    const double ratio = median(times[0]) / median(times[1]);
    std::printf("extract %s: ClassArchiver median %.3f s, bsdtar -xf median %.3f s; ours / bsdtar %.2fx "
                "(median of the turns' ratios %.2fx), processor %.2fx; target <= 1.00x: %s\n",
                kind, median(times[0]), median(times[1]), ratio, median(ratios),
                median(cpu[0]) / median(cpu[1]), failed ? "FAILED" : (ratio <= 1.0 ? "met" : "NOT met"));
    std::printf("load average after: %s\n", BenchSupport::loadAverage().constData());
    QDir(ours).removeRecursively();
    QDir(theirs).removeRecursively();
}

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
    const int turns = turnCount();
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
                BenchSupport::loadAverage().constData());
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
    std::printf("load average after: %s\n", BenchSupport::loadAverage().constData());
}

} // namespace

int main(int argc, char *argv[])
{
    const QByteArray cores = pinToTwoCores();
    const char *heap = BenchSupport::setUpHeapAsThePrograms();
    QCoreApplication app(argc, argv);
    std::printf("%s; %s, shared with the programs it starts\n", heap, cores.constData());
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

    ClassArchiver archiver;
    const QString bsdtar = QStandardPaths::findExecutable(QStringLiteral("bsdtar"));
    const QString packed = dir.path() + QStringLiteral("/packed");
    QElapsedTimer timer;
    timer.start();
    const bool lzhPacked =
        archiver.Archive(nullptr, source, packed, QStringLiteral("files.lzh"), 1, QString());
    const double lzhTime = seconds(timer);
    const QString lzh = packed + QStringLiteral("/files.lzh");
    const qint64 lzhSize = lzhPacked ? QFileInfo(lzh).size() : -1;
    std::printf("pack LZH: %.3f s, %.1f MB/s, %.1f MB (%.1f%% of input)%s\n", lzhTime,
                megabytes(total) / lzhTime, megabytes(lzhSize), 100.0 * double(lzhSize) / double(total),
                lzhPacked ? "" : " (FAILED)");

    compareExtraction(archiver, "ZIP", zip, dir.path() + QStringLiteral("/xzip"), bsdtar);
    if (lzhPacked)
        compareExtraction(archiver, "LZH", lzh, dir.path() + QStringLiteral("/xlzh"), bsdtar);
    if (qEnvironmentVariableIntValue("QV_BENCH_EXTRACT_ONLY") != 1)
        compareZipPacking(archiver, source, packed, bsdtar, total);
    return 0;
}
