/*
 * Loads and saves a user dictionary as three sections of a profile file: the title, the keywords
 * and their hints. A keyword and its hint share the same number as key, counted from 1 without
 * gaps. Saving checks everything first, then replaces the three sections within a single update of
 * the file and keeps its other sections.
 */
#include "UserDictionary.h"

#include "CommonSettings.h"
#include "Cp932Codec.h"
#include "ProfileDocument.h"
#include "ProfileFile.h"

#include <QFileInfo>

#include <algorithm>

namespace {

const QString kTitle = QStringLiteral("TITLE");
const QString kKey = QStringLiteral("KEY");
const QString kHints = QStringLiteral("HINTS");

void appendLine(QByteArray &out, const QString &key, const QString &value)
{
    out += Cp932Codec::encode(key);
    out += '=';
    out += Cp932Codec::encode(value);
    out += "\r\n";
}

} // namespace

bool UserDictionary::readsBackAsItself(const DictionaryEntry &entry)
{
    // A keyword of blanks alone is refused, while a hint may be empty.
    return !entry.keyword.trimmed().isEmpty() && ProfileFile::readsBackAsItself(entry.keyword) &&
           ProfileFile::readsBackAsItself(entry.hint);
}

bool UserDictionary::hasBlankEnds(const DictionaryEntry &entry)
{
    return ProfileFile::hasBlankEnds(entry.keyword) || ProfileFile::hasBlankEnds(entry.hint);
}

// Pads to three digits: 7 becomes "007". Loading and saving both use it, so the keys match.
QString UserDictionary::key(int n)
{
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

bool UserDictionary::sameKeyword(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void UserDictionary::sort(QList<DictionaryEntry> &entries)
{
    // The sort is stable: keywords that differ only in case keep their order.
    std::stable_sort(entries.begin(), entries.end(), [](const DictionaryEntry &a, const DictionaryEntry &b) {
        return a.keyword.compare(b.keyword, Qt::CaseInsensitive) < 0;
    });
}

UserDictionary::Contents UserDictionary::load(const QString &path)
{
    Contents contents;
    // found stays false here, which tells a missing file from one without entries.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return contents;
    contents.found = true;
    const CommonSettings settings;
    contents.title = settings.GetINIex(2, path, kTitle, kTitle, QStringLiteral("無題"));
    for (int n = 1; n <= kMaxEntries; ++n) {
        const QString keyword = settings.GetINIex(2, path, kKey, key(n), QString());
        // The first missing or empty keyword ends the list: with 001, 002 and 004 in the file, two
        // entries are loaded.
        if (keyword.isEmpty())
            break;
        contents.entries.append({keyword, settings.GetINIex(2, path, kHints, key(n), QString())});
    }
    return contents;
}

UserDictionary::SaveResult UserDictionary::save(const QString &path, const QString &title,
                                                const QList<DictionaryEntry> &entries)
{
    SaveResult result;
    // All checks come before the file is touched, so a refused save leaves it as it was.
    if (entries.size() > kMaxEntries) {
        result.status = SaveStatus::TooManyEntries;
        return result;
    }
    // badEntry is not set here, since the fault lies in the title and not in an entry.
    if (!ProfileFile::readsBackAsItself(title)) {
        result.status = SaveStatus::UnwritableText;
        return result;
    }
    for (int i = 0; i < entries.size(); ++i) {
        if (!readsBackAsItself(entries[i])) {
            result.status = SaveStatus::UnwritableText;
            // The index counts from 0, unlike the keys in the file, and names the first entry that
            // fails.
            result.badEntry = i;
            return result;
        }
    }

    // The three sections are built as text and appended in one go: setting
    // keys one by one would search the growing file for every entry.
    QByteArray sections = "[" + kTitle.toLatin1() + "]\r\n";
    appendLine(sections, kTitle, title);
    sections += "[" + kKey.toLatin1() + "]\r\n";
    // Numbering follows the list's order and leaves no gap, because loading would stop there.
    for (int i = 0; i < entries.size(); ++i)
        appendLine(sections, key(i + 1), entries[i].keyword);
    sections += "[" + kHints.toLatin1() + "]\r\n";
    for (int i = 0; i < entries.size(); ++i)
        appendLine(sections, key(i + 1), entries[i].hint);

    const bool written = ProfileFile(path).update([&](ProfileDocument &doc) {
        // The old sections go first; otherwise keys of a longer earlier list would remain beside
        // the new ones.
        for (const QString &name : {kKey, kHints, kTitle})
            doc.removeSection(name.toLatin1());
        QByteArray bytes = doc.bytes();
        // Without a line break at the end, the title's section header would be joined to the last
        // remaining line.
        if (!bytes.isEmpty() && !bytes.endsWith('\n'))
            bytes += "\r\n";
        doc = ProfileDocument(bytes + sections);
        return true;
    });
    if (!written) {
        result.status = SaveStatus::WriteFailed;
        return result;
    }
    result.written = int(entries.size());
    return result;
}
