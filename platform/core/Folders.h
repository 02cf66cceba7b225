#pragma once

#include <QString>

// The folders that the programs rely on, as this platform provides them.
// Every folder is answered in normal form: no trailing "/", except the root.
class Folders
{
public:
    // Shell folder numbers that the programs use.
    enum Special
    {
        Desktop = 0,
        MyDocuments = 5,
        SendTo = 9,
        Windows = 36,
        System = 37,
        ProgramFiles = 38,
        Temporary = 153,
    };

    // The folder that holds the running program file. Settings are read
    // key by key through it, so it is worked out once and handed out by
    // reference, valid until a test sets another folder.
    static const QString &programFolder();
    // Lets a test pretend that the program runs from another folder; an empty
    // text restores the real one.
    static void setProgramFolderForTesting(const QString &folder);

    // Per-user folder that stands in for the Windows folder (instance log):
    // QUORVEL_WINDOWS_DIR, else $XDG_RUNTIME_DIR/quorvel, else
    // ~/.local/state/quorvel. Created with mode 0700 when missing.
    static QString windowsFolder();

    // The second place where a native library is looked for:
    // QUORVEL_SYSTEM_DIR, else the install's library folder.
    static QString systemFolder();

    // Private per-user temporary folder (never a shared name in /tmp).
    static QString temporaryFolder();

    // The file manager's scripts folder that stands in for Send To
    // (QUORVEL_SENDTO_DIR overrides it).
    static QString sendToFolder();

    // A shell folder by number, created when missing; "" for an unknown number.
    static QString specialFolder(int number);

    // Removes one trailing "/" unless the path is the root.
    static QString normalForm(const QString &path);

    // Creates the folder and every missing parent; true when it exists at the end.
    static bool ensureFolder(const QString &path, bool privateMode = false);
};
