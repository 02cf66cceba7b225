#include "ProfileWatch.h"

#include <QList>

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// Everything that can change what a read of a file in the folder finds:
// its bytes (written in place or replaced by a rename), its existence, its
// permissions; and the folder itself going away.
constexpr quint32 kFolderEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY |
                                  IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

// How long sync() waits for the thread; the thread only ever reads a queue
// that is ready, so this is a bound that is never reached in practice.
constexpr auto kSyncLimit = std::chrono::seconds(5);

} // namespace

ProfileWatch &ProfileWatch::instance()
{
    // Never destroyed: its thread waits until the process ends, and a cache
    // may still ask for a counter while other static objects are destroyed.
    static ProfileWatch *watch = new ProfileWatch;
    return *watch;
}

bool ProfileWatch::start()
{
    m_started = true;
    m_inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    m_wakeup = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_inotify >= 0 && m_wakeup >= 0) {
        try {
            m_thread = std::thread([this] { run(); });
            m_thread.detach();
            return true;
        } catch (const std::system_error &) {
        }
    }
    // Without notification every read looks at the file, as before.
    if (m_inotify >= 0)
        ::close(m_inotify);
    if (m_wakeup >= 0)
        ::close(m_wakeup);
    m_inotify = -1;
    m_wakeup = -1;
    return false;
}

std::shared_ptr<const ProfileWatch::Counter> ProfileWatch::watch(const QByteArray &nativePath)
{
    // A relative path means another file whenever the working folder changes.
    const qsizetype slash = nativePath.lastIndexOf('/');
    if (!nativePath.startsWith('/') || slash == nativePath.size() - 1)
        return nullptr;
    const QByteArray folder = slash == 0 ? QByteArray("/") : nativePath.left(slash);
    const QByteArray name = nativePath.mid(slash + 1);

    std::lock_guard lock(m_mutex);
    if (!m_enabled || (!m_started && !start()) || m_inotify < 0)
        return nullptr;
    prune();
    int descriptor = m_folderByPath.value(folder, -1);
    if (descriptor < 0) {
        descriptor = ::inotify_add_watch(m_inotify, folder.constData(), kFolderEvents);
        if (descriptor < 0)
            return nullptr;
        // The same folder by another path (a link) shares its watch.
        Folder &record = m_folders[descriptor];
        record.descriptor = descriptor;
        record.paths.append(folder);
        m_folderByPath.insert(folder, descriptor);
    }
    std::shared_ptr<Counter> &counter = m_folders[descriptor].files[name];
    if (!counter)
        counter = std::make_shared<Counter>();
    return counter;
}

bool ProfileWatch::sync()
{
    std::unique_lock lock(m_mutex);
    // Without the thread every read looks at its file: nothing to wait for.
    if (m_inotify < 0)
        return true;
    const quint64 asked = ++m_syncAsked;
    const quint64 one = 1;
    if (::write(m_wakeup, &one, sizeof one) != sizeof one)
        return false;
    return m_synced.wait_for(lock, kSyncLimit, [&] { return m_syncDone >= asked; });
}

void ProfileWatch::setEnabledForTesting(bool enabled)
{
    std::lock_guard lock(m_mutex);
    m_enabled = enabled;
}

void ProfileWatch::setHoldingEventsForTesting(bool holding)
{
    m_holding.store(holding);
}

void ProfileWatch::simulateOverflowForTesting()
{
    m_epoch.fetch_add(1, std::memory_order_acq_rel);
}

void ProfileWatch::run()
{
    pollfd fds[2] = {{m_inotify, POLLIN, 0}, {m_wakeup, POLLIN, 0}};
    for (;;) {
        if (::poll(fds, 2, -1) < 0 && errno != EINTR)
            return;
        quint64 count = 0;
        if (fds[1].revents & POLLIN)
            (void)::read(m_wakeup, &count, sizeof count);
        quint64 asked = 0;
        {
            std::lock_guard lock(m_mutex);
            asked = m_syncAsked;
        }
        // Whatever a sync() asked before this point was queued before the
        // queue is read below.
        if (!drain())
            return;
        std::lock_guard lock(m_mutex);
        if (asked > m_syncDone) {
            m_syncDone = asked;
            m_synced.notify_all();
        }
    }
}

bool ProfileWatch::drain()
{
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(m_inotify, buffer, sizeof buffer);
        if (n < 0)
            return errno == EAGAIN || errno == EINTR;
        if (n == 0)
            return true;
        std::lock_guard lock(m_mutex);
        for (ssize_t at = 0; at < n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            // The name is padded with NULs up to its length field.
            const QByteArray name(event->name, event->len ? qsizetype(qstrnlen(event->name, event->len)) : 0);
            if (!m_holding.load())
                handle(event->wd, event->mask, name);
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
}

void ProfileWatch::handle(int descriptor, quint32 mask, const QByteArray &name)
{
    if (mask & IN_Q_OVERFLOW) {
        m_epoch.fetch_add(1, std::memory_order_acq_rel);
        return;
    }
    const auto folder = m_folders.find(descriptor);
    if (folder == m_folders.end())
        return;
    if (mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) {
        // The folder is gone or now stands elsewhere: what a reader read may
        // be anything now, and the next read watches afresh.
        forgetFolder(descriptor, true);
        return;
    }
    if (const auto counter = folder->files.constFind(name); counter != folder->files.cend())
        counter.value()->changes.fetch_add(1, std::memory_order_acq_rel);
}

void ProfileWatch::forgetFolder(int descriptor, bool bump)
{
    const auto folder = m_folders.find(descriptor);
    if (folder == m_folders.end())
        return;
    if (bump) {
        for (const auto &counter : std::as_const(folder->files))
            counter->changes.fetch_add(1, std::memory_order_acq_rel);
    }
    for (const QByteArray &path : std::as_const(folder->paths))
        m_folderByPath.remove(path);
    // Harmless when the kernel has already dropped the watch.
    ::inotify_rm_watch(m_inotify, descriptor);
    m_folders.erase(folder);
}

void ProfileWatch::prune()
{
    QList<int> unused;
    for (auto folder = m_folders.begin(); folder != m_folders.end(); ++folder) {
        folder->files.removeIf([](const auto &it) { return it.value().use_count() == 1; });
        if (folder->files.isEmpty())
            unused.append(folder.key());
    }
    for (int descriptor : std::as_const(unused))
        forgetFolder(descriptor, false);
}
