#include "Cp932Codec.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <mutex>
#include <sys/mman.h>
#include <vector>

namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr char16_t kNoChar = 0xFFFF; // decode table: the bytes are not CP932
constexpr quint16 kNoBytes = 0xFFFF; // encode table: CP932 cannot hold the character
constexpr char kSubstitute = '?';

bool isAsciiWord(quint64 word)
{
    return (word & 0x8080808080808080ULL) == 0;
}

bool isAsciiText(QByteArrayView bytes)
{
    const char *data = bytes.data();
    const qsizetype size = bytes.size();
    quint64 seen = 0;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, data + i, 8);
        seen |= word;
    }
    for (; i < size; ++i)
        seen |= static_cast<unsigned char>(data[i]);
    return isAsciiWord(seen);
}

// The characters that the C library writes as the JIS code of a look-alike,
// which reads back as the Windows form (U+301C WAVE DASH becomes 0x8160 and
// reads back as U+FF5E). They are kept: text pasted from elsewhere carries
// these forms where a Japanese author means the Windows ones.
constexpr std::array<char16_t, 7> kJisLookAlikes = {0x301C, 0x2016, 0x2212, 0x2014, 0x00A2, 0x00A3, 0x00AC};

// Both directions as tables, filled from the C library's own CP932
// converter so that every mapping (the NEC and IBM rows, the characters with
// two codes) stays exactly the system's. Asking iconv per character on every
// call cost a second for a 50 MiB document; a look-up costs nanoseconds.
//
// The decoding tables are filled at once, as every reader needs them. A
// character's code is asked the first time it is encoded and kept: the whole
// encoding table took milliseconds of a fresh process's start, where most
// processes encode a few characters, or none.
class Cp932Tables
{
public:
    static const Cp932Tables &instance()
    {
        static const Cp932Tables tables;
        return tables;
    }

    // False when the C library has no CP932 converter: then no byte above
    // ASCII decodes and no character above ASCII encodes.
    bool available() const { return m_available; }

    // The character of a single byte, kNoChar when the byte is no character
    // by itself (a lead byte or an unused code).
    char16_t single(unsigned char b) const { return m_single[b]; }
    bool isLead(unsigned char b) const { return m_isLead[b]; }
    // The character of a lead and a trail byte, kNoChar when the pair is not CP932.
    char16_t pair(unsigned char lead, unsigned char trail) const { return m_pair[lead * 256 + trail]; }
    // The CP932 code of a UTF-16 unit at or above 0x80: below 0x100 one
    // byte, else lead * 256 + trail; kNoBytes when CP932 cannot hold it.
    quint16 code(char16_t unit) const
    {
        const quint16 known = s_codes[unit].load(std::memory_order_relaxed);
        return known != kUnasked ? known : askCode(unit);
    }

private:
    Cp932Tables() : m_pair(256 * 256, kNoChar)
    {
        m_single.fill(kNoChar);
        m_isLead.fill(false);
        iconv_t toText = iconv_open("UTF-16LE", "CP932");
        m_toBytes = iconv_open("CP932", "UTF-16LE");
        if (isOpen(toText)) {
            if (!fillDecodingAtOnce(toText))
                fillDecoding(toText);
            iconv_close(toText);
        }
        m_available = isOpen(toText) && isOpen(m_toBytes);
    }

    ~Cp932Tables()
    {
        if (isOpen(m_toBytes))
            iconv_close(m_toBytes);
    }

    static bool isOpen(iconv_t cd) { return cd != reinterpret_cast<iconv_t>(-1); }
    // A code not asked yet; no character above ASCII has code 0.
    static constexpr quint16 kUnasked = 0;

    char16_t decodeCode(quint16 code) const
    {
        if (code < 0x80)
            return char16_t(code);
        return code > 0xFF ? pair(code >> 8, code & 0xFF) : single(code);
    }

    // Asks the converter for the unit's code and keeps it. A character is
    // written only when its bytes read back as itself, so that a save never
    // changes text silently: U+00A5 would otherwise become 0x5C and read
    // back as "\", U+203E 0x7E and "~". The JIS look-alikes are the one
    // exception. Threads asking for the same unit at once find the same code.
    quint16 askCode(char16_t unit) const
    {
        quint16 code = kNoBytes;
        if (m_available && !QChar::isSurrogate(unit)) {
            unsigned char bytes[4];
            int size = -1;
            {
                const std::lock_guard lock(m_toBytesInUse);
                size = convert(m_toBytes, reinterpret_cast<const char *>(&unit), sizeof unit,
                               reinterpret_cast<char *>(bytes), sizeof bytes);
            }
            if (size == 1)
                code = bytes[0];
            else if (size == 2)
                code = quint16(bytes[0] << 8 | bytes[1]);
            if (code != kNoBytes && decodeCode(code) != unit &&
                std::find(kJisLookAlikes.begin(), kJisLookAlikes.end(), unit) == kJisLookAlikes.end())
                code = kNoBytes;
        }
        s_codes[unit].store(code, std::memory_order_relaxed);
        return code;
    }

    // Converts `in` completely; the output's size, or -1 when iconv stops
    // early (invalid or incomplete input).
    static int convert(iconv_t cd, const char *in, size_t inSize, char *out, size_t outSize)
    {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char *src = const_cast<char *>(in);
        char *dst = out;
        size_t srcLeft = inSize;
        size_t dstLeft = outSize;
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == size_t(-1) || srcLeft != 0)
            return -1;
        return int(dst - out);
    }

    // One conversion per byte, and per pair of a byte that is no character alone.
    void fillDecoding(iconv_t cd)
    {
        char16_t unit[2];
        for (int b = 0; b < 256; ++b) {
            const char one = char(b);
            if (convert(cd, &one, 1, reinterpret_cast<char *>(unit), sizeof unit) == 2) {
                m_single[b] = unit[0];
                continue;
            }
            for (int t = 0; t < 256; ++t) {
                const char two[2] = {char(b), char(t)};
                if (convert(cd, two, 2, reinterpret_cast<char *>(unit), sizeof unit) == 2) {
                    m_pair[b * 256 + t] = unit[0];
                    m_isLead[b] = true;
                }
            }
        }
    }

    // The same tables as fillDecoding from a few conversions: every byte
    // but the line feed, then every pair of a byte that is no character
    // alone, each followed by a line feed, in one buffer. False when the
    // converter's answer does not read as that; the tables are then left
    // as they were.
    bool fillDecodingAtOnce(iconv_t cd)
    {
        // The line feed separates, so it must read as itself.
        char16_t unit[2];
        if (convert(cd, "\n", 1, reinterpret_cast<char *>(unit), sizeof unit) != 2 || unit[0] != u'\n')
            return false;
        std::vector<char> entries;
        for (int b = 0; b < 256; ++b) {
            if (b != '\n')
                entries.insert(entries.end(), {char(b), '\n'});
        }
        std::vector<char16_t> decoded;
        if (!decodeEach(cd, entries, 1, decoded))
            return false;
        std::array<char16_t, 256> single;
        single.fill(kNoChar);
        single['\n'] = u'\n';
        for (int b = 0, at = 0; b < 256; ++b) {
            if (b != '\n')
                single[std::size_t(b)] = decoded[std::size_t(at++)];
        }
        entries.clear();
        entries.reserve(std::size_t(std::count(single.begin(), single.end(), kNoChar)) * 256 * 3);
        for (int b = 0; b < 256; ++b) {
            if (single[std::size_t(b)] != kNoChar)
                continue;
            for (int t = 0; t < 256; ++t)
                entries.insert(entries.end(), {char(b), char(t), '\n'});
        }
        if (!decodeEach(cd, entries, 2, decoded))
            return false;
        m_single = single;
        std::size_t at = 0;
        for (int b = 0; b < 256; ++b) {
            if (single[std::size_t(b)] != kNoChar)
                continue;
            for (int t = 0; t < 256; ++t) {
                const char16_t c = decoded[at++];
                m_pair[std::size_t(b * 256 + t)] = c;
                m_isLead[std::size_t(b)] = m_isLead[std::size_t(b)] || c != kNoChar;
            }
        }
        return true;
    }

    // Decodes `entries`: pieces of `width` bytes, each followed by a line
    // feed. Each piece's character goes into `decoded`, kNoChar when the
    // piece is none. A conversion runs up to the first piece that is no
    // character; the next one starts behind that piece. As a CP932
    // character is read alone, whatever stands around it, this gives what
    // one conversion per piece gives, at a fraction of the calls. False
    // when some piece does not read as one unit and the line feed as its
    // own (a converter that takes the line feed into a character).
    static bool decodeEach(iconv_t cd, const std::vector<char> &entries, int width,
                           std::vector<char16_t> &decoded)
    {
        const std::size_t step = std::size_t(width) + 1;
        const std::size_t count = entries.size() / step;
        decoded.assign(count, kNoChar);
        // A unit and a line feed per piece, and what a stopped piece made
        // before it stopped; a converter that makes more stops for want of
        // room, and its answer is not one unit each.
        std::vector<char16_t> units(2 * count + std::size_t(width));
        std::size_t piece = 0;
        while (piece < count) {
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            char *src = const_cast<char *>(entries.data()) + piece * step;
            size_t srcLeft = (count - piece) * step;
            char *dst = reinterpret_cast<char *>(units.data());
            size_t dstLeft = units.size() * sizeof(char16_t);
            const bool whole = iconv(cd, &src, &srcLeft, &dst, &dstLeft) != size_t(-1);
            if (!whole && errno != EILSEQ && errno != EINVAL)
                return false;
            const std::size_t stop = std::size_t(src - entries.data());
            // A conversion stops inside a piece, never at its line feed.
            if (!whole && stop % step == std::size_t(width))
                return false;
            const std::size_t done = whole ? count : stop / step;
            const std::size_t made = std::size_t(dst - reinterpret_cast<char *>(units.data())) / 2;
            // The pieces converted, a unit and a line feed each, then at
            // most a unit less than the stopped piece's bytes.
            const std::size_t pairs = done - piece;
            if (made < 2 * pairs || made - 2 * pairs > (whole ? 0 : std::size_t(width) - 1))
                return false;
            for (std::size_t k = 0; k < pairs; ++k) {
                if (units[2 * k + 1] != u'\n')
                    return false;
                decoded[piece + k] = units[2 * k];
            }
            // The stopped piece stays kNoChar.
            piece = whole ? count : done + 1;
        }
        return true;
    }

    std::array<char16_t, 256> m_single;
    std::array<bool, 256> m_isLead;
    std::vector<char16_t> m_pair;
    iconv_t m_toBytes = nullptr;
    mutable std::mutex m_toBytesInUse;
    bool m_available = false;
    // The codes asked so far, kUnasked for the others. Static storage that
    // starts as zeroes: the pages of characters never encoded are never
    // touched.
    static inline std::array<std::atomic<quint16>, 65536> s_codes{};
};

// True when the unit at `at` and the next one form a surrogate pair.
bool pairAt(QStringView text, qsizetype at)
{
    return QChar::isHighSurrogate(text[at].unicode()) && at + 1 < text.size() &&
           QChar::isLowSurrogate(text[at + 1].unicode());
}

// Shrinks a buffer that was sized for the worst case, once a good part of it
// went unused (a text full of double-byte characters); the C library gives
// the tail back without copying.
template <typename Buffer> void trimTo(Buffer &buffer, qsizetype used)
{
    buffer.resize(used);
    if (buffer.capacity() - used > used / 8)
        buffer.squeeze();
}

// Asks the kernel to back a large, freshly allocated buffer with huge pages
// before it is filled: a page fault is dear on a virtual machine, and a
// 100 MB text otherwise takes 25,000 of them.
void preferHugePages(void *data, qsizetype size)
{
    constexpr quintptr kHuge = 2 * 1024 * 1024;
    if (size < qsizetype(4 * kHuge))
        return;
    const quintptr begin = (quintptr(data) + kHuge - 1) & ~(kHuge - 1);
    const quintptr end = (quintptr(data) + quintptr(size)) & ~(kHuge - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
}

} // namespace

namespace {

// True when one of the word's eight bytes equals `byte`.
bool holdsByte(quint64 word, unsigned char byte)
{
    const quint64 x = word ^ (0x0101010101010101ULL * byte);
    return ((x - 0x0101010101010101ULL) & ~x & 0x8080808080808080ULL) != 0;
}

// What decoding found so far.
struct DecodeState
{
    bool valid = true;
    bool nul = false;
};

// Decodes bytes [0, size) into dst, moving dst on. As a text file's reader
// (AsFile) it also notes NUL bytes and stops at the first 0x1A, which no
// double-byte character holds: -1 then. A lead byte at the very end is left
// undecoded unless `last`. Answers the number of bytes decoded.
template <bool AsFile>
qsizetype decodeRun(const unsigned char *in, qsizetype size, bool last, char16_t *&dst, DecodeState &state)
{
    const Cp932Tables &tables = Cp932Tables::instance();
    qsizetype i = 0;
    while (i < size) {
        // HTML is mostly ASCII: widen eight such bytes at a time.
        quint64 word;
        while (i + 8 <= size && (std::memcpy(&word, in + i, 8), isAsciiWord(word)) &&
               (!AsFile || (!holdsByte(word, 0x1A) && !holdsByte(word, 0)))) {
            for (int k = 0; k < 8; ++k)
                dst[k] = in[i + k];
            dst += 8;
            i += 8;
        }
        if (i == size)
            break;
        if constexpr (!AsFile) {
            if (i + 8 <= size) {
                // The word holds a byte above ASCII: the ASCII bytes ahead
                // of it go at once.
                const int ascii = std::countr_zero(qFromLittleEndian(word) & 0x8080808080808080ULL) / 8;
                for (int k = 0; k < ascii; ++k)
                    dst[k] = in[i + k];
                dst += ascii;
                i += ascii;
            }
        }
        const unsigned char b = in[i];
        if (b < 0x80) {
            if constexpr (AsFile) {
                if (b == 0x1A)
                    return -1;
                state.nul = state.nul || b == 0;
            }
            *dst++ = b;
            ++i;
            continue;
        }
        if (const char16_t c = tables.single(b); c != kNoChar) {
            *dst++ = c;
            ++i;
            continue;
        }
        if (tables.isLead(b)) {
            if (i + 1 == size && !last)
                break; // its trail byte comes with the next piece
            if (i + 1 < size) {
                if (const char16_t c = tables.pair(b, in[i + 1]); c != kNoChar) {
                    *dst++ = c;
                    i += 2;
                    continue;
                }
            }
        }
        // A stray byte costs one character; the byte after it starts afresh,
        // so a lone lead byte does not swallow the character behind it.
        state.valid = false;
        *dst++ = kReplacement;
        ++i;
    }
    return i;
}

} // namespace

QString Cp932Codec::decode(QByteArrayView bytes, bool *valid)
{
    // Settings values are short, read over and over and mostly ASCII: such
    // bytes are widened at once, with no table.
    constexpr qsizetype kShort = 1024;
    if (bytes.size() <= kShort) {
        if (isAsciiText(bytes)) {
            if (valid)
                *valid = true;
            return QString::fromLatin1(bytes);
        }
        // Others are decoded on the stack and copied once into a string of
        // their own size, rather than into one sized for the worst case and
        // shrunk.
        char16_t units[kShort];
        char16_t *dst = units;
        DecodeState state;
        decodeRun<false>(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size(), true, dst,
                         state);
        if (valid)
            *valid = state.valid;
        return QString(reinterpret_cast<const QChar *>(units), dst - units);
    }
    QString out;
    // CP932 never yields more UTF-16 units than bytes.
    out.resize(bytes.size());
    preferHugePages(out.data(), out.size() * 2);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    DecodeState state;
    decodeRun<false>(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size(), true, dst, state);
    trimTo(out, dst - reinterpret_cast<char16_t *>(out.data()));
    if (valid)
        *valid = state.valid;
    return out;
}

Cp932Codec::TextDecoder::TextDecoder(qsizetype sizeHint)
{
    // One unit more than the bytes: the final feed asks room for a lead
    // byte kept back even when none is, and a text of single-byte
    // characters fills all the rest. Without it the whole text moved at
    // the end (a 50 MiB file copied 100 MB more, and faulted its pages).
    m_text.resize(std::max<qsizetype>(sizeHint, 0) + 1);
    preferHugePages(m_text.data(), m_text.size() * 2);
}

bool Cp932Codec::TextDecoder::feed(QByteArrayView bytes, bool last)
{
    if (m_stopped)
        return false;
    // Room for one unit per byte, and for the lead byte kept back.
    if (m_text.size() - m_used < bytes.size() + 1)
        m_text.resize(m_used + std::max<qsizetype>(bytes.size() + 1, m_text.size() / 2));
    char16_t *const begin = reinterpret_cast<char16_t *>(m_text.data());
    char16_t *dst = begin + m_used;
    DecodeState state{m_valid, m_nul};
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    qsizetype size = bytes.size();
    if (m_carry >= 0 && (size > 0 || last)) {
        // The lead byte kept back from the last piece, with its trail byte.
        const char16_t c = size > 0 ? Cp932Tables::instance().pair(uchar(m_carry), in[0]) : kNoChar;
        if (c != kNoChar) {
            *dst++ = c;
            ++in;
            --size;
        } else {
            *dst++ = kReplacement;
            state.valid = false;
        }
        m_carry = -1;
    }
    const qsizetype done = decodeRun<true>(in, size, last, dst, state);
    m_valid = state.valid;
    m_nul = state.nul;
    m_used = dst - begin;
    if (done < 0) {
        m_stopped = true;
        return false;
    }
    if (done < size)
        m_carry = in[done];
    return true;
}

QString Cp932Codec::TextDecoder::takeText()
{
    trimTo(m_text, m_used);
    m_used = 0;
    return std::move(m_text);
}

QByteArray Cp932Codec::encode(QStringView text, bool *ok)
{
    const Cp932Tables &tables = Cp932Tables::instance();
    bool allOk = true;
    QByteArray out;
    out.resize(text.size() * 2);
    char *dst = out.data();
    const qsizetype size = text.size();
    const char16_t *src = text.utf16();
    qsizetype i = 0;
    while (i < size) {
        const char16_t unit = src[i];
        if (unit < 0x80) {
            *dst++ = char(unit);
            ++i;
            continue;
        }
        const quint16 code = tables.code(unit);
        if (code == kNoBytes) {
            allOk = false;
            *dst++ = kSubstitute;
            // A surrogate pair is one character and one substitute.
            i += pairAt(text, i) ? 2 : 1;
            continue;
        }
        if (code > 0xFF)
            *dst++ = char(code >> 8);
        *dst++ = char(code & 0xFF);
        ++i;
    }
    trimTo(out, dst - out.data());
    if (ok)
        *ok = allOk;
    return out;
}

bool Cp932Codec::isAvailable()
{
    return Cp932Tables::instance().available();
}

bool Cp932Codec::canEncode(QStringView text)
{
    const Cp932Tables &tables = Cp932Tables::instance();
    for (QChar c : text) {
        if (c.unicode() >= 0x80 && tables.code(c.unicode()) == kNoBytes)
            return false;
    }
    return true;
}

qsizetype Cp932Codec::byteLength(QStringView text)
{
    const Cp932Tables &tables = Cp932Tables::instance();
    qsizetype length = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const char16_t unit = text[i].unicode();
        const quint16 code = unit < 0x80 ? unit : tables.code(unit);
        if (code == kNoBytes) {
            ++length;
            i += pairAt(text, i) ? 2 : 1;
            continue;
        }
        length += code > 0xFF ? 2 : 1;
        ++i;
    }
    return length;
}

bool Cp932Codec::isLeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

std::optional<char16_t> Cp932Codec::singleCharacter(unsigned char b)
{
    if (b < 0x80)
        return char16_t(b);
    const char16_t c = Cp932Tables::instance().single(b);
    return c == kNoChar ? std::nullopt : std::optional<char16_t>(c);
}

std::optional<char16_t> Cp932Codec::pairCharacter(unsigned char lead, unsigned char trail)
{
    const Cp932Tables &tables = Cp932Tables::instance();
    if (!tables.isLead(lead))
        return std::nullopt;
    const char16_t c = tables.pair(lead, trail);
    return c == kNoChar ? std::nullopt : std::optional<char16_t>(c);
}

QByteArray Cp932Codec::truncate(const QByteArray &bytes, qsizetype maxBytes)
{
    const qsizetype kept = truncatedSize(bytes, maxBytes);
    return kept == bytes.size() ? bytes : bytes.left(kept);
}

qsizetype Cp932Codec::truncatedSize(QByteArrayView bytes, qsizetype maxBytes)
{
    if (maxBytes <= 0)
        return 0;
    if (bytes.size() <= maxBytes)
        return bytes.size();
    qsizetype i = 0;
    while (i < maxBytes) {
        qsizetype step = isLeadByte(static_cast<unsigned char>(bytes[i])) ? 2 : 1;
        if (i + step > maxBytes)
            break;
        i += step;
    }
    return i;
}

QString Cp932Codec::truncateText(QStringView text, qsizetype maxBytes)
{
    QByteArray bytes = encode(text);
    if (bytes.size() <= maxBytes)
        return text.toString();
    return decode(truncate(bytes, maxBytes));
}
