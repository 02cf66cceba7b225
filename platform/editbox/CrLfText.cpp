#include "CrLfText.h"

#include <algorithm>

namespace {

constexpr QChar Cr = u'\r';
constexpr QChar Lf = u'\n';

// True when a CR LF pair starts at index i.
bool pairAt(QStringView text, qsizetype i)
{
    return i >= 0 && i + 1 < text.size() && text[i] == Cr && text[i + 1] == Lf;
}

// Writes the text with each line break replaced by `lineBreak`; the one walk
// behind normalize() and toDocument(). A text that is already in that form
// comes back shared, without a copy: the box's texts run to tens of megabytes.
QString replaceLineBreaks(QStringView text, QStringView lineBreak)
{
    const QChar *const begin = text.data();
    const QChar *const end = begin + text.size();
    // First pass: the length of the result, and whether anything changes.
    qsizetype length = 0;
    bool changed = false;
    for (const QChar *p = begin; p != end; ++p) {
        if (!CrLfText::isLineBreak(*p)) {
            ++length;
            continue;
        }
        const bool pair = *p == Cr && p + 1 != end && p[1] == Lf;
        const QStringView found(p, pair ? 2 : 1);
        changed = changed || found != lineBreak;
        length += lineBreak.size();
        p += found.size() - 1;
    }
    if (!changed)
        return text.toString();

    QString result(length, Qt::Uninitialized);
    QChar *out = result.data();
    for (const QChar *p = begin; p != end; ++p) {
        if (!CrLfText::isLineBreak(*p)) {
            *out++ = *p;
            continue;
        }
        if (*p == Cr && p + 1 != end && p[1] == Lf)
            ++p;
        for (QChar c : lineBreak)
            *out++ = c;
    }
    return result;
}

// Number of CR LF pairs that end at or before the offset.
qsizetype pairsBefore(QStringView text, qsizetype offset)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i + 1 < offset; ++i) {
        if (pairAt(text, i)) {
            ++count;
            ++i;
        }
    }
    return count;
}

// Offset just behind the CR LF that ends the line holding the offset, or the
// text's length for the last line.
qsizetype lineEnd(QStringView text, qsizetype offset)
{
    // A CR LF that has already begun at offset-1 ends this very line.
    qsizetype from = std::max<qsizetype>(0, offset - 1);
    const qsizetype at = text.indexOf(u"\r\n", from);
    return at < 0 ? text.size() : at;
}

} // namespace

bool CrLfText::isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\r':
    case u'\n':
    case 0x2028:
    case 0x2029:
    case 0xfdd0:
    case 0xfdd1:
        return true;
    default:
        return false;
    }
}

QString CrLfText::normalize(QStringView text)
{
    return replaceLineBreaks(text, u"\r\n");
}

QString CrLfText::toDocument(QStringView text)
{
    return replaceLineBreaks(text, u"\n");
}

QString CrLfText::fromDocument(QStringView text)
{
    const auto isBreak = [](QChar c) { return c == Lf || c == QChar::ParagraphSeparator; };
    QString result(text.size() + std::count_if(text.begin(), text.end(), isBreak), Qt::Uninitialized);
    QChar *out = result.data();
    for (QChar c : text) {
        if (isBreak(c)) {
            *out++ = Cr;
            *out++ = Lf;
        } else {
            *out++ = c;
        }
    }
    return result;
}

qsizetype CrLfText::lineCount(QStringView text)
{
    return text.count(u"\r\n") + 1;
}

qsizetype CrLfText::lineIndex(QStringView text, qsizetype line)
{
    if (line < 0)
        return -1;
    qsizetype start = 0;
    for (qsizetype n = 0; n < line; ++n) {
        const qsizetype at = text.indexOf(u"\r\n", start);
        if (at < 0)
            return -1;
        start = at + 2;
    }
    return start;
}

qsizetype CrLfText::lineFromChar(QStringView text, qsizetype offset)
{
    return pairsBefore(text, std::clamp<qsizetype>(offset, 0, text.size()));
}

qsizetype CrLfText::lineLength(QStringView text, qsizetype offset)
{
    if (offset > text.size())
        return 0;
    offset = std::max<qsizetype>(offset, 0);
    return lineEnd(text, offset) - lineIndex(text, lineFromChar(text, offset));
}

QStringList CrLfText::splitLines(QStringView text)
{
    QStringList lines;
    for (QStringView line : text.split(u"\r\n"))
        lines.append(line.toString());
    return lines;
}

qsizetype CrLfText::positionOfOffset(QStringView text, qsizetype offset, bool roundUp)
{
    offset = std::clamp<qsizetype>(offset, 0, text.size());
    const qsizetype pairs = pairsBefore(text, offset);
    if (pairAt(text, offset - 1) && !roundUp)
        return offset - 1 - pairs;
    return offset - pairs;
}

qsizetype CrLfText::offsetOfPosition(QStringView text, qsizetype position)
{
    qsizetype offset = 0;
    for (qsizetype p = 0; p < position && offset < text.size(); ++p)
        offset += pairAt(text, offset) ? 2 : 1;
    return offset;
}
