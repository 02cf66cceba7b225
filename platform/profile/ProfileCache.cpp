#include "ProfileCache.h"

#include "ProfileIo.h"

#include <QFile>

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

std::shared_ptr<const ProfileDocument> ProfileCache::load(const QString &path)
{
    QMutexLocker locker(&m_mutex);
    auto it = m_entries.find(path);
    const QByteArray native = it != m_entries.end() ? it->nativePath : QFile::encodeName(path);
    struct stat st;
    if (native.isEmpty() || ::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        drop(path);
        return nullptr;
    }
    if (it != m_entries.end() && it->stamp == stampOf(st)) {
        it->lastUse = ++m_clock;
        return it->document;
    }

    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        drop(path);
        return nullptr;
    }
    // The stamp is taken from the file actually read, which may already be
    // newer than the one just looked at.
    QByteArray bytes;
    if (::fstat(fd, &st) != 0 || !ProfileIo::readAll(fd, &bytes, st.st_size)) {
        ::close(fd);
        drop(path);
        return nullptr;
    }
    auto document = std::make_shared<const ProfileDocument>(std::move(bytes));
    put(path, Entry{native, stampOf(st), fd, document, 0});
    return document;
}

void ProfileCache::store(const QString &path, int fd, const struct stat &st,
                         std::shared_ptr<const ProfileDocument> document)
{
    QMutexLocker locker(&m_mutex);
    put(path, Entry{QFile::encodeName(path), stampOf(st), fd, std::move(document), 0});
}

void ProfileCache::clear()
{
    QMutexLocker locker(&m_mutex);
    for (const Entry &entry : std::as_const(m_entries))
        ::close(entry.fd);
    m_entries.clear();
}

void ProfileCache::put(const QString &path, Entry entry)
{
    drop(path);
    if (m_entries.size() >= kMaxEntries) {
        auto oldest = m_entries.begin();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->lastUse < oldest->lastUse)
                oldest = it;
        }
        ::close(oldest->fd);
        m_entries.erase(oldest);
    }
    entry.lastUse = ++m_clock;
    m_entries.insert(path, std::move(entry));
}

void ProfileCache::drop(const QString &path)
{
    const auto it = m_entries.find(path);
    if (it == m_entries.end())
        return;
    ::close(it->fd);
    m_entries.erase(it);
}
