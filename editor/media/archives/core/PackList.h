#pragma once

#include "ArchiveTypes.h"

#include <QList>
#include <QString>

class QIODevice;

// What goes into a new archive: one file, or a folder's files and folders
// with names relative to the folder.
//
// Symbolic links to files are packed as the files they point to; links to
// folders are not followed (a walk never loops) and, like FIFOs, devices and
// sockets, are left out. The archive being written is never packed into
// itself. A folder that cannot be read ends the walk with its path as the
// error detail.
struct PackItem
{
    QString path;
    // "/"-separated name in the archive; a folder's name has no trailing "/".
    QString name;
    bool folder = false;
    qint64 size = 0;
    qint64 modified = 0;
    int permissions = 0644;
};

class PackList
{
public:
    // Collects `source`: a file alone, or everything below a folder when
    // `pattern` is "*.*" (any other pattern is one exact name below it).
    // `exclude` is the path of the archive being written.
    static ArchiveTypes::Outcome collect(const QString &source, const QString &pattern,
                                         const QString &exclude, QList<PackItem> &items);

    // The total of the items' sizes.
    static qint64 totalSize(const QList<PackItem> &items);

    // Whether a file read up to its listed size does not end there: it grew
    // after it was listed (or fails to read on), and packing only what was
    // listed would silently cut it.
    static bool readsOnPastListing(QIODevice &file);
};
