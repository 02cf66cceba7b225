#pragma once

#include <QPoint>
#include <QString>

// A tool window's place kept in Quorvo.ini as two keys of twips.
class StoredPlace
{
public:
    StoredPlace(QString section, QString leftKey, QString topKey, int defaultTwips);

    // The stored place in pixels; a missing or unreadable value is the default.
    QPoint read() const;
    // Stores a place given in pixels.
    void write(const QPoint &pixels) const;

private:
    int twips(const QString &key) const;

    QString m_section;
    QString m_leftKey;
    QString m_topKey;
    int m_default;
};
