#pragma once

#include "ArchiveTypes.h"

// Counts the bytes packed so far against the total and asks the caller's
// progress function, at most once a megabyte.
class PackProgress
{
public:
    PackProgress(const ArchiveTypes::Progress &progress, qint64 total) : m_progress(progress), m_total(total)
    {}

    // Adds bytes; false when the caller cancelled.
    bool add(qint64 bytes)
    {
        m_done += bytes;
        m_sinceTick += bytes;
        if (m_sinceTick < 1024 * 1024)
            return true;
        return tick();
    }
    // Asks at once (between entries).
    bool tick()
    {
        m_sinceTick = 0;
        return !m_progress || m_progress(m_done, m_total);
    }

private:
    const ArchiveTypes::Progress &m_progress;
    qint64 m_total;
    qint64 m_done = 0;
    qint64 m_sinceTick = 0;
};
