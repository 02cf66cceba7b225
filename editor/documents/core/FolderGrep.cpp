#include "FolderGrep.h"

#include "Cp932Check.h"
#include "Cp932Codec.h"
#include "TextSearch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cstring>
#include <optional>
#include <thread>
#include <vector>

namespace {

struct Walker
{
    const TextSearch search;
    // In exact mode, the search text's one CP932 form: a valid file whose
    // bytes do not hold it cannot hold the text, and is not decoded.
    const std::optional<QByteArray> rawNeedle;
    const bool subFolders;
    const FolderGrep::Sink &sink;
    const std::atomic_bool &cancel;

    static QString joined(const QString &folder, const QString &name)
    {
        return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
    }

    enum Outcome : char
    {
        Miss,
        Hit,
        HitNotCp932,
        MissNotCp932,
        Unreadable
    };

    Outcome look(const QString &path) const
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return Unreadable;
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return Unreadable;
        if (rawNeedle && Cp932Check::isValid(bytes)) {
            if (!::memmem(bytes.constData(), std::size_t(bytes.size()), rawNeedle->constData(),
                          std::size_t(rawNeedle->size())))
                return Miss;
            // The bytes may match across a character boundary: decide on the text.
            return search.occursIn(Cp932Codec::decode(bytes)) ? Hit : Miss;
        }
        bool valid = true;
        const QString text = Cp932Codec::decode(bytes, &valid);
        const bool found = search.occursIn(text);
        if (valid)
            return found ? Hit : Miss;
        return found ? HitNotCp932 : MissNotCp932;
    }

    // Reads and searches a folder's files on every core; the outcomes are
    // reported afterwards in the files' order.
    void files(const QString &folder, const QStringList &names)
    {
        std::vector<Outcome> outcomes(std::size_t(names.size()), Miss);
        std::atomic<qsizetype> next{0};
        const auto work = [&] {
            for (qsizetype i = next++; i < names.size() && !cancel; i = next++)
                outcomes[std::size_t(i)] = look(joined(folder, names.at(i)));
        };
        const int helpers = qMin(QThread::idealThreadCount(), int(names.size())) - 1;
        std::vector<std::thread> threads;
        for (int i = 0; i < helpers; ++i)
            threads.emplace_back(work);
        work();
        for (std::thread &t : threads)
            t.join();
        for (qsizetype i = 0; i < names.size() && !cancel; ++i) {
            const Outcome outcome = outcomes[std::size_t(i)];
            const QString path = joined(folder, names.at(i));
            if (outcome == Unreadable && sink.unreadable)
                sink.unreadable(path);
            if ((outcome == HitNotCp932 || outcome == MissNotCp932) && sink.notCp932)
                sink.notCp932(path);
            if ((outcome == Hit || outcome == HitNotCp932) && sink.hit)
                sink.hit(names.at(i), folder);
        }
    }

    void folder(const QString &path)
    {
        if (sink.folder)
            sink.folder(path);
        const QDir dir(path);
        const QFileInfoList files =
            dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        QStringList names;
        for (const QFileInfo &info : files) {
            // isFile() follows a link and answers true only for a regular file.
            if (info.isFile())
                names.append(info.fileName());
        }
        this->files(path, names);
        if (cancel)
            return;
        if (!subFolders)
            return;
        const QFileInfoList folders =
            dir.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &info : folders) {
            if (cancel)
                return;
            if (!info.isSymLink())
                folder(joined(path, info.fileName()));
        }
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
    Walker walker{TextSearch(options.text, options.mode), rawNeedle, options.subFolders, sink, cancel};
    walker.folder(options.folder);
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
