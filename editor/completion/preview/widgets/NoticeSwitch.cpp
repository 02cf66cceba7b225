#include "NoticeSwitch.h"

#include "SettingsFile.h"

namespace {
const char *const Section = "Setting";
} // namespace

int NoticeSwitch::value(const char *name)
{
    return SettingsFile::editor().wholeNumberAtStart(Section, QString::fromLatin1(name));
}

void NoticeSwitch::store(const char *name, bool show)
{
    SettingsFile::editor().write(Section, QString::fromLatin1(name),
                                 show ? QStringLiteral("1") : QStringLiteral("0"));
}
