#pragma once

#include "ArchiveSlice.h"
#include "ArchiveTypes.h"

// Builds a self-extracting program: the stub program's code, the archive
// behind it and the trailer that tells the stub where the archive lies.
class SelfExtractor
{
public:
    static ArchiveTypes::Outcome write(const QString &stub, const ArchiveSlice &archive,
                                       const QString &target);
};
