#pragma once

#include <QList>
#include <QString>

// The filter lists of the Open and Save As dialogs ("description|patterns|
// ..."; index 1 is the first pair) and the Save As dialog's choice of filter
// and proposed name for a document.
class FileFilters
{
public:
    // One kind of file that the Open dialog and the folder pane offer: the
    // text shown and the patterns it stands for (";" between them).
    struct Kind
    {
        QString description;
        QString patterns;
    };
    // Every kind in list order: the user-defined patterns, the text kinds,
    // pictures, archives only when `archives` is set, and all files last.
    static QList<Kind> openKinds(const QString &userExt, bool archives);

    // The open filter: the user-defined patterns first, the text kinds,
    // pictures, archives only when `archives` is set, and all files last.
    static QString OpenFilterString(const QString &userExt, bool archives);
    // The save filter: one entry per extension, all files last.
    static QString SaveFilterString();
    // Number of entries of the save filter.
    static int saveFilterCount();
    // The save filter entry of an extension (any letter case, no dot); the
    // last entry (all files) for one not in the list.
    static int saveFilterIndex(const QString &extension);
};
