#pragma once

#include <QString>

// The start-up's refusals: the folder tests and the texts of every refusal
// message, composed apart from any window so that each can be tested.
class StartupChecks
{
public:
    // The reasons why the folders make the start impossible, each preceded
    // by CR LF (so the text begins with a line break); "" when all are fine.
    // A root folder ("/") or an empty one fails.
    static QString folderReasons(const QString &programFolder, const QString &windowsFolder,
                                 const QString &systemFolder);

    // True when more editors run (this one counted) than the limit allows.
    static bool overInstanceLimit(int running, int limit) { return running > limit; }
    // The refusal text of the instance limit.
    static QString instanceLimitText(int limit);

    // "/SL " on something that is not a folder.
    static QString missingFolderText(const QString &argument);
    // "/DA " or "/AC " on something that does not exist.
    static QString missingItemText(const QString &argument);

    // A folder named as the document on the command line: the text of the
    // document opener's message for a path that names no file.
    static QString folderAsDocumentText(const QString &path);

    // The warning for a settings file that refuses to be written.
    static QString unwritableSettingsText(const QString &path);

    // Title and text of the message for a settings file that breaks the start.
    static QString brokenSettingsTitle();
    static QString brokenSettingsText();
};
