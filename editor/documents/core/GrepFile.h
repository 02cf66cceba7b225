#pragma once

#include "TextSearch.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <optional>
#include <vector>

// Searches one file of the folder search. The file is read in slices of a
// fixed size, each decoded as CP932 and searched on its own, with the tail
// of the slice before carried over so that a match running across the cut
// is still found: memory stays the same whatever the file's size.
class GrepFile
{
public:
    enum Outcome : char
    {
        Miss,
        Hit,
        // Found, or not found, in a file whose bytes are not all CP932.
        HitNotCp932,
        MissNotCp932,
        Unreadable,
        // NUL bytes in the first slice: a picture, an archive or the like,
        // which the search passes over without a word.
        Binary
    };

    struct Result
    {
        Outcome outcome = Miss;
        // The most bytes held at once for the file: the slice with its
        // carried tail and the text decoded (and folded) from it.
        qsizetype largestBuffer = 0;
    };

    static constexpr qsizetype DefaultSlice = 1 << 20;

    // Byte strings of which a valid slice must hold one to be decoded and
    // searched at all; nothing when every slice is.
    using RawForms = std::optional<std::vector<QByteArray>>;

    // The raw forms that fit the search (nothing when none can be told):
    // in exact mode the search text's one CP932 form (see
    // Cp932Check::uniqueBytes), folded every form of one of the characters
    // it folds to (see Cp932Check::formsFoldingTo).
    static RawForms rawForms(const TextSearch &search);

    GrepFile(const TextSearch &search, RawForms rawForms, qsizetype sliceBytes = DefaultSlice);

    // Stops reading soon after `cancel` turns true (the outcome is Miss then).
    Result look(const QString &path, const std::atomic_bool &cancel) const;
    // The same, reading into `buffer`, which a caller searching many files
    // keeps from one file to the next: it grows to a slice and its carried
    // tail once, rather than being allocated and faulted in for every file.
    Result look(const QString &path, const std::atomic_bool &cancel, QByteArray &buffer) const;
    // The same for the file `name` of the folder open as `folder` (a
    // descriptor, or AT_FDCWD for the working folder): a caller reading a
    // folder's files one after another spares the look-up of the folder's
    // path for each of them.
    Result look(int folder, const QString &name, const std::atomic_bool &cancel, QByteArray &buffer) const;

private:
    bool occursIn(QByteArrayView bytes, bool valid, Result &result) const;

    const TextSearch &m_search;
    const RawForms m_rawForms;
    const qsizetype m_slice;
};
