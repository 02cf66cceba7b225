#pragma once

#include <QString>

// The bytes of a file that hold an archive: the whole file, or the archive
// that a self-extracting program carries behind its own code. Such a
// program ends with a trailer: the archive's offset and length (64-bit,
// little-endian) and the eight bytes of Magic.
struct ArchiveSlice
{
    static constexpr char Magic[9] = "QVSFX\x01\r\n";
    static constexpr int TrailerSize = 24;

    QString path;
    qint64 offset = 0;
    qint64 length = 0;

    // The archive inside the file; false when the file cannot be read.
    static bool of(const QString &path, ArchiveSlice &slice);
    // The trailer that closes a program carrying an archive.
    static QByteArray trailer(qint64 offset, qint64 length);
};
