#pragma once

#include <QString>

#include <optional>

// Settings files of the private-profile format: the program's own
// "<name>.ini" beside it, any other file of that format, and the look-up of
// helper programs in WIN.INI. The class keeps no state; every call reads or
// writes the file through ProfileFile.
//
// Reads answer the value cut to the reading buffer's limit in CP932 bytes
// (never inside a double-byte character), or the default cut the same way
// when the file, the section or the key is missing; a read never fails.
// Writes answer non-zero on success and 0 on failure.
class CommonSettings
{
public:
    // The value of [sSection] sKey in "<program folder>/<siniName>.ini", at
    // most 255 bytes; Def when it is missing.
    QString GetINI(const QString &siniName, const QString &sSection, const QString &sKey,
                   const QString &Def) const;

    // Writes [sSection] sKey=sValue into the same file. An absent sKey
    // deletes the whole section; a present sKey with an absent sValue
    // deletes that key; an empty sValue is written as an empty value.
    // 0 when a text holds CR, LF or NUL or has no CP932 form (the file is
    // left as it was), or the file cannot be written.
    int SetINI(const QString &siniName, const QString &sSection, const std::optional<QString> &sKey,
               const std::optional<QString> &sValue) const;

    // Like GetINI, at most 1023 bytes, from the file chosen by Mode:
    // 0 "<program folder>/<siniPathName>.ini", 1 "<program folder>/<siniPathName>"
    // (a relative path with its extension), 2 siniPathName itself; any other
    // Mode names no file and answers Def.
    QString GetINIex(int Mode, const QString &siniPathName, const QString &sSection, const QString &sKey,
                     const QString &Def) const;

    // Like SetINI on the file chosen as for GetINIex; any other Mode answers 0.
    int SetINIex(int Mode, const QString &siniPathName, const QString &sSection,
                 const std::optional<QString> &sKey, const std::optional<QString> &sValue) const;

    // The program registered in [embedding] of WIN.INI in the Windows
    // folder: AppFlag 1 the paint program ("PBrush"), 2 the word processor
    // ("Wordpad.Document.1"). The third comma-separated field of the entry,
    // trimmed, as an absolute path when that file exists; "" otherwise.
    QString GetWindowsAppPathForWinINI(int AppFlag) const;

private:
    // The path of the file; a reference valid until the thread's next call.
    static const QString &iniPath(int Mode, const QString &siniPathName);
    static QString readValue(const QString &path, const QString &sSection, const QString &sKey,
                             const QString &Def, qsizetype maxBytes);
    static int writeValue(const QString &path, const QString &sSection, const std::optional<QString> &sKey,
                          const std::optional<QString> &sValue);
};
