/*
 * Moves whole files through raw descriptors and swaps a finished temporary file into place. The
 * byte-array form of replaceWith hands writeAll to the callback form, so both share one sequence
 * of write, flush and rename.
 */
#include "ProfileIo.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

bool ProfileIo::readAll(int fd, QByteArray *bytes, qint64 sizeHint)
{
    bytes->clear();
    // The hint only sizes the buffer: a file longer than it is still read to its end.
    bytes->reserve(qsizetype(sizeHint) + 1);
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            bytes->append(buffer, qsizetype(n));
        else if (n == 0)
            return true;
        else if (errno != EINTR)
            return false;
    }
}

bool ProfileIo::writeAll(int fd, QByteArrayView bytes)
{
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n > 0) {
            data += n;
            left -= n;
        } else if (n == 0) {
            errno = EIO;
            return false;
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool ProfileIo::replaceWith(int fd, const QByteArray &tempPath, const QByteArray &target,
                            QByteArrayView bytes)
{
    return replaceWith(fd, tempPath, target, [bytes](int out) { return writeAll(out, bytes); });
}

bool ProfileIo::replaceWith(int fd, const QByteArray &tempPath, const QByteArray &target,
                            const std::function<bool(int fd)> &writeBody)
{
    // The && chain fixes the order: the rename is reached only once the bytes are flushed, and a
    // failed step falls through to the unlink.
    if (writeBody(fd) && ::fsync(fd) == 0 && ::rename(tempPath.constData(), target.constData()) == 0)
        return true;
    ::unlink(tempPath.constData());
    return false;
}
