#pragma once

#include <QString>

// What the editor tells about a file where it shows one: in the folder
// pane's information tip and in the file information window alike.
class FileSummary
{
public:
    // The file's size, type, attributes and last change, each on a line of
    // its own under its heading, in CR LF lines.
    static QString text(const QString &path);
};
