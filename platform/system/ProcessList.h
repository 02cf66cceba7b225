#pragma once

#include <QString>
#include <QStringList>

// The running processes of the current user, told apart by their program
// file (the target of /proc/<pid>/exe, never the shortened command name).
//
// A process whose program file was deleted or replaced after it started still
// runs that program: it is answered by the path it was started from, without
// the kernel's " (deleted)" suffix, so that an editor updated on disk while
// it runs is still counted as an editor.
class ProcessList
{
public:
    // Number of the user's processes whose program file is exactly
    // programPath (letter case included); 0 when /proc cannot be read.
    static int countByPath(const QString &programPath);

    // Number of the user's processes whose program file name (the last path
    // element) is exactly fileName, letter case included; 0 when /proc
    // cannot be read.
    static int countByFileName(const QString &fileName);

    // The program file of each of the user's processes, one entry per
    // process, in no particular order.
    static QStringList programFiles();

    // The same, from a folder laid out like /proc (numbered folders holding
    // an "exe" link); a folder that cannot be read answers an empty list.
    static QStringList programFilesIn(const QString &procRoot);
};
