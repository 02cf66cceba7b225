/*
 * Finds which bytes of a file are the archive by reading the trailer at its end, and builds that
 * same trailer for a program being written, so the field layout in of() and trailer() must stay
 * equal.
 */
#include "ArchiveSlice.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

bool ArchiveSlice::of(const QString &path, ArchiveSlice &slice)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    slice.path = path;
    slice.offset = 0;
    slice.length = file.size();
    // A file without a valid trailer is no error: the slice stays the whole file.
    if (slice.length < TrailerSize || !file.seek(slice.length - TrailerSize))
        return true;
    const QByteArray tail = file.read(TrailerSize);
    if (tail.size() != TrailerSize || std::memcmp(tail.constData() + 16, Magic, 8) != 0)
        return true;
    const qint64 offset = qFromLittleEndian<qint64>(tail.constData());
    const qint64 length = qFromLittleEndian<qint64>(tail.constData() + 8);
    // In a 1000-byte file the trailer starts at 976, so offset 600 with length 376 just fits.
    if (offset >= 0 && length > 0 && offset + length <= slice.length - TrailerSize) {
        slice.offset = offset;
        slice.length = length;
    }
    return true;
}

QByteArray ArchiveSlice::trailer(qint64 offset, qint64 length)
{
    QByteArray bytes(TrailerSize, '\0');
    qToLittleEndian<qint64>(offset, bytes.data());
    qToLittleEndian<qint64>(length, bytes.data() + 8);
    std::memcpy(bytes.data() + 16, Magic, 8);
    return bytes;
}
