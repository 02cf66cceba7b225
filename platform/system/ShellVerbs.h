#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class ShellBackend;

// The shell's verbs as this platform offers them. "open" hands documents and
// URLs to the desktop, but only URLs of the schemes http, https, ftp, mailto
// and file, and never a file that could run as a program; programs are
// started through ProgramLauncher with an argument list instead.
class ShellVerbs
{
public:
    // The URL that open() would hand to the desktop for the target (a URL or
    // a path, relative paths taken from the current folder); nullopt when the
    // target is refused: another scheme, a missing file, an executable file.
    static std::optional<QUrl> openableUrl(const QString &target);

    // Opens a document, folder or URL with the desktop's preferred
    // application; false when refused or the desktop did not take it.
    static bool open(const QString &target);

    // Shows the folder in the file manager; false when it is not a folder.
    static bool explore(const QString &folder);

    // Asks the file manager to show the item's properties; false when the
    // item does not exist or no file manager answered (the caller then shows
    // its own properties window).
    static bool properties(const QString &path);

    // True for an existing regular file that the user may execute: such a
    // file is started as a program, never opened as a document.
    static bool isProgramFile(const QString &path);

    // Starts a program file detached with the arguments; false when it is not
    // a program file or could not be started.
    static bool startProgram(const QString &program, const QStringList &arguments);

    // Makes backend the one the verbs use and answers the one used before;
    // nullptr restores the desktop backend. The caller keeps ownership.
    static ShellBackend *setBackend(ShellBackend *backend);
};
