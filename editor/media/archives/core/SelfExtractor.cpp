/*
 * Builds one executable file from three parts in a row: the program stub, the archive's bytes and
 * a trailer made from the two lengths. Everything goes through a replacing file, so an early
 * return leaves an existing target as it was.
 */
#include "SelfExtractor.h"

#include "ReplacingFile.h"

#include <QFile>

using ArchiveTypes::Outcome;

namespace {

bool copyRange(QFile &from, qint64 offset, qint64 length, QIODevice &to)
{
    if (!from.seek(offset))
        return false;
    QByteArray buffer(256 * 1024, Qt::Uninitialized);
    while (length > 0) {
        const qint64 got = from.read(buffer.data(), qMin<qint64>(buffer.size(), length));
        // A source that ends before length bytes gives 0 here and fails the copy, so the output
        // cannot come out shorter than the trailer says.
        if (got <= 0 || to.write(buffer.constData(), got) != got)
            return false;
        length -= got;
    }
    return true;
}

} // namespace

Outcome SelfExtractor::write(const QString &stub, const ArchiveSlice &archive, const QString &target)
{
    QFile code(stub);
    if (!code.open(QIODevice::ReadOnly))
        return Outcome::failure(ArchiveTypes::CannotRead, stub);
    QFile source(archive.path);
    if (!source.open(QIODevice::ReadOnly))
        return Outcome::failure(ArchiveTypes::CannotRead, archive.path);
    ReplacingFile out(target);
    if (!out.open())
        return Outcome::failure(ArchiveTypes::CannotWrite, target);
    // Also the offset at which the archive starts in the output, since the stub is copied whole
    // from its first byte.
    const qint64 codeSize = code.size();
    if (!copyRange(code, 0, codeSize, out.device()))
        return Outcome::failure(ArchiveTypes::CannotWrite, target);
    if (!copyRange(source, archive.offset, archive.length, out.device()))
        return Outcome::failure(ArchiveTypes::CannotWrite, target);
    const QByteArray trailer = ArchiveSlice::trailer(codeSize, archive.length);
    // The commit with true gives the result execute permission.
    if (out.device().write(trailer) != trailer.size() || !out.commit(true))
        return Outcome::failure(ArchiveTypes::CannotWrite, target);
    return {};
}
