/*
 * Picks a theme icon for a folder by comparing its path with the user's standard locations. The
 * public methods choose a theme name and a fallback picture, and entryFor turns them into a
 * numbered entry that is created on first request and reused afterwards. An application object
 * must exist, as the fallback comes from its style.
 */
#include "ShellFolderIcons.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QStandardPaths>
#include <QStyle>

namespace {

// One list for the whole process; icons are looked up in the desktop's theme
// and fall back to the style's own pictures where no theme is installed.
ShellFolderIcons::Entry entryFor(const QString &themeName, QStyle::StandardPixmap fallback)
{
    static QHash<QString, ShellFolderIcons::Entry> list;
    auto it = list.find(themeName);
    if (it == list.end()) {
        ShellFolderIcons::Entry entry;
        // The size before insertion gives 0, 1, 2 in order of first request; nothing is ever
        // removed, so numbers stay unique.
        entry.index = int(list.size());
        entry.icon = QIcon::fromTheme(themeName, QApplication::style()->standardIcon(fallback));
        it = list.insert(themeName, entry);
    }
    return *it;
}

bool isFolder(const QString &path, QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    // Cleaning both paths makes "/home/a/" match "/home/a".
    return !folder.isEmpty() && QDir::cleanPath(folder) == QDir::cleanPath(path);
}

} // namespace

ShellFolderIcons::Entry ShellFolderIcons::folderIcon(const QString &path)
{
    if (isFolder(path, QStandardPaths::HomeLocation))
        return entryFor(QStringLiteral("user-home"), QStyle::SP_DirHomeIcon);
    if (isFolder(path, QStandardPaths::DesktopLocation))
        return entryFor(QStringLiteral("user-desktop"), QStyle::SP_DesktopIcon);
    return entryFor(QStringLiteral("folder"), QStyle::SP_DirClosedIcon);
}

ShellFolderIcons::Entry ShellFolderIcons::openFolderIcon(const QString &path)
{
    // Only the home folder keeps its own icon when open; an open desktop folder gets the general
    // open picture.
    if (isFolder(path, QStandardPaths::HomeLocation))
        return folderIcon(path);
    return entryFor(QStringLiteral("folder-open"), QStyle::SP_DirOpenIcon);
}

ShellFolderIcons::Entry ShellFolderIcons::rootIcon()
{
    return entryFor(QStringLiteral("drive-harddisk"), QStyle::SP_DriveHDIcon);
}
