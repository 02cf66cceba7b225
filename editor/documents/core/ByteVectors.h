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
    // SSE2 has no byte shuffle to look bytes up in a table with.
    static constexpr bool HasLookup = false;
};

// The same, thirty-two bytes at a time, for processors that have them. Each
// operation is compiled for AVX2 on its own, whatever the program is built
// for; callers compiled for AVX2 too inline them, and run only where
// haveAvx2() says so.
struct Avx2
{
    using Vector = __m256i;
    static constexpr int Width = 32;
    __attribute__((target("avx2"))) static Vector load(const unsigned char *p)
    {
        return _mm256_loadu_si256(reinterpret_cast<const Vector *>(p));
    }
    __attribute__((target("avx2"))) static Vector all(int b) { return _mm256_set1_epi8(char(b)); }
    __attribute__((target("avx2"))) static Vector orOf(Vector a, Vector b) { return _mm256_or_si256(a, b); }
    __attribute__((target("avx2"))) static Vector andOf(Vector a, Vector b) { return _mm256_and_si256(a, b); }
    __attribute__((target("avx2"))) static Vector xorOf(Vector a, Vector b) { return _mm256_xor_si256(a, b); }
    __attribute__((target("avx2"))) static Vector notOf(Vector a) { return _mm256_xor_si256(a, all(0xFF)); }
    __attribute__((target("avx2"))) static Vector greater(Vector a, Vector b)
    {
        return _mm256_cmpgt_epi8(a, b);
    }
    __attribute__((target("avx2"))) static Vector equal(Vector a, Vector b)
    {
        return _mm256_cmpeq_epi8(a, b);
    }
    __attribute__((target("avx2"))) static quint64 bits(Vector mask)
    {
        return quint32(_mm256_movemask_epi8(mask));
    }
    // Each byte's entry in a table of sixteen, by its low four bits (the
    // top four of each index byte must be clear).
    static constexpr bool HasLookup = true;
    __attribute__((target("avx2"))) static Vector lookup(const unsigned char (&table)[16], Vector index)
    {
        const __m128i half = _mm_loadu_si128(reinterpret_cast<const __m128i *>(table));
        return _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(half), index);
    }
    __attribute__((target("avx2"))) static Vector lowNibbles(Vector a) { return andOf(a, all(0x0F)); }
    __attribute__((target("avx2"))) static Vector highNibbles(Vector a)
    {
        return andOf(_mm256_srli_epi16(a, 4), all(0x0F));
    }
};

// Functions defined between these two are compiled for AVX2, whatever the
// program is built for: code written once over the vector width is read a
// second time between them (inside a namespace of its own) for Avx2, so that
// every step of it, and every vector passed between the steps, is AVX2 code.
// Nothing else goes between them: a library's header read there would be
// compiled for AVX2 as well.
#if defined(__clang__)
#define BYTE_VECTORS_AVX2_BEGIN                                                                              \
    _Pragma("clang attribute push(__attribute__((target(\"avx2\"))), apply_to = function)")
#define BYTE_VECTORS_AVX2_END _Pragma("clang attribute pop")
#else
#define BYTE_VECTORS_AVX2_BEGIN _Pragma("GCC push_options") _Pragma("GCC target(\"avx2\")")
#define BYTE_VECTORS_AVX2_END _Pragma("GCC pop_options")
#endif

inline bool haveAvx2()
{
    static const bool have = __builtin_cpu_supports("avx2");
    return have;
}

} // namespace ByteVectors

#endif
