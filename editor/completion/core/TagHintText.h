#pragma once

#include <QString>

#include <optional>

// The text of a tag hint: the explanation and default form of a tag from the
// tag candidate list, wrapped for the hint label.
class TagHintText
{
public:
    // The hint of a tag name: [EXPLAIN], one blank and [DEFTAG] of the first
    // entry of the list at `selectTagPath` whose [NAME] equals the name
    // without regard to letter case; nothing when no entry matches (or the
    // file is missing). The file is read afresh at every call.
    static std::optional<QString> lookup(const QString &selectTagPath, const QString &tagName);

    // Wraps a hint "explanation <tag ...>" so that the tag part runs in
    // pieces of at most WorpLen characters (a longer word stays whole), each
    // continuation line indented as wide as the explanation and two columns.
    // A text of at most WorpLen characters, a WorpLen below 10, or a text
    // without " <" comes back unchanged.
    static QString TipTagHelpStrings(const QString &Param, int WorpLen);
};
