/*
 * Wraps the file and folder dialogs in single calls that set the options, show the dialog and
 * answer the chosen path, or nothing when it is not confirmed. The pages' startFolder values come
 * from the shared path rules.
 */
#include "SettingsPickers.h"

#include "ClassCommonDialogFile.h"
#include "ClassCommonDialogFolder.h"
#include "CommonPaths.h"

std::optional<QString> SettingsPickers::file(QWidget *owner, const QString &filter, const QString &title,
                                             const QString &startFolder, int filterIndex)
{
    ClassCommonDialogFile dialog;
    dialog.setOwnerhWnd(owner);
    dialog.setFilter(filter);
    dialog.setDialogTitle(title);
    dialog.setDirectoryName(startFolder);
    // With 0 or a negative index the dialog's own filter choice stays in force.
    if (filterIndex > 0)
        dialog.setFilterIndex(filterIndex);
    if (!dialog.ShowOpen())
        return std::nullopt;
    return dialog.FileName();
}

std::optional<QString> SettingsPickers::folder(QWidget *owner, const QString &title, const QString &start)
{
    ClassCommonDialogFolder dialog;
    dialog.setHWnd(owner);
    dialog.setDialogTitle(title);
    dialog.setPath(start);
    if (!dialog.ShowBrowse())
        return std::nullopt;
    return dialog.Path();
}

QString SettingsPickers::startFolder(const QString &boxText, int fallback)
{
    // Blanks around the typed path are removed first, so that they do not become part of the
    // folder looked up.
    return CommonPaths().CPath(boxText.trimmed(), qint16(fallback));
}
