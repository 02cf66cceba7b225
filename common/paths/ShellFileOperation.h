#pragma once

#include <QString>
#include <QStringList>

// Moving, copying, deleting and renaming lists of files and folders, as the
// file manager would, but without confirmation questions or progress windows:
// whatever would need a question is refused instead, so nothing is lost
// silently.
//
// - Copy and move: with MultiDestFiles and as many targets as sources, each
//   source goes to its own target; otherwise one target that is an existing
//   folder (or any target for several sources) receives the items inside it,
//   and a single source is written under the target name. Missing target
//   folders are created. An existing target file is replaced only with
//   NoConfirmation; a replaced file is swapped in whole (temporary file, then
//   rename). Folders are copied with everything in them.
// - Delete: with AllowUndo the items go to the freedesktop trash (the user's
//   trash folder is made when missing), and an item that cannot be trashed is
//   left alone (the call fails); without it they are deleted for good.
// - Rename: one source and one target; an existing target is never replaced.
// The run stops at the first item that fails.
class ShellFileOperation
{
public:
    // Operation numbers.
    static constexpr int Move = 1;
    static constexpr int Copy = 2;
    static constexpr int Delete = 3;
    static constexpr int Rename = 4;

    // Flag bits that change the outcome here; the others (silent, files only,
    // simple progress, ...) only concern windows that this layer never shows.
    static constexpr int MultiDestFiles = 0x1;
    static constexpr int NoConfirmation = 0x10;
    static constexpr int AllowUndo = 0x40;

    // A path list as callers build it: names separated by NUL, ended by an
    // empty name (an extra NUL); text without NUL is one name.
    static QStringList splitList(const QString &list);

    // Runs the operation; true when every item succeeded.
    static bool run(int operation, const QStringList &from, const QStringList &to, int flags);

private:
    static bool perform(int operation, const QStringList &from, const QStringList &to, int flags);
    static bool transfer(const QString &source, const QString &target, bool move, bool replace);
    static bool copyItem(const QString &source, const QString &target, bool replace);
    static bool copyFile(const QString &source, const QString &target, bool replace);
    static bool removeItem(const QString &path, bool toTrash);
};
