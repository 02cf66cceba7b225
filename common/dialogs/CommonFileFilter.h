#pragma once

#include <QString>
#include <QStringList>

// The file dialogs' filter text ("description|pattern|description|pattern",
// patterns separated by ";") in the form of Qt's name filters.
class CommonFileFilter
{
public:
    // One Qt name filter per pair: the description, then the patterns in
    // parentheses, separated by blanks; "*.*" matches every file, as it
    // always did, and becomes "*". A trailing description without pattern
    // is dropped; an empty text gives no filter.
    static QStringList nameFilters(const QString &filter);

    // The extension a name typed without one gets in the save dialog: that of
    // the filter's first pattern when it is a plain "*.ext", else "".
    static QString defaultSuffix(const QString &nameFilter);
};
