#pragma once

#include <QString>

#include <utility>

// The conversions of the Edit menu's first submenu, on plain strings: case,
// character width, hiragana and katakana, and the bracket pairs.
class TextConversions
{
public:
    enum class Kind
    {
        Upper,
        Lower,
        FullWidth,
        HalfWidth,
        HiraganaToKatakana,
        KatakanaToHiragana
    };

    static QString convert(const QString &text, Kind kind);

    // ASCII to its full-width form (the blank to the ideographic blank, the
    // quotes to typographic quotes), half-width katakana to full-width with
    // their sound marks joined.
    static QString toFullWidth(const QString &text);
    // The reverse; full-width katakana with sound marks become a half-width
    // letter followed by the half-width mark. Hiragana and kanji stay.
    static QString toHalfWidth(const QString &text);
    static QString hiraganaToKatakana(const QString &text);
    static QString katakanaToHiragana(const QString &text);

    // The number of bracket pairs, and pair index (0 to count()-1) in the
    // chosen width; an index outside gives two empty texts.
    static constexpr int bracketCount() { return 12; }
    static std::pair<QString, QString> bracketPair(int index, bool fullWidth);
};
