#pragma once

#include <QString>

#include <memory>

class ProfileDocument;

// One data file of numbered entries (candidate lists, favourites, ASCII art,
// user dictionaries), parsed once and read key by key. Values are cut to the
// 1023 bytes that the data-file reading buffer holds, never inside a
// double-byte character, and end at a NUL character, as every reader of
// these files sees them.
class NumberedListFile
{
public:
    // Reads the file at `path`; a missing or unreadable file reads as empty.
    explicit NumberedListFile(const QString &path);
    ~NumberedListFile();

    // True when the file was there to be read.
    bool exists() const { return m_document != nullptr; }

    // The value of [section] key, "" when the file, section or key is missing.
    QString value(const QString &section, const QString &key) const;

    // The key of entry n: `prefix` and n with at least `digits` digits
    // (leading zeros), so "001" .. "999", "1000" for three digits. Entries
    // have no upper bound: the number is never cut.
    static QString key(qint64 n, int digits, const QString &prefix = QString());

    // The path of a file in the program folder's DataFiles folder.
    static QString dataFile(const QString &name);

private:
    std::shared_ptr<const ProfileDocument> m_document;
};
