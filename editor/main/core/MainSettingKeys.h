#pragma once

#include "SettingsFile.h"

class MainSettings;

// The settings file as the main window's own settings object reaches it:
// the one reader by key over that object's file access, under the names the
// main window reads it by. Section, spelling and start-up default come from
// the table, the conversion from the caller.
class MainSettingKeys : public SettingsFile
{
public:
    explicit MainSettingKeys(MainSettings &settings);
    // editorFont and editorFontSize of the context fill the defaults the
    // table takes from the editing box.
    MainSettingKeys(MainSettings &settings, SettingKeys::Context context);

    QString text(SettingId id) const { return readAtStart(id); }
    // A key whose name is made rather than spelled (the outside programs).
    QString text(const SettingKeys::Key &key) const { return readAtStart(key); }
    QString storedText(const SettingKeys::Key &key) const { return stored(key); }
};
