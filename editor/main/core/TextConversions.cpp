/*
 * Converts text one character at a time with a kana table, a short list of exceptions and fixed
 * code offsets. toFullWidth indexes HalfKana directly, while toHalfWidth searches the same table
 * backwards and uses withMark to recognise voiced letters, so a change to the table or to withMark
 * affects both directions. bracketPair passes its pairs through these two functions. A character
 * that no rule covers is copied unchanged.
 */
#include "TextConversions.h"

#include <array>

namespace {

// Half-width katakana U+FF61 to U+FF9F and their full-width forms.
constexpr char16_t HalfKana[] = u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナ"
                                u"ニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
constexpr char16_t HalfKanaFirst = 0xFF61;
// This gives 63 entries; the last two, at indexes 61 and 62, are the sound marks themselves.
constexpr int HalfKanaCount = 0xFF9F - 0xFF61 + 1;
constexpr char16_t VoicedMark = 0xFF9E;
constexpr char16_t SemiVoicedMark = 0xFF9F;

// The array size includes the closing zero, hence the -1. A lost or extra letter would shift every
// later mapping, so it stops the build.
static_assert(sizeof(HalfKana) / sizeof(char16_t) - 1 == HalfKanaCount);

// ASCII characters whose full-width form is not at U+FF01 + offset.
struct Special
{
    char16_t half;
    char16_t full;
};
constexpr Special Specials[] = {
    {u' ', u'\u3000'},
    {u'"', u'\u201D'},
    {u'\'', u'\u2019'},
    {u'`', u'\u2018'},
};

char16_t fullOfHalfKana(char16_t c)
{
    // There is no range check, so callers test with isHalfKana first. U+FF76 gives index 21, which
    // is カ.
    return HalfKana[c - HalfKanaFirst];
}

bool isHalfKana(char16_t c)
{
    return c >= HalfKanaFirst && c < HalfKanaFirst + HalfKanaCount;
}

// The voiced (+1) or semi-voiced (+2) form of a full-width kana, 0 when it
// has none.
char16_t withMark(char16_t kana, char16_t mark)
{
    // ヴ is at U+30F4, far from ウ at U+30A6, so the +1 step below cannot reach it.
    if (kana == u'ウ' && mark == VoicedMark)
        return u'ヴ';
    // The rows カ to チ and ツ to ト (after the small ッ) take the voiced mark
    // on every second letter, the row ハ to ホ both marks on every third.
    const bool voiceable = (kana >= u'カ' && kana <= u'チ' && (kana - u'カ') % 2 == 0) ||
                           (kana >= u'ツ' && kana <= u'ト' && (kana - u'ツ') % 2 == 0) ||
                           (kana >= u'ハ' && kana <= u'ホ' && (kana - u'ハ') % 3 == 0);
    if (!voiceable)
        return 0;
    // ハ at U+30CF becomes バ at U+30D0 here, and パ at U+30D1 with the other mark below.
    if (mark == VoicedMark)
        return char16_t(kana + 1);
    // Among the voiceable letters, those from ハ on are just the row ハ to ホ; カ with the semi-voiced
    // mark therefore ends at 0.
    if (mark == SemiVoicedMark && kana >= u'ハ')
        return char16_t(kana + 2);
    return 0;
}

} // namespace

QString TextConversions::convert(const QString &text, Kind kind)
{
    switch (kind) {
    case Kind::Upper:
        // The case mapping can change the length: ß becomes SS.
        return text.toUpper();
    case Kind::Lower:
        return text.toLower();
    case Kind::FullWidth:
        return toFullWidth(text);
    case Kind::HalfWidth:
        return toHalfWidth(text);
    case Kind::HiraganaToKatakana:
        return hiraganaToKatakana(text);
    case Kind::KatakanaToHiragana:
        return katakanaToHiragana(text);
    }
    // Every listed kind has returned by now; a value outside the enumeration leaves the text as it
    // is.
    return text;
}

QString TextConversions::toFullWidth(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const auto special = std::find_if(std::begin(Specials), std::end(Specials),
                                          [c](const Special &s) { return s.half == c; });
        // The exceptions go first because the quotes also lie in the ASCII range below and would
        // get the plain offset there.
        if (special != std::end(Specials)) {
            out.append(QChar(special->full));
        } else if (c > 0x20 && c < 0x7F) {
            // For example, A at 0x41 becomes U+FF21.
            out.append(QChar(char16_t(c - 0x21 + 0xFF01)));
        } else if (isHalfKana(c)) {
            const char16_t full = fullOfHalfKana(c);
            const char16_t next = i + 1 < text.size() ? text.at(i + 1).unicode() : 0;
            // ｶ followed by U+FF9E gives ガ, and the mark is then skipped. ｱ has no voiced form, so
            // it is written alone and the mark becomes a separate ゛ on the next pass.
            const char16_t marked = (next == VoicedMark || next == SemiVoicedMark) ? withMark(full, next) : 0;
            out.append(QChar(marked ? marked : full));
            if (marked)
                ++i;
        } else {
            out.append(QChar(c));
        }
    }
    return out;
}

QString TextConversions::toHalfWidth(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        const auto special = std::find_if(std::begin(Specials), std::end(Specials),
                                          [c](const Special &s) { return s.full == c; });
        if (special != std::end(Specials)) {
            out.append(QChar(special->half));
            continue;
        }
        // toFullWidth produces U+201D alone, so the opening quote is not in Specials and needs its
        // own case.
        if (c == u'\u201C') {
            out.append(QLatin1Char('"'));
            continue;
        }
        if (c >= 0xFF01 && c <= 0xFF5E) {
            out.append(QChar(char16_t(c - 0xFF01 + 0x21)));
            continue;
        }
        bool done = false;
        // Each entry is compared plain, then voiced, then semi-voiced: ガ matches at index 21 and
        // becomes U+FF76 U+FF9E. withMark returns 0 where no form exists, so without the c != 0
        // tests a NUL character would match the very first entry.
        for (int k = 0; k < HalfKanaCount && !done; ++k) {
            const char16_t full = HalfKana[k];
            const auto half = QChar(char16_t(HalfKanaFirst + k));
            // The sound marks themselves stand as full-width marks of their own.
            if (full == c && k < HalfKanaCount - 2) {
                out.append(half);
                done = true;
            } else if (withMark(full, VoicedMark) == c && c != 0) {
                out.append(half).append(QChar(VoicedMark));
                done = true;
            } else if (withMark(full, SemiVoicedMark) == c && c != 0) {
                out.append(half).append(QChar(SemiVoicedMark));
                done = true;
            }
        }
        // The loop passes over the table's last two entries, so standalone sound marks are handled
        // here.
        if (!done && (c == u'゛' || c == u'゜'))
            out.append(QChar(c == u'゛' ? VoicedMark : SemiVoicedMark));
        else if (!done)
            out.append(ch);
    }
    return out;
}

QString TextConversions::hiraganaToKatakana(const QString &text)
{
    QString out = text;
    for (QChar &ch : out) {
        // Both kana blocks have the same order 0x60 apart: ぁ U+3041 becomes ァ U+30A1. The two
        // iteration marks lie outside the main range and are tested separately.
        const char16_t c = ch.unicode();
        if ((c >= 0x3041 && c <= 0x3096) || c == 0x309D || c == 0x309E)
            ch = QChar(char16_t(c + 0x60));
    }
    return out;
}

QString TextConversions::katakanaToHiragana(const QString &text)
{
    QString out = text;
    for (QChar &ch : out) {
        // The range ends at ヶ U+30F6, because the letters from U+30F7 to U+30FA have no hiragana
        // at that distance. The long vowel mark U+30FC stays as well.
        const char16_t c = ch.unicode();
        if ((c >= 0x30A1 && c <= 0x30F6) || c == 0x30FD || c == 0x30FE)
            ch = QChar(char16_t(c - 0x60));
    }
    return out;
}

std::pair<QString, QString> TextConversions::bracketPair(int index, bool fullWidth)
{
    // Keep the list and bracketCount() in step: too many pairs do not compile, and too few leave
    // null pointers at the end.
    static const std::array<std::pair<const char16_t *, const char16_t *>, bracketCount()> pairs = {{
        {u"\uFF62", u"\uFF63"},
        {u"(", u")"},
        {u"『", u"』"},
        {u"【", u"】"},
        {u"{", u"}"},
        {u"[", u"]"},
        {u"〔", u"〕"},
        {u"<", u">"},
        {u"\"", u"\""},
        {u"'", u"'"},
        {u"/*", u"*/"},
        {u"<!--", u"-->"},
    }};
    if (index < 0 || index >= bracketCount())
        return {};
    const QString open = QString::fromUtf16(pairs[std::size_t(index)].first);
    const QString close = QString::fromUtf16(pairs[std::size_t(index)].second);
    // The table may hold either width because both branches convert. Index 0 in full width gives 「
    // and 」, index 8 gives U+201D on both sides, and 『』 stay the same in either width.
    if (fullWidth)
        return {toFullWidth(open), toFullWidth(close)};
    return {toHalfWidth(open), toHalfWidth(close)};
}
