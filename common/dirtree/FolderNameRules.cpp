#include "FolderNameRules.h"

bool FolderNameRules::canRename(const QString &folder, bool topLevel, const QStringList &specialFolders)
{
    if (topLevel || folder.isEmpty())
        return false;
    return !specialFolders.contains(folder);
}

bool FolderNameRules::isAcceptableName(const QString &text)
{
    if (text.isEmpty() || text.endsWith(QLatin1Char('.')))
        return false;
    // A separator would move the folder elsewhere instead of renaming it.
    return !text.contains(QLatin1Char('/')) && !text.contains(QChar(0));
}
