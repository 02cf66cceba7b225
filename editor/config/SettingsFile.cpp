/*
 * Reads and writes the settings file by key, taking section, name and defaults from the
 * SettingKeys table. The reads differ in the default they pass and meet in readWithDefault; write
 * and remove meet in writeValue. Both of these go through the IniFiles object given at
 * construction, or through CommonSettings when there was none. The typed reads convert the text
 * afterwards and fall back when it does not fit the form.
 */
#include "SettingsFile.h"

#include "CommonSettings.h"
#include "Folders.h"
#include "IniFiles.h"
#include "SettingValues.h"
#include "VbRuntime.h"

namespace {

// The file is named by its full path.
constexpr int ByFullPath = 2;

} // namespace

SettingsFile::SettingsFile(QString path, SettingKeys::Context context)
    : m_path(std::move(path)), m_context(std::move(context))
{}

// Keeps the address of ini without owning it; a set m_ini is what later steers reads and writes
// away from CommonSettings.
SettingsFile::SettingsFile(IniFiles &ini, QString path, SettingKeys::Context context)
    : m_ini(&ini), m_path(std::move(path)), m_context(std::move(context))
{}

SettingsFile SettingsFile::editor()
{
    SettingKeys::Context context;
    context.programFolder = Folders::programFolder();
    return SettingsFile(context.programFolder + QStringLiteral("/Quorvo.ini"), context);
}

QString SettingsFile::read(const SettingKeys::Key &key) const
{
    return readWithDefault(key, SettingKeys::defaultValue(key, m_context));
}

QString SettingsFile::readAtStart(const SettingKeys::Key &key) const
{
    return readWithDefault(key, SettingKeys::startDefault(key, m_context));
}

int SettingsFile::wholeNumberAtStart(SettingId id) const
{
    const SettingKeys::Key &found = SettingKeys::key(id);
    return SettingKeys::wholeNumber(found, readAtStart(found), m_context);
}

QString SettingsFile::readOr(const SettingKeys::Key &key, const QString &def) const
{
    return readWithDefault(key, def);
}

qint16 SettingsFile::int16(SettingId id) const
{
    // readAtStart already covers a missing key, so the second conversion serves a stored text that
    // is no 16-bit number: "abc" with a start-up default of "5" gives 5.
    return VbRuntime::toInt16(readAtStart(id), VbRuntime::toInt16(startDefault(id), 0));
}

qint32 SettingsFile::int32(SettingId id) const
{
    return VbRuntime::toInt32(readAtStart(id), VbRuntime::toInt32(startDefault(id), 0));
}

double SettingsFile::number(SettingId id) const
{
    const double def = VbRuntime::CDbl(startDefault(id)).value_or(0);
    return VbRuntime::CDbl(readAtStart(id)).value_or(def);
}

bool SettingsFile::boolean(SettingId id) const
{
    return SettingValues::truthOn(readAtStart(id), SettingValues::truthOn(startDefault(id), false));
}

qint32 SettingsFile::int32(SettingId id, qint32 presentValue) const
{
    // The present value goes in twice: as text for a missing key, as a number for a stored text
    // that can't be converted.
    return VbRuntime::toInt32(readOr(SettingKeys::key(id), QString::number(presentValue)), presentValue);
}

bool SettingsFile::write(const SettingKeys::Key &key, const QString &value) const
{
    return writeValue(key, value);
}

bool SettingsFile::remove(const SettingKeys::Key &key) const
{
    // No value at all means deletion, unlike an empty text, which write passes on as a value.
    return writeValue(key, std::nullopt);
}

QString SettingsFile::readWithDefault(const SettingKeys::Key &key, const QString &def) const
{
    const QString section = QLatin1String(key.section);
    if (m_ini)
        return m_ini->read(m_path, section, key.name, def);
    return CommonSettings().GetINIex(ByFullPath, m_path, section, key.name, def);
}

bool SettingsFile::writeValue(const SettingKeys::Key &key, const std::optional<QString> &value) const
{
    const QString section = QLatin1String(key.section);
    if (m_ini)
        return m_ini->write(m_path, section, SettingKeys::writtenName(key), value);
    return CommonSettings().SetINIex(ByFullPath, m_path, section, SettingKeys::writtenName(key), value) != 0;
}

QString SettingsFile::startDefault(SettingId id) const
{
    return SettingKeys::startDefault(SettingKeys::key(id), m_context);
}
