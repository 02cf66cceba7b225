/*
 * Goes to the editor's settings at each call and keeps no copy itself.
 */
#include "NoticeSwitch.h"

#include "SettingsFile.h"

int NoticeSwitch::value(SettingId id)
{
    return SettingsFile::editor().wholeNumberAtStart(id);
}

void NoticeSwitch::store(SettingId id, bool show)
{
    SettingsFile::editor().write(id, show ? QStringLiteral("1") : QStringLiteral("0"));
}
