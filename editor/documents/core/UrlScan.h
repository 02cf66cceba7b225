#pragma once

#include "TextSearch.h"

#include <QString>

// Collects every address that begins with a search text, one pass per hit so
// that a window can stay responsive between them. Each pass looks for the
// search text from the start of what is left; the hit runs up to the first
// line break, double quote, ">" or blank after its start, and the text is
// then cut behind that terminator's first character.
class UrlScan
{
public:
    // exact compares the characters as they are; otherwise letter case and
    // character width are ignored.
    UrlScan(const QString &text, const QString &key, bool exact);

    // Finds the next hit and appends it; false once no hit is left (also at
    // once for an empty text or an empty search text).
    bool next();
    // Runs next() until the end.
    void runToEnd();

    // Share of the text passed, 0 to 100, to the nearest whole number.
    int percent() const;
    // The hits so far, each followed by CR LF.
    const QString &result() const { return m_result; }
    qsizetype hits() const { return m_hits; }

private:
    QString m_text;
    TextSearch m_search;
    qsizetype m_rest = 0;
    qsizetype m_hits = 0;
    QString m_result;
};
