#pragma once

#include <QString>

// The escape notation of the search dialog's boxes, which are one line high:
// "\n" stands for a line end (CR LF), "\t" for a tab and "\\" for one
// backslash; a backslash before anything else is an ordinary backslash, and
// "\N" and "\T" are read as "\n" and "\t". `tab` is what a tab is in the
// text at hand: the tab character for files, or the run of blanks that the
// editing box types in place of a tab.
class SearchEscapes
{
public:
    static QString escape(const QString &text, const QString &tab);
    static QString unescape(const QString &text, const QString &tab);
};
