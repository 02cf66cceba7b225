/*
 * Fills a probing table that grows before it would pass half full, so the loops of insert and find
 * always reach an empty slot and stop.
 */
#include "ProfileNameIndex.h"

void ProfileNameIndex::clear()
{
    m_slots.clear();
    m_count = 0;
}

void ProfileNameIndex::insert(quint32 hash, qsizetype value)
{
    // With 16 slots the ninth insert (2 * 9 > 16) doubles the table first.
    if (2 * (m_count + 1) > qsizetype(m_slots.size()))
        grow();
    const size_t mask = m_slots.size() - 1;
    size_t at = hash & mask;
    while (m_slots[at].value >= 0)
        at = (at + 1) & mask;
    m_slots[at] = Slot{hash, value};
    ++m_count;
}

void ProfileNameIndex::grow()
{
    std::vector<Slot> old;
    old.swap(m_slots);
    m_slots.resize(old.empty() ? 16 : 2 * old.size());
    m_count = 0;
    for (const Slot &slot : old) {
        if (slot.value >= 0)
            insert(slot.hash, slot.value);
    }
}
