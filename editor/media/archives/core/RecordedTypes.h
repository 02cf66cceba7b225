#pragma once

#include "EntryPathRules.h"

#include <QByteArrayView>
#include <QSet>
#include <QString>

// What libarchive does not pass on: the file type that ZIP and LZH headers
// record. Its ZIP reader turns a FIFO into a plain file (for the sake of an
// old packer that stored its standard input so), and its LZH reader every
// FIFO, device and socket; each would then be extracted as an empty file
// instead of being refused. These read the type from the archive bytes
// themselves, lying in the file behind fd from `begin` for `length` bytes;
// anything they cannot read tells nothing.
namespace RecordedTypes {

// The names, decoded as ArchiveReader decodes them, of the ZIP entries
// that the central directory records as FIFOs.
QSet<QString> zipFifos(int fd, qint64 begin, qint64 length);

// The type that the LZH header starting `at` bytes into the archive records
// for an entry read as a plain file: Fifo, Device or Other (a socket); File
// when it records a plain file or tells nothing. `known` holds the archive's
// bytes from `at` on as far as they were read already (or nothing): the
// header is then read from the file only when they do not hold it.
EntryPathRules::Type lzhTypeAt(int fd, qint64 begin, qint64 length, qint64 at, QByteArrayView known = {});

// No less than the space that the sizes recorded for all the entries of a
// ZIP archive take, each rounded up to whole blocks of `block` bytes: for
// every entry of the central directory the larger of the size there and the
// one in its local header (libarchive reports one of the two). -1 when the
// headers do not read plainly so (ZIP64 sizes, a record out of its place,
// fewer or more records than the end record counts): the entries must then
// be walked.
qint64 zipSpaceBound(int fd, qint64 begin, qint64 length, qint64 block);

} // namespace RecordedTypes
