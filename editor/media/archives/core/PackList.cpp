/*
 * Turns a path on disk into a flat list of items for packing, with sizes, times and permissions
 * taken from stat. A single file gives one item under its base name, while a folder is walked
 * recursively and its entries are named relative to it. Entries that are left out just skip ahead,
 * but an error of the walk itself fails the whole call, with the items found so far still in the
 * list.
 */
#include "PackList.h"

#include "ArchivesLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

bool itemOf(const fs::path &path, const QString &name, PackItem &item)
{
    struct stat st;
    // stat follows links, so a link to a file gets the size and mode of its target, and a dangling
    // link fails here.
    if (::stat(path.c_str(), &st) != 0)
        return false;
    item.path = QFile::decodeName(path.c_str());
    item.name = name;
    item.folder = S_ISDIR(st.st_mode);
    item.size = item.folder ? 0 : qint64(st.st_size);
    item.modified = qint64(st.st_mtime);
    item.permissions = int(st.st_mode & 0777);
    return S_ISREG(st.st_mode) || S_ISDIR(st.st_mode);
}

bool sameFile(const fs::path &a, const fs::path &b)
{
    std::error_code error;
    // Compares the files themselves, so another spelling of the same path still matches; an error,
    // as when neither path exists, counts as different.
    return fs::equivalent(a, b, error);
}

} // namespace

qint64 PackList::totalSize(const QList<PackItem> &items)
{
    qint64 total = 0;
    for (const PackItem &item : items)
        total += item.size;
    return total;
}

bool PackList::readsOnPastListing(QIODevice &file)
{
    char byte = 0;
    // At the end of a regular file read() gives 0; both 1 (another byte) and -1 (an error) count
    // as reading on.
    return file.read(&byte, 1) != 0;
}

ArchiveTypes::Outcome PackList::collect(const QString &source, const QString &pattern, const QString &exclude,
                                        QList<PackItem> &items)
{
    items.clear();
    const QFileInfo info(source);
    const fs::path excluded(QFile::encodeName(exclude).constData());
    if (!info.isDir()) {
        PackItem item;
        if (!itemOf(fs::path(QFile::encodeName(source).constData()), info.fileName(), item) || item.folder)
            return ArchiveTypes::Outcome::failure(ArchiveTypes::CannotRead, source);
        items.append(item);
        return {};
    }
    const fs::path root(QFile::encodeName(QDir::cleanPath(source)).constData());
    std::error_code error;
    fs::recursive_directory_iterator walk(root, fs::directory_options::none, error);
    for (; !error && walk != fs::recursive_directory_iterator(); walk.increment(error)) {
        const fs::directory_entry &entry = *walk;
        const QString name = QFile::decodeName(entry.path().lexically_relative(root).c_str());
        if (sameFile(entry.path(), excluded))
            continue;
        std::error_code statError;
        const bool link = entry.is_symlink(statError);
        // Must come before itemOf, which would see the link's target and list it as a real folder.
        if (link && fs::is_directory(entry.path(), statError)) {
            qCInfo(lcArchives) << "not following the folder link" << name;
            continue;
        }
        PackItem item;
        if (!itemOf(entry.path(), name, item)) {
            qCInfo(lcArchives) << "left out (not a file or folder)" << name;
            continue;
        }
        // The pattern "docs" keeps "docs" and "docs/a.txt" but not "docs2/a.txt", thanks to the
        // added slash.
        if (pattern != QLatin1String("*.*") && name != pattern &&
            !name.startsWith(pattern + QLatin1Char('/')))
            continue;
        items.append(item);
    }
    if (error) {
        // A failed step can leave the end iterator, which must not be dereferenced; the source
        // path is then reported instead.
        const QString where =
            walk != fs::recursive_directory_iterator() ? QFile::decodeName(walk->path().c_str()) : source;
        return ArchiveTypes::Outcome::failure(
            ArchiveTypes::CannotRead, where + QStringLiteral(" (") +
                                          QString::fromLocal8Bit(error.message().c_str()) + QLatin1Char(')'));
    }
    return {};
}
