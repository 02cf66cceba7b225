#include "WordSelection.h"

std::optional<WordSelection::Range> WordSelection::wordAt(const QString &text, int caret,
                                                          const QString &separators)
{
    caret = qBound(0, caret, int(text.size()));
    // A CR LF that ends at the caret or before it closes the previous line.
    const qsizetype crlf = caret >= 2 ? text.lastIndexOf(QLatin1String("\r\n"), caret - 2) : -1;
    const int lineStart = crlf >= 0 ? int(crlf) + 2 : 0;
    qsizetype lineEnd = text.indexOf(QLatin1String("\r\n"), lineStart);
    if (lineEnd < 0)
        lineEnd = text.size();
    const QString line = text.mid(lineStart, lineEnd - lineStart);
    if (line.isEmpty())
        return std::nullopt;

    // Columns count from 1 as the delimiters' positions do; col is the
    // character right after the caret.
    const int col = caret - lineStart + 1;
    const QString delimiters = QStringLiteral(" \u3000\t") + separators;
    int left = 0;
    int right = int(line.size());
    for (const QChar d : delimiters) {
        if (col > 1) {
            const int k = int(line.lastIndexOf(d, col - 2)) + 1;
            if (k > 0 && k >= left)
                left = k;
        }
        const int j = int(line.indexOf(d, col - 1)) + 1;
        if (j > 0 && j <= right)
            right = j - 1;
    }
    if (right - left <= 0)
        return std::nullopt;
    return Range{lineStart + left, right - left};
}
