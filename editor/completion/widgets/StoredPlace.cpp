#include "StoredPlace.h"

#include "SettingsFile.h"
#include "Twips.h"

StoredPlace::StoredPlace(const char *section, const char *leftKey, const char *topKey)
    : m_section(section), m_leftKey(leftKey), m_topKey(topKey)
{}

QPoint StoredPlace::read() const
{
    const SettingsFile file = SettingsFile::editor();
    return QPoint(Twips::toPixels(file.wholeNumberAtStart(m_section, QString::fromLatin1(m_leftKey))),
                  Twips::toPixels(file.wholeNumberAtStart(m_section, QString::fromLatin1(m_topKey))));
}

void StoredPlace::write(const QPoint &pixels) const
{
    const SettingsFile file = SettingsFile::editor();
    file.write(m_section, QString::fromLatin1(m_leftKey), QString::number(Twips::fromPixels(pixels.x())));
    file.write(m_section, QString::fromLatin1(m_topKey), QString::number(Twips::fromPixels(pixels.y())));
}
