#pragma once

#include <QString>
#include <QStringList>

// The twenty documents last opened or saved, most recent first, in
// [FileReg] FileReg00 to FileReg19 of the settings file.
class RecentFiles
{
public:
    static constexpr int Count = 20;

    // The placeholder of an empty place; readers skip it like "".
    static QString emptyMark();
    // "FileReg" and the place as two digits.
    static QString keyName(int place);

    // Puts the path at the top. Older entries follow in their order; an
    // entry equal to the path is dropped, and with [FileReg] OutDel not "0"
    // so is every entry whose file no longer exists (empty places and the
    // placeholder included). All twenty keys are rewritten; the oldest entry
    // falls off a full list.
    static void RegisterRecentFile(const QString &path);

    // The stored value of the place ("" for a missing key and for a place
    // outside the list).
    static QString entry(int place);
    // The twenty stored values in key order ("" for a missing key).
    static QStringList storedEntries();

    // The paths stored in the first `count` places, in key order, empty
    // places and placeholders skipped.
    static QStringList paths(int count = Count);

    // Deletes the whole section.
    static void clear();
};
