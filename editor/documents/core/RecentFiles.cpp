/*
 * Keeps the recent list in the settings alone: each call reads the keys afresh, and registering a
 * path rebuilds the list in memory before writing it back.
 */
#include "RecentFiles.h"

#include "CommonPaths.h"
#include "DocumentSettings.h"

QString RecentFiles::emptyMark()
{
    return QStringLiteral("Empty!!");
}

QString RecentFiles::keyName(int place)
{
    return QStringLiteral("FileReg%1").arg(place, 2, 10, QLatin1Char('0'));
}

void RecentFiles::RegisterRecentFile(const QString &path)
{
    // The new path goes in first and its old copy is skipped below, so a known path moves up
    // instead of appearing twice.
    QStringList places{path};
    const bool dropMissing = DocumentSettings::isOn(SettingId::FileReg_OutDel);
    const CommonPaths paths;
    for (const QString &old : storedEntries()) {
        // Linux file names differ by letter case, so only the same path
        // counts as the same document.
        if (old == path)
            continue;
        // The placeholder names no file, so it goes as well.
        if (dropMissing && (old == emptyMark() || !paths.PathExists(old)))
            continue;
        places << old;
    }
    // With twenty other entries kept, the list holds 21 and the last is not written. A shorter
    // list yields "" past its end, which blanks the leftover keys.
    for (int place = 0; place < Count; ++place)
        DocumentSettings::write(SettingKeys::recentFile(place), places.value(place));
}

QString RecentFiles::entry(int place)
{
    if (place < 0 || place >= Count)
        return QString();
    return DocumentSettings::value(SettingKeys::recentFile(place));
}

QStringList RecentFiles::storedEntries()
{
    QStringList entries;
    for (int place = 0; place < Count; ++place)
        entries << entry(place);
    return entries;
}

QStringList RecentFiles::paths(int count)
{
    QStringList found;
    const QStringList entries = storedEntries();
    // `count` limits the places looked at, not the paths found, so gaps make the result shorter.
    for (int place = 0; place < qMin(count, Count); ++place) {
        if (!entries[place].isEmpty() && entries[place] != emptyMark())
            found << entries[place];
    }
    return found;
}

void RecentFiles::clear()
{
    DocumentSettings::removeSection(SettingKeys::recentFile(0).section);
}
