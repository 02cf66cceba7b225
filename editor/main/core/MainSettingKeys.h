#pragma once

#include "SettingKeys.h"

#include <QString>

class MainSettings;

// The main window's reads and writes of the keys the settings table lists:
// section, spelling and start-up default come from the table, the conversion
// from the caller. Only a key whose default is a present value of a window
// (the folder pane's width) is read with a default of the caller's.
class MainSettingKeys
{
public:
    explicit MainSettingKeys(MainSettings &settings);
    // editorFont and editorFontSize of the context fill the defaults the
    // table takes from the editing box.
    MainSettingKeys(MainSettings &settings, SettingKeys::Context context);

    QString text(SettingId id) { return text(SettingKeys::key(id)); }
    // A key whose name is made rather than spelled (the outside programs).
    QString text(const SettingKeys::Key &key);
    // The value as stored, "" when the file has none: for a reader that
    // offers only what the user wrote there.
    QString storedText(const SettingKeys::Key &key);
    qint16 int16(SettingId id);
    qint32 int32(SettingId id);
    qint32 int32(SettingId id, qint32 presentValue);
    double number(SettingId id);
    bool boolean(SettingId id);
    bool write(SettingId id, const QString &value);
    bool writeInt(SettingId id, qint64 value);

private:
    QString startDefault(SettingId id) const;

    MainSettings &m_settings;
    SettingKeys::Context m_context;
};
