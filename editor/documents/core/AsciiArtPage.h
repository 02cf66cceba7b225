#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The page that shows an ASCII-art document as a bulletin-board post: the
// text with its line ends as line breaks, put into the page template with the
// time, the user's name and an ID placeholder.
class AsciiArtPage
{
public:
    // The template `2ch_temp.htm` in the folder of data files.
    static QString templatePath(const QString &dataFolder);

    // Every CR LF of the text becomes "<br>" and CR LF.
    static QString pageText(const QString &text);

    // The page for the box's text. Without a template the page is the page
    // text alone. The placeholders are replaced in the order [%AA%],
    // [%TIME%], [%NAME%], [%ID%], each everywhere in what the previous step
    // left, so a [%TIME%] written in the document is filled in too.
    static QString page(const QString &text, const std::optional<QString> &pageTemplate, const QDateTime &now,
                        const QString &userName);
};
