#pragma once

#include "SettingKeys.h"

#include <QLatin1String>
#include <QStringView>

// The program names a settings key by its id; the suites check the table
// against the file's own spelling, so they look a key up by its section and
// name.
namespace SettingKeyNames {

// The key of that section and name (letter case ignored and blanks at the
// ends of the name dropped, as the file does); nullptr when the table has
// none.
inline const SettingKeys::Key *find(QStringView section, QStringView name)
{
    for (const SettingKeys::Key &key : SettingKeys::all()) {
        if (section.compare(QLatin1String(key.section), Qt::CaseInsensitive) == 0 &&
            name.trimmed().compare(QStringView(key.name).trimmed(), Qt::CaseInsensitive) == 0)
            return &key;
    }
    return nullptr;
}

} // namespace SettingKeyNames
