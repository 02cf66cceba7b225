#pragma once

#include "SettingKeys.h"

class IniFiles;

#include <QString>

#include <optional>

// The editor's settings file read and written key by key through the table,
// so that every caller passes the same name and default. This is the one
// reader of the file by key: the running program's windows read it through
// their own file access, everything else straight through the shared
// settings services.
class SettingsFile
{
public:
    SettingsFile(QString path, SettingKeys::Context context);
    // The file read and written through ini, which must outlive this object.
    SettingsFile(IniFiles &ini, QString path, SettingKeys::Context context);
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
    // The stored value, or def when it is missing: for a key whose default
    // is a present value of a window (the folder pane's width).
    QString readOr(const SettingKeys::Key &key, const QString &def) const;
    // The value as stored, "" when the file has none: for a reader that
    // offers only what the user wrote there.
    QString stored(const SettingKeys::Key &key) const { return readOr(key, QString()); }

    // The programs' own reads in a value's form: a stored text that is not
    // one reads as the key's start-up default in that form, and that as 0
    // (or false) when it is none either.
    qint16 int16(SettingId id) const;
    qint32 int32(SettingId id) const;
    double number(SettingId id) const;
    bool boolean(SettingId id) const;
    // The same with a present value of a window in place of the default.
    qint32 int32(SettingId id, qint32 presentValue) const;

    // False when the writer refused it or the file could not be written.
    bool write(const SettingKeys::Key &key, const QString &value) const;
    bool write(SettingId id, const QString &value) const { return write(SettingKeys::key(id), value); }
    bool writeInt(SettingId id, qint64 value) const { return write(id, QString::number(value)); }

    // Deletes the key from the file; false when that failed.
    bool remove(const SettingKeys::Key &key) const;

private:
    QString readWithDefault(const SettingKeys::Key &key, const QString &def) const;
    bool writeValue(const SettingKeys::Key &key, const std::optional<QString> &value) const;
    QString startDefault(SettingId id) const;

    IniFiles *m_ini = nullptr;
    QString m_path;
    SettingKeys::Context m_context;
};
