#include "SettingsFile.h"

#include "CommonSettings.h"
#include "Folders.h"

namespace {

// The file is named by its full path.
constexpr int ByFullPath = 2;

} // namespace

SettingsFile::SettingsFile(QString path, SettingKeys::Context context)
    : m_path(std::move(path)), m_context(std::move(context))
{}

SettingsFile SettingsFile::editor()
{
    SettingKeys::Context context;
    context.programFolder = Folders::programFolder();
    return SettingsFile(context.programFolder + QStringLiteral("/Quorvo.ini"), context);
}

QString SettingsFile::read(const SettingKeys::Key &key) const
{
    return CommonSettings().GetINIex(ByFullPath, m_path, QLatin1String(key.section), key.name,
                                     SettingKeys::defaultValue(key, m_context));
}

QString SettingsFile::readAtStart(const SettingKeys::Key &key) const
{
    return CommonSettings().GetINIex(ByFullPath, m_path, QLatin1String(key.section), key.name,
                                     SettingKeys::startDefault(key, m_context));
}

int SettingsFile::wholeNumberAtStart(SettingId id) const
{
    const SettingKeys::Key &found = SettingKeys::key(id);
    return SettingKeys::wholeNumber(found, readAtStart(found), m_context);
}

bool SettingsFile::write(const SettingKeys::Key &key, const QString &value) const
{
    return CommonSettings().SetINIex(ByFullPath, m_path, QLatin1String(key.section),
                                     SettingKeys::writtenName(key), value) != 0;
}

bool SettingsFile::remove(const SettingKeys::Key &key) const
{
    return CommonSettings().SetINIex(ByFullPath, m_path, QLatin1String(key.section),
                                     SettingKeys::writtenName(key), std::nullopt) != 0;
}
