#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

// Line numbers found by the hash of a folded name. The caller hashes a name
// as it goes (see hashStep) and checks a candidate against its own text, so
// that a look-up builds no string. Open addressing with linear probing; the
// table never holds more than half its slots.
class ProfileNameIndex
{
public:
    // The hash of nothing, to be fed byte by byte with hashStep.
    static constexpr quint32 kHashStart = 2166136261u;
    static constexpr quint32 hashStep(quint32 hash, unsigned char byte) { return (hash ^ byte) * 16777619u; }

    void clear();
    // Adds the value under the hash. Callers add one value per name (the
    // first occurrence), so that find() has one answer.
    void insert(quint32 hash, qsizetype value);

    // The first value under the hash that `matches` accepts.
    template <typename Matches> std::optional<qsizetype> find(quint32 hash, Matches &&matches) const
    {
        if (m_slots.empty())
            return std::nullopt;
        const size_t mask = m_slots.size() - 1;
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot &slot = m_slots[at];
            if (slot.value < 0)
                return std::nullopt;
            if (slot.hash == hash && matches(slot.value))
                return slot.value;
        }
    }

private:
    struct Slot
    {
        quint32 hash = 0;
        qsizetype value = -1; // -1: empty
    };
    void grow();

    std::vector<Slot> m_slots;
    qsizetype m_count = 0;
};
