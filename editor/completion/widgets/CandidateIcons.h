#pragma once

#include <QIcon>

// The eight small pictures of candidate rows (tag, attribute, keyword,
// event handler, value, font, favourite, dictionary word), drawn here.
class CandidateIcons
{
public:
    // The picture of a row kind (1..8); a null icon for any other number.
    static QIcon icon(int kind);
};
