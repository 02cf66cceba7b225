#pragma once

#include <QSet>
#include <QString>

// What libarchive does not pass on: the file type that ZIP and LZH headers
// record. Its ZIP and LZH readers turn a FIFO into a plain file (for the
// sake of an old packer that stored its standard input so), which would
// then be extracted as an empty file instead of being refused. These read
// the type from the archive bytes themselves, lying in the file behind fd
// from `begin` for `length` bytes; anything they cannot read tells nothing.
namespace RecordedTypes {

// The names, decoded as ArchiveReader decodes them, of the ZIP entries
// that the central directory records as FIFOs.
QSet<QString> zipFifos(int fd, qint64 begin, qint64 length);

// Whether the LZH header that starts `at` bytes into the archive records a FIFO.
bool lzhFifoAt(int fd, qint64 begin, qint64 length, qint64 at);

} // namespace RecordedTypes
