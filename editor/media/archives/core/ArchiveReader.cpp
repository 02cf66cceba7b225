/*
 * Reads an archive through libarchive, which sees only the slice of the file that ArchiveSlice
 * finds and fetches its bytes through the callbacks of Input. The order of calls is open(), then
 * next() for each entry, with readBlock() repeated after a next() for that entry's data. next()
 * turns libarchive's header into an Entry, decodes its names and corrects the type where the
 * archive's own records tell more. The archive's kind becomes known only with the first next().
 * Methods that call into libarchive hold a Utf8LocaleScope meanwhile, as libarchive converts names
 * by the locale.
 */
#include "ArchiveReader.h"

#include "ArchivesLog.h"
#include "ArchiveTypes.h"
#include "Cp932Codec.h"
#include "RecordedTypes.h"
#include "Utf8LocaleScope.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <archive.h>
#include <archive_entry.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The slice of the file that libarchive sees as the whole archive.
//
// libarchive drops what it has read ahead at every skip and seek, and
// reading headers (the space check, the ZIP reader's visit to each local
// header) jumps from entry to entry: after a jump the reads start small and
// grow while they go on in order, so that a header costs a few kilobytes
// instead of the whole read-ahead (fewer still when no data follows).
struct ArchiveReader::Input
{
    int fd = -1;
    qint64 begin = 0;
    qint64 length = 0;
    // Counted from the start of the slice; begin is added only when the file is read.
    qint64 position = 0;
    qint64 firstRead = 16 * 1024;
    qint64 nextRead = firstRead;
    QByteArray buffer = QByteArray(256 * 1024, Qt::Uninitialized);
    // Where in the archive the last read put its bytes, and how many.
    qint64 bufferAt = 0;
    qint64 bufferSize = 0;

    // The bytes of the last read from `at` on; empty when it holds none.
    QByteArrayView bytesFrom(qint64 at) const
    {
        // With bufferAt 1000 and 500 bytes read, asking from 1200 gives the last 300. The view
        // points into the buffer, so the next read overwrites what it shows.
        if (at < bufferAt || at >= bufferAt + bufferSize)
            return {};
        return QByteArrayView(buffer.constData() + (at - bufferAt), bufferAt + bufferSize - at);
    }

    ~Input()
    {
        if (fd >= 0)
            ::close(fd);
    }

    // A jump to the present place is none: the reads go on in order and keep the size they have
    // grown to.
    void jumpTo(qint64 target)
    {
        if (target != position)
            nextRead = firstRead;
        position = target;
    }

    static la_ssize_t read(struct archive *, void *data, const void **out)
    {
        auto *input = static_cast<Input *>(data);
        // Never reaches past the slice, so bytes that follow the archive in the file stay unseen;
        // at its end 0 tells libarchive that the data is over.
        const qint64 wanted = qMin(input->nextRead, input->length - input->position);
        if (wanted <= 0)
            return 0;
        // The place is given with each call, so the descriptor's own file offset plays no part.
        const ssize_t got =
            ::pread(input->fd, input->buffer.data(), size_t(wanted), input->begin + input->position);
        if (got < 0)
            return -1;
        input->bufferAt = input->position;
        input->bufferSize = got;
        input->position += got;
        // Reads in order take 16, 64 and then 256 KiB, where the buffer's size stops the growth.
        // With headers only they start at 4 KiB.
        input->nextRead = qMin<qint64>(input->nextRead * 4, input->buffer.size());
        *out = input->buffer.constData();
        return got;
    }

    static la_int64_t skip(struct archive *, void *data, la_int64_t request)
    {
        auto *input = static_cast<Input *>(data);
        // Cut to what is left of the slice; libarchive learns from the result how far the skip
        // really went.
        const qint64 step = qBound<qint64>(0, qint64(request), input->length - input->position);
        input->jumpTo(input->position + step);
        return step;
    }

    static la_int64_t seek(struct archive *, void *data, la_int64_t offset, int whence)
    {
        auto *input = static_cast<Input *>(data);
        qint64 target = offset;
        if (whence == SEEK_CUR)
            target += input->position;
        else if (whence == SEEK_END)
            target += input->length;
        // The end itself is a valid target, anything outside the slice is not. In a slice of 1000
        // bytes, -22 from the end leads to 978.
        if (target < 0 || target > input->length)
            return ARCHIVE_FATAL;
        input->jumpTo(target);
        return target;
    }
};

namespace {

EntryPathRules::Type typeOf(archive_entry *entry)
{
    // Asked first, because a hard link can carry the file type of what it points to and would pass
    // for a plain file below.
    if (archive_entry_hardlink(entry))
        return EntryPathRules::Type::HardLink;
    switch (archive_entry_filetype(entry)) {
    case AE_IFREG:
    // An entry without a recorded type counts as a plain file.
    case 0:
        return EntryPathRules::Type::File;
    case AE_IFDIR:
        return EntryPathRules::Type::Folder;
    case AE_IFLNK:
        return EntryPathRules::Type::SymLink;
    case AE_IFCHR:
    case AE_IFBLK:
        return EntryPathRules::Type::Device;
    case AE_IFIFO:
        return EntryPathRules::Type::Fifo;
    default:
        return EntryPathRules::Type::Other;
    }
}

int kindOfFormat(int format)
{
    // The mask takes off the bits that tell variants of one format apart.
    switch (format & ARCHIVE_FORMAT_BASE_MASK) {
    case ARCHIVE_FORMAT_LHA:
        return ArchiveTypes::Lzh;
    case ARCHIVE_FORMAT_ZIP:
        return ArchiveTypes::Zip;
    case ARCHIVE_FORMAT_CAB:
        return ArchiveTypes::Cab;
    case ARCHIVE_FORMAT_RAR:
    case ARCHIVE_FORMAT_RAR_V5:
        return ArchiveTypes::Rar;
    default:
        return ArchiveTypes::None;
    }
}

// An archive without entries gives libarchive nothing to name its format
// by; its first bytes still tell.
int kindOfEmptyArchive(const QString &path, qint64 offset)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return ArchiveTypes::None;
    const QByteArray head = file.read(8);
    // The end record of the central directory, which is the first thing in a ZIP without entries.
    if (head.startsWith("PK\x05\x06"))
        return ArchiveTypes::Zip;
    if (head.startsWith("MSCF"))
        return ArchiveTypes::Cab;
    if (head.startsWith("Rar!\x1a\x07"))
        return ArchiveTypes::Rar;
    return ArchiveTypes::None;
}

} // namespace

QString ArchiveReader::decodeName(const QByteArray &raw)
{
    // Stateless makes a sequence cut off at the end an error; otherwise the decoder would hold it
    // back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(raw);
    if (!utf8.hasError())
        return text;
    // Bytes that are not valid UTF-8 are taken for CP932. The katakana テ is 83 65 there, and 83
    // can't begin a UTF-8 character.
    return Cp932Codec::decode(raw);
}

ArchiveReader::ArchiveReader() = default;

ArchiveReader::~ArchiveReader()
{
    close();
}

void ArchiveReader::close()
{
    const Utf8LocaleScope utf8;
    if (m_archive) {
        // The archive goes before the input, since its callbacks hold a bare pointer to it. The
        // error text is left alone, so that open() can call this after a failure and still report
        // it.
        archive_read_free(m_archive);
        m_archive = nullptr;
    }
    m_input.reset();
    m_kind = 0;
    m_atEnd = false;
    m_zipFifos.reset();
}

bool ArchiveReader::open(const QString &path)
{
    const Utf8LocaleScope utf8;
    close();
    m_error.clear();
    if (!ArchiveSlice::of(path, m_slice)) {
        m_error = path;
        return false;
    }
    m_input = std::make_unique<Input>();
    m_input->fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (m_input->fd < 0) {
        m_error = path;
        m_input.reset();
        return false;
    }
    m_input->begin = m_slice.offset;
    m_input->length = m_slice.length;
    // Space checks hop from header to header, so even the first read after a jump is kept small.
    if (m_headersOnly)
        m_input->firstRead = m_input->nextRead = 4 * 1024;
    m_archive = archive_read_new();
    archive_read_support_format_lha(m_archive);
    archive_read_support_format_zip(m_archive);
    archive_read_support_format_cab(m_archive);
    archive_read_support_format_rar(m_archive);
    archive_read_support_format_rar5(m_archive);
    // LZH names without a code page of their own are CP932, as the format's
    // home system wrote them.
    archive_read_set_format_option(m_archive, "lha", "hdrcharset", "CP932");
    archive_read_set_callback_data(m_archive, m_input.get());
    archive_read_set_read_callback(m_archive, &Input::read);
    archive_read_set_skip_callback(m_archive, &Input::skip);
    archive_read_set_seek_callback(m_archive, &Input::seek);
    if (archive_read_open1(m_archive) != ARCHIVE_OK) {
        // Copied before close(), which frees the archive and its message with it.
        m_error = QString::fromLocal8Bit(archive_error_string(m_archive));
        close();
        return false;
    }
    return true;
}

ArchiveReader::Step ArchiveReader::next(Entry &entry)
{
    const Utf8LocaleScope utf8;
    if (!m_archive)
        return Failed;
    if (m_atEnd)
        return End;
    archive_entry *header = nullptr;
    // Forgets what is left of the previous entry's data, which readBlock() would otherwise deliver
    // as this entry's.
    m_blockLeft = 0;
    m_blockOffset = 0;
    m_dataPosition = 0;
    const int result = archive_read_next_header(m_archive, &header);
    if (m_kind == 0)
        m_kind = kindOfFormat(archive_format(m_archive));
    if (result == ARCHIVE_EOF || m_atEnd) {
        m_atEnd = true;
        if (m_kind == 0)
            m_kind = kindOfEmptyArchive(m_slice.path, m_slice.offset);
        return End;
    }
    // Warnings still come with a usable header and are accepted; only results below them are
    // failures.
    if (result < ARCHIVE_WARN) {
        m_error = QString::fromLocal8Bit(archive_error_string(m_archive));
        return Failed;
    }
    entry = Entry();
    entry.type = typeOf(header);
    entry.name = decodeName(archive_entry_pathname(header));
    // Folder names end in a slash whatever the archive wrote: "docs" becomes "docs/". A name
    // ending in a backslash stays as it is.
    if (entry.type == EntryPathRules::Type::Folder && !entry.name.endsWith(QLatin1Char('/')) &&
        !entry.name.endsWith(QLatin1Char('\\')))
        entry.name += QLatin1Char('/');
    entry.sizeKnown = archive_entry_size_is_set(header);
    entry.size = entry.sizeKnown ? archive_entry_size(header) : 0;
    // Needs the finished name for its lookup, and must come before the link targets, which are
    // chosen by the final type.
    entry.type = recordedType(entry.type, entry.name);
    if (entry.type == EntryPathRules::Type::SymLink)
        entry.linkTarget = decodeName(archive_entry_symlink(header));
    else if (entry.type == EntryPathRules::Type::HardLink)
        entry.linkTarget = decodeName(archive_entry_hardlink(header));
    entry.permissions = int(archive_entry_perm(header));
    // 0 means that no time was recorded.
    entry.modified = archive_entry_mtime_is_set(header) ? qint64(archive_entry_mtime(header)) : 0;
    entry.encrypted = archive_entry_is_encrypted(header);
    return Found;
}

// Looks again only at entries that libarchive calls plain files, and only while recorded types are
// asked for.
EntryPathRules::Type ArchiveReader::recordedType(EntryPathRules::Type type, const QString &name)
{
    if (type != EntryPathRules::Type::File || !m_recordedTypes)
        return type;
    if (m_kind == ArchiveTypes::Zip) {
        // Gathered once, at the first plain file, and kept until close(); later entries only look
        // up their name.
        if (!m_zipFifos)
            m_zipFifos = RecordedTypes::zipFifos(m_input->fd, m_input->begin, m_input->length);
        return m_zipFifos->contains(name) ? EntryPathRules::Type::Fifo : type;
    }
    if (m_kind == ArchiveTypes::Lzh) {
        // Passes along whatever the last read still holds from the header on, which may be
        // nothing.
        const qint64 at = archive_read_header_position(m_archive);
        return RecordedTypes::lzhTypeAt(m_input->fd, m_input->begin, m_input->length, at,
                                        m_input->bytesFrom(at));
    }
    return type;
}

// Gives the next piece of the entry's data and its length, 0 at the end and -1 on failure. The
// piece belongs to libarchive or to the zero block and is to be used before the next call. Holes
// in sparse files come out as zeros, so the caller can write everything in sequence.
qint64 ArchiveReader::readBlock(const char *&data)
{
    const Utf8LocaleScope utf8;
    if (!m_archive)
        return -1;
    while (m_blockLeft == 0) {
        const void *block = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        const int result = archive_read_data_block(m_archive, &block, &size, &offset);
        if (result == ARCHIVE_EOF)
            return 0;
        // Stricter than next(): a warning about data counts as a failure too.
        if (result != ARCHIVE_OK) {
            m_error = QString::fromLocal8Bit(archive_error_string(m_archive));
            return -1;
        }
        // The data is handed out as one stream, which can't go back to an earlier offset.
        if (offset < m_dataPosition) {
            m_error = QStringLiteral("data blocks out of order");
            return -1;
        }
        m_block = static_cast<const char *>(block);
        m_blockLeft = qint64(size);
        m_blockOffset = offset;
        // An empty block past a hole still makes the hole.
        if (m_blockLeft == 0 && m_blockOffset > m_dataPosition)
            break;
    }
    if (m_blockOffset > m_dataPosition) {
        static const char zeros[64 * 1024] = {};
        // With 100000 bytes missing before a block, one call gives 65536 zeros and the next 34464;
        // the block itself waits and follows in the third.
        const qint64 hole = qMin<qint64>(qint64(sizeof zeros), m_blockOffset - m_dataPosition);
        m_dataPosition += hole;
        data = zeros;
        return hole;
    }
    data = m_block;
    const qint64 got = m_blockLeft;
    // Marks the block as handed out, so the next call fetches another one.
    m_blockLeft = 0;
    m_blockOffset += got;
    m_dataPosition += got;
    return got;
}

// Works on a descriptor of its own and needs no open reader. -1 tells that the file could not be
// opened or sliced.
qint64 ArchiveReader::zipSpaceBound(const QString &path, qint64 block)
{
    ArchiveSlice slice;
    if (!ArchiveSlice::of(path, slice))
        return -1;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const qint64 bound = RecordedTypes::zipSpaceBound(fd, slice.offset, slice.length, block);
    ::close(fd);
    return bound;
}

int ArchiveReader::kind() const
{
    return m_kind;
}

// Follows the reads and jumps of libarchive, which reads ahead, so it can be further on than the
// data handed out so far.
qint64 ArchiveReader::position() const
{
    return m_input ? m_input->position : 0;
}

QString ArchiveReader::errorString() const
{
    return m_error;
}

int ArchiveReader::probeKind(const QString &path)
{
    QFileInfo info(path);
    // Tested before opening, because opening a FIFO for reading would wait for a writer.
    if (!info.isFile())
        return ArchiveTypes::None;
    ArchiveReader reader;
    // Only the kind is wanted here, so the extra look at the recorded types is spared.
    reader.setRecordedTypes(false);
    if (!reader.open(path))
        return ArchiveTypes::None;
    Entry entry;
    // A first entry that can't be read is no obstacle as long as libarchive recognised the format;
    // an archive without entries gets its kind from its first bytes.
    if (reader.next(entry) == Failed && reader.kind() == ArchiveTypes::None)
        return ArchiveTypes::None;
    return reader.kind();
}
