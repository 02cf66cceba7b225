#include "CrLfDocument.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace {

int lineOffset(const QTextBlock &block)
{
    return block.position() + block.blockNumber();
}

// The block whose line holds the offset (already clamped into the text). Line
// n begins at offset position(n) + n, so the line number is no greater than
// the block that holds `offset` as a position, and no smaller than the block
// that holds `offset - that bound`; a binary search between the two finds the
// last line that begins at or before the offset.
QTextBlock blockOfOffset(const QTextDocument *doc, int offset)
{
    const int lastPosition = doc->characterCount() - 1;
    int high = doc->findBlock(std::min(offset, lastPosition)).blockNumber();
    int low = doc->findBlock(std::max(0, offset - high)).blockNumber();
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (lineOffset(doc->findBlockByNumber(middle)) <= offset)
            low = middle;
        else
            high = middle - 1;
    }
    return doc->findBlockByNumber(low);
}

} // namespace

QString CrLfDocument::text(const QTextDocument *doc)
{
    // The engine's raw text, widened in place from its end so that each
    // block boundary becomes CR LF: a text that may run to a hundred
    // megabytes is never held twice (the buffer grows without a copy).
    QString text = doc->toRawText();
    const auto isBreak = [](QChar c) { return c == u'\n' || c == QChar::ParagraphSeparator; };
    const qsizetype rawSize = text.size();
    const qsizetype breaks = std::count_if(text.cbegin(), text.cend(), isBreak);
    if (breaks == 0)
        return text;
    text.resize(rawSize + breaks);
    QChar *const begin = text.data();
    const QChar *from = begin + rawSize;
    QChar *to = begin + rawSize + breaks;
    // Once both ends meet, everything before them is already in place.
    while (to != from) {
        const QChar c = *--from;
        if (isBreak(c)) {
            *--to = u'\n';
            *--to = u'\r';
        } else {
            *--to = c;
        }
    }
    return text;
}

int CrLfDocument::textLength(const QTextDocument *doc)
{
    return doc->characterCount() - 1 + doc->blockCount() - 1;
}

int CrLfDocument::lineCount(const QTextDocument *doc)
{
    return doc->blockCount();
}

int CrLfDocument::positionOfOffset(const QTextDocument *doc, int offset, bool roundUp)
{
    offset = std::clamp(offset, 0, textLength(doc));
    const QTextBlock block = blockOfOffset(doc, offset);
    const int column = offset - lineOffset(block);
    const int textColumns = block.length() - 1;
    if (column <= textColumns)
        return block.position() + column;
    // Between CR and LF: the CR is at textColumns, the next line begins at
    // the block's separator plus one.
    return block.position() + textColumns + (roundUp ? 1 : 0);
}

int CrLfDocument::offsetOfPosition(const QTextDocument *doc, int position)
{
    position = std::clamp(position, 0, doc->characterCount() - 1);
    return position + doc->findBlock(position).blockNumber();
}

int CrLfDocument::lineIndex(const QTextDocument *doc, int line)
{
    if (line < 0 || line >= doc->blockCount())
        return -1;
    return lineOffset(doc->findBlockByNumber(line));
}

int CrLfDocument::lineFromChar(const QTextDocument *doc, int offset)
{
    return blockOfOffset(doc, std::clamp(offset, 0, textLength(doc))).blockNumber();
}

int CrLfDocument::lineLength(const QTextDocument *doc, int offset)
{
    if (offset > textLength(doc))
        return 0;
    return blockOfOffset(doc, std::max(offset, 0)).length() - 1;
}

QString CrLfDocument::lineText(const QTextDocument *doc, int line)
{
    if (line < 0 || line >= doc->blockCount())
        return QString();
    return doc->findBlockByNumber(line).text();
}
