/*
 * Unpacks an archive in two passes: checkSpace() walks the headers and compares the needed room
 * with the free space, then extractFrom() opens the archive afresh and writes entry by entry. Both
 * passes ask choose(), so they agree on which entries count. Each entry goes through writeEntry(),
 * which walks its folders by descriptor and hands the last component to writeLink() or
 * writeFile(). The descriptor of the last folder is shared state, kept between entries and closed
 * by dropCachedFolder(). Refusals are collected on the way and turned into an outcome only after
 * the last entry.
 */
#include "ArchiveExtractor.h"

#include "ArchivesLog.h"
#include "PartialFile.h"
#include "ProfileIo.h"
#include "UniqueFd.h"
#include "VbRuntime.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

using ArchiveTypes::Outcome;

namespace {

// With 13 refusals the report lists 10 names and adds one line for the other 3.
constexpr int kShownRefusals = 10;
const QString kLineEnd = QStringLiteral("\r\n");

QByteArray nameBytes(const QString &name)
{
    return QFile::encodeName(name);
}

// A full disk has its own code because extractFrom() stops at DiskSpace, while after CannotWrite
// it goes on with the next entry.
Outcome writeFailure(int error, const QString &what)
{
    return Outcome::failure(error == ENOSPC ? ArchiveTypes::DiskSpace : ArchiveTypes::CannotWrite, what);
}

// Opens (creating when missing) the folder below parent without following
// a symbolic link.
UniqueFd openFolder(int parent, const QString &name, int &error)
{
    const QByteArray bytes = nameBytes(name);
    int fd = ::openat(parent, bytes.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        // EEXIST is no failure: something took the name between the two calls, and the second
        // openat() finds out whether it is a folder.
        if (::mkdirat(parent, bytes.constData(), 0777) != 0 && errno != EEXIST) {
            error = errno;
            return UniqueFd();
        }
        fd = ::openat(parent, bytes.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    // Written only on failure, and read at once, before another call can change errno.
    if (fd < 0)
        error = errno;
    return UniqueFd(fd);
}

// The report of refused entries shown to the user, each with its own reason
// (a path leading out, a device, a FIFO...); its last line tells whether the
// rest of the archive came out.
QString refusedText(const QStringList &refused, bool othersWritten)
{
    QString text = QStringLiteral("次の項目は解凍しませんでした");
    for (int i = 0; i < refused.size() && i < kShownRefusals; ++i)
        text += kLineEnd + QStringLiteral("・") + refused.at(i);
    if (refused.size() > kShownRefusals)
        text += kLineEnd + QStringLiteral("ほか %1 項目").arg(refused.size() - kShownRefusals);
    return text + kLineEnd +
           (othersWritten ? QStringLiteral("ほかの項目は解凍しました")
                          : QStringLiteral("解凍に失敗しました"));
}

// The process's file mode mask, read without setting it (umask() sets it,
// for every thread, until it is set back); every bit when unknown.
mode_t currentMask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            bool ok = false;
            // The field is octal: "0022" gives 022, which is 18 in decimal.
            const uint mask = line.startsWith("Umask:") ? line.mid(6).trimmed().toUInt(&ok, 8) : 0;
            if (ok)
                return mode_t(mask & 0777);
        }
    }
    // With every bit set no permissions count as whole in writeFile(), so each file then gets its
    // mode from fchmod().
    return 0777;
}

QString byteCount(qint64 bytes)
{
    return VbRuntime::Format(bytes, u"###,###,###,###,##0");
}

} // namespace

// "/a/photos.old.zip" gives "photos.old", since only the last extension goes. ".zip" has an empty
// stem and "..zip" the stem ".", so both keep their whole name.
QString ArchiveExtractor::destinationName(const QString &archivePath)
{
    const QString path = VbRuntime::Trim(archivePath);
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? name : name.left(dot);
    if (stem.isEmpty() || stem == QLatin1String(".") || stem == QLatin1String(".."))
        return name;
    return stem;
}

void ArchiveExtractor::refuse(const QString &name, const QString &reason)
{
    qCWarning(lcArchives) << "refused entry" << name << reason;
    m_refused.append(QStringLiteral("%1 (%2)").arg(name, reason));
}

// True means go on. Without a progress callback nothing can cancel the extraction.
bool ArchiveExtractor::tick(const ArchiveReader &reader)
{
    return !m_progress || m_progress(reader.position(), reader.length());
}

ArchiveExtractor::Choice ArchiveExtractor::choose(const ArchiveReader::Entry &entry,
                                                  const QSet<QString> &names) const
{
    Choice choice;
    // An unwanted entry keeps the default decision, so callers test wanted before they look at the
    // decision.
    choice.wanted = names.isEmpty() || names.contains(entry.name);
    if (choice.wanted)
        choice.decision = EntryPathRules::decide(entry.name, entry.type, entry.linkTarget);
    return choice;
}

Outcome ArchiveExtractor::extract(const QString &archivePath, const QString &destination,
                                  const QSet<QString> &names)
{
    // Everything a previous call left behind is reset, so one extractor can serve several
    // archives. The progress callback and the kind stay as the caller set them.
    m_refused.clear();
    m_written = 0;
    m_mask = currentMask();
    m_swept.clear();
    dropCachedFolder();
    const UniqueFd root(::open(nameBytes(destination).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!root.valid())
        return Outcome::failure(ArchiveTypes::MakeDirectory, destination);
    const Outcome space = checkSpace(archivePath, root.get(), names);
    if (!space.ok())
        return space;
    ArchiveReader reader;
    if (!reader.open(archivePath))
        return Outcome::failure(ArchiveTypes::ArchiveOpen, reader.errorString());
    // Comes after the space check and the opening, so a call that fails there has not touched the
    // destination. The empty path is the key of the root folder.
    sweepOnce(root.get(), {});
    const Outcome outcome = extractFrom(reader, root.get(), names);
    dropCachedFolder();
    return outcome;
}

// Reads every header first and adds up the recorded sizes of the files that
// would be written, each rounded up to whole blocks.
Outcome ArchiveExtractor::checkSpace(const QString &archivePath, int rootFd, const QSet<QString> &names)
{
    struct statvfs disk;
    // When the free space can't be told the check is passed over; a full disk then shows up as
    // ENOSPC while writing.
    if (::fstatvfs(rootFd, &disk) != 0)
        return {};
    // At least 1, because the block size is a divisor below.
    const qint64 block = qMax<qint64>(1, qint64(disk.f_frsize));
    const qint64 free = qint64(disk.f_bavail) * block;
    // The ZIP headers alone bound what the walk below would add up; when the
    // bound fits, the walk (slow: libarchive works out a local time for each
    // header, twice) is not needed.
    if (m_kind == ArchiveTypes::Zip) {
        // The bound takes no account of the asked-for names and may be too high, so only a fitting
        // bound settles the matter. A negative one (not known) or one above the free space leads
        // to the exact walk.
        const qint64 bound = ArchiveReader::zipSpaceBound(archivePath, block);
        if (bound >= 0 && bound <= free)
            return {};
    }
    ArchiveReader reader;
    reader.setHeadersOnly(true);
    if (!reader.open(archivePath))
        return Outcome::failure(ArchiveTypes::ArchiveOpen, reader.errorString());
    qint64 needed = 0;
    ArchiveReader::Entry entry;
    // A broken header ends the count; the extraction then reports it.
    while (reader.next(entry) == ArchiveReader::Found) {
        if (!tick(reader))
            return Outcome::failure(ArchiveTypes::UserCancel);
        const Choice choice = choose(entry, names);
        // Only plain files are counted; folders and links add nothing to the sum.
        if (!choice.wanted || !choice.decision.allowed || entry.type != EntryPathRules::Type::File)
            continue;
        // With blocks of 4096 bytes a file of 10000 takes 2 whole blocks and a part, so 3 blocks
        // or 12288 bytes. An empty file takes none.
        const qint64 blocks = entry.size / block + (entry.size % block ? 1 : 0);
        // The limit is tested by division before multiplying, since the product itself could
        // overflow. A sum that would not fit sticks at the largest value and so exceeds any real
        // free space.
        needed = blocks > (std::numeric_limits<qint64>::max() - needed) / block
                     ? std::numeric_limits<qint64>::max()
                     : needed + blocks * block;
    }
    if (needed <= free)
        return {};
    qCWarning(lcArchives) << "not enough room:" << needed << "bytes needed," << free << "free";
    return Outcome::failure(ArchiveTypes::DiskSpace,
                            QStringLiteral("解凍に必要な容量: %1 ﾊﾞｲﾄ").arg(byteCount(needed)) + kLineEnd +
                                QStringLiteral("空き容量: %1 ﾊﾞｲﾄ").arg(byteCount(free)));
}

// Goes on past the failure of a single entry and keeps the first one for the end. Cancelling, a
// full disk and a broken header end the loop at once; files finished by then stay in the folder.
Outcome ArchiveExtractor::extractFrom(ArchiveReader &reader, int rootFd, const QSet<QString> &names)
{
    Outcome failed;
    QSet<QString> found;
    ArchiveReader::Entry entry;
    for (;;) {
        if (!tick(reader))
            return Outcome::failure(ArchiveTypes::UserCancel);
        const ArchiveReader::Step step = reader.next(entry);
        if (step == ArchiveReader::End)
            break;
        if (step == ArchiveReader::Failed)
            return Outcome::failure(ArchiveTypes::HeaderBroken, reader.errorString());
        const Choice choice = choose(entry, names);
        if (!choice.wanted)
            continue;
        // Only asked-for names need telling which were met.
        if (!names.isEmpty())
            found.insert(entry.name);
        if (!choice.decision.allowed) {
            refuse(entry.name, choice.decision.reason);
            continue;
        }
        // writeEntry() may refuse an entry and still return success, so a grown list of refusals
        // is what tells that nothing was written.
        const int refusedBefore = int(m_refused.size());
        const Outcome written = writeEntry(reader, rootFd, entry, choice.decision.components);
        if (written.code == ArchiveTypes::UserCancel || written.code == ArchiveTypes::DiskSpace)
            return written;
        if (!written.ok() && failed.ok())
            failed = written;
        if (written.ok() && m_refused.size() == refusedBefore)
            ++m_written;
    }
    // One outcome has to stand for the whole run: a failed write outranks missing names, and these
    // outrank refusals.
    if (!failed.ok())
        return failed;
    // Only asked-for names get into found, and a set holds a repeated entry once, so a smaller
    // size means that some name was not met.
    if (found.size() < names.size()) {
        QStringList missing;
        for (const QString &name : names)
            if (!found.contains(name))
                missing.append(name);
        // A QSet has no fixed order; sorting keeps the message the same from run to run.
        missing.sort();
        return Outcome::failure(ArchiveTypes::NotExist,
                                QStringLiteral("書庫にない項目です: ") + missing.join(QStringLiteral(", ")));
    }
    if (!m_refused.isEmpty())
        return Outcome::failure(ArchiveTypes::Refused, refusedText(m_refused, m_written > 0));
    return {};
}

// The path relative to the destination is the key, so a folder that entries return to later is not
// swept again in the same extraction.
void ArchiveExtractor::sweepOnce(int folderFd, const QStringList &path)
{
    const QString key = path.join(QLatin1Char('/'));
    if (m_swept.contains(key))
        return;
    m_swept.insert(key);
    PartialFile::sweep(folderFd);
}

Outcome ArchiveExtractor::writeEntry(ArchiveReader &reader, int rootFd, const ArchiveReader::Entry &entry,
                                     const QStringList &components)
{
    const bool isFolder = entry.type == EntryPathRules::Type::Folder;
    // A folder entry "a/b/" has two folders to open and no leaf; a file "a/b/c.txt" has the same
    // two folders and the leaf "c.txt".
    const qsizetype folders = isFolder ? components.size() : components.size() - 1;
    const QStringList path = components.mid(0, folders);
    // Entries of one folder follow each other: its descriptor is kept.
    if (m_cachedFd >= 0 && path == m_cachedFolder)
        return isFolder ? Outcome() : writeLeaf(reader, m_cachedFd, entry, components.last());
    // A duplicate, because each step down closes the descriptor it came from, and the root belongs
    // to extract().
    UniqueFd folder(::dup(rootFd));
    for (qsizetype i = 0; i < folders; ++i) {
        int error = 0;
        UniqueFd next = openFolder(folder.get(), components.at(i), error);
        if (!next.valid()) {
            // What a link in the place of a folder gives with O_NOFOLLOW and O_DIRECTORY; a plain
            // file there gives ENOTDIR too. The entry is refused rather than failed, so the others
            // still count as a success of their own.
            if (error == ELOOP || error == ENOTDIR) {
                refuse(entry.name, QStringLiteral("ｼﾝﾎﾞﾘｯｸﾘﾝｸを経由するﾊﾟｽ"));
                return Outcome();
            }
            return Outcome::failure(error == ENOSPC ? ArchiveTypes::DiskSpace : ArchiveTypes::MakeDirectory,
                                    entry.name);
        }
        // Takes over the next folder and closes the one above it.
        folder.reset(next.release());
        sweepOnce(folder.get(), components.mid(0, i + 1));
    }
    // The cache changes only once the whole path is open; after a refusal or failure above it
    // still describes the earlier folder correctly.
    dropCachedFolder();
    m_cachedFolder = path;
    // From here on the descriptor is owned by m_cachedFd, a bare number that dropCachedFolder()
    // must close.
    m_cachedFd = folder.release();
    return isFolder ? Outcome() : writeLeaf(reader, m_cachedFd, entry, components.last());
}

void ArchiveExtractor::dropCachedFolder()
{
    if (m_cachedFd >= 0)
        ::close(m_cachedFd);
    m_cachedFd = -1;
    m_cachedFolder.clear();
}

ArchiveExtractor::~ArchiveExtractor()
{
    dropCachedFolder();
}

Outcome ArchiveExtractor::writeLeaf(ArchiveReader &reader, int folderFd, const ArchiveReader::Entry &entry,
                                    const QString &name)
{
    return entry.type == EntryPathRules::Type::SymLink ? writeLink(folderFd, entry, name)
                                                       : writeFile(reader, folderFd, name, entry);
}

// symlinkat() can't replace an existing name, so the link is made under a fresh temporary name and
// renamed into place. The rename replaces an old file of that name in one step.
Outcome ArchiveExtractor::writeLink(int folderFd, const ArchiveReader::Entry &entry, const QString &name)
{
    QByteArray temp;
    int result = -1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = PartialFile::freshName();
        result = ::symlinkat(nameBytes(entry.linkTarget).constData(), folderFd, temp.constData());
        // Only a taken name is worth another try. After 100 taken names errno is still EEXIST and
        // the entry fails with CannotWrite.
        if (result == 0 || errno != EEXIST)
            break;
    }
    if (result != 0)
        return writeFailure(errno, entry.name);
    if (::renameat(folderFd, temp.constData(), folderFd, nameBytes(name).constData()) != 0) {
        // Saved first, as unlinkat() may overwrite errno.
        const int error = errno;
        ::unlinkat(folderFd, temp.constData(), 0);
        return writeFailure(error, entry.name);
    }
    return Outcome();
}

Outcome ArchiveExtractor::writeFile(ArchiveReader &reader, int folderFd, const QString &name,
                                    const ArchiveReader::Entry &entry)
{
    // Keeps the read, write and execute bits and drops set-user-ID, set-group-ID and sticky. An
    // archive that records no permissions gives 0, which becomes 0644.
    const int recorded = entry.permissions & 0777;
    const mode_t permissions = recorded ? mode_t(recorded) : 0644;
    // Made with its permissions where the mask leaves them whole, so that
    // they need no change afterwards.
    const bool madeWhole = (permissions & ~m_mask) == permissions;
    PartialFile file;
    if (!file.create(folderFd, madeWhole ? permissions : 0600, PartialFile::Naming::Unnamed))
        return writeFailure(errno, entry.name);
    qint64 written = 0;
    qint64 sinceTick = 0;
    for (;;) {
        // Written from where the decoder left it: no copy on the way.
        const char *data = nullptr;
        const qint64 got = reader.readBlock(data);
        if (got < 0)
            return Outcome::failure(ArchiveTypes::HeaderBroken,
                                    QStringLiteral("%1 (%2)").arg(entry.name, reader.errorString()));
        if (got == 0)
            break;
        // The recorded sizes were checked against the free space: data
        // beyond them would fill the disk unasked.
        written += got;
        // Tested before the block is written, so no byte past the recorded size reaches the disk.
        if (entry.sizeKnown && written > entry.size)
            return Outcome::failure(
                ArchiveTypes::HeaderBroken,
                QStringLiteral("%1 (書庫に記録されたｻｲｽﾞを超えています)").arg(entry.name));
        if (!ProfileIo::writeAll(file.fd(), QByteArrayView(data, got)))
            return writeFailure(errno, entry.name);
        sinceTick += got;
        // Lets a large file report progress and be cancelled about every 4 MiB, not just between
        // entries.
        if (sinceTick >= 4 * 1024 * 1024) {
            sinceTick = 0;
            if (!tick(reader))
                return Outcome::failure(ArchiveTypes::UserCancel);
        }
    }
    // fchmod() sets the mode as given, without the mask.
    if (!madeWhole)
        ::fchmod(file.fd(), permissions);
    // Comes after the last write, which would set the time anew. 0 stands for no recorded time and
    // leaves the file with the present one.
    if (entry.modified > 0) {
        const struct timespec times[2] = {{entry.modified, 0}, {entry.modified, 0}};
        ::futimens(file.fd(), times);
    }
    // The entry's name appears only here; every earlier return leaves an existing file of that
    // name as it was.
    if (!file.finish(nameBytes(name)))
        return writeFailure(errno, entry.name);
    return Outcome();
}
