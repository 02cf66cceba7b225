#pragma once

#include "ArchiveTypes.h"
#include "PackList.h"

// Writes a ZIP archive (deflate, UTF-8 names) through libarchive.
class ZipWriter
{
public:
    // Files are read, and the archive is written, in pieces of this size
    // (libarchive's default output block of 10 KB would cost a system call
    // for every few kilobytes packed).
    static constexpr int Piece = 256 * 1024;

    static ArchiveTypes::Outcome write(const QString &target, const QList<PackItem> &items,
                                       const ArchiveTypes::Progress &progress);
};
