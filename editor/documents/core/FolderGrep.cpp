#include "FolderGrep.h"

#include "Cp932Codec.h"
#include "TextSearch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {

struct Walker
{
    const TextSearch search;
    const bool subFolders;
    const FolderGrep::Sink &sink;
    const std::atomic_bool &cancel;

    static QString joined(const QString &folder, const QString &name)
    {
        return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
    }

    void file(const QString &folder, const QString &name)
    {
        const QString path = joined(folder, name);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            if (sink.unreadable)
                sink.unreadable(path);
            return;
        }
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            if (sink.unreadable)
                sink.unreadable(path);
            return;
        }
        bool valid = true;
        const QString text = Cp932Codec::decode(bytes, &valid);
        if (!valid && sink.notCp932)
            sink.notCp932(path);
        if (search.occursIn(text) && sink.hit)
            sink.hit(name, folder);
    }

    void folder(const QString &path)
    {
        if (sink.folder)
            sink.folder(path);
        const QDir dir(path);
        const QFileInfoList files =
            dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &info : files) {
            if (cancel)
                return;
            // isFile() follows a link and answers true only for a regular file.
            if (info.isFile())
                file(path, info.fileName());
        }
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
    Walker walker{TextSearch(options.text, options.mode), options.subFolders, sink, cancel};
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
