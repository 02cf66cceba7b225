#pragma once

#include "ProfileDocument.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// One settings file in the private-profile format, CP932 bytes with CR LF.
//
// Reading goes through the process's cache of parsed files, which notices a
// change made by any other process on the next read. Every write holds an
// exclusive lock on the sidecar file ".<name>.lock" in the file's folder,
// reads the file afresh, and replaces it atomically (a temporary file
// ".<name>.tmp" in the same folder, flushed to disk, then renamed over it),
// so that writers in several processes lose nothing and a crash never leaves
// a half-written file. The file is created by the first write.
class ProfileFile
{
public:
    // The file at path; nothing is touched until it is read or written.
    explicit ProfileFile(QString path);

    // The path as given.
    const QString &path() const { return m_path; }

    // The raw bytes of [section] key, blanks trimmed and not yet cut to any
    // limit; nullopt when the file, the section or the key is missing, or a
    // name has no CP932 form.
    std::optional<QByteArray> value(QStringView section, QStringView key) const;
    // The same without a copy: a view into the parsed file, valid until
    // this thread reads a settings file again.
    std::optional<QByteArrayView> valueView(QStringView section, QStringView key) const;
    // The whole parsed file as it is now; nullptr when it is missing or
    // cannot be read.
    std::shared_ptr<const ProfileDocument> document() const;

    // The writes answer false, leaving the file as it was, when a text is
    // not writable (see isWritableText) or the file cannot be written:
    // folder missing, file read-only, no access. Nothing to change, such as
    // removing a key that is not there, is a success that leaves the file
    // untouched (and creates none).

    // Writes key=value into [section], adding the section or key when
    // missing; a key that is not isWritableKey is refused.
    bool setValue(QStringView section, QStringView key, QStringView value);
    // Removes the key from [section].
    bool removeKey(QStringView section, QStringView key);
    // Removes [section] with every key in it.
    bool removeSection(QStringView section);

    // True when the text can be stored as a section, key or value: no CR,
    // LF or NUL (which would split or cut the line) and every character
    // has a CP932 form (a substitute character would corrupt the setting).
    static bool isWritableText(QStringView text);
    // True when a key written under this name reads back as itself: besides
    // isWritableText, no "=" (the line would read as a shorter key), no "["
    // or ";" at its start (a section line or a comment) and no blank at
    // either end (the reader trims them, so another key would answer).
    static bool isWritableKey(QStringView key);
    // True when a value written as this text reads back as itself: besides
    // isWritableText, no blank or tab at either end, which the reader trims.
    static bool readsBackAsItself(QStringView value);
    // True when the text begins or ends with a blank or a tab.
    static bool hasBlankEnds(QStringView text);

    // Runs edit on the file as it is on disk, under the lock, and writes the
    // result back in one atomic replacement, so that several changes land
    // together or not at all. The edit answers whether it changed anything;
    // false leaves the file untouched.
    bool update(const std::function<bool(ProfileDocument &)> &edit) const;

private:
    QString m_path;
};
