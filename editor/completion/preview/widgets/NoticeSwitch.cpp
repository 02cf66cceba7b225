#include "NoticeSwitch.h"

#include "CommonSettings.h"

namespace {
const QString IniName = QStringLiteral("Quorvo");
const QString Section = QStringLiteral("Setting");
} // namespace

int NoticeSwitch::value(const QString &key)
{
    bool ok = false;
    const int value = CommonSettings().GetINI(IniName, Section, key, QStringLiteral("1")).toInt(&ok);
    return ok ? value : 1;
}

void NoticeSwitch::store(const QString &key, bool show)
{
    CommonSettings().SetINI(IniName, Section, key, show ? QStringLiteral("1") : QStringLiteral("0"));
}
