#pragma once

#include <QString>

// How the lines of a document's file end.
enum class LineEnd
{
    CrLf,
    Cr,
    Lf,
    // Lone CRs and lone LFs both: each line keeps the end it had.
    Mixed
};

// The line ends of a document's file. The editing box always holds CR LF;
// this says what a save writes in their place.
struct LineEnds
{
    LineEnd kind = LineEnd::CrLf;
    // For Mixed: the file's line ends in order, "\r" or "\n" for each, so
    // that a save writes every line back with its own end.
    QString own;

    LineEnds() = default;
    LineEnds(LineEnd kind, const QString &own = QString()) : kind(kind), own(own) {}
    bool operator==(const LineEnds &other) const = default;

    // The line end written after the box's line `line` (0-based). A Mixed
    // file's lines beyond those it had when read take its last line end.
    QString after(qsizetype line) const;

    // The status-bar form: "CR+LF", "CR", "LF", or "(不明)" for Mixed.
    static QString text(LineEnd kind);
};
