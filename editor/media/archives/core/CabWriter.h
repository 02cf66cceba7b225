#pragma once

#include "ArchiveTypes.h"
#include "PackList.h"

// Writes a CAB archive (MSZIP compression) through libgcab. A cabinet holds
// files only: folders come back from the files' names, an empty folder is
// not kept.
class CabWriter
{
public:
    static ArchiveTypes::Outcome write(const QString &target, const QList<PackItem> &items,
                                       const ArchiveTypes::Progress &progress);
};
