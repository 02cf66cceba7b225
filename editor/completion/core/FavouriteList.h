#pragma once

#include <QString>
#include <QStringList>

// The favourite strings of FabStr.lib: newest first, no two equal entries
// after a register or insert, kept in memory while the palette is loaded and
// written back when it is unloaded.
class FavouriteList
{
public:
    // What a register, delete or insert command came to.
    enum class Outcome
    {
        Done,
        Beep,         // empty text: nothing to do
        TooLong,      // "256以上は登録できません" (with a beep)
        HasLineBreak, // "改行が含まれている文字列は登録できません"
        Closed,       // empty text on insert: the palette just hides
    };

    // Longest string that the palette registers.
    static constexpr int kMaxLength = 255;

    FavouriteList() = default;
    explicit FavouriteList(QStringList entries) : m_entries(std::move(entries)) {}

    const QStringList &entries() const { return m_entries; }

    // Reads [FabStr] FabStr000, FabStr001, ... up to the first missing or
    // empty value; a missing file gives an empty list.
    static FavouriteList load(const QString &path);
    // Replaces the [FabStr] section by the non-empty entries in list order,
    // numbered from FabStr000 without gaps, making the file's folder when it
    // is missing. False when the file cannot be written or an entry has no
    // CP932 form (that entry is left out).
    bool save(const QString &path) const;

    // Puts the text at the top, removing every equal entry (exact comparison).
    Outcome registerText(const QString &text);
    // Removes every entry equal to the text; `newText` becomes the entry now
    // at the top, "" when none is left.
    Outcome removeText(const QString &text, QString *newText);
    // Before inserting text into the document: a text the palette could
    // register moves to the top, silently; anything else leaves the list.
    Outcome noteInserted(const QString &text);

    // The user-visible message of an outcome; "" for none.
    static QString message(Outcome outcome);

private:
    void moveToTop(const QString &text);

    QStringList m_entries;
};
