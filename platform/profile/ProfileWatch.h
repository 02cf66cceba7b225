#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

// Tells the settings cache, without a system call on its side, that a file
// may have changed. A thread of its own waits on inotify for the folders of
// the cached files (writers rename a new file over the old one, which a
// watch on the file itself would not follow) and counts the events of each
// file name; a reader compares the count it read the file at with the count
// now. When the kernel's event queue overflows, the epoch moves on and every
// cached file is to be read again.
class ProfileWatch
{
public:
    // The count of one file's changes; it only ever grows.
    struct Counter
    {
        std::atomic<quint64> changes{0};
    };

    // The one watch of the process; its thread starts with the first watch().
    static ProfileWatch &instance();

    // The counter of the file at the absolute native path; nullptr when its
    // folder cannot be watched (no inotify, watch limit reached, no access,
    // a relative path), so that the caller must look at the file itself.
    // The counter is shared with the caller; a counter no caller holds any
    // more is dropped at a later call, and so is a watch with no counters.
    std::shared_ptr<const Counter> watch(const QByteArray &nativePath);

    // Moves on after a lost event (a queue overflow): every file read at an
    // older epoch is to be read again.
    quint64 epoch() const { return m_epoch.load(std::memory_order_acquire); }

    // Returns once every event that the kernel had queued when it was called
    // has been counted (at once when there is no watch); false when the
    // thread did not answer in time.
    bool sync();

    // For tests: with watching off, watch() answers nullptr.
    void setEnabledForTesting(bool enabled);
    // For tests: while events are held back they are read and dropped, as
    // if the kernel had not reported them.
    void setHoldingEventsForTesting(bool holding);
    // For tests: what a queue overflow does.
    void simulateOverflowForTesting();

    ProfileWatch(const ProfileWatch &) = delete;
    ProfileWatch &operator=(const ProfileWatch &) = delete;

private:
    struct Folder
    {
        int descriptor = -1;
        QList<QByteArray> paths;                           // one folder may be reached by several
        QHash<QByteArray, std::shared_ptr<Counter>> files; // by file name
    };

    ProfileWatch() = default;
    bool start();
    void run();
    bool drain();
    void handle(int descriptor, quint32 mask, const QByteArray &name);
    void forgetFolder(int descriptor, bool bump);
    void prune();

    std::mutex m_mutex;
    std::condition_variable m_synced;
    int m_inotify = -1;
    int m_wakeup = -1;
    bool m_started = false;
    bool m_enabled = true;
    std::atomic<bool> m_holding{false};
    std::thread m_thread;
    QHash<int, Folder> m_folders;          // by watch descriptor
    QHash<QByteArray, int> m_folderByPath; // native folder path -> watch descriptor
    quint64 m_syncAsked = 0;
    quint64 m_syncDone = 0;
    std::atomic<quint64> m_epoch{0};
};
