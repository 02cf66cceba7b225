#include "CaretTag.h"

#include "TextSource.h"

#include <algorithm>

namespace {

// The first piece a scan reads; each further one is twice as long, so that a
// scan costs a small multiple of the distance it covers.
constexpr int kFirstPiece = 256;

Qt::CaseSensitivity sensitivity(int compare)
{
    return compare == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

// The nearest occurrences of two needles before `end`: each offset, or -1
// when the scan ended at the text's start without finding that one. Once one
// of them is found, the other is looked for only in the same piece: anything
// further back is nearer to the start and loses every comparison.
struct Nearest
{
    int first = -1;
    int second = -1;
};

Nearest nearestBefore(const TextSource &text, QStringView a, QStringView b, int end, Qt::CaseSensitivity cs)
{
    end = std::clamp(end, 0, text.length());
    for (int width = kFirstPiece;; width *= 2) {
        const int from = std::max(0, end - width);
        const QString piece = text.chunk(from, end - from);
        const qsizetype ia = piece.lastIndexOf(a, -1, cs);
        const qsizetype ib = piece.lastIndexOf(b, -1, cs);
        if (ia >= 0 || ib >= 0 || from == 0)
            return {ia >= 0 ? from + int(ia) : -1, ib >= 0 ? from + int(ib) : -1};
    }
}

Nearest nearestFrom(const TextSource &text, QStringView a, QStringView b, int start, Qt::CaseSensitivity cs)
{
    const int total = text.length();
    start = std::clamp(start, 0, total);
    for (int width = kFirstPiece;; width *= 2) {
        const int to = int(std::min<qint64>(total, qint64(start) + width));
        const QString piece = text.chunk(start, to - start);
        const qsizetype ia = piece.indexOf(a, 0, cs);
        const qsizetype ib = piece.indexOf(b, 0, cs);
        if (ia >= 0 || ib >= 0 || to == total)
            return {ia >= 0 ? start + int(ia) : -1, ib >= 0 ? start + int(ib) : -1};
    }
}

} // namespace

CaretTag::Found CaretTag::GetCaretTag(const TextSource &text, int caret, QStringView open, QStringView close,
                                      int compare)
{
    Found found;
    // The backward search has no starting point at the very start, and empty
    // delimiters delimit nothing.
    if (caret <= 0 || caret > text.length() || open.isEmpty() || close.isEmpty())
        return found;
    const Qt::CaseSensitivity cs = sensitivity(compare);
    const Nearest before = nearestBefore(text, open, close, caret, cs);
    if (before.first < 0 || before.first <= before.second)
        return found;
    const Nearest after = nearestFrom(text, close, open, caret, cs);
    if (after.first < 0 || (after.second >= 0 && after.second <= after.first))
        return found;
    found.inside = true;
    found.start = before.first + int(open.size());
    found.length = std::max(0, after.first - found.start);
    found.text = text.chunk(found.start, found.length);
    found.text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return found;
}

CaretTag::Kind CaretTag::kindOf(const Found &found, QStringView selText)
{
    if (found.inside) {
        const QStringView inside = trimBlanks(found.text);
        if (inside.startsWith(u'/'))
            return ClosingTag;
        if (inside.startsWith(u'!'))
            return CommentOrDeclaration;
        return StartTag;
    }
    return selText.lastIndexOf(u'<') > selText.lastIndexOf(u'>') ? OpenInSelection : NotInTag;
}

CaretTag::Kind CaretTag::GetCaretTagKind(const TextSource &text, int caret, QStringView selText, int compare)
{
    return kindOf(GetCaretTag(text, caret, u"<", u">", compare), selText);
}

QStringView CaretTag::trimBlanks(QStringView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == u' ')
        ++from;
    while (to > from && text[to - 1] == u' ')
        --to;
    return text.sliced(from, to - from);
}

QString CaretTag::GetTagName(QStringView text)
{
    QString flat = text.toString();
    flat.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    QStringView name = trimBlanks(flat);
    if (name.startsWith(u'<'))
        name = name.sliced(1);
    if (name.endsWith(u'>'))
        name.chop(1);
    name = trimBlanks(name);
    const qsizetype blank = name.indexOf(u' ');
    return (blank >= 0 ? name.first(blank) : name).toString();
}
