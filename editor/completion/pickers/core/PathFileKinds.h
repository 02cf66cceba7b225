#pragma once

#include <QString>
#include <QStringList>

// The file kinds that the path picker lists, and the folder listing itself:
// which files of a folder a kind shows, in which order, and how their sizes
// are written.
class PathFileKinds
{
public:
    // The entries of the kind list, in list order.
    static const QStringList &entries();
    // The kind the picker starts with (the files a home page mostly uses).
    static constexpr int HomePageKind = 6;
    // The last kind, which lists every file; also used for an index out of range.
    static constexpr int AllFilesKind = 7;

    // The wildcard pattern of a kind ("*.BMP;*.JPG;..."), "*.*" out of range.
    static QString pattern(int kind);
    // True when the file name matches one of the kind's wildcards, letter case
    // ignored ("*.*" matches every name, also one without a dot).
    static bool matches(int kind, const QString &fileName);
    // The names of the regular files of the folder that the kind shows,
    // sorted by name; hidden files (a leading ".") are left out.
    static QStringList files(const QString &folder, int kind);

    // The size column's text: the length in thousands of bytes with two
    // decimals, grouped in thousands, followed by "KB" (1234 gives "1.23KB").
    static QString sizeText(qint64 bytes);
};
