#pragma once

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <vector>

// The -lh5- compressor: LZ77 over an 8 KB window (matches of 3 to 256
// bytes, found through hash chains with one step of lazy matching) whose
// literals, lengths and distances are Huffman-coded block by block, each
// block carrying its own code tables in the LHA layout.
//
// Data is fed in pieces of any size; the compressed bytes go to the sink,
// which answers false to stop the work.
class LzhEncoder
{
public:
    using Sink = std::function<bool(const char *data, qint64 size)>;

    explicit LzhEncoder(Sink sink);
    ~LzhEncoder();

    // Adds data; false when the sink stopped the work.
    bool feed(const char *data, qint64 size);
    // Encodes what is left and flushes the last bits; false when the sink stopped.
    bool finish();
    // Compressed bytes handed to the sink so far.
    qint64 written() const { return m_written; }

    // The CRC-16 (polynomial 0xA001, reflected) that LHA headers carry,
    // continued from crc.
    static quint16 crc16(quint16 crc, const char *data, qint64 size);

private:
    void encodeUpTo(qint64 limit);
    int findMatch(qint64 pos, qint64 end, int &distance);
    void insertUpTo(qint64 pos);
    void emitLiteral(unsigned char c);
    void emitMatch(int length, int distance);
    bool sendBlock();
    void putBits(int count, unsigned value);
    bool flushOut(bool all);
    void writeTableLengths(int n, int bits, int special);
    void writeCharLengths();

    Sink m_sink;
    QByteArray m_buffer;
    qint64 m_base = 0;     // absolute position of m_buffer[0]
    qint64 m_pos = 0;      // next absolute position to encode
    qint64 m_inserted = 0; // positions below this are in the hash chains
    std::vector<qint64> m_head;
    std::vector<qint64> m_prev;
    std::vector<uint16_t> m_codes;
    std::vector<uint16_t> m_distances;
    std::vector<uint32_t> m_charFreq;
    std::vector<uint32_t> m_posFreq;
    std::vector<uint8_t> m_charLen;
    std::vector<uint16_t> m_charCode;
    std::vector<uint8_t> m_ptLen;
    std::vector<uint16_t> m_ptCode;
    QByteArray m_out;
    uint32_t m_bitBuffer = 0;
    int m_bitCount = 0;
    qint64 m_written = 0;
    bool m_stopped = false;
};
