#include "MainSettingKeys.h"

#include "MainSettings.h"
#include "VbRuntime.h"

MainSettingKeys::MainSettingKeys(MainSettings &settings) : MainSettingKeys(settings, SettingKeys::Context{})
{}

MainSettingKeys::MainSettingKeys(MainSettings &settings, SettingKeys::Context context)
    : m_settings(settings), m_context(std::move(context))
{
    if (m_context.programFolder.isEmpty())
        m_context.programFolder = settings.programFolder();
}

QString MainSettingKeys::text(const SettingKeys::Key &key)
{
    return m_settings.text(QLatin1String(key.section), key.name, SettingKeys::startDefault(key, m_context));
}

QString MainSettingKeys::storedText(const SettingKeys::Key &key)
{
    return m_settings.text(QLatin1String(key.section), key.name, QString());
}

qint16 MainSettingKeys::int16(SettingId id)
{
    return VbRuntime::toInt16(text(id), VbRuntime::toInt16(startDefault(id), 0));
}

qint32 MainSettingKeys::int32(SettingId id)
{
    return VbRuntime::toInt32(text(id), VbRuntime::toInt32(startDefault(id), 0));
}

qint32 MainSettingKeys::int32(SettingId id, qint32 presentValue)
{
    const SettingKeys::Key &k = SettingKeys::key(id);
    return m_settings.int32(QLatin1String(k.section), k.name, presentValue);
}

double MainSettingKeys::number(SettingId id)
{
    const double def = VbRuntime::CDbl(startDefault(id)).value_or(0);
    return VbRuntime::CDbl(text(id)).value_or(def);
}

bool MainSettingKeys::boolean(SettingId id)
{
    return VbRuntime::toBool(text(id), VbRuntime::toBool(startDefault(id), false));
}

bool MainSettingKeys::write(SettingId id, const QString &value)
{
    const SettingKeys::Key &k = SettingKeys::key(id);
    return m_settings.write(QLatin1String(k.section), SettingKeys::writtenName(k), value);
}

bool MainSettingKeys::writeInt(SettingId id, qint64 value)
{
    return write(id, QString::number(value));
}

QString MainSettingKeys::startDefault(SettingId id) const
{
    return SettingKeys::startDefault(SettingKeys::key(id), m_context);
}
