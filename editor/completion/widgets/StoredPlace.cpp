/*
 * Keeps a window's place as two twip values in the editor's settings file, converting from and to
 * pixels and asking for the file anew on each call, so no position is held here.
 */
#include "StoredPlace.h"

#include "SettingsFile.h"
#include "Twips.h"

StoredPlace::StoredPlace(SettingId left, SettingId top) : m_left(left), m_top(top) {}

QPoint StoredPlace::read() const
{
    const SettingsFile file = SettingsFile::editor();
    return QPoint(Twips::toPixels(file.wholeNumberAtStart(m_left)),
                  Twips::toPixels(file.wholeNumberAtStart(m_top)));
}

void StoredPlace::write(const QPoint &pixels) const
{
    const SettingsFile file = SettingsFile::editor();
    file.write(m_left, QString::number(Twips::fromPixels(pixels.x())));
    file.write(m_top, QString::number(Twips::fromPixels(pixels.y())));
}
