#pragma once

#include <QByteArray>

// Whole-file transfers on a descriptor, retried across interrupted calls.
namespace ProfileIo {

// Reads from fd to its end; false on a read error.
bool readAll(int fd, QByteArray *bytes, qint64 sizeHint = 0);
// Writes every byte; false on a write error.
bool writeAll(int fd, QByteArrayView bytes);

} // namespace ProfileIo
