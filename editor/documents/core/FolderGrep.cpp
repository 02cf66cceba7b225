#include "FolderGrep.h"

#include "Cp932Check.h"
#include "GrepFile.h"
#include "TextSearch.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <optional>
#include <thread>
#include <vector>

namespace {

using Outcome = GrepFile::Outcome;

struct Walker
{
    const GrepFile files;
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
        const QDir dir(path);
        const QFileInfoList files =
            dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &info : files) {
            // isFile() follows a link and answers true only for a regular file.
            if (info.isFile())
                entries.push_back({info.fileName(), self});
        }
        if (!subFolders)
            return;
        const QFileInfoList folders =
            dir.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &info : folders) {
            if (cancel)
                return;
            if (!info.isSymLink())
                collect(joined(path, info.fileName()), entries);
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

    // Helpers read and search the files in the walk's order while this
    // thread reports each outcome as soon as it and all before it are in,
    // lending a hand whenever it would otherwise wait for unclaimed files.
    void run(const QString &top)
    {
        std::vector<Entry> entries;
        collect(top, entries);
        const qsizetype count = qsizetype(entries.size());
        constexpr char Pending = -1;
        std::vector<std::atomic<char>> outcomes(entries.size());
        for (std::atomic<char> &o : outcomes)
            o.store(Pending, std::memory_order_relaxed);
        std::atomic<qsizetype> next{0};
        // Claims the next file, searches it (reading into the caller's own
        // buffer) and publishes the outcome; false once every file is claimed.
        const auto step = [&](QByteArray &buffer) {
            qsizetype i = next++;
            while (i < count && entries[std::size_t(i)].folder < 0)
                i = next++;
            if (i >= count)
                return false;
            // A claimed file always gets an outcome, so nobody waits for it in vain.
            const Entry &entry = entries[std::size_t(i)];
            outcomes[std::size_t(i)] =
                cancel
                    ? GrepFile::Miss
                    : files.look(joined(entries[std::size_t(entry.folder)].name, entry.name), cancel, buffer)
                          .outcome;
            outcomes[std::size_t(i)].notify_all();
            return !cancel;
        };
        std::vector<std::thread> helpers;
        const int extra = qMin(QThread::idealThreadCount() - 1, int(count));
        for (int h = 0; h < extra; ++h)
            helpers.emplace_back([&] {
                QByteArray buffer;
                while (step(buffer)) {
                }
            });
        QByteArray buffer;
        for (qsizetype i = 0; i < count && !cancel; ++i) {
            if (entries[std::size_t(i)].folder < 0) {
                if (sink.folder)
                    sink.folder(entries[std::size_t(i)].name);
                continue;
            }
            while (outcomes[std::size_t(i)].load() == Pending) {
                if (next.load() <= i)
                    step(buffer);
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
    std::optional<QByteArray> rawNeedle;
    if (options.mode == TextSearch::Exact && !options.text.isEmpty())
        rawNeedle = Cp932Check::uniqueBytes(options.text);
    const TextSearch search(options.text, options.mode);
    Walker walker{GrepFile(search, rawNeedle), options.subFolders, sink, cancel};
    walker.run(options.folder);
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
