#pragma once

#include <QString>

#include <optional>

// The double-click word selection of the editing box, on the box's CR LF
// text: the word around the caret between blanks, ideographic blanks, tabs
// and the separator characters, never reaching beyond the caret's line.
class WordSelection
{
public:
    // A selection as the edit control counts it (CR LF are two characters).
    struct Range
    {
        int start = 0;
        int length = 0;
    };

    // The range to select for a caret at offset caret, or nothing when the
    // line is empty or the caret stands between two delimiters. Lines of any
    // length are searched whole.
    static std::optional<Range> wordAt(const QString &text, int caret, const QString &separators);
};
