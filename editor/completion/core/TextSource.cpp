/*
 * Reads characters from a text by offset, with offsets outside the text tolerated; single
 * characters are fetched through the virtual chunk().
 */
#include "TextSource.h"

#include <algorithm>

TextSource::~TextSource() = default;

QChar TextSource::at(int offset) const
{
    if (offset < 0 || offset >= length())
        return QChar();
    const QString piece = chunk(offset, 1);
    return piece.isEmpty() ? QChar() : piece.front();
}

QString StringTextSource::chunk(int offset, int count) const
{
    const int size = int(m_text.size());
    const int from = std::clamp(offset, 0, size);
    // Since `from` never exceeds `size`, the upper bound cannot be negative.
    const int n = std::clamp(count, 0, size - from);
    return m_text.sliced(from, n).toString();
}
