#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

// Finds, counts and replaces one search text in a text. Mode 0 compares the
// characters exactly; mode 1 ignores letter case and the difference between
// full-width and half-width forms. The folding maps every UTF-16 unit to one
// unit, but for a katakana followed by a voiced or semi-voiced mark, either
// of them in either width: the two are the one full-width kana ("ｶﾞ" is
// "ガ") and fold into one, so a folded match may be longer or shorter in the
// text than the search text.
class TextSearch
{
public:
    enum Mode
    {
        Exact = 0,
        Folded = 1
    };

    // Where a match lies in the text searched.
    struct Match
    {
        qsizetype start = -1;
        qsizetype length = 0;
        bool found() const { return start >= 0; }
    };

    TextSearch(const QString &needle, int mode);

    // The unit that mode 1 compares in place of c standing alone.
    static char16_t fold(char16_t c);
    // The unit that mode 1 compares in place of a kana and the voiced or
    // semi-voiced mark after it (both already folded), or 0 when the two stay
    // two characters.
    static char16_t joined(char16_t kana, char16_t mark);
    // Whether a mark after the (folded) unit joins it.
    static bool takesMark(char16_t kana);
    // The text as mode 1 compares it. `joins`, when given, receives the
    // places in the result whose unit stands for two units of the text, in
    // ascending order.
    static QString folded(QStringView text, std::vector<qsizetype> *joins = nullptr);

    const QString &needle() const { return m_needle; }
    int mode() const { return m_mode; }

    // First match starting at or after `from` (0-based); none when the
    // search text is empty.
    Match find(QStringView text, qsizetype from = 0) const;
    // Last match that ends at or before `end`.
    Match findLast(QStringView text, qsizetype end) const;
    // Where those matches start; -1 when there is none.
    qsizetype indexIn(QStringView text, qsizetype from = 0) const { return find(text, from).start; }
    qsizetype lastIndexIn(QStringView text, qsizetype end) const { return findLast(text, end).start; }
    // Whether the text holds the search text at all.
    bool occursIn(QStringView text) const;

    // Number of matches, left to right without overlap.
    qint64 count(QStringView text) const;

    // Replaces every match, left to right without overlap, in one pass:
    // replaced text is not searched again, so a replacement holding the
    // search text still ends. `replaced` receives the number of matches.
    // `progress`, when given, is told the share done (0 to 100) whenever it
    // moves by a whole per cent and may answer false to cancel: the result is
    // then empty.
    std::optional<QString> replaceAll(QStringView text, QStringView replacement, qint64 *replaced = nullptr,
                                      const std::function<bool(int)> &progress = {}) const;

private:
    QString m_needle;
    QString m_key;
    int m_mode;
};
