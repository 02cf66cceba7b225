#pragma once

#include "ProfileDocument.h"

#include <QHash>
#include <QMutex>
#include <QString>

#include <memory>

struct stat;

// The parsed settings files of this process, one per path, shared by every
// reader. A file is parsed again when its identity or its stamp (device,
// inode, size, modification and change times in nanoseconds) differs from
// the one it was parsed at. Each entry keeps the parsed file open, so that
// its inode cannot be reused by a later replacement while it is cached.
class ProfileCache
{
public:
    // The one cache of the process.
    static ProfileCache &instance();

    // The file's parsed bytes as they are now; nullptr when the file is
    // missing or cannot be read.
    std::shared_ptr<const ProfileDocument> load(const QString &path);

    // Records what a writer has just put at path: the new file, still open
    // as fd (the cache takes it over), its stat and its parsed bytes.
    void store(const QString &path, int fd, const struct stat &st,
               std::shared_ptr<const ProfileDocument> document);

    // Forgets every entry and closes its file.
    void clear();

    ProfileCache(const ProfileCache &) = delete;
    ProfileCache &operator=(const ProfileCache &) = delete;

private:
    struct Stamp
    {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedSec = 0;
        qint64 modifiedNsec = 0;
        qint64 changedSec = 0;
        qint64 changedNsec = 0;
        bool operator==(const Stamp &) const = default;
    };
    struct Entry
    {
        QByteArray nativePath;
        Stamp stamp;
        int fd = -1;
        std::shared_ptr<const ProfileDocument> document;
        quint64 lastUse = 0;
    };

    ProfileCache() = default;
    ~ProfileCache();
    static Stamp stampOf(const struct stat &st);
    void put(const QString &path, Entry entry);
    void drop(const QString &path);

    QMutex m_mutex;
    QHash<QString, Entry> m_entries;
    quint64 m_clock = 0;
};
