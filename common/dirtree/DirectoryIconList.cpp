/*
 * Keeps keys and pictures in two parallel lists, so one index serves both. Positions count from 1,
 * which leaves 0 free to mean not found.
 */
#include "DirectoryIconList.h"

int DirectoryIconList::add(const QIcon &icon, const QString &iconName, QString *iconKey)
{
    const QString key = QStringLiteral("icon::") + iconName;
    if (iconKey)
        *iconKey = key;
    // A known key keeps its first picture; the new icon is ignored.
    if (const int found = indexOf(key))
        return found;
    m_keys.append(key);
    m_pictures.append(icon.pixmap(IconSize, IconSize));
    return int(m_keys.size());
}

QPixmap DirectoryIconList::picture(const QString &iconKey) const
{
    const int index = indexOf(iconKey);
    return index ? m_pictures.at(index - 1) : QPixmap();
}

int DirectoryIconList::indexOf(const QString &iconKey) const
{
    return int(m_keys.indexOf(iconKey)) + 1;
}

void DirectoryIconList::clear()
{
    m_keys.clear();
    m_pictures.clear();
}
