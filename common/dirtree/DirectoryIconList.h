#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>

// The folder tree's image list: small pictures kept once under a text key
// ("icon::" and an icon name) and shared by every node that shows them.
class DirectoryIconList
{
public:
    // Edge of the pictures in pixels.
    static constexpr int IconSize = 16;

    // Caches the icon under "icon::" + iconName unless that key is present;
    // answers the key through iconKey and the picture's position from 1.
    int add(const QIcon &icon, const QString &iconName, QString *iconKey);

    // The picture under the key; a null picture when there is none.
    QPixmap picture(const QString &iconKey) const;

    // Position from 1 of the key; 0 when it is not cached.
    int indexOf(const QString &iconKey) const;

    // Number of cached pictures.
    int count() const { return int(m_keys.size()); }
    // Forgets every picture.
    void clear();

private:
    QList<QString> m_keys;
    QList<QPixmap> m_pictures;
};
