#include "MainSettingKeys.h"

#include "MainSettings.h"
#include "SettingsFile.h"
#include "VbRuntime.h"

MainSettingKeys::MainSettingKeys(MainSettings &settings) : MainSettingKeys(settings, SettingKeys::Context{})
{}

MainSettingKeys::MainSettingKeys(MainSettings &settings, SettingKeys::Context context)
    : m_settings(settings), m_context(std::move(context))
{
    if (m_context.programFolder.isEmpty())
        m_context.programFolder = settings.programFolder();
}

const SettingKeys::Key &MainSettingKeys::key(const char *section, const char *name)
{
    return SettingsFile::key(section, QString::fromLatin1(name));
}

QString MainSettingKeys::text(const char *section, const char *name)
{
    return text(key(section, name));
}

QString MainSettingKeys::text(const SettingKeys::Key &key)
{
    return m_settings.text(QLatin1String(key.section), key.name, SettingKeys::startDefault(key, m_context));
}

QString MainSettingKeys::storedText(const SettingKeys::Key &key)
{
    return m_settings.text(QLatin1String(key.section), key.name, QString());
}

qint16 MainSettingKeys::int16(const char *section, const char *name)
{
    return VbRuntime::toInt16(text(section, name), VbRuntime::toInt16(startDefault(section, name), 0));
}

qint32 MainSettingKeys::int32(const char *section, const char *name)
{
    return VbRuntime::toInt32(text(section, name), VbRuntime::toInt32(startDefault(section, name), 0));
}

qint32 MainSettingKeys::int32(const char *section, const char *name, qint32 presentValue)
{
    const SettingKeys::Key &k = key(section, name);
    return m_settings.int32(QLatin1String(k.section), k.name, presentValue);
}

double MainSettingKeys::number(const char *section, const char *name)
{
    const double def = VbRuntime::CDbl(startDefault(section, name)).value_or(0);
    return VbRuntime::CDbl(text(section, name)).value_or(def);
}

bool MainSettingKeys::boolean(const char *section, const char *name)
{
    return VbRuntime::toBool(text(section, name), VbRuntime::toBool(startDefault(section, name), false));
}

bool MainSettingKeys::write(const char *section, const char *name, const QString &value)
{
    const SettingKeys::Key &k = key(section, name);
    return m_settings.write(QLatin1String(k.section), SettingKeys::writtenName(k), value);
}

bool MainSettingKeys::writeInt(const char *section, const char *name, qint64 value)
{
    return write(section, name, QString::number(value));
}

QString MainSettingKeys::startDefault(const char *section, const char *name) const
{
    return SettingKeys::startDefault(key(section, name), m_context);
}
