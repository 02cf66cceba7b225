#include "DocumentSettings.h"

#include "CommonSettings.h"
#include "SettingsFile.h"

QString DocumentSettings::programName()
{
    return QStringLiteral("Quorvo");
}

QString DocumentSettings::value(const char *section, const QString &name)
{
    return SettingsFile::editor().readAtStart(section, name);
}

bool DocumentSettings::isOn(const char *section, const QString &name)
{
    return value(section, name) != QStringLiteral("0");
}

bool DocumentSettings::write(const char *section, const QString &name, const QString &value)
{
    return SettingsFile::editor().write(section, name, value);
}

QString DocumentSettings::documentValue(const QString &section, const QString &path, const QString &def)
{
    return CommonSettings().GetINI(programName(), section, path, def);
}

bool DocumentSettings::writeDocumentValue(const QString &section, const QString &path, const QString &value)
{
    return CommonSettings().SetINI(programName(), section, path, value) != 0;
}

bool DocumentSettings::removeSection(const char *section)
{
    return CommonSettings().SetINI(programName(), QLatin1String(section), std::nullopt, std::nullopt) != 0;
}

bool DocumentSettings::crLfCheck()
{
    return isOn("Setting", QStringLiteral("CRLFCheck"));
}

bool DocumentSettings::textScrollPos()
{
    return isOn("Setting", QStringLiteral("TextScrollPos"));
}

bool DocumentSettings::fileArcOpen()
{
    return isOn("Setting", QStringLiteral("FileArcOpen"));
}
