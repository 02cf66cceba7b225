/*
 * Binds the settings reader by key to a MainSettings object's file access and path. Both
 * constructors end in one call that completes the context.
 */
#include "MainSettingKeys.h"

#include "MainSettings.h"

namespace {

// The context's own program folder, or the settings object's.
SettingKeys::Context withProgramFolder(SettingKeys::Context context, const MainSettings &settings)
{
    // A program folder set by the caller wins over the settings object's.
    if (context.programFolder.isEmpty())
        context.programFolder = settings.programFolder();
    return context;
}

} // namespace

MainSettingKeys::MainSettingKeys(MainSettings &settings) : MainSettingKeys(settings, SettingKeys::Context{})
{}

MainSettingKeys::MainSettingKeys(MainSettings &settings, SettingKeys::Context context)
    : SettingsFile(settings.files(), settings.path(), withProgramFolder(std::move(context), settings))
{}
