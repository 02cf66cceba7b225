/*
 * Reads and writes the editor's settings by two routes. Keys from the settings table go through
 * SettingsFile::editor(), while values kept under a document's path go through CommonSettings with
 * the program name. The named switches at the end are isOn() with a fixed key.
 */
#include "DocumentSettings.h"

#include "CommonSettings.h"
#include "SettingsFile.h"
#include "SettingValues.h"

QString DocumentSettings::programName()
{
    return QStringLiteral("Quorvo");
}

QString DocumentSettings::value(const SettingKeys::Key &key)
{
    return SettingsFile::editor().readAtStart(key);
}

bool DocumentSettings::isOn(SettingId id)
{
    return SettingValues::notZero(value(id));
}

bool DocumentSettings::write(const SettingKeys::Key &key, const QString &value)
{
    return SettingsFile::editor().write(key, value);
}

QString DocumentSettings::documentValue(const QString &section, const QString &path, const QString &def)
{
    return CommonSettings().GetINI(programName(), section, path, def);
}

bool DocumentSettings::writeDocumentValue(const QString &section, const QString &path, const QString &value)
{
    // SetINI answers with a number, where 0 stands for failure.
    return CommonSettings().SetINI(programName(), section, path, value) != 0;
}

bool DocumentSettings::removeSection(const char *section)
{
    // Leaving out both key and value makes the call apply to the section as a whole.
    return CommonSettings().SetINI(programName(), QLatin1String(section), std::nullopt, std::nullopt) != 0;
}

bool DocumentSettings::crLfCheck()
{
    return isOn(SettingId::CRLFCheck);
}

bool DocumentSettings::textScrollPos()
{
    return isOn(SettingId::TextScrollPos);
}

bool DocumentSettings::fileArcOpen()
{
    return isOn(SettingId::FileArcOpen);
}
