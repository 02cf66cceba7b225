#pragma once

#include "ArchiveTypes.h"
#include "PackList.h"

// Writes a ZIP archive (deflate, UTF-8 names) through libarchive.
class ZipWriter
{
public:
    static ArchiveTypes::Outcome write(const QString &target, const QList<PackItem> &items,
                                       const ArchiveTypes::Progress &progress);
};
