#pragma once

#include <QString>
#include <QStringList>

// The snippets of the ASCII-art palette from AA.lib: [AA_CHAR] AA0000,
// AA0001, ... in order, up to the first missing or empty value.
class AsciiArtList
{
public:
    // The entries of the file at `path`; none when it is missing.
    static QStringList read(const QString &path);
};
