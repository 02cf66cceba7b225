#pragma once

#include <QList>
#include <QString>

// One keyword of a user dictionary with the hint that the completion list
// shows for it.
struct DictionaryEntry
{
    QString keyword;
    QString hint;

    bool operator==(const DictionaryEntry &) const = default;
};

// The user dictionary file ("*.qdc"): a settings file in CP932 with the list
// name in [TITLE] TITLE and the entries numbered densely from "001" in [KEY]
// and [HINTS]. Other sections are kept as they are.
class UserDictionary
{
public:
    // Readers stop after this entry (their counters are 16-bit), so a
    // dictionary never holds more.
    static constexpr int kMaxEntries = 32767;

    struct Contents
    {
        // False when the file does not exist; the rest is then empty.
        bool found = false;
        QString title;
        // In file order, up to the first missing or empty keyword.
        QList<DictionaryEntry> entries;
    };

    enum class SaveStatus
    {
        Saved,
        // More entries than a reader would take back.
        TooManyEntries,
        // The title or an entry (badEntry; -1 for the title) would not read
        // back as itself (see readsBackAsItself).
        UnwritableText,
        // The file could not be replaced (folder missing, no access,
        // read-only file, disk full); it is as it was.
        WriteFailed
    };

    struct SaveResult
    {
        SaveStatus status = SaveStatus::Saved;
        int written = 0;
        int badEntry = -1;
    };

    // Reads the title ("無題" when missing) and the entries. Values come
    // back cut to 1023 CP932 bytes, as every reader of these files sees them.
    static Contents load(const QString &path);

    // Replaces [TITLE], [KEY] and [HINTS] of the file (created when missing)
    // by the title and every entry, in one atomic write: the file holds either
    // the old or the new dictionary, never a part of one. Entries are written
    // in the order given; callers sort them first.
    static SaveResult save(const QString &path, const QString &title, const QList<DictionaryEntry> &entries);

    // Whether the entry comes back from the file exactly as it is: each text
    // one line with a CP932 form and no blank or tab at either end (readers
    // trim them), and a keyword that is not blank, which would end the list
    // for every reader.
    static bool readsBackAsItself(const DictionaryEntry &entry);
    // Whether the keyword or the hint begins or ends with a blank or a tab,
    // which every reader drops.
    static bool hasBlankEnds(const DictionaryEntry &entry);

    // Ascending by keyword without regard to letter case; entries that
    // compare equal keep their order.
    static void sort(QList<DictionaryEntry> &entries);

    // Whether two keywords count as the same entry: equal without regard to
    // letter case.
    static bool sameKeyword(const QString &a, const QString &b);

    // The key of entry n (1-based): at least three digits, zero-padded.
    static QString key(int n);
};
