#include "ProfileCache.h"

#include "ProfileIo.h"

#include <QFile>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Enough for every file the programs read over and over; each entry holds
// one open file.
constexpr qsizetype kMaxEntries = 32;

} // namespace

ProfileCache &ProfileCache::instance()
{
    static ProfileCache cache;
    return cache;
}

ProfileCache::~ProfileCache()
{
    clear();
}

ProfileCache::Stamp ProfileCache::stampOf(const struct stat &st)
{
    return Stamp{quint64(st.st_dev),        quint64(st.st_ino),         qint64(st.st_size),
                 qint64(st.st_mtim.tv_sec), qint64(st.st_mtim.tv_nsec), qint64(st.st_ctim.tv_sec),
                 qint64(st.st_ctim.tv_nsec)};
}

qint64 ProfileCache::nowMs()
{
    // The coarse clock is read from memory the kernel shares with the
    // process: no system call, a few milliseconds of resolution.
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void ProfileCache::setRecheckIntervalForTesting(qint64 milliseconds)
{
    QMutexLocker locker(&m_mutex);
    m_recheckMs = milliseconds;
    m_generation.fetch_add(1, std::memory_order_release);
}

ProfileCache::Recent &ProfileCache::recent()
{
    thread_local Recent last;
    return last;
}

bool ProfileCache::stampMatches(const Entry &entry)
{
    ++m_fileChecks;
    struct stat st;
    const bool present = ::stat(entry.nativePath.constData(), &st) == 0 && S_ISREG(st.st_mode);
    if (!entry.document)
        return !present;
    return present && stampOf(st) == entry.stamp;
}

bool ProfileCache::current(Entry &entry, qint64 now)
{
    if (!entry.file.counter)
        return stampMatches(entry);
    if (entry.file.moved() || entry.target.moved() || entry.epoch != ProfileWatch::instance().epoch())
        return false;
    if (now - entry.checkedMs < m_recheckMs)
        return true;
    if (!stampMatches(entry))
        return false;
    entry.checkedMs = now;
    return true;
}

void ProfileCache::watch(Entry &entry)
{
    ProfileWatch &watch = ProfileWatch::instance();
    // The epoch and the counts are taken before the file is read: a change
    // that comes while it is read makes the next read read it again.
    entry.epoch = watch.epoch();
    entry.file = Watched{watch.watch(entry.nativePath), 0};
    entry.target = Watched{};
    if (!entry.file.counter)
        return;
    entry.file.seen = entry.file.counter->changes.load(std::memory_order_acquire);
    // A link (or a linked folder on the way) leads to a file in another
    // folder, whose replacement that folder's watch reports.
    char resolved[PATH_MAX];
    if (::realpath(entry.nativePath.constData(), resolved) && entry.nativePath != resolved) {
        entry.target.counter = watch.watch(QByteArray(resolved));
        if (!entry.target.counter) {
            entry.file = Watched{}; // half watched is not watched
            return;
        }
        entry.target.seen = entry.target.counter->changes.load(std::memory_order_acquire);
    }
}

const std::shared_ptr<const ProfileDocument> &ProfileCache::load(const QString &path)
{
    // A list is read key by key from one file: those reads take no lock.
    const qint64 now = nowMs();
    Recent &last = recent();
    if (last.generation == m_generation.load(std::memory_order_acquire) && path.isSharedWith(last.path) &&
        path.size() == last.path.size() && !last.file.moved() && !last.target.moved() &&
        last.epoch == ProfileWatch::instance().epoch() && now - last.checkedMs < last.recheckMs)
        return last.document;
    // Nothing stale is kept alive: neither a dropped document nor the watch
    // of a file no longer read.
    last = Recent{};

    QMutexLocker locker(&m_mutex);
    Entry *entry =
        m_last && path.isSharedWith(m_lastPath) && path.size() == m_lastPath.size() ? m_last : nullptr;
    const bool wasLast = entry != nullptr;
    if (!entry) {
        const auto it = m_entries.find(path);
        if (it == m_entries.end()) {
            last.document = reload(path, QFile::encodeName(path), now);
            return last.document;
        }
        entry = &*it;
    }
    if (current(*entry, now)) {
        entry->lastUse = ++m_clock;
        if (!wasLast) { // the last key already shares the string: no count to move
            m_lastPath = path;
            m_last = entry;
        }
        // Only a watched file can be trusted without a look at its stamp.
        if (entry->file.counter) {
            last = Recent{path,
                          entry->document,
                          entry->file,
                          entry->target,
                          entry->epoch,
                          entry->checkedMs,
                          m_generation.load(std::memory_order_relaxed),
                          m_recheckMs};
        } else {
            last.document = entry->document;
        }
        return last.document;
    }
    last.document = reload(path, entry->nativePath, now);
    return last.document;
}

std::shared_ptr<const ProfileDocument> ProfileCache::reload(const QString &path, QByteArray native,
                                                            qint64 now)
{
    Entry entry;
    entry.nativePath = std::move(native);
    entry.checkedMs = now;
    if (entry.nativePath.isEmpty()) {
        drop(path);
        return nullptr;
    }
    watch(entry);

    struct stat st;
    const int fd = ::open(entry.nativePath.constData(), O_RDONLY | O_CLOEXEC);
    // The stamp is taken from the file actually read.
    QByteArray bytes;
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        ProfileIo::readAll(fd, &bytes, st.st_size)) {
        entry.fd = fd;
        entry.stamp = stampOf(st);
        entry.document = std::make_shared<const ProfileDocument>(std::move(bytes));
    } else if (fd >= 0) {
        ::close(fd);
    }
    auto document = entry.document;
    put(path, std::move(entry));
    return document;
}

void ProfileCache::store(const QString &path, int fd, const struct stat &st,
                         std::shared_ptr<const ProfileDocument> document)
{
    QMutexLocker locker(&m_mutex);
    Entry entry;
    entry.nativePath = QFile::encodeName(path);
    entry.stamp = stampOf(st);
    entry.fd = fd;
    entry.document = std::move(document);
    watch(entry);
    // Another program may have replaced the file between the rename and the
    // counts just taken: the next read compares the stamp once.
    entry.checkedMs = LLONG_MIN / 2;
    put(path, std::move(entry));
}

void ProfileCache::forget(const QString &path)
{
    QMutexLocker locker(&m_mutex);
    drop(path);
}

void ProfileCache::clear()
{
    QMutexLocker locker(&m_mutex);
    m_generation.fetch_add(1, std::memory_order_release);
    for (const Entry &entry : std::as_const(m_entries)) {
        if (entry.fd >= 0)
            ::close(entry.fd);
    }
    m_entries.clear();
    m_last = nullptr;
}

void ProfileCache::put(const QString &path, Entry entry)
{
    drop(path); // moves the generation on
    // Inserting may move the entries.
    m_last = nullptr;
    if (m_entries.size() >= kMaxEntries) {
        auto oldest = m_entries.begin();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->lastUse < oldest->lastUse)
                oldest = it;
        }
        if (oldest->fd >= 0)
            ::close(oldest->fd);
        m_entries.erase(oldest);
    }
    entry.lastUse = ++m_clock;
    m_entries.insert(path, std::move(entry));
}

void ProfileCache::drop(const QString &path)
{
    m_last = nullptr;
    m_generation.fetch_add(1, std::memory_order_release);
    const auto it = m_entries.find(path);
    if (it == m_entries.end())
        return;
    if (it->fd >= 0)
        ::close(it->fd);
    m_entries.erase(it);
}
