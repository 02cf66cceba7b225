#pragma once

#include <QPoint>

// A tool window's place kept in the editor's settings file as two keys of
// twips, named as the settings table spells them.
class StoredPlace
{
public:
    StoredPlace(const char *section, const char *leftKey, const char *topKey);

    // The stored place in pixels; a missing or unreadable value is the key's
    // default.
    QPoint read() const;
    // Stores a place given in pixels.
    void write(const QPoint &pixels) const;

private:
    const char *m_section;
    const char *m_leftKey;
    const char *m_topKey;
};
