#pragma once

#include <QString>
#include <QStringList>

// What the font picker offers and which of its rows and sizes a preset
// choice selects.
class FontChoice
{
public:
    // The face a new picker proposes, and the fallback for an unknown one.
    static QString defaultName();
    // The sizes of the size list, in list order ("8" to "72").
    static const QStringList &sizes();
    // The entry a preset size selects: the largest listed size not above
    // it, "8" for anything smaller (13 selects "12", 100 selects "72").
    static int sizeIndex(int points);

    // The font rows: the Japanese names that the program maps to installed
    // fonts first, then the installed families in the order given, each
    // name once.
    static QStringList rows(const QStringList &installed);
    // The row a preset face selects: the first row equal to it with letter
    // case ignored, else the row of the default face, else row 0; -1 when
    // there are no rows.
    static int rowOf(const QStringList &rows, const QString &name);
};
