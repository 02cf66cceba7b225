/*
 * Converts text between Unicode strings and fixed-width CP932 record fields, and searches the raw
 * bytes of such a field.
 */
#include "Vbmp3Records.h"

#include "Cp932Codec.h"

#include <cstring>

namespace Vbmp3Text {

void put(char *field, std::size_t width, const QString &text)
{
    std::memset(field, 0, width);
    if (width == 0)
        return;
    // One byte is kept for the NUL: a width of 5 leaves 4 bytes, so "2024" just fits.
    const QByteArray bytes = Cp932Codec::truncate(Cp932Codec::encode(text), qsizetype(width) - 1);
    std::memcpy(field, bytes.constData(), std::size_t(bytes.size()));
}

QString get(const char *field, std::size_t width)
{
    const void *nul = std::memchr(field, 0, width);
    const std::size_t length = nul ? std::size_t(static_cast<const char *>(nul) - field) : width;
    return Cp932Codec::decode(QByteArrayView(field, qsizetype(length)));
}

bool contains(const char *field, std::size_t width, QByteArrayView needle)
{
    return QByteArrayView(field, qsizetype(width)).contains(needle);
}

} // namespace Vbmp3Text
