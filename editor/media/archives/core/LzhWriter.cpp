/*
 * Writes a list of files and folders as one LZH archive. An item becomes a header, followed for a
 * file by its data: a provisional header goes first, the file is compressed straight behind it, or
 * copied unpacked when that does not make it smaller, and the header is then overwritten with the
 * real method, size and checksum. The first failure or a cancel is returned at once, before the
 * archive is committed.
 */
#include "LzhWriter.h"

#include "Cp932Codec.h"
#include "LzhEncoder.h"
#include "PackProgress.h"
#include "ReplacingFile.h"

#include <QFile>
#include <QtEndian>

#include <functional>
#include <sys/stat.h>

using ArchiveTypes::Outcome;

namespace {

constexpr char kOsUnix = 'U';
constexpr unsigned char kPathSeparator = 0xFF;

void put16(QByteArray &bytes, quint16 value)
{
    char le[2];
    qToLittleEndian(value, le);
    bytes.append(le, 2);
}

void put32(QByteArray &bytes, quint32 value)
{
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

// The code page of an entry's names: CP932 when it holds the whole name,
// else UTF-8. One header records one code page for its file and folder
// names alike, so both parts are always written in it.
quint32 codePageOf(const QString &name)
{
    bool ok = false;
    Cp932Codec::encode(name, &ok);
    return ok ? 932 : 65001;
}

QByteArray encodedIn(const QString &text, quint32 codePage)
{
    return codePage == 932 ? Cp932Codec::encode(text) : text.toUtf8();
}

// Reads the file's `size` bytes piece by piece into `use`, which answers
// false to stop with that outcome in `stop`.
Outcome readPieces(QFile &file, qint64 size, const std::function<bool(const char *, qint64, Outcome &)> &use)
{
    QByteArray buffer(256 * 1024, Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        // Reading stops at the listed size, so bytes beyond it are not packed; a file that ends
        // earlier gives got = 0 and fails, since the header would promise too much.
        const qint64 got = file.read(buffer.data(), qMin<qint64>(buffer.size(), size - done));
        if (got <= 0)
            return Outcome::failure(ArchiveTypes::CannotRead, file.fileName());
        done += got;
        Outcome stop;
        if (!use(buffer.constData(), got, stop))
            return stop;
    }
    return {};
}

// Compresses one file into the archive behind its header; `smaller` is
// false when packing does not make it smaller (the caller then stores it).
Outcome compress(QFile &file, QIODevice &out, qint64 size, PackProgress &counter, qint64 &packed,
                 quint16 &crc, bool &smaller)
{
    crc = 0;
    smaller = false;
    // An empty file leaves smaller false and is stored with a size of 0.
    if (size == 0)
        return {};
    qint64 emitted = 0;
    bool tooBig = false;
    bool writeFailed = false;
    LzhEncoder encoder([&](const char *data, qint64 length) {
        emitted += length;
        // The piece that reaches the file's size is refused before it is written; an equal size
        // already counts as too big, as it saves nothing.
        if (emitted >= size) {
            tooBig = true;
            return false;
        }
        writeFailed = out.write(data, length) != length;
        return !writeFailed;
    });
    // Once packing does not pay, the rest still counts towards the CRC and
    // the progress.
    const Outcome read = readPieces(file, size, [&](const char *data, qint64 length, Outcome &stop) {
        crc = LzhEncoder::crc16(crc, data, length);
        // feed also answers false once tooBig is set; only a failed write ends the reading here,
        // so crc still covers the whole file.
        if (!tooBig && !encoder.feed(data, length) && writeFailed) {
            stop = Outcome::failure(ArchiveTypes::CannotWrite, out.errorString());
            return false;
        }
        if (!counter.add(length)) {
            stop = Outcome::failure(ArchiveTypes::UserCancel);
            return false;
        }
        return true;
    });
    if (!read.ok())
        return read;
    if (!tooBig && !encoder.finish() && writeFailed)
        return Outcome::failure(ArchiveTypes::CannotWrite, out.errorString());
    smaller = !tooBig;
    packed = encoder.written();
    return {};
}

// Reads the file again from its start. Checksum and progress are left alone, as compress has
// already counted the bytes.
Outcome store(QFile &file, QIODevice &out, qint64 size)
{
    if (!file.seek(0))
        return Outcome::failure(ArchiveTypes::CannotRead, file.fileName());
    return readPieces(file, size, [&](const char *data, qint64 length, Outcome &stop) {
        if (out.write(data, length) == length)
            return true;
        stop = Outcome::failure(ArchiveTypes::CannotWrite, out.errorString());
        return false;
    });
}

Outcome writeFile(const PackItem &item, ReplacingFile &archive, PackProgress &counter)
{
    QFile file(item.path);
    if (!file.open(QIODevice::ReadOnly))
        return Outcome::failure(ArchiveTypes::CannotRead, item.path);
    // The header holds both sizes in 32 bits, so 4294967295 bytes is the most a file may have.
    if (item.size > 0xFFFFFFFFLL)
        return Outcome::failure(ArchiveTypes::CannotWrite, item.path);
    QFile &out = archive.device();
    const qint64 headerAt = out.pos();
    // Its length depends on the item's names, not on the numbers or the five-character method, so
    // the real header later fits exactly over it. Any change to header must keep this, or the data
    // behind would be damaged.
    const QByteArray placeholder = LzhWriter::header(item, "-lh5-", 0, 0);
    if (out.write(placeholder) != placeholder.size())
        return Outcome::failure(ArchiveTypes::CannotWrite, out.errorString());
    const qint64 dataAt = out.pos();
    qint64 packed = 0;
    quint16 crc = 0;
    bool smaller = false;
    Outcome outcome = compress(file, out, item.size, counter, packed, crc, smaller);
    if (!outcome.ok())
        return outcome;
    const char *method = "-lh5-";
    if (!smaller) {
        if (!out.seek(dataAt) || !out.resize(dataAt))
            return Outcome::failure(ArchiveTypes::CannotWrite, out.errorString());
        outcome = store(file, out, item.size);
        if (!outcome.ok())
            return outcome;
        method = "-lh0-";
        packed = item.size;
    }
    if (PackList::readsOnPastListing(file))
        return Outcome::failure(ArchiveTypes::CannotRead, item.path);
    // The position returns here after the rewrite, because the next item's header or the end mark
    // belongs behind the data.
    const qint64 end = out.pos();
    const QByteArray header = LzhWriter::header(item, method, packed, crc);
    if (!out.seek(headerAt) || out.write(header) != header.size() || !out.seek(end))
        return Outcome::failure(ArchiveTypes::CannotWrite, out.errorString());
    return {};
}

} // namespace

// Builds a level 2 header: 24 fixed bytes, then a chain in which a size stands before the part it
// measures and counts the type byte, the data and the next size field. The 2-byte CRC thus gives
// 5, the 4-byte code page 7 and a name its length plus 3.
QByteArray LzhWriter::header(const PackItem &item, const char method[5], qint64 packed, quint16 crc)
{
    const QString folderPart = item.folder ? item.name : item.name.section(QLatin1Char('/'), 0, -2);
    const QString filePart = item.folder ? QString() : item.name.section(QLatin1Char('/'), -1);
    const quint32 codePage = codePageOf(item.name);
    const QByteArray name = encodedIn(filePart, codePage);
    QByteArray folder = encodedIn(folderPart, codePage);
    QByteArray bytes;
    put16(bytes, 0);
    bytes.append(item.folder ? "-lhd-" : method, 5);
    put32(bytes, quint32(item.folder ? 0 : packed));
    put32(bytes, quint32(item.folder ? 0 : item.size));
    put32(bytes, quint32(item.modified));
    bytes.append(char(0x20));
    bytes.append(char(2));
    put16(bytes, item.folder ? 0 : crc);
    bytes.append(kOsUnix);
    // Extended headers, each preceded by its size: the header CRC first.
    put16(bytes, 5);
    bytes.append(char(0x00));
    const qsizetype crcAt = bytes.size();
    put16(bytes, 0);
    // The code page of the names, so that readers need not guess.
    put16(bytes, 7);
    bytes.append(char(0x46));
    put32(bytes, codePage);
    if (!filePart.isEmpty()) {
        put16(bytes, quint16(name.size() + 3));
        bytes.append(char(0x01));
        bytes.append(name);
    }
    if (!folderPart.isEmpty()) {
        // Replaced after encoding, as neither CP932 nor UTF-8 uses the byte of "/" inside a longer
        // character. "a/b" becomes a, FF, b, FF, which with the 3 extra bytes gives a size of 7.
        folder.replace('/', char(kPathSeparator));
        folder.append(char(kPathSeparator));
        put16(bytes, quint16(folder.size() + 3));
        bytes.append(char(0x02));
        bytes.append(folder);
    }
    put16(bytes, 5);
    bytes.append(char(0x50));
    put16(bytes, quint16((item.folder ? S_IFDIR : S_IFREG) | (item.permissions & 0777)));
    put16(bytes, 0);
    // A header size with a low byte of 0 would read as the end mark.
    if ((bytes.size() & 0xFF) == 0)
        bytes.append(char(0));
    // The size goes in first because the CRC covers it too; the CRC's own field is still 0 while
    // the sum is taken. A 256-byte header has grown to 257 by now.
    qToLittleEndian(quint16(bytes.size()), bytes.data());
    qToLittleEndian(LzhEncoder::crc16(0, bytes.constData(), bytes.size()), bytes.data() + crcAt);
    return bytes;
}

Outcome LzhWriter::write(const QString &target, const QList<PackItem> &items,
                         const ArchiveTypes::Progress &progress)
{
    ReplacingFile archive(target);
    if (!archive.open())
        return Outcome::failure(ArchiveTypes::CannotWrite, target);
    PackProgress counter(progress, PackList::totalSize(items));
    for (const PackItem &item : items) {
        if (!counter.tick())
            return Outcome::failure(ArchiveTypes::UserCancel);
        if (item.folder) {
            const QByteArray header = LzhWriter::header(item, "-lhd-", 0, 0);
            if (archive.device().write(header) != header.size())
                return Outcome::failure(ArchiveTypes::CannotWrite, target);
            continue;
        }
        const Outcome outcome = writeFile(item, archive, counter);
        if (!outcome.ok())
            return outcome;
    }
    // The zero stands where the next header's size would begin, so readers take it as the end;
    // with no items it is the whole archive.
    if (archive.device().write("\0", 1) != 1 || !archive.commit())
        return Outcome::failure(ArchiveTypes::CannotWrite, target);
    return {};
}
