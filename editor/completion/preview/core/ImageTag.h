#pragma once

#include <QString>

// The picture the detailed image command inserts: its source, alternative
// text and size, written as one img tag.
struct ImageTag
{
    QString source;
    QString alternative;
    QString width;  // "" for the picture's own width
    QString height; // "" for the picture's own height

    // A size as the tag takes it: empty, whole pixels or a whole percentage.
    static bool isSize(const QString &text);
    // True when the tag can be written: a source and sizes that are sizes.
    bool isComplete() const;
    // The img tag, every value quoted and escaped; an empty alternative text
    // or size is left out.
    QString markup() const;
};
