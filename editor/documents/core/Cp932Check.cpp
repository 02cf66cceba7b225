#include "Cp932Check.h"

#include "ByteVectors.h"
#include "Cp932Codec.h"
#include "TextSearch.h"

#include <array>
#include <bit>
#include <cstring>

namespace {

// Which single bytes decode to a character, which start a pair, and which
// pairs decode: taken from the codec itself, once.
struct Tables
{
    enum Kind : unsigned char
    {
        Invalid,
        Single,
        Lead
    };
    std::array<Kind, 256> kind{};
    // The characters with one byte form, and those with more: a bit each.
    // Bits rather than counts, as every search builds these at its start
    // and every page touched then costs.
    std::array<quint64, 1024> oneForm{};
    std::array<quint64, 1024> moreForms{};
    // False when some valid bytes decode to other than one unit.
    bool oneUnitEach = true;

    static bool bit(const std::array<quint64, 1024> &bits, std::size_t at)
    {
        return (bits[at >> 6] >> (at & 63)) & 1;
    }
    static void setBit(std::array<quint64, 1024> &bits, std::size_t at)
    {
        bits[at >> 6] |= quint64(1) << (at & 63);
    }

    void count(char16_t decoded) { setBit(bit(oneForm, decoded) ? moreForms : oneForm, decoded); }

    // Asks the codec for every byte and pair the way decode reads them: a
    // byte that is a character alone stays one, and the byte after it
    // starts another; a lead byte takes the trail byte with it.
    Tables()
    {
        for (int b = 0; b < 256; ++b) {
            const std::optional<char16_t> single = Cp932Codec::singleCharacter((unsigned char)b);
            if (Cp932Codec::isLeadByte((unsigned char)b))
                kind[std::size_t(b)] = Lead;
            else
                kind[std::size_t(b)] = single ? Single : Invalid;
            if (kind[std::size_t(b)] == Single)
                count(*single);
            if (kind[std::size_t(b)] != Lead)
                continue;
            for (int t = 0; t < 256; ++t) {
                bool valid = false;
                if (single) {
                    // Two characters: valid, but no form of one.
                    valid = Cp932Codec::singleCharacter((unsigned char)t).has_value();
                    oneUnitEach = oneUnitEach && !valid;
                } else if (const std::optional<char16_t> both =
                               Cp932Codec::pairCharacter((unsigned char)b, (unsigned char)t)) {
                    valid = true;
                    count(*both);
                }
                if (valid)
                    setBit(pairBits, std::size_t(t << 8 | b));
            }
        }
        checkRanges();
    }

    // The lead and trail bytes that decode together, one bit each, small
    // enough to stay in the nearest cache, indexed by lead | trail << 8: the two bytes read as one
    // little-endian number.
    std::array<quint64, 1024> pairBits{};
    // True when the codec's bytes fall into the ranges that isValid's
    // block check tests for (as every CP932 converter has them): lead bytes
    // 0x81-0x9F and 0xE0-0xFC, no character of its own at 0x80, 0xA0 and
    // 0xFD-0xFF, every other single byte a character, and no pair whose
    // trail byte lies outside 0x40-0x7E and 0x80-0xFC.
    bool blockRanges = true;
    // True when every lead byte outside 0x81-0x88, 0x98, 0xEA-0xEF and 0xFC
    // (the rows with gaps) makes a character with each of those trail bytes.
    bool fullRowsElsewhere = true;
    // True when the kana and the punctuation, the commonest characters of
    // the rows with gaps, all decode: 0x82 with 0x9F-0xF1 (hiragana), 0x83
    // with 0x40-0x96 but 0x7F (katakana) and 0x81 with 0x40-0xAC but 0x7F
    // (signs). The block check then looks none of them up.
    bool kanaSpans = true;

    static bool trailInRange(int t) { return (t >= 0x40 && t <= 0x7E) || (t >= 0x80 && t <= 0xFC); }
    static bool isKana(int b, int t)
    {
        return (b == 0x82 && t >= 0x9F && t <= 0xF1) || (b == 0x83 && t >= 0x40 && t <= 0x96 && t != 0x7F) ||
               (b == 0x81 && t >= 0x40 && t <= 0xAC && t != 0x7F);
    }
    static bool rowMayHaveGaps(int b)
    {
        return (b >= 0x81 && b <= 0x88) || b == 0x98 || (b >= 0xEA && b <= 0xEF) || b == 0xFC;
    }

    void checkRanges()
    {
        for (int b = 0; b < 256; ++b) {
            const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
            const bool invalid = b == 0x80 || b == 0xA0 || b >= 0xFD;
            const Kind expected = lead ? Lead : invalid ? Invalid : Single;
            blockRanges = blockRanges && kind[std::size_t(b)] == expected;
            for (int t = 0; t < 256; ++t) {
                const bool valid = pairValid(b, t);
                blockRanges = blockRanges && (!valid || trailInRange(t));
                if (lead && !rowMayHaveGaps(b))
                    fullRowsElsewhere = fullRowsElsewhere && valid == trailInRange(t);
                kanaSpans = kanaSpans && (valid || !isKana(b, t));
            }
        }
    }

    // Whether the pair starting at `at` makes a character; the compiler
    // reads the two bytes as one word.
    bool pairValid(const unsigned char *at) const
    {
        return bit(pairBits, std::size_t(at[0]) | std::size_t(at[1]) << 8);
    }
    bool pairValid(int lead, int trail) const { return bit(pairBits, std::size_t(trail << 8 | lead)); }

    static const Tables &instance()
    {
        static const Tables tables;
        return tables;
    }
};

bool asciiWord(const unsigned char *p)
{
    quint64 word;
    std::memcpy(&word, p, 8);
    return (word & 0x8080808080808080ULL) == 0;
}

#if defined(__SSE2__)

using ByteVectors::Avx2;
using ByteVectors::Sse2;

// One bit per byte of a 64-byte block.
struct BlockBits
{
    quint64 lead = 0;
    // Lead bytes of the rows with gaps (see Tables::rowMayHaveGaps).
    quint64 gapRow = 0;
    // Bytes that are no character where one starts: 0x80, 0xA0, 0xFD-0xFF.
    quint64 badStart = 0;
    // Bytes that end no double-byte character: below 0x40, 0x7F, 0xFD-0xFF.
    quint64 badTrail = 0;
    // Bytes that start a kana or a sign with the byte after them (see
    // Tables::isKana).
    quint64 kana = 0;
};

// Classes of bytes told by the byte's two halves, for vectors that can look
// bytes up in a table of sixteen: a byte is in class k (one bit) when the
// entry of its high half and that of its low half both hold bit k, so that
// a class is every byte of some high halves with some low halves. A class
// added twice takes every high half of both with every low half of both.
struct NibbleClasses
{
    unsigned char high[16]{};
    unsigned char low[16]{};

    constexpr NibbleClasses add(unsigned char bit, int highFrom, int highTo, int lowFrom, int lowTo) const
    {
        NibbleClasses more = *this;
        for (int h = highFrom; h <= highTo; ++h)
            more.high[h] |= bit;
        for (int l = lowFrom; l <= lowTo; ++l)
            more.low[l] |= bit;
        return more;
    }
};

// The ranges the block check tests for (see Tables::blockRanges and
// Tables::rowMayHaveGaps), a class or two of bytes each.
enum ByteKind : unsigned char
{
    Lead8x = 0x01,   // 0x81-0x8F
    Lead9xEx = 0x02, // 0x90-0x9F, 0xE0-0xEF
    LeadFx = 0x04,   // 0xF0-0xFC
    Bad80A0 = 0x08,  // 0x80, 0xA0: no character where one starts
    HighFx = 0x10,   // 0xFD-0xFF: neither a character nor a trail byte
    Control = 0x20,  // 0x00-0x3F: no trail byte
    Delete = 0x40,   // 0x7F: no trail byte
    LeadKinds = Lead8x | Lead9xEx | LeadFx,
    BadStartKinds = Bad80A0 | HighFx,
    BadTrailKinds = HighFx | Control | Delete,
};
constexpr NibbleClasses kByteKinds = NibbleClasses()
                                         .add(Lead8x, 0x8, 0x8, 0x1, 0xF)
                                         .add(Lead9xEx, 0x9, 0x9, 0x0, 0xF)
                                         .add(Lead9xEx, 0xE, 0xE, 0x0, 0xF)
                                         .add(LeadFx, 0xF, 0xF, 0x0, 0xC)
                                         .add(Bad80A0, 0x8, 0x8, 0x0, 0x0)
                                         .add(Bad80A0, 0xA, 0xA, 0x0, 0x0)
                                         .add(HighFx, 0xF, 0xF, 0xD, 0xF)
                                         .add(Control, 0x0, 0x3, 0x0, 0xF)
                                         .add(Delete, 0x7, 0x7, 0xF, 0xF);
// The lead bytes of the rows with gaps: 0x81-0x88, 0x98, 0xEA-0xEF, 0xFC.
constexpr NibbleClasses kGapRows = NibbleClasses()
                                       .add(0x01, 0x8, 0x8, 0x1, 0x8)
                                       .add(0x02, 0x9, 0x9, 0x8, 0x8)
                                       .add(0x04, 0xE, 0xE, 0xA, 0xF)
                                       .add(0x08, 0xF, 0xF, 0xC, 0xC);
// Trail bytes of the kana and the signs (see Tables::isKana) in classes,
// and the lead bytes 0x81-0x83 with the classes that each makes a
// character with: a pair is one of them when the lead byte's classes and
// the trail byte's share a bit. The signs 0x8197-0x819E are left to the
// look-up, which costs a class fewer.
enum KanaTrail : unsigned char
{
    Trail4x5x6x8x = 0x01, // signs, katakana
    Trail70to7E = 0x02,   // signs, katakana
    Trail90to96 = 0x04,   // signs, katakana
    Trail9F = 0x08,       // signs, hiragana
    TrailA0toAC = 0x10,   // signs, hiragana
    TrailAxExHigh = 0x20, // 0xAD-0xAF ... 0xED-0xEF: hiragana
    TrailBxExLow = 0x40,  // 0xB0-0xBC ... 0xE0-0xEC: hiragana
    TrailF0F1 = 0x80,     // hiragana
    SignTrails = Trail4x5x6x8x | Trail70to7E | Trail90to96 | Trail9F | TrailA0toAC,
    HiraganaTrails = Trail9F | TrailA0toAC | TrailAxExHigh | TrailBxExLow | TrailF0F1,
    KatakanaTrails = Trail4x5x6x8x | Trail70to7E | Trail90to96,
};
constexpr NibbleClasses kKanaTrails = NibbleClasses()
                                          .add(Trail4x5x6x8x, 0x4, 0x6, 0x0, 0xF)
                                          .add(Trail4x5x6x8x, 0x8, 0x8, 0x0, 0xF)
                                          .add(Trail70to7E, 0x7, 0x7, 0x0, 0xE)
                                          .add(Trail90to96, 0x9, 0x9, 0x0, 0x6)
                                          .add(Trail9F, 0x9, 0x9, 0xF, 0xF)
                                          .add(TrailA0toAC, 0xA, 0xA, 0x0, 0xC)
                                          .add(TrailAxExHigh, 0xA, 0xE, 0xD, 0xF)
                                          .add(TrailBxExLow, 0xB, 0xE, 0x0, 0xC)
                                          .add(TrailF0F1, 0xF, 0xF, 0x0, 0x1);
constexpr NibbleClasses kanaLeads()
{
    NibbleClasses leads;
    leads.high[0x8] = 0xFF;
    leads.low[0x1] = SignTrails;
    leads.low[0x2] = HiraganaTrails;
    leads.low[0x3] = KatakanaTrails;
    return leads;
}
constexpr NibbleClasses kKanaLeads = kanaLeads();

// The steps of the check, written once over the vector width: as they stand
// for SSE2, and again compiled for AVX2 (the header holds no includes of its
// own, so it can be read inside a namespace twice).
namespace narrow {
#include "Cp932CheckBlocks.h"
} // namespace narrow
BYTE_VECTORS_AVX2_BEGIN
namespace wide {
#include "Cp932CheckBlocks.h"
} // namespace wide
BYTE_VECTORS_AVX2_END

// The block check with every step compiled for AVX2.
__attribute__((target("avx2"), flatten)) bool blocksValidAvx2(const Tables &tables, const unsigned char *in,
                                                              qsizetype size, qsizetype &checked)
{
    return wide::blocksValid<Avx2>(tables, in, size, checked);
}

bool blocksValidWith(Cp932Check::Vectors vectors, const Tables &tables, const unsigned char *in,
                     qsizetype size, qsizetype &checked)
{
    return ByteVectors::haveAvx2() && vectors == Cp932Check::Vectors::Widest
               ? blocksValidAvx2(tables, in, size, checked)
               : narrow::blocksValid<Sse2>(tables, in, size, checked);
}

#endif

} // namespace

bool Cp932Check::isValid(QByteArrayView bytes)
{
    return isValid(bytes, Vectors::Widest);
}

bool Cp932Check::isValid(QByteArrayView bytes, [[maybe_unused]] Vectors vectors)
{
    const Tables &tables = Tables::instance();
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    // A file of ASCII only, or its ASCII start, takes no block check: a
    // page's Japanese text starts within its first few blocks and pays for
    // a few words' test only. The blocks keep their places from the start.
    qsizetype ascii = 0;
    while (ascii + 8 <= size && asciiWord(in + ascii))
        ascii += 8;
    i = ascii / 64 * 64;
    qsizetype checked = 0;
    if (tables.blockRanges && !blocksValidWith(vectors, tables, in + i, size - i, checked))
        return false;
    i += checked;
#endif
    while (i < size) {
        while (i + 8 <= size && asciiWord(in + i))
            i += 8;
        while (i < size && in[i] < 0x80)
            ++i;
        // Runs of double-byte characters take one look-up each.
        while (i + 1 < size && tables.pairValid(in + i))
            i += 2;
        if (i == size)
            break;
        // Half-width katakana and ASCII go on; a stray byte, a lead byte
        // before a wrong trail byte or at the very end do not.
        if (tables.kind[in[i]] != Tables::Single)
            return false;
        ++i;
    }
    return true;
}

namespace {

// Whether the folded comparison reads the character from `previous` to `at`
// as one with the character at `at`, or may do so once more bytes come
// (the bytes end at `at`, or inside the character there).
bool joinsNext(const Tables &tables, QByteArrayView bytes, qsizetype previous, qsizetype at)
{
    const QString before = Cp932Codec::decode(bytes.sliced(previous, at - previous));
    if (before.size() != 1)
        return false;
    const char16_t kana = TextSearch::fold(before.front().unicode());
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    const bool lead = at < bytes.size() && tables.kind[in[at]] == Tables::Lead;
    if (at == bytes.size() || (lead && at + 1 == bytes.size()))
        return TextSearch::takesMark(kana);
    const QString after = Cp932Codec::decode(bytes.sliced(at, lead && tables.pairValid(in + at) ? 2 : 1));
    return after.size() == 1 && TextSearch::joined(kana, TextSearch::fold(after.front().unicode()));
}

} // namespace

qsizetype Cp932Check::boundaryAtOrBefore(QByteArrayView bytes, qsizetype limit, bool folded)
{
    const Tables &tables = Tables::instance();
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype size = bytes.size();
    limit = qBound(qsizetype(0), limit, size);
    qsizetype i = 0;
    // Where the character before i starts; -1 when i is the first.
    qsizetype previous = -1;
    for (;;) {
        while (i + 8 <= limit && asciiWord(in + i)) {
            i += 8;
            previous = i - 1;
        }
        if (i >= limit)
            break;
        qsizetype next = i + 1;
        if (tables.kind[in[i]] == Tables::Lead) {
            if (i + 1 == size)
                break;
            if (tables.pairValid(in + i))
                next = i + 2;
        }
        if (next > limit)
            break;
        previous = i;
        i = next;
    }
    if (folded && previous >= 0 && joinsNext(tables, bytes, previous, i))
        return previous;
    return i;
}

qsizetype Cp932Check::validBoundaryAtOrBefore(QByteArrayView validBytes, qsizetype known, qsizetype limit)
{
    const Tables &tables = Tables::instance();
    const auto *in = reinterpret_cast<const unsigned char *>(validBytes.data());
    limit = qBound(qsizetype(0), limit, validBytes.size());
    qsizetype from = limit;
    while (from > known && tables.kind[in[from - 1]] == Tables::Lead)
        --from;
    return (limit - from) % 2 == 0 ? limit : limit - 1;
}

std::optional<QByteArray> Cp932Check::uniqueBytes(QStringView text)
{
    const Tables &tables = Tables::instance();
    for (const QChar c : text) {
        if (!Tables::bit(tables.oneForm, c.unicode()) || Tables::bit(tables.moreForms, c.unicode()))
            return std::nullopt;
    }
    bool ok = false;
    QByteArray bytes = Cp932Codec::encode(text, &ok);
    if (!ok || Cp932Codec::decode(bytes) != text)
        return std::nullopt;
    return bytes;
}

std::optional<std::vector<QByteArray>> Cp932Check::formsFoldingTo(char16_t key)
{
    const Tables &tables = Tables::instance();
    if (!tables.oneUnitEach)
        return std::nullopt;
    std::vector<QByteArray> forms;
    for (int b = 0; b < 256; ++b) {
        if (tables.kind[std::size_t(b)] == Tables::Single &&
            TextSearch::fold(*Cp932Codec::singleCharacter((unsigned char)b)) == key)
            forms.push_back(QByteArray(1, char(b)));
        if (tables.kind[std::size_t(b)] != Tables::Lead)
            continue;
        for (int t = 0; t < 256; ++t) {
            const char two[2] = {char(b), char(t)};
            if (tables.pairValid(b, t) &&
                TextSearch::fold(*Cp932Codec::pairCharacter((unsigned char)b, (unsigned char)t)) == key)
                forms.push_back(QByteArray(two, 2));
        }
    }
    return forms;
}
