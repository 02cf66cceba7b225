#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class QThread;

// Searches every file of a folder, and of its sub-folders when asked, for a
// search text. Each file is read and decoded as CP932 a slice at a time
// (GrepFile); files with NUL bytes in their first slice are passed over
// as binary, without a report. The walk lists
// a folder's own files (by name) before its sub-folders, depth first; it
// does not enter symbolic links to folders (so a link loop ends) and looks
// only at regular files (no FIFOs, sockets or devices, which could block).
class FolderGrep : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        QString folder;
        QString text;
        int mode = 0;
        bool subFolders = true;
    };

    // What the walk reports, called on the walking thread.
    struct Sink
    {
        std::function<void(const QString &folder)> folder;
        // A file holding the text: its name and the folder as walked.
        std::function<void(const QString &name, const QString &folder)> hit;
        // A text file that is not valid CP932 (searched anyway) or a file
        // that cannot be read.
        std::function<void(const QString &path)> notCp932;
        std::function<void(const QString &path)> unreadable;
    };

    // The walk itself; stops soon after `cancel` turns true. False when the
    // start folder does not exist.
    static bool walk(const Options &options, const Sink &sink, const std::atomic_bool &cancel);

    explicit FolderGrep(QObject *parent = nullptr);
    ~FolderGrep() override;

    // Runs the walk on a thread of its own; the signals arrive on this
    // object's thread.
    void start(const Options &options);
    // Asks the walk to stop; `finished` still follows.
    void cancel() { m_cancel = true; }
    bool isRunning() const;

signals:
    void folderEntered(const QString &folder);
    void hit(const QString &name, const QString &folder);
    void notCp932(const QString &path);
    void unreadable(const QString &path);
    // `found` is false when the start folder does not exist.
    void finished(bool found, bool cancelled);

private:
    std::atomic_bool m_cancel{false};
    QThread *m_thread = nullptr;
};
