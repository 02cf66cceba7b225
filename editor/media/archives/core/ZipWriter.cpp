/*
 * Packs a list of files and folders into one ZIP file and reports the result as an Outcome. Each
 * item becomes a header followed, for a file, by its bytes, which pass through one shared buffer
 * into libarchive and on to the handle of a ReplacingFile. Closing the archive must succeed before
 * the file is committed, and every error or cancel returns before that commit.
 */
#include "ZipWriter.h"

#include "PackProgress.h"
#include "ReplacingFile.h"
#include "Utf8LocaleScope.h"

#include <QFile>

#include <archive.h>
#include <archive_entry.h>

#include <memory>

using ArchiveTypes::Outcome;

namespace {

struct ArchiveDeleter
{
    void operator()(archive *a) const { archive_write_free(a); }
};
struct EntryDeleter
{
    void operator()(archive_entry *e) const { archive_entry_free(e); }
};

// Reads libarchive's message while the archive still exists; callers return this value before
// their unique_ptr frees it.
Outcome failure(archive *a, int code)
{
    return Outcome::failure(code, QString::fromLocal8Bit(archive_error_string(a)));
}

} // namespace

Outcome ZipWriter::write(const QString &target, const QList<PackItem> &items,
                         const ArchiveTypes::Progress &progress)
{
    const Utf8LocaleScope utf8;
    // Declared before the archive, so it is destroyed after it: freeing an unfinished archive may
    // still use the handle.
    ReplacingFile out(target);
    if (!out.open())
        return Outcome::failure(ArchiveTypes::CannotWrite, target);
    std::unique_ptr<archive, ArchiveDeleter> zip(archive_write_new());
    archive_write_set_format_zip(zip.get());
    archive_write_set_options(zip.get(), "zip:compression=deflate,zip:hdrcharset=UTF-8");
    archive_write_set_bytes_per_block(zip.get(), Piece);
    // A last block size of 1 writes the tail at its real length instead of padding it to a full
    // piece.
    archive_write_set_bytes_in_last_block(zip.get(), 1);
    if (archive_write_open_fd(zip.get(), out.handle()) != ARCHIVE_OK)
        return failure(zip.get(), ArchiveTypes::CannotWrite);
    PackProgress counter(progress, PackList::totalSize(items));
    QByteArray buffer(Piece, Qt::Uninitialized);
    for (const PackItem &item : items) {
        // Asked once per item, because folders and empty files never reach the cancel check in the
        // copy loop.
        if (!counter.tick())
            return Outcome::failure(ArchiveTypes::UserCancel);
        std::unique_ptr<archive_entry, EntryDeleter> entry(archive_entry_new());
        // A folder's name ends in a slash, which marks it in a ZIP: "docs" becomes "docs/".
        const QByteArray name = (item.folder ? item.name + QLatin1Char('/') : item.name).toUtf8();
        archive_entry_set_pathname_utf8(entry.get(), name.constData());
        archive_entry_set_filetype(entry.get(), item.folder ? AE_IFDIR : AE_IFREG);
        archive_entry_set_perm(entry.get(), mode_t(item.permissions));
        archive_entry_set_mtime(entry.get(), time_t(item.modified), 0);
        archive_entry_set_size(entry.get(), item.size);
        // Warnings are accepted here; only codes below ARCHIVE_WARN stop the packing.
        if (archive_write_header(zip.get(), entry.get()) < ARCHIVE_WARN)
            return failure(zip.get(), ArchiveTypes::CannotWrite);
        if (item.folder)
            continue;
        QFile file(item.path);
        if (!file.open(QIODevice::ReadOnly))
            return Outcome::failure(ArchiveTypes::CannotRead, item.path);
        qint64 copied = 0;
        // Copies exactly the size announced in the header. For 614400 bytes the requests are at
        // most 262144, 262144 and 90112; a file that ends early is a read error.
        while (copied < item.size) {
            const qint64 got = file.read(buffer.data(), qMin<qint64>(buffer.size(), item.size - copied));
            if (got <= 0)
                return Outcome::failure(ArchiveTypes::CannotRead, item.path);
            if (archive_write_data(zip.get(), buffer.constData(), size_t(got)) < 0)
                return failure(zip.get(), ArchiveTypes::CannotWrite);
            copied += got;
            if (!counter.add(got))
                return Outcome::failure(ArchiveTypes::UserCancel);
        }
        if (PackList::readsOnPastListing(file))
            return Outcome::failure(ArchiveTypes::CannotRead, item.path);
    }
    // Closing writes the ZIP's central directory, so its result counts as much as that of the
    // data.
    if (archive_write_close(zip.get()) != ARCHIVE_OK)
        return failure(zip.get(), ArchiveTypes::CannotWrite);
    if (!out.commit())
        return Outcome::failure(ArchiveTypes::CannotWrite, target);
    return {};
}
