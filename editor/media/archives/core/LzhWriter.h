#pragma once

#include "ArchiveTypes.h"
#include "PackList.h"

#include <QByteArray>

// Writes an LZH archive with level-2 headers: files compressed with -lh5-
// (stored as -lh0- when that would not make them smaller), folders as -lhd-
// entries. Names are CP932 when CP932 holds them, else UTF-8.
class LzhWriter
{
public:
    static ArchiveTypes::Outcome write(const QString &target, const QList<PackItem> &items,
                                       const ArchiveTypes::Progress &progress);

    // The level-2 header of one entry.
    static QByteArray header(const PackItem &item, const char method[5], qint64 packed, quint16 crc);
};
