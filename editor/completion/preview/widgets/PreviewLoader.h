#pragma once

#include <QString>

class PreviewWindows;

// Loads the preview plug-in (the web engine and the windows built on it)
// from the program folder at its first use; the editor starts without it.
class PreviewLoader
{
public:
    // The plug-in's windows, loaded now when not yet loaded; nullptr when it
    // cannot be loaded, with the reason in error.
    static PreviewWindows *windows(QString *error = nullptr);
    // Whether the plug-in is loaded in this process.
    static bool isLoaded();
    // Where the plug-in is looked for.
    static QString pluginPath();
    // "" restores the program folder's file.
    static void setPluginPathForTesting(const QString &path);
    // The message for a plug-in that could not be loaded.
    static QString failureMessage(const QString &reason);
};
