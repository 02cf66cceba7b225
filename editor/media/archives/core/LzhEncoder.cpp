/*
 * Turns a byte stream into Huffman-coded blocks of literals and LZ77 matches. Fed bytes gather in
 * a buffer addressed by absolute positions; the encoding loop finds earlier copies through hash
 * chains and queues codes with their frequencies, and a full queue is written as code tables
 * followed by bits. Output collects until a large piece can go to the sink. A refusal by the sink
 * sets a stop flag that ends the loop and makes feeding answer false. Finishing must come last, as
 * it encodes the held-back tail and pads the final byte.
 */
#include "LzhEncoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <queue>

namespace {

constexpr int kDicBits = 13;
constexpr int kDicSize = 1 << kDicBits;
// A match reaches back at most one byte less than the window.
constexpr int kMaxDistance = kDicSize - 1;
constexpr int kMaxMatch = 256;
constexpr int kThreshold = 3;
constexpr int kNC = 255 + kMaxMatch + 2 - kThreshold; // 510 literal and length codes
constexpr int kCBits = 9;
// Distance classes are the bit lengths of distance - 1: that is at most 8190, which has 13 bits,
// so classes 0 to 13 make 14.
constexpr int kNP = kDicBits + 1;
constexpr int kPBits = 4;
constexpr int kNT = 19;
constexpr int kTBits = 5;
constexpr int kMaxCodeLength = 16;
constexpr int kHashBits = 15;
constexpr int kHashSize = 1 << kHashBits;
constexpr int kMaxChain = 96;
constexpr int kLazyLimit = 64;
constexpr int kBlockCodes = 32768;
// Input that feed holds back, so that a search at the next position or the one after it still has
// a full 256 bytes ahead.
constexpr qint64 kLookahead = kMaxMatch + 2;
constexpr qint64 kNone = -1;

// Different triples can share a value, as only the low 15 bits are kept, so findMatch still
// compares the bytes. Three bytes must be readable at p.
unsigned hashAt(const unsigned char *p)
{
    return ((unsigned(p[0]) << 10) ^ (unsigned(p[1]) << 5) ^ unsigned(p[2])) & (kHashSize - 1);
}

int bitLength(unsigned value)
{
    int bits = 0;
    while (value) {
        value >>= 1;
        ++bits;
    }
    return bits;
}

// Code lengths of a complete prefix code for the frequencies, none longer
// than 16 bits; unused symbols get 0. A table of one symbol (or none) still
// gets a real code of two one-bit symbols: the format's short form for a
// lone symbol is read wrongly by some readers, which then lose the file.
void codeLengths(const std::vector<uint32_t> &freq, std::vector<uint8_t> &len)
{
    const int n = int(freq.size());
    len.assign(std::size_t(n), 0);
    std::vector<int> used;
    for (int i = 0; i < n; ++i)
        if (freq[std::size_t(i)])
            used.push_back(i);
    if (used.size() < 2) {
        // With symbol 5 alone, symbols 5 and 0 get one bit each; with symbol 0 alone or an empty
        // table, symbols 0 and 1 do.
        const int first = used.empty() ? 0 : used.front();
        len[std::size_t(first)] = 1;
        len[std::size_t(first == 0 ? 1 : 0)] = 1;
        return;
    }
    std::vector<uint64_t> weight(used.size());
    for (std::size_t i = 0; i < used.size(); ++i)
        weight[i] = freq[std::size_t(used[i])];
    for (;;) {
        using Node = std::pair<uint64_t, int>;
        std::priority_queue<Node, std::vector<Node>, std::greater<Node>> queue;
        // Leaves are numbered from 0 and joined nodes after them; the root keeps parent -1, so a
        // symbol's length is its number of steps to the root. Weights 1, 1, 2 give lengths 2, 2,
        // 1.
        std::vector<int> parent(used.size() * 2, -1);
        for (std::size_t i = 0; i < used.size(); ++i)
            queue.push({weight[i], int(i)});
        int next = int(used.size());
        while (queue.size() > 1) {
            const Node a = queue.top();
            queue.pop();
            const Node b = queue.top();
            queue.pop();
            parent[std::size_t(a.second)] = next;
            parent[std::size_t(b.second)] = next;
            queue.push({a.first + b.first, next++});
        }
        int longest = 0;
        for (std::size_t i = 0; i < used.size(); ++i) {
            int depth = 0;
            for (int node = int(i); parent[std::size_t(node)] >= 0; node = parent[std::size_t(node)])
                ++depth;
            len[std::size_t(used[i])] = uint8_t(depth);
            longest = std::max(longest, depth);
        }
        // Halving brings the weights closer together and the set low bit keeps them above zero. At
        // worst they all reach 1, and 510 equal weights need only 9 bits, so the loop ends.
        if (longest <= kMaxCodeLength)
            return;
        // Flatten the frequencies and build again until the code fits.
        for (uint64_t &w : weight)
            w = (w >> 1) | 1;
    }
}

// Canonical codes: shorter codes first, equal lengths in symbol order.
void makeCodes(const std::vector<uint8_t> &len, std::vector<uint16_t> &code)
{
    unsigned count[kMaxCodeLength + 2] = {};
    unsigned start[kMaxCodeLength + 2] = {};
    for (const uint8_t l : len)
        ++count[l];
    count[0] = 0;
    // Each length starts where the shorter one stopped, doubled. Lengths 2, 2, 1 give start[1] = 0
    // and start[2] = 2, so the codes are 10, 11 and 0.
    for (int i = 1; i <= kMaxCodeLength; ++i)
        start[i + 1] = (start[i] + count[i]) << 1;
    code.assign(len.size(), 0);
    for (std::size_t i = 0; i < len.size(); ++i)
        if (len[i])
            code[i] = uint16_t(start[len[i]]++);
}

} // namespace

quint16 LzhEncoder::crc16(quint16 crc, const char *data, qint64 size)
{
    static const auto table = [] {
        std::array<quint16, 256> t{};
        for (unsigned i = 0; i < 256; ++i) {
            unsigned r = i;
            for (int k = 0; k < 8; ++k)
                r = (r & 1) ? (r >> 1) ^ 0xA001 : r >> 1;
            t[i] = quint16(r);
        }
        return t;
    }();
    for (qint64 i = 0; i < size; ++i)
        crc = quint16(table[(crc ^ static_cast<unsigned char>(data[i])) & 0xFF] ^ (crc >> 8));
    return crc;
}

LzhEncoder::LzhEncoder(Sink sink)
    : m_sink(std::move(sink)), m_head(kHashSize, kNone), m_prev(kDicSize, kNone), m_charFreq(kNC, 0),
      m_posFreq(kNP, 0)
{
    m_codes.reserve(kBlockCodes);
    m_distances.reserve(kBlockCodes);
}

LzhEncoder::~LzhEncoder() = default;

bool LzhEncoder::feed(const char *data, qint64 size)
{
    // Keep the window behind the next position and drop what lies before it.
    const qint64 keepFrom = std::max<qint64>(m_base, m_pos - kDicSize);
    // Moving the buffer's contents is put off until over 1 MiB can go; positions are absolute, so
    // the chains stay valid after the cut.
    if (keepFrom - m_base > (1 << 20)) {
        m_buffer.remove(0, keepFrom - m_base);
        m_base = keepFrom;
    }
    m_buffer.append(data, size);
    encodeUpTo(m_base + m_buffer.size() - kLookahead);
    return !m_stopped;
}

bool LzhEncoder::finish()
{
    encodeUpTo(m_base + m_buffer.size());
    if (!m_codes.empty() && !sendBlock())
        return false;
    if (m_bitCount > 0)
        putBits(8 - m_bitCount, 0);
    return flushOut(true);
}

void LzhEncoder::insertUpTo(qint64 pos)
{
    const qint64 end = m_base + m_buffer.size();
    const auto *bytes = reinterpret_cast<const unsigned char *>(m_buffer.constData());
    for (; m_inserted < pos; ++m_inserted) {
        if (m_inserted + 2 >= end)
            continue;
        const unsigned h = hashAt(bytes + (m_inserted - m_base));
        // The ring keeps one link per window slot: a position overwrites the link of the one 8192
        // before it, which is already out of reach for a match.
        m_prev[std::size_t(m_inserted & (kDicSize - 1))] = m_head[h];
        m_head[h] = m_inserted;
    }
}

int LzhEncoder::findMatch(qint64 pos, qint64 end, int &distance)
{
    const qint64 available = std::min<qint64>(kMaxMatch, end - pos);
    if (available < kThreshold)
        return 0;
    insertUpTo(pos);
    const auto *bytes = reinterpret_cast<const unsigned char *>(m_buffer.constData());
    const unsigned char *here = bytes + (pos - m_base);
    int best = 0;
    qint64 candidate = m_head[hashAt(here)];
    for (int chain = 0; chain < kMaxChain && candidate != kNone; ++chain) {
        const qint64 back = pos - candidate;
        if (back > kMaxDistance || back <= 0 || candidate < m_base)
            break;
        const unsigned char *there = bytes + (candidate - m_base);
        if (there[best] == here[best] && there[0] == here[0]) {
            int length = 0;
            // The copy may run into the bytes being matched: in "aaaaaa" position 1 matches
            // position 0 with distance 1 and length 5.
            while (length < available && there[length] == here[length])
                ++length;
            if (length > best) {
                best = length;
                distance = int(back);
                if (length == available)
                    break;
            }
        }
        const qint64 older = m_prev[std::size_t(candidate & (kDicSize - 1))];
        if (older >= candidate)
            break;
        candidate = older;
    }
    return best >= kThreshold ? best : 0;
}

void LzhEncoder::encodeUpTo(qint64 limit)
{
    const qint64 end = m_base + m_buffer.size();
    const auto *bytes = reinterpret_cast<const unsigned char *>(m_buffer.constData());
    int distance = 0;
    int length = 0;
    bool pending = false;
    while (m_pos < limit && !m_stopped) {
        if (!pending)
            length = findMatch(m_pos, end, distance);
        pending = false;
        if (length == 0) {
            emitLiteral(bytes[m_pos - m_base]);
            ++m_pos;
            continue;
        }
        // A match is postponed when the next position has a strictly longer one: with lengths 4
        // and then 7, one literal goes out and the 7 is considered next. From 64 on, the match is
        // taken without a second search.
        if (length < kLazyLimit && m_pos + 1 < limit) {
            int nextDistance = 0;
            const int nextLength = findMatch(m_pos + 1, end, nextDistance);
            if (nextLength > length) {
                emitLiteral(bytes[m_pos - m_base]);
                ++m_pos;
                length = nextLength;
                distance = nextDistance;
                pending = true;
                continue;
            }
        }
        emitMatch(length, distance);
        m_pos += length;
    }
}

void LzhEncoder::emitLiteral(unsigned char c)
{
    m_codes.push_back(c);
    m_distances.push_back(0);
    ++m_charFreq[c];
    if (int(m_codes.size()) >= kBlockCodes && !sendBlock())
        m_stopped = true;
}

void LzhEncoder::emitMatch(int length, int distance)
{
    const uint16_t code = uint16_t(length - kThreshold + 256);
    m_codes.push_back(code);
    m_distances.push_back(uint16_t(distance - 1));
    ++m_charFreq[code];
    ++m_posFreq[std::size_t(bitLength(unsigned(distance - 1)))];
    if (int(m_codes.size()) >= kBlockCodes && !sendBlock())
        m_stopped = true;
}

void LzhEncoder::putBits(int count, unsigned value)
{
    if (count == 0)
        return;
    // Fewer than 8 bits remain between calls, so up to 16 new ones fit in 32. The mask lets
    // callers pass values with extra high bits, as sendBlock does with distances.
    m_bitBuffer = (m_bitBuffer << count) | (value & ((1u << count) - 1));
    m_bitCount += count;
    while (m_bitCount >= 8) {
        m_bitCount -= 8;
        m_out.append(char((m_bitBuffer >> m_bitCount) & 0xFF));
    }
    m_bitBuffer &= (1u << m_bitCount) - 1;
}

bool LzhEncoder::flushOut(bool all)
{
    if (m_out.isEmpty() || (!all && m_out.size() < (1 << 16)))
        return !m_stopped;
    if (!m_sink(m_out.constData(), m_out.size()))
        m_stopped = true;
    m_written += m_out.size();
    m_out.clear();
    return !m_stopped;
}

void LzhEncoder::writeTableLengths(int n, int bits, int special)
{
    while (n > 0 && m_ptLen[std::size_t(n - 1)] == 0)
        --n;
    putBits(bits, unsigned(n));
    int i = 0;
    while (i < n) {
        const int k = m_ptLen[std::size_t(i++)];
        // Lengths up to 6 take 3 bits; longer ones are k - 4 ones and a zero, so 7 is 1110 and 9
        // is 111110.
        if (k <= 6)
            putBits(3, unsigned(k));
        else
            putBits(k - 3, (1u << (k - 3)) - 2);
        // After the third length, 2 bits tell how many of the next three are zero and left out: if
        // i stops at 5, the value is 2. A special of -1 turns this off.
        if (i == special) {
            while (i < 6 && m_ptLen[std::size_t(i)] == 0)
                ++i;
            putBits(2, unsigned((i - 3) & 3));
        }
    }
}

// Must split zero runs exactly as sendBlock counted them, or a symbol that has no code could be
// written.
void LzhEncoder::writeCharLengths()
{
    int n = kNC;
    while (n > 0 && m_charLen[std::size_t(n - 1)] == 0)
        --n;
    putBits(kCBits, unsigned(n));
    int i = 0;
    while (i < n) {
        const int k = m_charLen[std::size_t(i++)];
        if (k != 0) {
            putBits(m_ptLen[std::size_t(k + 2)], m_ptCode[std::size_t(k + 2)]);
            continue;
        }
        int count = 1;
        while (i < n && m_charLen[std::size_t(i)] == 0) {
            ++i;
            ++count;
        }
        if (count <= 2) {
            for (int j = 0; j < count; ++j)
                putBits(m_ptLen[0], m_ptCode[0]);
        } else if (count <= 18) {
            putBits(m_ptLen[1], m_ptCode[1]);
            putBits(4, unsigned(count - 3));
        } else if (count == 19) {
            // 19 is one more than the 4-bit form can reach and one less than the long form's
            // start, so it is sent as 1 and 18.
            putBits(m_ptLen[0], m_ptCode[0]);
            putBits(m_ptLen[1], m_ptCode[1]);
            putBits(4, 15);
        } else {
            putBits(m_ptLen[2], m_ptCode[2]);
            putBits(kCBits, unsigned(count - 20));
        }
    }
}

bool LzhEncoder::sendBlock()
{
    putBits(16, unsigned(m_codes.size()));
    codeLengths(m_charFreq, m_charLen);
    makeCodes(m_charLen, m_charCode);
    // The lengths of the character code are sent through a third code.
    std::vector<uint32_t> tFreq(kNT, 0);
    int n = kNC;
    while (n > 0 && m_charLen[std::size_t(n - 1)] == 0)
        --n;
    for (int i = 0; i < n;) {
        const int k = m_charLen[std::size_t(i++)];
        if (k != 0) {
            ++tFreq[std::size_t(k + 2)];
            continue;
        }
        int count = 1;
        while (i < n && m_charLen[std::size_t(i)] == 0) {
            ++i;
            ++count;
        }
        if (count <= 2)
            tFreq[0] += uint32_t(count);
        else if (count <= 18)
            ++tFreq[1];
        else if (count == 19) {
            ++tFreq[0];
            ++tFreq[1];
        } else
            ++tFreq[2];
    }
    codeLengths(tFreq, m_ptLen);
    makeCodes(m_ptLen, m_ptCode);
    writeTableLengths(kNT, kTBits, 3);
    writeCharLengths();
    // m_ptLen and m_ptCode are reused for the distance classes from here, so the character lengths
    // must already be written with their former contents.
    codeLengths(m_posFreq, m_ptLen);
    makeCodes(m_ptLen, m_ptCode);
    writeTableLengths(kNP, kPBits, -1);
    for (std::size_t i = 0; i < m_codes.size(); ++i) {
        const unsigned c = m_codes[i];
        putBits(m_charLen[c], m_charCode[c]);
        if (c >= 256) {
            const unsigned p = m_distances[i];
            // The class already implies the top bit, so only the bits below it follow: distance 6
            // is stored as 5 (101), giving class 3 and the bits 01.
            const int bits = bitLength(p);
            putBits(m_ptLen[std::size_t(bits)], m_ptCode[std::size_t(bits)]);
            if (bits > 1)
                putBits(bits - 1, p);
        }
        if (m_out.size() >= (1 << 16) && !flushOut(false))
            return false;
    }
    // Only the codes and frequencies start afresh; window and chains remain, so a match in the
    // next block can reach back into this one.
    m_codes.clear();
    m_distances.clear();
    std::fill(m_charFreq.begin(), m_charFreq.end(), 0);
    std::fill(m_posFreq.begin(), m_posFreq.end(), 0);
    return flushOut(false);
}
