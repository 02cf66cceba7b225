/*
 * Gathers the matches of a key, each with the characters that follow it up to a terminator.
 * Progress is held in m_rest alone: next() searches behind it and moves it on after a hit, and
 * percent() is worked out from it.
 */
#include "UrlScan.h"

#include "VbRuntime.h"

#include <algorithm>

UrlScan::UrlScan(const QString &text, const QString &key, bool exact)
    : m_text(text), m_search(key, exact ? TextSearch::Exact : TextSearch::Folded)
{}

bool UrlScan::next()
{
    if (m_search.needle().isEmpty() || m_rest >= m_text.size())
        return false;
    const QStringView rest = QStringView(m_text).mid(m_rest);
    const qsizetype at = m_search.indexIn(rest);
    if (at < 0)
        return false;
    // A hit without a terminator runs to the end of the text. In "x abc d" with the key "ab", at
    // is 2 and end becomes 5: the hit is "abc" and m_rest advances by 6.
    qsizetype end = rest.size();
    const auto earliest = [&](qsizetype found) {
        if (found >= 0)
            end = std::min(end, found);
    };
    earliest(rest.indexOf(u"\r\n", at));
    earliest(rest.indexOf(u'"', at));
    earliest(rest.indexOf(u'>', at));
    earliest(rest.indexOf(u' ', at));
    m_result += rest.mid(at, end - at);
    m_result += QStringLiteral("\r\n");
    ++m_hits;
    // The terminator's first character goes with the hit; of a CR LF the LF
    // stays in the text.
    m_rest += std::min(end + 1, rest.size());
    return true;
}

void UrlScan::runToEnd()
{
    while (next()) {
    }
}

int UrlScan::percent() const
{
    if (m_text.isEmpty())
        return 0;
    return int(VbRuntime::Round(double(std::min(m_rest, m_text.size())) * 100.0 / double(m_text.size())));
}
