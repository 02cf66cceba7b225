#include "ArchiveExtractor.h"

#include "ArchivesLog.h"
#include "ProfileIo.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using ArchiveTypes::Outcome;

namespace {

constexpr int kShownRefusals = 10;

// A folder descriptor that closes itself.
class Fd
{
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    Fd(Fd &&other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    Fd &operator=(Fd &&other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

QByteArray nameBytes(const QString &name)
{
    return QFile::encodeName(name);
}

Outcome writeFailure(int error, const QString &what)
{
    return Outcome::failure(error == ENOSPC ? ArchiveTypes::DiskSpace : ArchiveTypes::CannotWrite, what);
}

// Opens (creating when missing) the folder below parent without following
// a symbolic link.
Fd openFolder(int parent, const QString &name, bool create, int &error)
{
    const QByteArray bytes = nameBytes(name);
    int fd = ::openat(parent, bytes.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT && create) {
        if (::mkdirat(parent, bytes.constData(), 0777) != 0 && errno != EEXIST) {
            error = errno;
            return Fd();
        }
        fd = ::openat(parent, bytes.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    if (fd < 0)
        error = errno;
    return Fd(fd);
}

// A fresh name for a file being written; creating it exclusively tells
// whether something of that name is left over from an earlier run.
QByteArray temporaryName()
{
    static int counter = 0;
    return ".qvpart-" + QByteArray::number(::getpid()) + "-" + QByteArray::number(++counter);
}

constexpr int kNameAttempts = 100;

} // namespace

QString ArchiveExtractor::refusedText(const QStringList &refused)
{
    QString text = QStringLiteral("次の項目は解凍先の外に書き込むおそれがあるため解凍しませんでした");
    for (int i = 0; i < refused.size() && i < kShownRefusals; ++i)
        text += QStringLiteral("\r\n・") + refused.at(i);
    if (refused.size() > kShownRefusals)
        text += QStringLiteral("\r\nほか %1 項目").arg(refused.size() - kShownRefusals);
    return text;
}

Outcome ArchiveExtractor::extract(const QString &archivePath, const QString &destination,
                                  const QSet<QString> &names)
{
    ArchiveReader reader;
    if (!reader.open(archivePath))
        return Outcome::failure(ArchiveTypes::ArchiveOpen, reader.errorString());
    return extract(reader, destination, names);
}

bool ArchiveExtractor::tick(const ArchiveReader &reader)
{
    return !m_progress || m_progress(reader.position(), reader.length());
}

Outcome ArchiveExtractor::extract(ArchiveReader &reader, const QString &destination,
                                  const QSet<QString> &names)
{
    m_refused.clear();
    dropCachedFolder();
    Fd root(::open(nameBytes(destination).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (root.get() < 0)
        return Outcome::failure(ArchiveTypes::MakeDirectory, destination);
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
        if (!names.isEmpty() && !names.contains(entry.name))
            continue;
        found.insert(entry.name);
        const EntryPathRules::Decision decision =
            EntryPathRules::decide(entry.name, entry.type, entry.linkTarget);
        if (!decision.allowed) {
            qCWarning(lcArchives) << "refused entry" << entry.name << decision.reason;
            m_refused.append(QStringLiteral("%1 (%2)").arg(entry.name, decision.reason));
            continue;
        }
        const Outcome written = writeEntry(reader, root.get(), entry, decision.components);
        if (written.code == ArchiveTypes::UserCancel || written.code == ArchiveTypes::DiskSpace)
            return written;
        if (!written.ok() && failed.ok())
            failed = written;
    }
    dropCachedFolder();
    if (!failed.ok())
        return failed;
    if (found.size() < names.size()) {
        QStringList missing;
        for (const QString &name : names)
            if (!found.contains(name))
                missing.append(name);
        missing.sort();
        return Outcome::failure(ArchiveTypes::NotExist,
                                QStringLiteral("書庫にない項目です: ") + missing.join(QStringLiteral(", ")));
    }
    if (!m_refused.isEmpty())
        return Outcome::failure(ArchiveTypes::HeaderBroken, refusedText(m_refused));
    return Outcome();
}

Outcome ArchiveExtractor::writeEntry(ArchiveReader &reader, int rootFd, const ArchiveReader::Entry &entry,
                                     const QStringList &components)
{
    const bool isFolder = entry.type == EntryPathRules::Type::Folder;
    const qsizetype folders = isFolder ? components.size() : components.size() - 1;
    const QStringList path = components.mid(0, folders);
    // Entries of one folder follow each other: its descriptor is kept.
    if (m_cachedFd >= 0 && path == m_cachedFolder)
        return isFolder ? Outcome() : writeLeaf(reader, m_cachedFd, entry, components.last());
    Fd folder(::dup(rootFd));
    for (qsizetype i = 0; i < folders; ++i) {
        int error = 0;
        Fd next = openFolder(folder.get(), components.at(i), true, error);
        if (next.get() < 0) {
            if (error == ELOOP || error == ENOTDIR) {
                m_refused.append(
                    QStringLiteral("%1 (%2)").arg(entry.name, QStringLiteral("ｼﾝﾎﾞﾘｯｸﾘﾝｸを経由するﾊﾟｽ")));
                return Outcome();
            }
            return Outcome::failure(error == ENOSPC ? ArchiveTypes::DiskSpace : ArchiveTypes::MakeDirectory,
                                    entry.name);
        }
        folder = std::move(next);
    }
    dropCachedFolder();
    m_cachedFolder = path;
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
    if (entry.type != EntryPathRules::Type::SymLink)
        return writeFile(reader, folderFd, name, entry);
    QByteArray temp;
    int result = -1;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temp = temporaryName();
        result = ::symlinkat(nameBytes(entry.linkTarget).constData(), folderFd, temp.constData());
        if (result == 0 || errno != EEXIST)
            break;
    }
    if (result != 0)
        return writeFailure(errno, entry.name);
    if (::renameat(folderFd, temp.constData(), folderFd, nameBytes(name).constData()) != 0) {
        const int error = errno;
        ::unlinkat(folderFd, temp.constData(), 0);
        return writeFailure(error, entry.name);
    }
    return Outcome();
}

Outcome ArchiveExtractor::writeFile(ArchiveReader &reader, int folderFd, const QString &name,
                                    const ArchiveReader::Entry &entry)
{
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < kNameAttempts; ++attempt) {
        temp = temporaryName();
        fd = ::openat(folderFd, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return writeFailure(errno, entry.name);
    auto discard = [&](const Outcome &outcome) {
        ::close(fd);
        ::unlinkat(folderFd, temp.constData(), 0);
        return outcome;
    };
    // One buffer for every file: a fresh one each time costs page faults.
    if (m_buffer.isEmpty())
        m_buffer.resize(256 * 1024);
    QByteArray &buffer = m_buffer;
    qint64 sinceTick = 0;
    for (;;) {
        const qint64 got = reader.readData(buffer.data(), buffer.size());
        if (got < 0)
            return discard(Outcome::failure(ArchiveTypes::HeaderBroken,
                                            QStringLiteral("%1 (%2)").arg(entry.name, reader.errorString())));
        if (got == 0)
            break;
        if (!ProfileIo::writeAll(fd, QByteArrayView(buffer.constData(), got)))
            return discard(writeFailure(errno, entry.name));
        sinceTick += got;
        if (sinceTick >= 4 * 1024 * 1024) {
            sinceTick = 0;
            if (!tick(reader))
                return discard(Outcome::failure(ArchiveTypes::UserCancel));
        }
    }
    const int permissions = entry.permissions & 0777;
    ::fchmod(fd, permissions ? permissions : 0644);
    if (entry.modified > 0) {
        const struct timespec times[2] = {{entry.modified, 0}, {entry.modified, 0}};
        ::futimens(fd, times);
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlinkat(folderFd, temp.constData(), 0);
        return writeFailure(error, entry.name);
    }
    if (::renameat(folderFd, temp.constData(), folderFd, nameBytes(name).constData()) != 0) {
        const int error = errno;
        ::unlinkat(folderFd, temp.constData(), 0);
        return writeFailure(error, entry.name);
    }
    return Outcome();
}
