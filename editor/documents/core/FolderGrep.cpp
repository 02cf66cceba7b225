#include "FolderGrep.h"

#include "Cp932Check.h"
#include "GrepFile.h"
#include "TextSearch.h"
#include "UniqueFd.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

using Outcome = GrepFile::Outcome;

// A folder's regular files (a link counts as what it leads to) and its
// sub-folders (links left out), each sorted by name as QDir::Name sorts.
// Read straight from the folder: the directory entry tells most kinds, so
// only links and entries of unknown kind cost a look of their own, where
// QDir's listing builds a file information object for every entry.
void listFolder(const QString &path, std::vector<QString> &files, std::vector<QString> &folders)
{
    DIR *dir = ::opendir(QFile::encodeName(path).constData());
    if (!dir)
        return;
    const int fd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        unsigned char type = entry->d_type;
        struct stat info;
        if (type == DT_UNKNOWN) {
            if (::fstatat(fd, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            type = S_ISDIR(info.st_mode)   ? DT_DIR
                   : S_ISREG(info.st_mode) ? DT_REG
                   : S_ISLNK(info.st_mode) ? DT_LNK
                                           : DT_UNKNOWN;
        }
        // A link counts as a file when it leads to one, never as a folder.
        if (type == DT_LNK)
            type = ::fstatat(fd, name, &info, 0) == 0 && S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
        if (type == DT_REG)
            files.push_back(QFile::decodeName(name));
        else if (type == DT_DIR)
            folders.push_back(QFile::decodeName(name));
    }
    ::closedir(dir);
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
}

struct Walker
{
    const bool subFolders;
    const FolderGrep::Sink &sink;
    const std::atomic_bool &cancel;

    static QString joined(const QString &folder, const QString &name)
    {
        return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
    }

    // One entry of the walk in its order: a folder being entered, or one of
    // its files (name and the index of its folder's entry).
    struct Entry
    {
        QString name;
        qsizetype folder = -1;
    };

    // Lists the tree first (names only, which is quick), so that the files
    // can then be read on every core without waiting at each folder.
    void collect(const QString &path, std::vector<Entry> &entries) const
    {
        const qsizetype self = qsizetype(entries.size());
        entries.push_back({path, -1});
        std::vector<QString> files;
        std::vector<QString> folders;
        listFolder(path, files, folders);
        for (QString &name : files)
            entries.push_back({std::move(name), self});
        if (!subFolders)
            return;
        for (const QString &name : folders) {
            if (cancel)
                return;
            collect(joined(path, name), entries);
        }
    }

    void report(const std::vector<Entry> &entries, qsizetype i, Outcome outcome) const
    {
        const Entry &entry = entries[std::size_t(i)];
        const QString &folder = entries[std::size_t(entry.folder)].name;
        const QString path = joined(folder, entry.name);
        if (outcome == GrepFile::Unreadable && sink.unreadable)
            sink.unreadable(path);
        if ((outcome == GrepFile::HitNotCp932 || outcome == GrepFile::MissNotCp932) && sink.notCp932)
            sink.notCp932(path);
        if ((outcome == GrepFile::Hit || outcome == GrepFile::HitNotCp932) && sink.hit)
            sink.hit(entry.name, folder);
    }

    // What one thread keeps from one file to the next: its buffer, and the
    // folder of the files it reads, open, as files are claimed in the
    // walk's order, folder by folder.
    struct Reader
    {
        QByteArray buffer;
        UniqueFd folder;
        qsizetype folderEntry = -1;

        Outcome look(const std::vector<Entry> &entries, const Entry &entry, const GrepFile &files,
                     const std::atomic_bool &cancel)
        {
            const QString &path = entries[std::size_t(entry.folder)].name;
            if (folderEntry != entry.folder) {
                folder.reset(::open(QFile::encodeName(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
                folderEntry = entry.folder;
            }
            // A folder that cannot be opened leaves its files to fail, or
            // not, as they would by their paths.
            return folder.valid() ? files.look(folder.get(), entry.name, cancel, buffer).outcome
                                  : files.look(joined(path, entry.name), cancel, buffer).outcome;
        }
    };

    // Helpers read and search the files in the walk's order while this
    // thread reports each outcome as soon as it and all before it are in,
    // lending a hand whenever it would otherwise wait for unclaimed files.
    void run(const std::vector<Entry> &entries, const GrepFile &files)
    {
        const qsizetype count = qsizetype(entries.size());
        constexpr char Pending = -1;
        std::vector<std::atomic<char>> outcomes(entries.size());
        for (std::atomic<char> &o : outcomes)
            o.store(Pending, std::memory_order_relaxed);
        std::atomic<qsizetype> next{0};
        // Claims the next file, searches it (reading into the caller's own
        // buffer, opening it in the caller's open folder) and publishes the
        // outcome; false once every file is claimed.
        const auto step = [&](Reader &reader) {
            qsizetype i = next++;
            while (i < count && entries[std::size_t(i)].folder < 0)
                i = next++;
            if (i >= count)
                return false;
            // A claimed file always gets an outcome, so nobody waits for it in vain.
            const Entry &entry = entries[std::size_t(i)];
            outcomes[std::size_t(i)] = cancel ? GrepFile::Miss : reader.look(entries, entry, files, cancel);
            outcomes[std::size_t(i)].notify_all();
            return !cancel;
        };
        std::vector<std::thread> helpers;
        const int extra = qMin(QThread::idealThreadCount() - 1, int(count));
        for (int h = 0; h < extra; ++h)
            helpers.emplace_back([&] {
                Reader reader;
                while (step(reader)) {
                }
            });
        Reader reader;
        for (qsizetype i = 0; i < count && !cancel; ++i) {
            if (entries[std::size_t(i)].folder < 0) {
                if (sink.folder)
                    sink.folder(entries[std::size_t(i)].name);
                continue;
            }
            // Rather than wait for a file a helper is still searching, this
            // thread searches another one while any is left unclaimed.
            while (outcomes[std::size_t(i)].load() == Pending) {
                if (next.load() < count)
                    step(reader);
                else
                    outcomes[std::size_t(i)].wait(Pending);
            }
            if (!cancel)
                report(entries, i, Outcome(outcomes[std::size_t(i)].load()));
        }
        // A cancelled walk may leave files unclaimed; helpers end at their next claim.
        next = count;
        for (std::thread &t : helpers)
            t.join();
    }
};

} // namespace

bool FolderGrep::walk(const Options &options, const Sink &sink, const std::atomic_bool &cancel)
{
    if (options.folder.isEmpty() || !QFileInfo(options.folder).isDir())
        return false;
    Walker walker{options.subFolders, sink, cancel};
    std::vector<Walker::Entry> entries;
    const TextSearch search(options.text, options.mode);
    GrepFile::RawForms rawForms;
    {
        // The CP932 tables take a while to build the first time (the C
        // library loads its converters): another thread builds them while
        // this one lists the tree.
        const std::jthread tables([&] {
            rawForms = GrepFile::rawForms(search);
            Cp932Check::isValid({});
        });
        walker.collect(options.folder, entries);
    }
    walker.run(entries, GrepFile(search, std::move(rawForms)));
    return true;
}

FolderGrep::FolderGrep(QObject *parent) : QObject(parent) {}

FolderGrep::~FolderGrep()
{
    if (m_thread) {
        m_cancel = true;
        m_thread->wait();
        delete m_thread;
    }
}

bool FolderGrep::isRunning() const
{
    return m_thread && m_thread->isRunning();
}

void FolderGrep::start(const Options &options)
{
    if (isRunning())
        return;
    delete m_thread;
    m_cancel = false;
    m_thread = QThread::create([this, options] {
        Sink sink;
        sink.folder = [this](const QString &f) { emit folderEntered(f); };
        sink.hit = [this](const QString &name, const QString &f) { emit hit(name, f); };
        sink.notCp932 = [this](const QString &p) { emit notCp932(p); };
        sink.unreadable = [this](const QString &p) { emit unreadable(p); };
        const bool found = walk(options, sink, m_cancel);
        emit finished(found, m_cancel.load());
    });
    m_thread->start();
}

// The meta-object code goes into this object file rather than the library's
// shared one, so that a program using only the search does not link (and
// load at start) the libraries the library's other classes need.
#include "moc_FolderGrep.cpp"
