/*
 * Gives Qt a usable icon theme when the current name is empty or "hicolor": existing icon folders
 * join the search path, then the fallback is selected if one of the paths holds its index.theme.
 */
#include "IconTheme.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>

QString IconTheme::fallbackName()
{
    return QStringLiteral("Adwaita");
}

void IconTheme::install()
{
    const QString current = QIcon::themeName();
    if (!current.isEmpty() && current != QLatin1String("hicolor"))
        return;
    // Qt without a platform theme (the offscreen platform among others)
    // searches only its resources.
    QStringList paths = QIcon::themeSearchPaths();
    QStringList folders = {QDir::homePath() + QStringLiteral("/.icons")};
    for (const QString &data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << data + QStringLiteral("/icons");
    for (const QString &folder : folders) {
        if (!paths.contains(folder) && QFileInfo(folder).isDir())
            paths << folder;
    }
    QIcon::setThemeSearchPaths(paths);
    // Searches the merged list, so a fallback in one of Qt's own paths counts too. Without a match
    // the theme name stays as it was.
    for (const QString &folder : paths) {
        if (QFileInfo::exists(folder + QLatin1Char('/') + fallbackName() + QStringLiteral("/index.theme"))) {
            QIcon::setThemeName(fallbackName());
            return;
        }
    }
}
