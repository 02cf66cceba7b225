#pragma once

#include <QtGlobal>

// The byte-wise vector operations that the CP932 check and the folder
// search are written in, at two widths: code written once over them is
// compiled for each, and the wider taken where the processor has it.
#if defined(__SSE2__)
#include <immintrin.h>

namespace ByteVectors {

// Sixteen bytes at a time, which every x86-64 processor has.
struct Sse2
{
    using Vector = __m128i;
    static constexpr int Width = 16;
    static Vector load(const unsigned char *p)
    {
        return _mm_loadu_si128(reinterpret_cast<const Vector *>(p));
    }
    static Vector all(int b) { return _mm_set1_epi8(char(b)); }
    static Vector orOf(Vector a, Vector b) { return _mm_or_si128(a, b); }
    static Vector andOf(Vector a, Vector b) { return _mm_and_si128(a, b); }
    static Vector xorOf(Vector a, Vector b) { return _mm_xor_si128(a, b); }
    static Vector notOf(Vector a) { return _mm_xor_si128(a, all(0xFF)); }
    static Vector greater(Vector a, Vector b) { return _mm_cmpgt_epi8(a, b); }
    static Vector equal(Vector a, Vector b) { return _mm_cmpeq_epi8(a, b); }
    static quint64 bits(Vector mask) { return quint16(_mm_movemask_epi8(mask)); }
};

// The same, thirty-two bytes at a time, for processors that have them.
#pragma GCC push_options
#pragma GCC target("avx2")
struct Avx2
{
    using Vector = __m256i;
    static constexpr int Width = 32;
    static Vector load(const unsigned char *p)
    {
        return _mm256_loadu_si256(reinterpret_cast<const Vector *>(p));
    }
    static Vector all(int b) { return _mm256_set1_epi8(char(b)); }
    static Vector orOf(Vector a, Vector b) { return _mm256_or_si256(a, b); }
    static Vector andOf(Vector a, Vector b) { return _mm256_and_si256(a, b); }
    static Vector xorOf(Vector a, Vector b) { return _mm256_xor_si256(a, b); }
    static Vector notOf(Vector a) { return _mm256_xor_si256(a, all(0xFF)); }
    static Vector greater(Vector a, Vector b) { return _mm256_cmpgt_epi8(a, b); }
    static Vector equal(Vector a, Vector b) { return _mm256_cmpeq_epi8(a, b); }
    static quint64 bits(Vector mask) { return quint32(_mm256_movemask_epi8(mask)); }
};
#pragma GCC pop_options

inline bool haveAvx2()
{
    static const bool have = __builtin_cpu_supports("avx2");
    return have;
}

} // namespace ByteVectors

#endif
