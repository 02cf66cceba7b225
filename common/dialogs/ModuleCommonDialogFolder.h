#pragma once

#include <QString>

// What the folder dialog shares beyond one instance: the folder to select
// when the next browse starts, and the caption that follows the selection.
class ModuleCommonDialogFolder
{
public:
    // Initial folder of the next browse; emptied when a folder dialog object
    // is created or released.
    static QString &BrowseInitialPath();

    // The dialog's caption for the selected folder: "ﾌｫﾙﾀﾞの参照 " and the
    // folder's shortened form in double quotes, or "(選択されていません)" in
    // double quotes when no file-system folder is selected (folder "").
    static QString browseCaption(const QString &folder);
};
