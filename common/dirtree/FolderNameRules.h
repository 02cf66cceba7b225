#pragma once

#include <QString>
#include <QStringList>

// Which folders the tree lets the user rename, and which new names it takes.
// Plain rules, apart from any window.
class FolderNameRules
{
public:
    // True when label editing may start for the folder: never for a
    // top-level node (a file-system root), never for one of the special
    // folders (compared exactly, in normal form).
    static bool canRename(const QString &folder, bool topLevel, const QStringList &specialFolders);

    // True when text may become a folder's new name: not empty, not ending
    // with ".", and one path element only (no "/", no NUL; "." and ".." end
    // with "." already).
    static bool isAcceptableName(const QString &text);
};
