#pragma once

#include <QDateTime>
#include <QString>

// The backup copy that overwrite-saving makes of the file on disk before it
// replaces it: name[yyyymmdd_hhmmss_digits].ext in the backup folder.
class BackupCopy
{
public:
    // True when [Path] UserBackUp switches backups off: "(なし)", "(NULL)",
    // "NULL" or "", in any letter case.
    static bool isSwitchedOff(const QString &userBackUp);

    // The copy's name for the document: the folder, the document's name
    // without extension, "[", date, "_", time, "_", the digits, "]", and
    // "." with the extension (the text after the name's last ".", or the
    // whole name when it has none; no "." at all when that is empty).
    static QString copyName(const QString &backupFolder, const QString &documentPath, const QDateTime &when,
                            const QString &digits);

    // A copy name that names no existing entry: fresh random digits are
    // drawn until the name is free.
    static QString freeCopyName(const QString &backupFolder, const QString &documentPath,
                                const QDateTime &when);

    // The digits of a fresh random number between 0 and 1 behind its "0.".
    static QString randomDigits();

    // Copies the document to the copy name; false when the copy could not be
    // made completely, and then nothing is left under the copy name.
    static bool copy(const QString &documentPath, const QString &copyPath);
};
