#pragma once

#include "IniFiles.h"

#include <QString>

#include <functional>

// The instance log that running editors share: per instance number the
// handle by which that editor's main window is reached and the path of its
// document. Every editor holds a lock on its own slot for as long as it runs,
// so a slot is free exactly when no running editor holds it: a crashed
// editor's slot is free again, and two editors that start at the same moment
// never take the same number. Claiming, removing and deleting the file are
// serialised by a second lock, so a closing editor never deletes the entries
// of one that is starting.
class InstanceLog
{
public:
    // The log in the given folder (the stand-in for the Windows folder).
    InstanceLog(IniFiles &ini, const QString &folder);
    ~InstanceLog();

    InstanceLog(const InstanceLog &) = delete;
    InstanceLog &operator=(const InstanceLog &) = delete;

    // The log file's full path.
    QString path() const { return m_path; }
    // The number this editor holds; 0 until claim() succeeded.
    int number() const { return m_number; }

    // The key suffix of a number: three digits ("007").
    static QString keyNumber(int number);

    // Takes the first number from 1 that no running editor holds, and holds
    // it. Answers the number, or 0 when the log's folder cannot be used.
    int claim();

    // Whether a running editor (this one included) holds the number.
    bool isLive(int number) const;

    // Writes [OPENFILE] FILEnnn and then [HWND] HWNDnnn for this editor.
    bool writeEntries(const QString &documentPath, qint64 handle);

    // The stored handle of a number ("0" when none) and its document.
    QString handleOf(int number) const;
    QString documentOf(int number, const QString &def) const;

    // Counts the editors running now, this one included; set by the window
    // that owns the log, replaceable so a test can pretend others run.
    std::function<int()> countRunningEditors = [] { return 1; };

    // Gives the number up at exit: removes this editor's two keys, and
    // deletes the whole file when no other editor runs any more.
    void release();

private:
    bool lockMutex() const;
    void unlockMutex() const;

    IniFiles &m_ini;
    QString m_path;
    int m_lockFd = -1;
    int m_number = 0;
};
