#pragma once

#include <QByteArray>

#include <functional>

// Whole-file transfers on a descriptor, retried across interrupted calls.
namespace ProfileIo {

// Reads from fd to its end; false on a read error.
bool readAll(int fd, QByteArray *bytes, qint64 sizeHint = 0);
// Writes every byte; false on a write error, and also when write() accepts
// no byte (it answers 0 only when it cannot go on, so retrying would spin).
bool writeAll(int fd, QByteArrayView bytes);

// Writes every byte to fd, an open temporary file named tempPath, flushes it
// to disk and renames it over target, so that target is replaced in one step.
// On a failure tempPath is removed and target stays as it was.
bool replaceWith(int fd, const QByteArray &tempPath, const QByteArray &target, QByteArrayView bytes);
// The same with the bytes written by writeBody(fd), piece by piece, so that
// a large file never needs to be held whole; its false fails the replace.
bool replaceWith(int fd, const QByteArray &tempPath, const QByteArray &target,
                 const std::function<bool(int fd)> &writeBody);

} // namespace ProfileIo
