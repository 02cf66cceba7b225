// Extracts a 100 MB ZIP of 2,000 files with ClassArchiver and with
// `bsdtar -xf`, then packs the same files as LZH and as ZIP, the ZIP in
// turns with `bsdtar -a -cf`, and prints times and sizes beside the target.

#include "ArchiveFixture.h"
#include "BenchSupport.h"
#include "ClassArchiver.h"
#include "PackList.h"
#include "ZipWriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>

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

    // Packing: LZH once; ZIP three times in turns with bsdtar, the best
    // time of each counting.
    // Processor time of the ZIP rounds, summed.
    Cpu zipCpu;
    Cpu bsdtarCpu;
    const auto add = [](Cpu &sum, const Cpu &before, const Cpu &after) {
        sum.user += after.user - before.user;
        sum.system += after.system - before.system;
    };
    const auto pack = [&](int kind, int round, double &best) {
        const QString folder = dir.path() + QStringLiteral("/packed%1").arg(round);
        const Cpu before = cpuTime(RUSAGE_SELF);
        timer.start();
        const bool packed = archiver.Archive(nullptr, source, folder, QString(), kind, QString());
        best = qMin(best, seconds(timer));
        if (kind == 2)
            add(zipCpu, before, cpuTime(RUSAGE_SELF));
        return packed ? QFileInfo(folder + QStringLiteral("/files.") + archiver.DefExt(kind)).size() : -1;
    };
    double lzhTime = 1e9;
    const qint64 lzhSize = pack(1, 0, lzhTime);
    double zipTime = 1e9;
    double bsdtarZipTime = 1e9;
    qint64 zipSize = -1;
    for (int round = 1; round <= 3; ++round) {
        zipSize = pack(2, round, zipTime);
        if (bsdtar.isEmpty())
            continue;
        QProcess process;
        process.setWorkingDirectory(source);
        const Cpu before = cpuTime(RUSAGE_CHILDREN);
        timer.restart();
        process.start(bsdtar, {QStringLiteral("-a"), QStringLiteral("-cf"),
                               dir.path() + QStringLiteral("/bsdtar%1.zip").arg(round), QStringLiteral(".")});
        process.waitForFinished(-1);
        bsdtarZipTime = qMin(bsdtarZipTime, seconds(timer));
        add(bsdtarCpu, before, cpuTime(RUSAGE_CHILDREN));
    }
    const auto report = [&](const char *kind, double time, qint64 size) {
        std::printf("pack %s: %.3f s, %.1f MB/s, %.1f MB (%.1f%% of input)%s\n", kind, time,
                    megabytes(total) / time, megabytes(size), 100.0 * double(size) / double(total),
                    size < 0 ? " (FAILED)" : "");
    };
    report("LZH", lzhTime, lzhSize);
    report("ZIP", zipTime, zipSize);
    if (!bsdtar.isEmpty()) {
        const qint64 size = QFileInfo(dir.path() + QStringLiteral("/bsdtar3.zip")).size();
        std::printf("pack ZIP, bsdtar -a -cf: %.3f s, %.1f MB (ours / bsdtar %.2fx, target <= 1.05x)\n",
                    bsdtarZipTime, megabytes(size), zipTime / bsdtarZipTime);
        std::printf(
            "pack ZIP, processor time a round: ours user %.3f s + system %.3f s, bsdtar user %.3f s + "
            "system %.3f s (ours / bsdtar %.2fx)\n",
            zipCpu.user / 3, zipCpu.system / 3, bsdtarCpu.user / 3, bsdtarCpu.system / 3,
            (zipCpu.user + zipCpu.system) / (bsdtarCpu.user + bsdtarCpu.system));
    }
    return 0;
}
