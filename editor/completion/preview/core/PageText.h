#pragma once

#include <QString>

// The text that travels between the editing box and a page file or the
// WYSIWYG window, and the values the window's tool strip shows.
class PageText
{
public:
    // Every character CP932 cannot hold becomes a decimal numeric character
    // reference (U+00A9 gives "&#169;"), so that nothing turns into "?".
    static QString withReferences(const QString &text);

    // The bytes of a page file: the text with references, in CP932, with one
    // CR LF appended.
    static QByteArray pageFileBytes(const QString &text);

    // The page's markup as it goes back to the editing box: references as
    // above, line ends as CR LF, and the one CR LF that the page file added
    // taken off again.
    static QString returnedText(const QString &pageHtml);

    // Whether closing must ask before the editing box takes the text.
    static bool differs(const QString &returned, const QString &editorText) { return returned != editorText; }

    // Index in the size list ("(???)", "1" .. "7") for the engine's font
    // size answer; 0 for a mixed or unknown size.
    static int fontSizeIndex(const QString &value);

    // The colour box's text for the engine's colour answer ("rgb(r, g, b)"
    // or "#rrggbb"): "#RRGGBB", or "#??????" when there is no single colour.
    static QString colourText(const QString &value);
};
