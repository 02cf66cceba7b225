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

// The spacing voiced and semi-voiced marks, which the half-width ones fold to.
constexpr char16_t VoicedMark = 0x309B;
constexpr char16_t SemiVoicedMark = 0x309C;

// The katakana block, with each kana's form joined with either mark: the
// composition Unicode gives the kana and the combining mark, so "カ" and the
// voiced mark make "ガ", "ハ" and the semi-voiced one "パ", "ウ" makes "ヴ".
constexpr char16_t KanaFirst = 0x30A0;
constexpr char16_t KanaLast = 0x30FF;
using JoinTable = std::array<std::array<char16_t, 2>, KanaLast - KanaFirst + 1>;

const JoinTable &joinTable()
{
    static const JoinTable table = [] {
        JoinTable t{};
        for (char16_t kana = KanaFirst; kana <= KanaLast; ++kana) {
            for (int mark = 0; mark < 2; ++mark) {
                const QChar pair[2] = {QChar(kana), QChar(char16_t(mark == 0 ? 0x3099 : 0x309A))};
                const QString composed =
                    QString(pair, 2).normalized(QString::NormalizationForm_C, QChar::Unicode_Unassigned);
                t[kana - KanaFirst][std::size_t(mark)] = composed.size() == 1 ? composed.at(0).unicode() : 0;
            }
        }
        return t;
    }();
    return table;
}

// The offset in the text of an offset in its folded form, given the joins
// of the folding; `passed` counts the joins before `at` and moves on, so
// that ascending offsets cost one walk over the joins in all.
qsizetype unfolded(const std::vector<qsizetype> &joins, qsizetype at, std::size_t &passed)
{
    while (passed < joins.size() && joins[passed] < at)
        ++passed;
    return at + qsizetype(passed);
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

char16_t TextSearch::joined(char16_t kana, char16_t mark)
{
    if (kana < KanaFirst || kana > KanaLast || (mark != VoicedMark && mark != SemiVoicedMark))
        return 0;
    return joinTable()[kana - KanaFirst][mark == VoicedMark ? 0 : 1];
}

bool TextSearch::takesMark(char16_t kana)
{
    return joined(kana, VoicedMark) || joined(kana, SemiVoicedMark);
}

QString TextSearch::folded(QStringView text, std::vector<qsizetype> *joins)
{
    const FoldTable &table = foldTable();
    QString out(text.size(), Qt::Uninitialized);
    char16_t *const begin = reinterpret_cast<char16_t *>(out.data());
    char16_t *dst = begin;
    const char16_t *src = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = table[src[i]];
        // One test per unit: both marks lie side by side.
        if (char16_t(c - VoicedMark) < 2 && dst != begin) {
            if (const char16_t kana = joined(dst[-1], c)) {
                dst[-1] = kana;
                if (joins)
                    joins->push_back(dst - 1 - begin);
                continue;
            }
        }
        *dst++ = c;
    }
    out.truncate(dst - begin);
    return out;
}

TextSearch::Match TextSearch::find(QStringView text, qsizetype from) const
{
    if (m_key.isEmpty() || from < 0 || from > text.size())
        return {};
    if (m_mode == Exact) {
        const qsizetype at = text.indexOf(m_key, from);
        return at < 0 ? Match() : Match{at, m_key.size()};
    }
    std::vector<qsizetype> joins;
    const QString hay = folded(text.mid(from), &joins);
    const qsizetype at = QStringView(hay).indexOf(m_key);
    if (at < 0)
        return {};
    std::size_t passed = 0;
    const qsizetype start = unfolded(joins, at, passed);
    return {from + start, unfolded(joins, at + m_key.size(), passed) - start};
}

TextSearch::Match TextSearch::findLast(QStringView text, qsizetype end) const
{
    end = qMin(end, text.size());
    if (m_key.isEmpty() || end < m_key.size())
        return {};
    const QStringView head = text.left(end);
    if (m_mode == Exact) {
        // The last place a match may start is given outright: searching a
        // view for one character from its end reads the unit behind the view.
        const qsizetype at = head.lastIndexOf(m_key, end - m_key.size());
        return at < 0 ? Match() : Match{at, m_key.size()};
    }
    std::vector<qsizetype> joins;
    const QString hay = folded(head, &joins);
    if (hay.size() < m_key.size())
        return {};
    const qsizetype at = QStringView(hay).lastIndexOf(m_key, hay.size() - m_key.size());
    if (at < 0)
        return {};
    std::size_t passed = 0;
    const qsizetype start = unfolded(joins, at, passed);
    return {start, unfolded(joins, at + m_key.size(), passed) - start};
}

bool TextSearch::occursIn(QStringView text) const
{
    if (m_key.isEmpty())
        return false;
    if (m_mode == Exact)
        return text.indexOf(m_key) >= 0;
    return QStringView(folded(text)).indexOf(m_key) >= 0;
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
    std::vector<qsizetype> joins;
    const QString foldedText = m_mode == Folded ? folded(text, &joins) : QString();
    const QStringView hay = m_mode == Folded ? QStringView(foldedText) : text;

    QString out;
    out.reserve(text.size());
    qint64 n = 0;
    // Where the search goes on, in the folded text and in the text.
    qsizetype next = 0;
    qsizetype done = 0;
    std::size_t passed = 0;
    int shown = -1;
    for (qsizetype at = hay.indexOf(m_key); at >= 0; at = hay.indexOf(m_key, next)) {
        const qsizetype start = unfolded(joins, at, passed);
        out.append(text.mid(done, start - done));
        out.append(replacement);
        next = at + m_key.size();
        done = unfolded(joins, next, passed);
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
