#include "DocumentSettings.h"

#include "CommonSettings.h"

QString DocumentSettings::programName()
{
    return QStringLiteral("Quorvo");
}

QString DocumentSettings::value(const QString &section, const QString &key, const QString &def)
{
    return CommonSettings().GetINI(programName(), section, key, def);
}

bool DocumentSettings::setValue(const QString &section, const std::optional<QString> &key,
                                const std::optional<QString> &value)
{
    return CommonSettings().SetINI(programName(), section, key, value) != 0;
}

bool DocumentSettings::isOn(const QString &section, const QString &key, const QString &def)
{
    return value(section, key, def) != QStringLiteral("0");
}

bool DocumentSettings::crLfCheck()
{
    return isOn(QStringLiteral("Setting"), QStringLiteral("CRLFCheck"), QStringLiteral("1"));
}

bool DocumentSettings::textScrollPos()
{
    return isOn(QStringLiteral("Setting"), QStringLiteral("TextScrollPos"));
}

bool DocumentSettings::fileArcOpen()
{
    return isOn(QStringLiteral("Setting"), QStringLiteral("FileArcOpen"));
}
