#pragma once

#include "ProfileNameIndex.h"

#include <QByteArray>
#include <QList>

#include <optional>
#include <vector>

// The bytes of one private-profile file, parsed line by line.
//
// The document works on CP932 bytes and never decodes them: a line that is
// not valid CP932, a comment or any other odd line is kept byte for byte
// when another line changes. Section and key names are compared after
// trimming blanks (space, tab) and folding ASCII letters to lower case; bytes
// inside a double-byte character are never folded, and full-width letters
// are compared as they stand. Where a section or key occurs more than once,
// the first occurrence is the one read and written.
//
// A line is a section header when its first non-blank byte is "[" and it
// holds a closing "]" (the last one counts); a key line when it holds "=";
// a line whose first non-blank byte is ";" is a comment. Key lines before the
// first section belong to no section and cannot be reached.
class ProfileDocument
{
public:
    // An empty document, as for a file that does not exist yet.
    ProfileDocument() = default;
    // Parses the bytes of a file; never fails.
    explicit ProfileDocument(QByteArray bytes);

    // The file's bytes, with every edit applied.
    const QByteArray &bytes() const { return m_bytes; }

    // The value of [section] key with its blanks trimmed, or nullopt when the
    // section or the key is missing.
    std::optional<QByteArray> value(QByteArrayView section, QByteArrayView key) const;
    // The same without a copy: a view into bytes(), valid while the
    // document lives unchanged.
    std::optional<QByteArrayView> valueView(QByteArrayView section, QByteArrayView key) const;
    // True when the file holds a section of that name.
    bool hasSection(QByteArrayView section) const;
    // The names of the keys of [section] as written, first occurrences only,
    // in file order.
    QList<QByteArray> keys(QByteArrayView section) const;

    // The edits below answer true when the bytes changed. The caller has made
    // sure that no text holds CR, LF or NUL.

    // Rewrites the key's line in place, or adds "key=value" after the last
    // non-blank line of the section, or adds the section at the end.
    bool setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value);
    // Removes every line of that key in the section that is read.
    bool removeKey(QByteArrayView section, QByteArrayView key);
    // Removes every section of that name with all its lines.
    bool removeSection(QByteArrayView section);

    // The name as it is compared: blanks trimmed, ASCII letters in lower case.
    static QByteArray foldName(QByteArrayView name);
    // The text without spaces and tabs at either end.
    static QByteArrayView trimBlanks(QByteArrayView text)
    {
        qsizetype from = 0;
        qsizetype to = text.size();
        while (from < to && (text[from] == ' ' || text[from] == '\t'))
            ++from;
        while (to > from && (text[to - 1] == ' ' || text[to - 1] == '\t'))
            --to;
        return text.sliced(from, to - from);
    }

private:
    enum class Kind : quint8
    {
        Other,
        Blank,
        Section,
        Key
    };
    struct Line
    {
        qsizetype start = 0;
        qsizetype length = 0; // without the line end
        qsizetype end = 0;    // after the line end
        Kind kind = Kind::Other;
        bool indexed = false;    // of a key line: the one the key index answers for its names
        qsizetype nameStart = 0; // key name or section name, trimmed
        qsizetype nameLength = 0;
        qsizetype section = -1; // of a key line: the section it belongs to
    };
    struct Section
    {
        QByteArray folded;
        quint32 hash = 0; // of folded
        qsizetype headerLine = 0;
        qsizetype endLine = 0; // one past its last line
    };

    void parse();
    Line parseLine(qsizetype start, qsizetype length, qsizetype end) const;
    QByteArrayView lineText(const Line &line) const;
    QByteArrayView lineName(const Line &line) const;
    // The look-ups below take names as written or folded; they fold as they
    // compare, so that a read builds no folded copy.

    // The first section of the name, blanks trimmed.
    std::optional<qsizetype> sectionOf(QByteArrayView section) const;
    // The first line of the key in the first section of its name.
    std::optional<qsizetype> keyLine(QByteArrayView section, QByteArrayView key) const;
    // The same for trimmed names whose keyHash is known.
    std::optional<qsizetype> keyLineHashed(quint32 hash, QByteArrayView section, QByteArrayView key) const;
    // True when the line is the one keyLine answers for the trimmed names.
    bool isKeyLineOf(qsizetype number, QByteArrayView section, QByteArrayView key) const;
    void replace(qsizetype start, qsizetype length, QByteArrayView with);
    void removeRanges(const std::vector<std::pair<qsizetype, qsizetype>> &ranges);
    template <typename Out> static void appendFolded(Out &out, QByteArrayView name);
    // The hash continued with the folded form of a trimmed name.
    static quint32 hashOf(quint32 hash, QByteArrayView name);
    // True when two trimmed names fold to the same bytes.
    static bool sameFolded(QByteArrayView a, QByteArrayView b);
    // The hash of a key's index name: its folded section, LF, its folded name.
    static quint32 keyHash(quint32 sectionHash, QByteArrayView key);

    QByteArray m_bytes;
    std::vector<Line> m_lines;
    std::vector<Section> m_sections;
    ProfileNameIndex m_sectionIndex; // folded name -> first section
    ProfileNameIndex m_keyIndex;     // folded section and key -> first line
};
