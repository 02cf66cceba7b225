#include "PartialFile.h"

#include "ArchivesLog.h"
#include "UniqueFd.h"

#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr char kPrefix[] = ".qvpart-";
constexpr std::size_t kPrefixLength = sizeof(kPrefix) - 1;
constexpr int kNameAttempts = 100;

// The process that made a temporary name (its first number), 0 when the
// name does not tell.
pid_t makerOf(const char *name)
{
    pid_t pid = 0;
    for (const char *p = name + kPrefixLength; *p >= '0' && *p <= '9'; ++p) {
        pid = pid * 10 + (*p - '0');
        if (pid > 1 << 22)
            return 0;
    }
    return pid;
}

bool processGone(pid_t pid)
{
    return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A regular file of ours that nobody holds locked; it is taken by locking
// it, so that a writer starting on it meanwhile sees it gone.
bool takeStale(int folderFd, const char *name)
{
    const UniqueFd file(::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat held;
    struct stat now;
    return file.valid() && ::flock(file.get(), LOCK_EX | LOCK_NB) == 0 && ::fstat(file.get(), &held) == 0 &&
           S_ISREG(held.st_mode) && ::fstatat(folderFd, name, &now, AT_SYMLINK_NOFOLLOW) == 0 &&
           sameFile(held, now) && ::unlinkat(folderFd, name, 0) == 0;
}

// An unnamed file is given a name through its entry in /proc, which needs
// no privilege (unlike naming the descriptor itself).
bool procLinksUsable()
{
    static const bool usable = ::access("/proc/self/fd", X_OK) == 0;
    return usable;
}

// Gives the unnamed file behind fd the name target: 0, or errno (EEXIST
// when something stands under that name).
int linkUnnamed(int fd, int folderFd, const char *target)
{
    char path[40];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", fd);
    return ::linkat(AT_FDCWD, path, folderFd, target, AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

} // namespace

PartialFile::~PartialFile()
{
    discard();
}

bool PartialFile::isOurs(const char *name)
{
    return std::strncmp(name, kPrefix, kPrefixLength) == 0;
}

QByteArray PartialFile::freshName()
{
    static std::atomic<unsigned> counter{0};
    return kPrefix + QByteArray::number(::getpid()) + '-' + QByteArray::number(++counter) + '-' +
           QByteArray::number(QRandomGenerator::global()->generate(), 36);
}

bool PartialFile::create(int folderFd, mode_t mode, Naming naming)
{
    discard();
    if (naming == Naming::Unnamed && procLinksUsable()) {
        const int fd = ::openat(folderFd, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
        if (fd >= 0) {
            m_folderFd = folderFd;
            m_fd = fd;
            return true;
        }
        // A file system without unnamed files: a named one, whose own
        // failure tells what is wrong.
    }
    return createNamed(folderFd, mode);
}

bool PartialFile::createNamed(int folderFd, mode_t mode)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QByteArray name = freshName();
        UniqueFd file(
            ::openat(folderFd, name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (!file.valid()) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        // A sweep in another run may have taken the file between its
        // creation and the lock: then it has no name any more.
        struct stat st;
        if (::flock(file.get(), LOCK_EX | LOCK_NB) == 0 && ::fstat(file.get(), &st) == 0 && st.st_nlink > 0) {
            m_folderFd = folderFd;
            m_fd = file.release();
            m_name = name;
            return true;
        }
    }
    errno = EEXIST;
    return false;
}

bool PartialFile::finish(const QByteArray &target)
{
    // A second descriptor keeps the file and its lock while the first one is
    // closed (its close reports late write errors) and until it has its name.
    const UniqueFd holder(::dup(m_fd));
    int error = holder.valid() ? 0 : errno;
    if (!error && ::close(std::exchange(m_fd, -1)) != 0)
        error = errno;
    bool placed = false;
    if (!error && m_name.isEmpty()) {
        error = linkUnnamed(holder.get(), m_folderFd, target.constData());
        placed = error == 0;
        // What stands under the name is replaced by a rename, in one step,
        // as for a named file.
        if (error == EEXIST)
            error = nameTemporarily(holder.get());
    }
    if (!error && !placed && ::renameat(m_folderFd, m_name.constData(), m_folderFd, target.constData()) != 0)
        error = errno;
    if (error) {
        discard();
        errno = error;
        return false;
    }
    m_name.clear();
    return true;
}

int PartialFile::nameTemporarily(int fd)
{
    // Locked before it has a name, so that no sweep ever takes it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return errno;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QByteArray name = freshName();
        const int error = linkUnnamed(fd, m_folderFd, name.constData());
        if (error == 0)
            m_name = name;
        if (error != EEXIST)
            return error;
    }
    return EEXIST;
}

void PartialFile::discard()
{
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
    if (!m_name.isEmpty())
        ::unlinkat(m_folderFd, m_name.constData(), 0);
    m_name.clear();
}

void PartialFile::sweep(int folderFd)
{
    // A descriptor of its own, so that reading the folder moves no shared offset.
    const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *folder = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!folder) {
        if (listFd >= 0)
            ::close(listFd);
        return;
    }
    while (const dirent *entry = ::readdir(folder)) {
        if (!isOurs(entry->d_name))
            continue;
        struct stat st;
        if (::fstatat(folderFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        // A link cannot be locked: it is stale once the process that made it is gone.
        const bool removed = S_ISLNK(st.st_mode) ? processGone(makerOf(entry->d_name)) &&
                                                       ::unlinkat(folderFd, entry->d_name, 0) == 0
                                                 : S_ISREG(st.st_mode) && takeStale(folderFd, entry->d_name);
        if (removed)
            qCInfo(lcArchives) << "removed a file left over by an interrupted run:" << entry->d_name;
    }
    ::closedir(folder);
}
