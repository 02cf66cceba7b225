#include "DocumentText.h"

#include "CommonPaths.h"
#include "CommonText.h"

#include <QFileInfo>

#include <algorithm>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Every occurrence of `from` replaced by `to`, in one pass into a text of the
// final size. QString::replace moves the rest of the text once for every
// thousand hits it makes, which costs seconds on a text of 600,000 lines.
QString replaceAll(const QString &text, QStringView from, QStringView to)
{
    // Counted the way they are replaced, never overlapping.
    qsizetype hits = 0;
    for (qsizetype at = text.indexOf(from); at >= 0; at = text.indexOf(from, at + from.size()))
        ++hits;
    if (hits == 0)
        return text;
    QString result(text.size() + hits * (to.size() - from.size()), Qt::Uninitialized);
    QChar *out = result.data();
    qsizetype start = 0;
    for (qsizetype at = text.indexOf(from); at >= 0; at = text.indexOf(from, start)) {
        out = std::copy(text.cbegin() + start, text.cbegin() + at, out);
        out = std::copy(to.cbegin(), to.cend(), out);
        start = at + from.size();
    }
    std::copy(text.cbegin() + start, text.cend(), out);
    return result;
}

} // namespace

QString DocumentText::TabToSpace(const QString &text, bool subclassed, int tabSpaceCount)
{
    if (!subclassed || tabSpaceCount == 0)
        return text;
    return replaceAll(text, u"\t", expandedTab(subclassed, tabSpaceCount));
}

QString DocumentText::expandedTab(bool subclassed, int tabSpaceCount)
{
    if (!subclassed || tabSpaceCount <= 0)
        return QStringLiteral("\t");
    return QString(4 * tabSpaceCount, QLatin1Char(' '));
}

LineEnds DocumentText::lineEndsOf(const QString &text, bool convert)
{
    if (!convert)
        return LineEnds();
    const QString kind = CommonText().CrLfWinOrMac(text);
    if (kind == QStringLiteral("CR"))
        return LineEnds(LineEnd::Cr);
    if (kind == QStringLiteral("LF"))
        return LineEnds(LineEnd::Lf);
    if (kind != QStringLiteral("(不明)"))
        return LineEnds();
    // Lone CRs and lone LFs, never a pair: each is remembered for the save.
    LineEnds ends(LineEnd::Mixed);
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n')
            ends.own += c;
    }
    return ends;
}

DocumentText::WithLineEnds DocumentText::toEditorLineEnds(const QString &text, bool convert)
{
    WithLineEnds result{QString(), lineEndsOf(text, convert)};
    switch (result.ends.kind) {
    case LineEnd::CrLf:
        result.text = text;
        break;
    case LineEnd::Cr:
        result.text = replaceAll(text, u"\r", kCrLf);
        break;
    case LineEnd::Lf:
        result.text = replaceAll(text, u"\n", kCrLf);
        break;
    case LineEnd::Mixed:
        // Each lone CR and lone LF becomes CR LF in the box.
        result.text.reserve(text.size() + result.ends.own.size());
        for (const QChar c : text) {
            if (c == u'\r' || c == u'\n')
                result.text += kCrLf;
            else
                result.text += c;
        }
        break;
    }
    return result;
}

QString DocumentText::toFileLineEnds(const QString &text, const LineEnds &ends)
{
    if (ends.kind == LineEnd::CrLf)
        return text;
    if (ends.kind != LineEnd::Mixed)
        return replaceAll(text, kCrLf, ends.after(0));
    QString result;
    result.reserve(text.size());
    qsizetype start = 0;
    qsizetype line = 0;
    for (qsizetype at = text.indexOf(kCrLf); at >= 0; at = text.indexOf(kCrLf, start)) {
        result += QStringView(text).sliced(start, at - start);
        result += ends.after(line++);
        start = at + 2;
    }
    result += QStringView(text).sliced(start);
    return result;
}

DocumentText::Range DocumentText::currentLines(QStringView text, int start, int length)
{
    const qsizetype size = text.size();
    const qsizetype from = qBound(qsizetype(0), qsizetype(start), size);
    const qsizetype to = qBound(from, qsizetype(start) + qMax(length, 0), size);
    const qsizetype endBreak = text.indexOf(kCrLf, to);
    const qsizetype end = endBreak < 0 ? size : endBreak;
    // Only a line end that lies wholly before the start opens the line: a
    // caret standing on a CR still belongs to the line that CR ends, so the
    // answer can never be a negative length.
    qsizetype lineStart = 0;
    if (from >= 2) {
        const qsizetype previous = text.lastIndexOf(kCrLf, from - 2);
        if (previous >= 0)
            lineStart = previous + 2;
    }
    return {int(lineStart), int(end - lineStart)};
}

int DocumentText::offsetAfterLast(QStringView text, QStringView mark)
{
    if (mark.isEmpty())
        return 0;
    const qsizetype at = text.lastIndexOf(mark);
    return at < 0 ? 0 : int(at + mark.size());
}

QString DocumentText::PathToFileUrl(const QString &baseFolder, const QString &path)
{
    const CommonPaths paths;
    if (!baseFolder.isEmpty() && QFileInfo(baseFolder).isDir()) {
        // RelaPath measures from the folder of a file, so a name inside the
        // base folder stands for it.
        const QString relative =
            paths.RelaPath(paths.AppPath(baseFolder) + QStringLiteral("/-"), path, QStringLiteral("/"));
        if (!relative.isEmpty())
            return relative;
    }
    QString slashed = path;
    slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // An absolute path brings its own first slash, which the URL's third
    // slash stands for.
    if (slashed.startsWith(QLatin1Char('/')))
        slashed.remove(0, 1);
    return QStringLiteral("file:///") + slashed;
}

void DocumentText::lineAndColumn(QStringView text, qsizetype offset, int *line, int *column)
{
    const QStringView before = text.left(offset);
    const qsizetype lineStart = before.lastIndexOf(kCrLf);
    *line = int(before.count(kCrLf)) + 1;
    *column = int(offset - (lineStart < 0 ? 0 : lineStart + 2)) + 1;
}
