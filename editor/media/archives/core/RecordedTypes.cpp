#include "RecordedTypes.h"

#include "ArchiveReader.h"

#include <QByteArray>
#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Central directories larger than this are not read (the entries then keep
// the types libarchive gives).
constexpr qint64 kMaxDirectory = 64 * 1024 * 1024;
constexpr int kMaxExtensions = 256;

QByteArray readAt(int fd, qint64 begin, qint64 length, qint64 at, qint64 size)
{
    if (at < 0 || size <= 0 || at > length || size > length - at)
        return {};
    QByteArray bytes(size, Qt::Uninitialized);
    return ::pread(fd, bytes.data(), std::size_t(size), begin + at) == size ? bytes : QByteArray();
}

// The bytes around an LZH header, read at once: its fields are then taken
// from memory instead of a read each, with a read of their own only for
// what lies beyond.
class HeaderBytes
{
public:
    HeaderBytes(int fd, qint64 begin, qint64 length, qint64 at, QByteArrayView known)
        : m_fd(fd), m_begin(begin), m_length(length), m_at(at)
    {
        const qint64 window = qBound<qint64>(0, length - at, kWindow);
        m_bytes = known.size() >= window ? QByteArray::fromRawData(known.data(), window)
                                         : readAt(fd, begin, length, at, window);
    }

    QByteArray read(qint64 at, qint64 size) const
    {
        if (at >= m_at && size > 0 && at - m_at + size <= m_bytes.size())
            return m_bytes.mid(at - m_at, size);
        return readAt(m_fd, m_begin, m_length, at, size);
    }

private:
    static constexpr qint64 kWindow = 4096;
    int m_fd;
    qint64 m_begin;
    qint64 m_length;
    qint64 m_at;
    QByteArray m_bytes;
};

quint16 u16(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

bool isFifo(quint32 mode)
{
    return (mode & S_IFMT) == S_IFIFO;
}

EntryPathRules::Type specialType(quint32 mode)
{
    switch (mode & S_IFMT) {
    case S_IFIFO:
        return EntryPathRules::Type::Fifo;
    case S_IFCHR:
    case S_IFBLK:
        return EntryPathRules::Type::Device;
    case S_IFSOCK:
        return EntryPathRules::Type::Other;
    default:
        return EntryPathRules::Type::File;
    }
}

// The offset and size of the central directory, from the end records.
bool zipDirectory(int fd, qint64 begin, qint64 length, qint64 &offset, qint64 &size)
{
    const qint64 tailSize = qMin<qint64>(length, 65535 + 22);
    const QByteArray tail = readAt(fd, begin, length, length - tailSize, tailSize);
    const qsizetype end = tail.lastIndexOf("PK\x05\x06");
    if (end < 0 || end + 22 > tail.size())
        return false;
    offset = u32(tail, end + 16);
    size = u32(tail, end + 12);
    if (offset != 0xFFFFFFFF && size != 0xFFFFFFFF)
        return true;
    // ZIP64: the locator just before the end record names the larger record.
    if (end < 20 || !tail.mid(end - 20, 4).startsWith("PK\x06\x07"))
        return false;
    const qint64 record = qint64(qFromLittleEndian<quint64>(tail.constData() + end - 20 + 8));
    const QByteArray zip64 = readAt(fd, begin, length, record, 56);
    if (zip64.size() != 56 || !zip64.startsWith("PK\x06\x06"))
        return false;
    size = qint64(qFromLittleEndian<quint64>(zip64.constData() + 40));
    offset = qint64(qFromLittleEndian<quint64>(zip64.constData() + 48));
    return true;
}

} // namespace

qint64 RecordedTypes::zipSpaceBound(int fd, qint64 begin, qint64 length, qint64 block)
{
    const qint64 tailSize = qMin<qint64>(length, 65535 + 22);
    const QByteArray tail = readAt(fd, begin, length, length - tailSize, tailSize);
    const qsizetype end = tail.lastIndexOf("PK\x05\x06");
    if (end < 0 || end + 22 > tail.size() || block <= 0)
        return -1;
    // One disk, no ZIP64 record standing for any field, and the central
    // directory just before the end record, where libarchive takes it from
    // (it moves every offset by any difference).
    const quint16 entries = u16(tail, end + 10);
    const quint32 size = u32(tail, end + 12);
    const quint32 offset = u32(tail, end + 16);
    if (u16(tail, end + 4) != 0 || u16(tail, end + 6) != 0 || u16(tail, end + 8) != entries ||
        entries == 0xFFFF || size == 0xFFFFFFFF || offset == 0xFFFFFFFF ||
        qint64(offset) + size != length - tailSize + end)
        return -1;
    const QByteArray directory = readAt(fd, begin, length, offset, size);
    if (directory.size() != qsizetype(size))
        return -1;
    qint64 total = 0;
    qint64 at = 0;
    for (int count = 0; count < entries; ++count) {
        if (at + 46 > directory.size() || !directory.mid(at, 4).startsWith("PK\x01\x02"))
            return -1;
        const quint32 compressed = u32(directory, at + 20);
        const quint32 recorded = u32(directory, at + 24);
        const quint32 localAt = u32(directory, at + 42);
        // 0xFFFFFFFF hands the field over to a ZIP64 extra field.
        if (compressed == 0xFFFFFFFF || recorded == 0xFFFFFFFF || localAt == 0xFFFFFFFF)
            return -1;
        const QByteArray local = readAt(fd, begin, length, localAt, 30);
        if (local.size() != 30 || !local.startsWith("PK\x03\x04") || u32(local, 18) == 0xFFFFFFFF ||
            u32(local, 22) == 0xFFFFFFFF)
            return -1;
        const qint64 largest = qMax<qint64>(recorded, u32(local, 22));
        total += (largest / block + (largest % block ? 1 : 0)) * block;
        at += 46 + u16(directory, at + 28) + u16(directory, at + 30) + u16(directory, at + 32);
    }
    return at == directory.size() ? total : -1;
}

QSet<QString> RecordedTypes::zipFifos(int fd, qint64 begin, qint64 length)
{
    QSet<QString> names;
    qint64 offset = 0;
    qint64 size = 0;
    if (!zipDirectory(fd, begin, length, offset, size) || size > kMaxDirectory)
        return names;
    const QByteArray directory = readAt(fd, begin, length, offset, size);
    for (qint64 at = 0; at + 46 <= directory.size() && directory.mid(at, 4) == "PK\x01\x02";) {
        const int system = directory.at(at + 5);
        const qint64 nameLength = u16(directory, at + 28);
        const qint64 next = at + 46 + nameLength + u16(directory, at + 30) + u16(directory, at + 32);
        if (next > directory.size())
            break;
        // Unix packers keep the mode in the high half of the external attributes.
        if (system == 3 && isFifo(u32(directory, at + 38) >> 16))
            names.insert(ArchiveReader::decodeName(directory.mid(at + 46, nameLength)));
        at = next;
    }
    return names;
}

EntryPathRules::Type RecordedTypes::lzhTypeAt(int fd, qint64 begin, qint64 length, qint64 at,
                                              QByteArrayView known)
{
    constexpr EntryPathRules::Type unknown = EntryPathRules::Type::File;
    const HeaderBytes bytes(fd, begin, length, at, known);
    const QByteArray head = bytes.read(at, 26);
    if (head.size() != 26 || head.at(2) != '-' || head.at(3) != 'l' || head.at(6) != '-')
        return unknown;
    const int level = head.at(20);
    qint64 extensions = 0;
    if (level == 0) {
        // The Unix extension behind the name: 'U', a version, the time and the mode.
        const qint64 nameLength = quint8(head.at(21));
        const QByteArray unix = bytes.read(at + 24 + nameLength, 12);
        return quint8(head.at(0)) + 2 == 24 + nameLength + 12 && unix.size() == 12 && unix.at(0) == 'U'
                   ? specialType(u16(unix, 6))
                   : unknown;
    }
    if (level == 1)
        extensions = at + quint8(head.at(0));
    else if (level == 2)
        extensions = at + 24;
    else
        return unknown;
    // Extended headers: each one's size (counting itself), its type and its data.
    for (int i = 0; i < kMaxExtensions; ++i) {
        const QByteArray sizeBytes = bytes.read(extensions, 2);
        if (sizeBytes.size() != 2)
            return unknown;
        const quint16 size = u16(sizeBytes, 0);
        if (size < 3)
            return unknown;
        const QByteArray extension = bytes.read(extensions + 2, size - 2);
        if (extension.isEmpty())
            return unknown;
        if (quint8(extension.at(0)) == 0x50 && extension.size() >= 3)
            return specialType(u16(extension, 1));
        extensions += size;
    }
    return unknown;
}
