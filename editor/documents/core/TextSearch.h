#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

// Finds, counts and replaces one search text in a text. Mode 0 compares the
// characters exactly; mode 1 ignores letter case and the difference between
// full-width and half-width forms. The folding maps every UTF-16 unit to
// exactly one unit, so a match is always as long as the search text and the
// offsets found in the folded text are offsets in the original.
class TextSearch
{
public:
    enum Mode
    {
        Exact = 0,
        Folded = 1
    };

    TextSearch(const QString &needle, int mode);

    // The unit that mode 1 compares in place of c.
    static char16_t fold(char16_t c);
    // The text with every unit folded.
    static QString folded(QStringView text);

    const QString &needle() const { return m_needle; }
    int mode() const { return m_mode; }

    // First match starting at or after `from` (0-based); -1 when none or when
    // the search text is empty.
    qsizetype indexIn(QStringView text, qsizetype from = 0) const;
    // Last match that ends at or before `end`; -1 when none.
    qsizetype lastIndexIn(QStringView text, qsizetype end) const;
    // Whether the text holds the search text at all.
    bool occursIn(QStringView text) const { return indexIn(text) >= 0; }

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
