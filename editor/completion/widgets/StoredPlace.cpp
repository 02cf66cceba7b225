#include "StoredPlace.h"

#include "SettingsFile.h"
#include "Twips.h"

namespace {

int storedTwips(const SettingsFile &file, const char *section, const char *name)
{
    const SettingKeys::Key &key = SettingsFile::key(section, QString::fromLatin1(name));
    return SettingKeys::wholeNumber(key, file.readAtStart(key), file.context());
}

} // namespace

StoredPlace::StoredPlace(const char *section, const char *leftKey, const char *topKey)
    : m_section(section), m_leftKey(leftKey), m_topKey(topKey)
{}

QPoint StoredPlace::read() const
{
    const SettingsFile file = SettingsFile::editor();
    return QPoint(Twips::toPixels(storedTwips(file, m_section, m_leftKey)),
                  Twips::toPixels(storedTwips(file, m_section, m_topKey)));
}

void StoredPlace::write(const QPoint &pixels) const
{
    const SettingsFile file = SettingsFile::editor();
    file.write(m_section, QString::fromLatin1(m_leftKey), QString::number(Twips::fromPixels(pixels.x())));
    file.write(m_section, QString::fromLatin1(m_topKey), QString::number(Twips::fromPixels(pixels.y())));
}
