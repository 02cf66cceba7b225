#pragma once

#include <QIcon>
#include <QString>

// The icons that the desktop shows for folders, each with its number in one
// process-wide list of icons, so that every folder showing the same icon
// shares that number (as folders share an index of the shell's image list).
class ShellFolderIcons
{
public:
    // An icon and its number in the process-wide list.
    struct Entry
    {
        int index = -1;
        QIcon icon;
    };

    // The small icon of a folder (a home or desktop folder has its own).
    static Entry folderIcon(const QString &path);
    // The small icon of the folder when it is open.
    static Entry openFolderIcon(const QString &path);
    // The icon of a file-system root.
    static Entry rootIcon();
};
