/*
 * Holds one process-wide start path, handed out by reference so callers can change it, and builds
 * the folder dialog's caption.
 */
#include "ModuleCommonDialogFolder.h"

#include "ClassCommon.h"

QString &ModuleCommonDialogFolder::BrowseInitialPath()
{
    static QString path;
    return path;
}

QString ModuleCommonDialogFolder::browseCaption(const QString &folder)
{
    const QString shown =
        folder.isEmpty() ? QStringLiteral("(選択されていません)") : ClassCommon().CFile2(folder);
    return QStringLiteral("ﾌｫﾙﾀﾞの参照 \"") + shown + QLatin1Char('"');
}
