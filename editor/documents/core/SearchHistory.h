#pragma once

#include <QString>
#include <QStringList>

// The histories of the search and replacement texts, newest first, kept in
// the [StrReg] section of a settings file under "Sear00", "Sear01", ... and
// "Tikan00", ...; values stand in double quotes so that blanks at either end
// survive the file. `file` is the settings file's path.
class SearchHistory
{
public:
    static const QString SearchPrefix;
    static const QString ReplacePrefix;

    // Moves (or puts) the text to the top; the list holds it once, letter
    // case counting. An empty text changes nothing.
    static void add(QStringList &list, const QString &text);

    // The list stored under the prefix; it ends at the first missing or
    // empty key.
    static QStringList load(const QString &file, const QString &prefix);
    // Writes every entry under the prefix; false when a write failed.
    static bool save(const QString &file, const QString &prefix, const QStringList &list);
    // Deletes the whole section.
    static bool clear(const QString &file);

    static QString key(const QString &prefix, int position);
};
