/*
 * Looks up the hint for a tag name in a numbered list file and wraps a hint text for display. The
 * lookup joins an entry's explanation and default form with one blank. The wrapper finds that seam
 * by searching for " <", leaves the explanation on the first line and breaks only the tag part.
 */
#include "TagHintText.h"

#include "Cp932Codec.h"
#include "NumberedListFile.h"

std::optional<QString> TagHintText::lookup(const QString &selectTagPath, const QString &tagName)
{
    const NumberedListFile file(selectTagPath);
    if (!file.exists())
        return std::nullopt;
    // Entries are numbered from 1 and the first empty [NAME] ends the list, so entries behind a
    // gap in the numbering are not found.
    for (qint64 n = 1;; ++n) {
        const QString key = NumberedListFile::key(n, 3);
        const QString name = file.value(QStringLiteral("NAME"), key);
        if (name.isEmpty())
            return std::nullopt;
        if (name.compare(tagName, Qt::CaseInsensitive) == 0)
            return file.value(QStringLiteral("EXPLAIN"), key) + u' ' +
                   file.value(QStringLiteral("DEFTAG"), key);
    }
}

QString TagHintText::TipTagHelpStrings(const QString &Param, int WorpLen)
{
    if (Param.size() <= WorpLen || WorpLen < 10)
        return Param;
    // Positions below are 1-based, as the wrapping rule counts them.
    const qsizetype p = Param.indexOf(QStringLiteral(" <")) + 1;
    if (p == 0)
        return Param; // no tag part to wrap
    const QString explanation = Param.left(p - 1);
    const qsizetype bytes = Cp932Codec::byteLength(explanation);
    // The continuation indent has the explanation's width plus two columns. With double-byte
    // characters it uses full-width blanks: 5 bytes give two of them and one half-width blank.
    const QString indent =
        bytes == explanation.size()
            ? QString(p + 1, u' ')
            : QStringLiteral("  ") + QString(bytes / 2, QChar(0x3000)) + QString(bytes % 2, u' ');
    const QString lineBreak = QStringLiteral("\r\n") + indent;

    const QString tag = Param.mid(p);
    const qsizetype n = tag.size();
    const auto piece = [&](qsizetype from, qsizetype to) { return tag.mid(from - 1, to - from + 1); };
    QString result = Param.left(p);
    for (qsizetype a = 1; a <= n;) {
        qsizetype b = n;
        for (qsizetype pos = a + WorpLen; pos <= n; ++pos) {
            if (tag[pos - 1] == u' ') {
                b = pos;
                break;
            }
        }
        if (b < n || b - a > WorpLen) {
            qsizetype r = 0;
            // The forward scan found a blank at or past the limit, so the break goes back to the
            // blank before it. With WorpLen 10, "<img src=a alt=b>" gives "<img ", "src=a " and
            // "alt=b>".
            for (qsizetype pos = b - 1; pos >= 1; --pos) {
                if (tag[pos - 1] == u' ') {
                    r = pos;
                    break;
                }
            }
            if (r > a) {
                result += piece(a, r) + lineBreak;
                a = r + 1;
            } else {
                result += piece(a, b) + lineBreak;
                a = b + 1;
            }
        } else {
            result += piece(a, n) + lineBreak;
            break;
        }
    }
    // Each piece was added with a line break, so the last one is surplus.
    result.chop(lineBreak.size());
    return result;
}
