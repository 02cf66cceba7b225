/*
 * Opens a new colour or path picker for each call and hands back its string unchanged, so an empty
 * result means that nothing was chosen.
 */
#include "CssPickerLinks.h"

#include "ClassColor.h"
#include "ClassOpenPath.h"

bool CssPickerLinks::hasColourPicker()
{
    return true;
}

bool CssPickerLinks::hasPathPicker()
{
    return true;
}

QString CssPickerLinks::pickColour(const QString &initial, QWidget *owner)
{
    ClassColor picker;
    return picker.SettingColor(QStringLiteral("HTMLｶﾗｰｺｰﾄﾞ取得"), initial, owner);
}

QString CssPickerLinks::pickPath(const QString &documentPath, QWidget *owner)
{
    ClassOpenPath picker;
    return picker.SettingFilePath(documentPath, owner, QStringLiteral("ﾌｧｲﾙﾊﾟｽを開く"));
}
