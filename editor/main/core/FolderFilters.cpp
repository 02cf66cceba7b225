/*
 * Builds the folder pane's filter entries and reads the file name patterns back out of an entry's
 * text. The descriptions come from the Open dialog's kinds, so patterns depends on each one
 * carrying its patterns in its last parentheses. Nothing is cached.
 */
#include "FolderFilters.h"

#include "FileFilters.h"

QString FolderFilters::defaultUserExt()
{
    return QStringLiteral("*.txt;*.htm;*.html;*.jpg;*.gif;*.bmp");
}

QStringList FolderFilters::entries(const QString &userExt, bool archivesOffered)
{
    // The Open dialog's kinds; the pane filters by the patterns its entries name.
    QStringList list;
    for (const FileFilters::Kind &kind : FileFilters::openKinds(userExt, archivesOffered))
        list.append(kind.description);
    return list;
}

QStringList FolderFilters::patterns(const QString &entry)
{
    // Searching from the end skips earlier parentheses: "Text (old) (*.txt; *.htm)" gives "*.txt"
    // and "*.htm".
    const qsizetype open = entry.lastIndexOf(QLatin1Char('('));
    const qsizetype close = entry.lastIndexOf(QLatin1Char(')'));
    QStringList result;
    if (open >= 0 && close > open) {
        const QStringList parts = entry.mid(open + 1, close - open - 1).split(QLatin1Char(';'));
        for (const QString &part : parts) {
            const QString pattern = part.trimmed();
            if (pattern.isEmpty())
                continue;
            // A file name on Linux need not have a dot; "*.*" still means all.
            result.append(pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
        }
    }
    // Also reached for "()" or "(;)", whose parts are all empty, so the result never is.
    if (result.isEmpty())
        result.append(QStringLiteral("*"));
    return result;
}

int FolderFilters::startIndex(bool extIndexOn, int extIndexNo, int entryCount)
{
    if (!extIndexOn || extIndexNo < 1 || extIndexNo > entryCount)
        return 0;
    return extIndexNo - 1;
}
