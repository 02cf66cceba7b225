#pragma once

#include "IniFiles.h"

#include <QMap>
#include <QStringList>

// Settings files held in memory, keyed by path, section and key (names
// compared without regard to letter case, as the profile format does).
class MemoryIniFiles : public IniFiles
{
public:
    QString read(const QString &path, const QString &section, const QString &key, const QString &def) override
    {
        return m_values.value(id(path, section, key), def);
    }

    bool write(const QString &path, const QString &section, const QString &key,
               const std::optional<QString> &value) override
    {
        m_writes.append(section + QLatin1Char('/') + key);
        if (value)
            m_values.insert(id(path, section, key), *value);
        else
            m_values.remove(id(path, section, key));
        return true;
    }

    bool removeFile(const QString &path) override
    {
        const QString prefix = path + QLatin1Char('|');
        for (auto it = m_values.begin(); it != m_values.end();)
            it = it.key().startsWith(prefix) ? m_values.erase(it) : std::next(it);
        return true;
    }

    bool has(const QString &path, const QString &section, const QString &key) const
    {
        return m_values.contains(id(path, section, key));
    }

    // "Section/Key" of every write, in order.
    QStringList m_writes;

private:
    static QString id(const QString &path, const QString &section, const QString &key)
    {
        return path + QLatin1Char('|') + section.toLower() + QLatin1Char('|') + key.toLower();
    }

    QMap<QString, QString> m_values;
};
