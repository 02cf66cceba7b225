#pragma once

#include "SettingKeys.h"

#include <QPoint>

// A tool window's place kept in the editor's settings file as two keys of
// twips.
class StoredPlace
{
public:
    StoredPlace(SettingId left, SettingId top);

    // The stored place in pixels; a missing or unreadable value is the key's
    // default.
    QPoint read() const;
    // Stores a place given in pixels.
    void write(const QPoint &pixels) const;

private:
    SettingId m_left;
    SettingId m_top;
};
