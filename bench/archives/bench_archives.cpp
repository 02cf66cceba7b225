// Extracts a 100 MB ZIP of 2,000 files with ClassArchiver and with
// `bsdtar -xf`, then packs the same files as LZH and as ZIP, and prints
// times and sizes.

#include "ArchiveFixture.h"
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

namespace {

constexpr int kFiles = 2000;
constexpr int kFileSize = 50 * 1000;

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

double megabytes(qint64 bytes)
{
    return double(bytes) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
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

    for (const int kind : {2, 1}) {
        timer.start();
        const bool packed = archiver.Archive(nullptr, source, dir.path() + QStringLiteral("/packed"),
                                             QString(), kind, QString());
        const double time = seconds(timer);
        const qint64 size =
            QFileInfo(dir.path() + QStringLiteral("/packed/files.") + archiver.DefExt(kind)).size();
        std::printf("pack %s: %.3f s, %.1f MB/s, %.1f MB (%.1f%% of input)%s\n",
                    qPrintable(archiver.DefExt(kind).toUpper()), time, megabytes(total) / time,
                    megabytes(size), 100.0 * double(size) / double(total), packed ? "" : " (FAILED)");
    }
    return 0;
}
