#pragma once

#include "ProfileDocument.h"
#include "ProfileWatch.h"

#include <QHash>
#include <QMutex>
#include <QString>

#include <atomic>
#include <memory>

struct stat;

// The parsed settings files of this process, one per path, shared by every
// reader. A read costs no system call while the file is known unchanged:
// ProfileWatch counts the changes that the kernel reports for it, and the
// file is read again once its count (or the epoch, after lost events) moved
// on. As safety nets, an entry not looked at for about a second is checked
// against the file's stamp (device, inode, size, modification and change
// times in nanoseconds), which also covers what a folder watch cannot see
// (a folder on the path renamed or relinked); and a file whose folder cannot
// be watched is checked so on every read. Each entry keeps the parsed file
// open, so that its inode cannot be reused by a later replacement while it
// is cached. A missing file is remembered as missing the same way.
class ProfileCache
{
public:
    // The one cache of the process.
    static ProfileCache &instance();

    // The file's parsed bytes as they are now; nullptr when the file is
    // missing or cannot be read. The thread keeps the document until its
    // next load, so that a read key by key moves no reference count: the
    // reference is valid until then.
    const std::shared_ptr<const ProfileDocument> &load(const QString &path);

    // Records what a writer has just put at path: the new file, still open
    // as fd (the cache takes it over), its stat and its parsed bytes.
    void store(const QString &path, int fd, const struct stat &st,
               std::shared_ptr<const ProfileDocument> document);

    // Forgets the entry of one path, which this process has changed by
    // other means than ProfileFile (the next read need not wait for the
    // kernel's report).
    void forget(const QString &path);
    // Forgets every entry and closes its file.
    void clear();

    // For tests: how many times reads have looked at a file on disk.
    quint64 fileChecks() const { return m_fileChecks; }
    // For tests: the age in milliseconds after which an entry is checked
    // against its file even without a reported change.
    void setRecheckIntervalForTesting(qint64 milliseconds);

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
    // A change count and the value it had when the file was read.
    struct Watched
    {
        std::shared_ptr<const ProfileWatch::Counter> counter;
        quint64 seen = 0;
        bool moved() const { return counter && counter->changes.load(std::memory_order_acquire) != seen; }
    };
    struct Entry
    {
        QByteArray nativePath;
        Stamp stamp;
        int fd = -1;
        std::shared_ptr<const ProfileDocument> document; // nullptr: missing or unreadable
        quint64 lastUse = 0;
        Watched file;   // the path's name in its folder
        Watched target; // the file a symbolic link leads to, when it is one
        quint64 epoch = 0;
        qint64 checkedMs = 0; // when the file was last looked at
    };

    // What the thread's last read answered, given again without the lock
    // while no entry was put or dropped since (the generation) and the
    // file's watch reports no change. A document that must be looked up
    // again (an unwatched file) is kept with generation 0, never current.
    struct Recent
    {
        QString path;
        std::shared_ptr<const ProfileDocument> document;
        Watched file;
        Watched target;
        quint64 epoch = 0;
        qint64 checkedMs = 0;
        quint64 generation = 0;
        qint64 recheckMs = 0;
    };
    static Recent &recent();

    ProfileCache() = default;
    ~ProfileCache();
    static Stamp stampOf(const struct stat &st);
    static qint64 nowMs();
    bool current(Entry &entry, qint64 now);
    bool stampMatches(const Entry &entry);
    void watch(Entry &entry);
    std::shared_ptr<const ProfileDocument> reload(const QString &path, QByteArray native, qint64 now);
    void put(const QString &path, Entry entry);
    void drop(const QString &path);

    QMutex m_mutex;
    QHash<QString, Entry> m_entries;
    // The entry read last and its key: a list read key by key passes the
    // same path string every time, which then needs no hashing.
    QString m_lastPath;
    Entry *m_last = nullptr;
    quint64 m_clock = 0;
    // Moves on, under the mutex, with every change to the entries; 0 is
    // never current, so that a thread's first read takes the lock.
    std::atomic<quint64> m_generation{1};
    quint64 m_fileChecks = 0;
    qint64 m_recheckMs = 1000;
};
