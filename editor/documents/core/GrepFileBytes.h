// The raw search step of GrepFile, a template over the vector width of
// ByteVectors.h. Read by GrepFile.cpp only, twice: once as it stands and once
// between BYTE_VECTORS_AVX2_BEGIN and _END, each time inside a namespace of
// its own. Hence no include guard and no includes.

// Where the needle may start, from `i` on, while a whole vector of places
// fits: those where both its first and its last byte stand, a vector of
// places compared at a time; only those are compared in full. Answers true
// on a match, else false with `i` at the first place left to look at.
template <typename V>
inline bool holdsBytesIn(const char *data, qsizetype size, QByteArrayView needle, qsizetype &i)
{
    const qsizetype n = needle.size();
    const auto *bytes = reinterpret_cast<const unsigned char *>(data);
    const typename V::Vector first = V::all(needle.front());
    const typename V::Vector last = V::all(needle.back());
    for (; i + n - 1 + V::Width <= size; i += V::Width) {
        const auto starts = V::equal(V::load(bytes + i), first);
        const auto ends = V::equal(V::load(bytes + i + n - 1), last);
        for (quint64 mask = V::bits(V::andOf(starts, ends)); mask; mask &= mask - 1) {
            const qsizetype at = i + std::countr_zero(mask);
            if (std::memcmp(data + at + 1, needle.data() + 1, std::size_t(n - 2)) == 0)
                return true;
        }
    }
    return false;
}
