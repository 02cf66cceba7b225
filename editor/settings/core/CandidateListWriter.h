#pragma once

#include "CandidateList.h"

#include <QString>

#include <vector>

// Writes a candidate list back to its file when the user changed it: the
// list's sections are replaced whole, in one atomic replacement of the file,
// with the rows sorted by name and numbered "001" upwards without a gap.
// Other sections of the file stay as they were.
class CandidateListWriter
{
public:
    enum class Result
    {
        Unchanged, // the list was not changed: the file is not touched
        Written,
        Failed // the folder or file could not be written; the file is as it was
    };

    // dataFolder is created when it is missing. A list the user emptied is
    // written empty; a row whose name would read back empty is left out, so
    // that it cannot end the list for the readers early.
    static Result write(const CandidateList &list, const QString &dataFolder);

    // The rows in the order they are written: sorted by their text,
    // without regard to letter case, equal texts in list order.
    static std::vector<CandidateList::Row> sortedRows(const CandidateList &list);
    // The first-section value of a row: keywords take their "!!" back.
    static QString storedName(CandidateList::Kind kind, const CandidateList::Row &row);
};
