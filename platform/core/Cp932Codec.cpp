#include "Cp932Codec.h"

#include <cerrno>
#include <iconv.h>

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// iconv descriptors are not thread-safe, so each thread keeps its own pair.
class Converter
{
public:
    Converter(const char *to, const char *from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_cd);
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    iconv_t handle()
    {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        return m_cd;
    }

private:
    iconv_t m_cd;
};

iconv_t decoder()
{
    thread_local Converter c("UTF-16LE", "CP932");
    return c.handle();
}

iconv_t encoder()
{
    thread_local Converter c("CP932", "UTF-16LE");
    return c.handle();
}

} // namespace

QString Cp932Codec::decode(QByteArrayView bytes, bool *valid)
{
    bool allValid = true;
    QString out;
    // CP932 never yields more UTF-16 units than bytes.
    out.resize(bytes.size());
    char *in = const_cast<char *>(bytes.data());
    size_t inLeft = size_t(bytes.size());
    char *dst = reinterpret_cast<char *>(out.data());
    size_t dstLeft = size_t(out.size()) * 2;
    iconv_t cd = decoder();
    while (inLeft > 0) {
        size_t r = iconv(cd, &in, &inLeft, &dst, &dstLeft);
        if (r != size_t(-1))
            break;
        if (errno == EILSEQ || errno == EINVAL) {
            allValid = false;
            // Replace one byte and go on, so a stray byte costs one character.
            *reinterpret_cast<char16_t *>(dst) = kReplacement;
            dst += 2;
            dstLeft -= 2;
            ++in;
            --inLeft;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        } else {
            allValid = false;
            break;
        }
    }
    out.resize((dst - reinterpret_cast<char *>(out.data())) / 2);
    if (valid)
        *valid = allValid;
    return out;
}

QByteArray Cp932Codec::encode(QStringView text, bool *ok)
{
    bool allOk = true;
    QByteArray out;
    out.resize(text.size() * 2);
    char *in = reinterpret_cast<char *>(const_cast<QChar *>(text.data()));
    size_t inLeft = size_t(text.size()) * 2;
    char *dst = out.data();
    size_t dstLeft = size_t(out.size());
    iconv_t cd = encoder();
    while (inLeft > 0) {
        size_t r = iconv(cd, &in, &inLeft, &dst, &dstLeft);
        if (r != size_t(-1))
            break;
        if (errno == EILSEQ || errno == EINVAL) {
            allOk = false;
            *dst++ = '?';
            --dstLeft;
            // Skip a whole surrogate pair at once.
            char16_t unit = *reinterpret_cast<char16_t *>(in);
            size_t skip = (QChar::isHighSurrogate(unit) && inLeft >= 4) ? 4 : 2;
            in += skip;
            inLeft -= skip;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        } else {
            allOk = false;
            break;
        }
    }
    out.resize(dst - out.data());
    if (ok)
        *ok = allOk;
    return out;
}

bool Cp932Codec::canEncode(QStringView text)
{
    bool ok = false;
    encode(text, &ok);
    return ok;
}

qsizetype Cp932Codec::byteLength(QStringView text)
{
    return encode(text).size();
}

bool Cp932Codec::isLeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

QByteArray Cp932Codec::truncate(const QByteArray &bytes, qsizetype maxBytes)
{
    if (maxBytes <= 0)
        return {};
    if (bytes.size() <= maxBytes)
        return bytes;
    qsizetype i = 0;
    while (i < maxBytes) {
        qsizetype step = isLeadByte(static_cast<unsigned char>(bytes[i])) ? 2 : 1;
        if (i + step > maxBytes)
            break;
        i += step;
    }
    return bytes.left(i);
}

QString Cp932Codec::truncateText(QStringView text, qsizetype maxBytes)
{
    QByteArray bytes = encode(text);
    if (bytes.size() <= maxBytes)
        return text.toString();
    return decode(truncate(bytes, maxBytes));
}
