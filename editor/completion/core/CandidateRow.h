#pragma once

#include <QString>

// Completion modes (the pop-up's EditMode).
enum CompletionMode : int
{
    NoMode = 0,
    TagMode = 1,
    AttributeMode = 2,
    ValueMode = 3,
    DictionaryMode = 5,
    // Stored before the first marking so that every mode counts as new.
    UnmarkedMode = -9,
};

// Kinds of candidate rows; the numbers are the rows' icon indexes.
enum class RowKind : int
{
    Tag = 1,
    Attribute = 2,
    Keyword = 3,
    EventHandler = 4,
    Value = 5,
    FontName = 6,
    Favourite = 7,
    DictionaryWord = 8,
};

// One row of the completion pop-up.
struct CandidateRow
{
    QString text; // what is typed into the document
    RowKind kind = RowKind::Tag;
    int mode = TagMode; // the mode the row belongs to
    QString tip;        // tool tip and status text; may be empty
    int colour = 0;     // normal text colour as red + 256 * green + 65536 * blue

    bool operator==(const CandidateRow &) const = default;
};

// Colour of a row outside the current mode.
constexpr int kGhostColour = 13816530; // RGB 210, 210, 210
