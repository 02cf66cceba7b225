#pragma once

#include <QString>
#include <QStringList>

// The file-type filter list of the folder pane: its entries and the file
// name patterns each entry stands for.
class FolderFilters
{
public:
    // The default of [Setting] UserExt.
    static QString defaultUserExt();

    // The entries in list order: the user-defined entry with userExt, the
    // fixed types, the archive entry only when archives open in the archive
    // window, and "all files" last.
    static QStringList entries(const QString &userExt, bool archivesOffered);

    // The patterns inside the last pair of parentheses of an entry, split at
    // ";" with blanks dropped; "*" for an entry without parentheses or
    // patterns. "*.*" stands for every file, with or without a dot.
    static QStringList patterns(const QString &entry);

    // The list index an entry selection starts at: ExtIndexNo - 1 when
    // ExtIndex is on and that index exists, else 0.
    static int startIndex(bool extIndexOn, int extIndexNo, int entryCount);
};
