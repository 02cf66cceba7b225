#pragma once

#include <QString>
#include <QStringList>

// The folder of the temporary page file as the path page shows it: the
// file's name rule, how many files lie beside it, and which of them may be
// deleted. Deleting is refused for folders where the temporary files
// cannot be told from the user's own.
class TemporaryFiles
{
public:
    // The default temporary page file of the program folder.
    static QString defaultPath(const QString &programFolder);
    // The name rule applied when the box is left: a name ending in ".htm" or
    // ".html" (letter case counts) stays, another name gets ".htm", an empty
    // box the default path.
    static QString fixedName(const QString &typed, const QString &programFolder);
    // The folder part of the path as typed (nothing is checked).
    static QString folderOf(const QString &path);
    // The number of files directly in the folder, hidden ones included; 0
    // when it cannot be read.
    static int count(const QString &folder);
    // True for the program folder, the home folder and "/", whose files are
    // never deleted as temporary ones.
    static bool isProtected(const QString &folder, const QString &programFolder);
    // The plain files directly in the folder that deleting takes: no hidden
    // files, no sub-folders, no links to folders.
    static QStringList deletable(const QString &folder);
    // Moves the files to the trash; false when one could not be moved.
    static bool moveToTrash(const QStringList &files);
};
