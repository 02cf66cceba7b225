#include "Cp932Check.h"

#include "Cp932Codec.h"

#include <array>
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
    // 1 for a lead byte and a trail byte that decode together.
    std::array<unsigned char, 65536> pair{};
    // How many byte forms decode to each character (at most 2 counted).
    std::array<unsigned char, 65536> forms{};

    void count(const QString &decoded)
    {
        if (decoded.size() == 1 && forms[decoded.at(0).unicode()] < 2)
            ++forms[decoded.at(0).unicode()];
    }

    Tables()
    {
        for (int b = 0; b < 256; ++b) {
            bool valid = false;
            const char one = char(b);
            const QString decoded = Cp932Codec::decode(QByteArrayView(&one, 1), &valid);
            if (Cp932Codec::isLeadByte((unsigned char)b))
                kind[std::size_t(b)] = Lead;
            else
                kind[std::size_t(b)] = valid ? Single : Invalid;
            if (kind[std::size_t(b)] == Single)
                count(decoded);
            if (kind[std::size_t(b)] != Lead)
                continue;
            for (int t = 0; t < 256; ++t) {
                const char two[2] = {char(b), char(t)};
                const QString decoded = Cp932Codec::decode(QByteArrayView(two, 2), &valid);
                pair[std::size_t(b << 8 | t)] = valid ? 1 : 0;
                if (valid)
                    count(decoded);
            }
        }
    }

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

} // namespace

bool Cp932Check::isValid(QByteArrayView bytes)
{
    const Tables &tables = Tables::instance();
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        while (i + 8 <= size && asciiWord(in + i))
            i += 8;
        while (i < size && in[i] < 0x80)
            ++i;
        // Runs of double-byte characters take one look-up each.
        while (i + 1 < size && tables.pair[std::size_t(in[i] << 8 | in[i + 1])])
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

qsizetype Cp932Check::boundaryAtOrBefore(QByteArrayView bytes, qsizetype limit)
{
    const Tables &tables = Tables::instance();
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    limit = qBound(qsizetype(0), limit, bytes.size());
    qsizetype i = 0;
    for (;;) {
        while (i + 8 <= limit && asciiWord(in + i))
            i += 8;
        if (i >= limit)
            return i;
        const qsizetype next = i + (tables.kind[in[i]] == Tables::Lead ? 2 : 1);
        if (next > limit)
            return i;
        i = next;
    }
}

std::optional<QByteArray> Cp932Check::uniqueBytes(QStringView text)
{
    const Tables &tables = Tables::instance();
    for (const QChar c : text) {
        if (tables.forms[c.unicode()] != 1)
            return std::nullopt;
    }
    bool ok = false;
    QByteArray bytes = Cp932Codec::encode(text, &ok);
    if (!ok || Cp932Codec::decode(bytes) != text)
        return std::nullopt;
    return bytes;
}
