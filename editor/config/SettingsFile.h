#pragma once

#include "SettingKeys.h"

#include <QString>

// The editor's settings file read and written key by key through the table,
// so that every caller passes the same name and default.
class SettingsFile
{
public:
    SettingsFile(QString path, SettingKeys::Context context);
    // The editor's settings file in the program folder, with the defaults
    // that need no window (the editing box's font stays the caller's); the
    // user's folders are looked up only when a key's default needs them.
    static SettingsFile editor();

    const QString &path() const { return m_path; }
    const SettingKeys::Context &context() const { return m_context; }

    // The stored value, or the key's default when it is missing.
    QString read(const SettingKeys::Key &key) const;
    QString read(SettingId id) const { return read(SettingKeys::key(id)); }
    // The same for the programs' own reads, which pass the key's start-up
    // default where it differs from the settings dialog's.
    QString readAtStart(const SettingKeys::Key &key) const;
    QString readAtStart(SettingId id) const { return readAtStart(SettingKeys::key(id)); }
    // The programs' own read of a key holding a whole number (a window's
    // place in twips, a notice's switch): its start-up default when the
    // stored text is not one.
    int wholeNumberAtStart(SettingId id) const;
    // False when the writer refused it or the file could not be written.
    bool write(const SettingKeys::Key &key, const QString &value) const;
    bool write(SettingId id, const QString &value) const { return write(SettingKeys::key(id), value); }

    // Deletes the key from the file; false when that failed.
    bool remove(const SettingKeys::Key &key) const;

private:
    QString m_path;
    SettingKeys::Context m_context;
};
