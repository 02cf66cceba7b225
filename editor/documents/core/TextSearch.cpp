#include "TextSearch.h"

#include <array>

namespace {

// Half-width katakana and their punctuation, U+FF61 to U+FF9F, in their
// full-width forms; the voiced marks stay separate units as they are typed.
constexpr char16_t HalfKana[] = u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナ"
                                u"ニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
static_assert(sizeof(HalfKana) / sizeof(char16_t) == 0xFF9F - 0xFF61 + 2);

// Full-width signs U+FFE0 to U+FFE6 in their narrow forms.
constexpr char16_t WideSigns[] = {0x00A2, 0x00A3, 0x00AC, 0x00AF, 0x00A6, 0x00A5, 0x20A9};

char16_t widthFold(char16_t c)
{
    if (c >= 0xFF01 && c <= 0xFF5E)
        return char16_t(c - 0xFEE0);
    if (c == 0x3000)
        return u' ';
    if (c >= 0xFF61 && c <= 0xFF9F)
        return HalfKana[c - 0xFF61];
    if (c >= 0xFFE0 && c <= 0xFFE6)
        return WideSigns[c - 0xFFE0];
    return c;
}

using FoldTable = std::array<char16_t, 0x10000>;

const FoldTable &foldTable()
{
    static const FoldTable table = [] {
        FoldTable t{};
        for (unsigned u = 0; u < t.size(); ++u) {
            const auto c = char16_t(u);
            if (QChar::isSurrogate(c)) {
                t[u] = c;
                continue;
            }
            t[u] = QChar(widthFold(c)).toCaseFolded().unicode();
        }
        return t;
    }();
    return table;
}

} // namespace

TextSearch::TextSearch(const QString &needle, int mode)
    : m_needle(needle), m_key(mode == Folded ? folded(needle) : needle),
      m_mode(mode == Folded ? Folded : Exact)
{}

char16_t TextSearch::fold(char16_t c)
{
    return foldTable()[c];
}

QString TextSearch::folded(QStringView text)
{
    const FoldTable &table = foldTable();
    QString out(text.size(), Qt::Uninitialized);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    const char16_t *src = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i)
        dst[i] = table[src[i]];
    return out;
}

qsizetype TextSearch::indexIn(QStringView text, qsizetype from) const
{
    if (m_key.isEmpty() || from < 0 || from > text.size())
        return -1;
    if (m_mode == Exact)
        return text.indexOf(m_key, from);
    const qsizetype at = QStringView(folded(text.mid(from))).indexOf(m_key);
    return at < 0 ? -1 : at + from;
}

qsizetype TextSearch::lastIndexIn(QStringView text, qsizetype end) const
{
    end = qMin(end, text.size());
    if (m_key.isEmpty() || end < m_key.size())
        return -1;
    // The last place a match may start is given outright: searching a view
    // for one character from its end reads the unit behind the view.
    const qsizetype lastStart = end - m_key.size();
    const QStringView head = text.left(end);
    if (m_mode == Exact)
        return head.lastIndexOf(m_key, lastStart);
    return QStringView(folded(head)).lastIndexOf(m_key, lastStart);
}

qint64 TextSearch::count(QStringView text) const
{
    if (m_key.isEmpty())
        return 0;
    const QString foldedText = m_mode == Folded ? folded(text) : QString();
    const QStringView hay = m_mode == Folded ? QStringView(foldedText) : text;
    qint64 n = 0;
    for (qsizetype at = hay.indexOf(m_key); at >= 0; at = hay.indexOf(m_key, at + m_key.size()))
        ++n;
    return n;
}

std::optional<QString> TextSearch::replaceAll(QStringView text, QStringView replacement, qint64 *replaced,
                                              const std::function<bool(int)> &progress) const
{
    if (replaced)
        *replaced = 0;
    if (m_key.isEmpty())
        return text.toString();
    const QString foldedText = m_mode == Folded ? folded(text) : QString();
    const QStringView hay = m_mode == Folded ? QStringView(foldedText) : text;

    QString out;
    out.reserve(text.size());
    qint64 n = 0;
    qsizetype done = 0;
    int shown = -1;
    for (qsizetype at = hay.indexOf(m_key); at >= 0; at = hay.indexOf(m_key, done)) {
        out.append(text.mid(done, at - done));
        out.append(replacement);
        done = at + m_key.size();
        ++n;
        if (progress) {
            const int share = int(done * 100 / text.size());
            if (share != shown) {
                shown = share;
                if (!progress(share))
                    return std::nullopt;
            }
        }
    }
    out.append(text.mid(done));
    if (progress && shown != 100 && !progress(100))
        return std::nullopt;
    if (replaced)
        *replaced = n;
    return out;
}
