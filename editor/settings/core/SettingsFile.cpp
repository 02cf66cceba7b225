/*
 * Reads, writes and removes single keys of one settings file, whose path and default sources are
 * fixed at construction. A section and name are first looked up in the key table; the entry found
 * then supplies the spelling and the default. Nothing is cached here, so each call goes to
 * CommonSettings again.
 */
#include "SettingsFile.h"

#include "CommonSettings.h"
#include "Folders.h"

#include <QtGlobal>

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
    // The context is copied, not moved: the path argument is built from its programFolder in the
    // same call, and the order in which arguments are evaluated is not fixed.
    return SettingsFile(context.programFolder + QStringLiteral("/Quorvo.ini"), context);
}

// The pair must be in the table, because the result is dereferenced; the assertion tests this in
// debug builds only.
const SettingKeys::Key &SettingsFile::key(const char *section, const QString &name)
{
    const SettingKeys::Key *found = SettingKeys::find(QString::fromLatin1(section), name);
    Q_ASSERT_X(found, "SettingsFile::key", "key missing from the table");
    return *found;
}

QString SettingsFile::read(const SettingKeys::Key &key) const
{
    return CommonSettings().GetINIex(ByFullPath, m_path, QLatin1String(key.section), key.name,
                                     SettingKeys::defaultValue(key, m_context));
}

QString SettingsFile::read(const char *section, const QString &name) const
{
    return read(key(section, name));
}

// Differs from read only in the default handed over, which matters for keys whose startDef is set.
QString SettingsFile::readAtStart(const SettingKeys::Key &key) const
{
    return CommonSettings().GetINIex(ByFullPath, m_path, QLatin1String(key.section), key.name,
                                     SettingKeys::startDefault(key, m_context));
}

QString SettingsFile::readAtStart(const char *section, const QString &name) const
{
    return readAtStart(key(section, name));
}

int SettingsFile::wholeNumberAtStart(const char *section, const QString &name) const
{
    const SettingKeys::Key &found = key(section, name);
    return SettingKeys::wholeNumber(found, readAtStart(found), m_context);
}

bool SettingsFile::write(const SettingKeys::Key &key, const QString &value) const
{
    return CommonSettings().SetINIex(ByFullPath, m_path, QLatin1String(key.section),
                                     SettingKeys::writtenName(key), value) != 0;
}

bool SettingsFile::write(const char *section, const QString &name, const QString &value) const
{
    return write(key(section, name), value);
}

// Passes no value at all, which is distinct from writing an empty text.
bool SettingsFile::remove(const SettingKeys::Key &key) const
{
    return CommonSettings().SetINIex(ByFullPath, m_path, QLatin1String(key.section),
                                     SettingKeys::writtenName(key), std::nullopt) != 0;
}
