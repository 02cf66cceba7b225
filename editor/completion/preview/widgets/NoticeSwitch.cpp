#include "NoticeSwitch.h"

#include "SettingsFile.h"

namespace {
const char *const Section = "Setting";
} // namespace

int NoticeSwitch::value(const char *name)
{
    const SettingsFile file = SettingsFile::editor();
    const SettingKeys::Key &key = SettingsFile::key(Section, QString::fromLatin1(name));
    return SettingKeys::wholeNumber(key, file.readAtStart(key), file.context());
}

void NoticeSwitch::store(const char *name, bool show)
{
    SettingsFile::editor().write(Section, QString::fromLatin1(name),
                                 show ? QStringLiteral("1") : QStringLiteral("0"));
}
