#include "ProfileDocument.h"

#include "Cp932Codec.h"

#include <algorithm>
#include <cstring>

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// The byte as names are compared: ASCII capitals in lower case.
unsigned char foldedByte(unsigned char b)
{
    return b >= 'A' && b <= 'Z' ? static_cast<unsigned char>(b - 'A' + 'a') : b;
}

// Position of the last "]" that is a character of its own: the second byte
// of a double-byte character may be 0x5D as well.
qsizetype lastClosingBracket(QByteArrayView text)
{
    qsizetype found = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (Cp932Codec::isLeadByte(b))
            ++i;
        else if (b == ']')
            found = i;
    }
    return found;
}

} // namespace

ProfileDocument::ProfileDocument(QByteArray bytes) : m_bytes(std::move(bytes))
{
    parse();
}

// Appends the folded form of the name to out.
template <typename Out> void ProfileDocument::appendFolded(Out &out, QByteArrayView name)
{
    const QByteArrayView trimmed = trimBlanks(name);
    const qsizetype from = out.size();
    out.append(trimmed.data(), trimmed.size());
    for (qsizetype i = from; i < out.size(); ++i) {
        const auto b = static_cast<unsigned char>(out[i]);
        out[i] = char(foldedByte(b));
        if (b >= 0x80 && Cp932Codec::isLeadByte(b))
            ++i; // its second byte may look like an ASCII letter
    }
}

QByteArray ProfileDocument::foldName(QByteArrayView name)
{
    QByteArray folded;
    appendFolded(folded, name);
    return folded;
}

quint32 ProfileDocument::hashOf(quint32 hash, QByteArrayView name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        const auto b = static_cast<unsigned char>(name[i]);
        hash = ProfileNameIndex::hashStep(hash, foldedByte(b));
        if (b >= 0x80 && Cp932Codec::isLeadByte(b) && i + 1 < name.size())
            hash = ProfileNameIndex::hashStep(hash, static_cast<unsigned char>(name[++i])); // never folded
    }
    return hash;
}

quint32 ProfileDocument::keyHash(quint32 sectionHash, QByteArrayView key)
{
    // A name never holds LF, so the pair cannot be mistaken for another one.
    return hashOf(ProfileNameIndex::hashStep(sectionHash, '\n'), key);
}

bool ProfileDocument::sameFolded(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    // Bytes at or above 0x80 are never folded, so a lead byte in one name is
    // the same lead byte in the other, and both go on in step.
    for (qsizetype i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        if (foldedByte(x) != foldedByte(static_cast<unsigned char>(b[i])))
            return false;
        if (x >= 0x80 && Cp932Codec::isLeadByte(x) && ++i < a.size() && a[i] != b[i])
            return false;
    }
    return true;
}

QByteArrayView ProfileDocument::lineText(const Line &line) const
{
    return QByteArrayView(m_bytes).sliced(line.start, line.length);
}

QByteArrayView ProfileDocument::lineName(const Line &line) const
{
    return QByteArrayView(m_bytes).sliced(line.nameStart, line.nameLength);
}

ProfileDocument::Line ProfileDocument::parseLine(qsizetype start, qsizetype length, qsizetype end) const
{
    Line line{start, length, end, Kind::Other, false, start, 0};
    const QByteArrayView raw = QByteArrayView(m_bytes).sliced(start, length);
    const QByteArrayView text = trimBlanks(raw);
    if (text.isEmpty()) {
        line.kind = Kind::Blank;
        return line;
    }
    const qsizetype offset = text.data() - m_bytes.constData();
    if (text.front() == ';')
        return line;
    if (text.front() == '[') {
        // Without its "]" a line is neither a header nor a key, whatever it holds.
        const qsizetype close = lastClosingBracket(text);
        if (close > 0) {
            const QByteArrayView name = trimBlanks(text.sliced(1, close - 1));
            line.kind = Kind::Section;
            line.nameStart = name.data() - m_bytes.constData();
            line.nameLength = name.size();
        }
        return line;
    }
    const qsizetype equals = text.indexOf('=');
    if (equals >= 0) {
        line.kind = Kind::Key;
        line.nameStart = offset;
        line.nameLength = trimBlanks(text.first(equals)).size();
    }
    return line;
}

void ProfileDocument::parse()
{
    m_lines.clear();
    m_sections.clear();
    m_sectionIndex.clear();
    m_keyIndex.clear();

    const char *data = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    qsizetype start = 0;
    qsizetype current = -1; // the section being read, -1 before the first
    bool currentIsFirst = false;
    while (start < size) {
        const void *lf = std::memchr(data + start, '\n', size_t(size - start));
        const qsizetype end = lf ? static_cast<const char *>(lf) - data + 1 : size;
        qsizetype length = end - start;
        if (lf) {
            --length;
            if (length > 0 && data[start + length - 1] == '\r')
                --length;
        }
        Line line = parseLine(start, length, end);
        const qsizetype number = qsizetype(m_lines.size());
        if (line.kind == Kind::Section) {
            if (current >= 0)
                m_sections[current].endLine = number;
            current = qsizetype(m_sections.size());
            QByteArray folded = foldName(lineName(line));
            const quint32 hash = hashOf(ProfileNameIndex::kHashStart, folded);
            currentIsFirst = !sectionOf(folded);
            if (currentIsFirst)
                m_sectionIndex.insert(hash, current);
            m_sections.push_back(Section{std::move(folded), hash, number, number + 1});
        } else if (line.kind == Kind::Key && current >= 0) {
            line.section = current;
        }
        m_lines.push_back(line);
        if (line.kind == Kind::Key && currentIsFirst) {
            const Section &section = m_sections[current];
            const QByteArrayView name = lineName(line);
            const quint32 hash = keyHash(section.hash, name);
            if (!keyLineHashed(hash, section.folded, name)) {
                m_keyIndex.insert(hash, number);
                m_lines.back().indexed = true;
            }
        }
        start = end;
    }
    if (current >= 0)
        m_sections[current].endLine = qsizetype(m_lines.size());
}

std::optional<qsizetype> ProfileDocument::sectionOf(QByteArrayView section) const
{
    const QByteArrayView name = trimBlanks(section);
    return m_sectionIndex.find(hashOf(ProfileNameIndex::kHashStart, name),
                               [&](qsizetype number) { return sameFolded(m_sections[number].folded, name); });
}

std::optional<qsizetype> ProfileDocument::keyLineHashed(quint32 hash, QByteArrayView section,
                                                        QByteArrayView key) const
{
    return m_keyIndex.find(hash, [&](qsizetype number) {
        const Line &line = m_lines[number];
        return sameFolded(lineName(line), key) && sameFolded(m_sections[line.section].folded, section);
    });
}

std::optional<qsizetype> ProfileDocument::keyLine(QByteArrayView section, QByteArrayView key) const
{
    const QByteArrayView s = trimBlanks(section);
    const QByteArrayView k = trimBlanks(key);
    return keyLineHashed(keyHash(hashOf(ProfileNameIndex::kHashStart, s), k), s, k);
}

bool ProfileDocument::isKeyLineOf(qsizetype number, QByteArrayView section, QByteArrayView key) const
{
    if (number < 0 || number >= qsizetype(m_lines.size()))
        return false;
    const Line &line = m_lines[number];
    return line.indexed && sameFolded(lineName(line), key) &&
           sameFolded(m_sections[line.section].folded, section);
}

std::optional<QByteArrayView> ProfileDocument::valueView(QByteArrayView section, QByteArrayView key) const
{
    // Lists are read key after key in file order: the line after the one
    // the thread found last is tried before the names are hashed. A hint
    // left by a document since gone, or by another one at its address, is
    // only a line number that fails the check.
    struct Hint
    {
        const ProfileDocument *document = nullptr;
        qsizetype line = -1;
    };
    thread_local Hint next;
    const QByteArrayView s = trimBlanks(section);
    const QByteArrayView k = trimBlanks(key);
    std::optional<qsizetype> number;
    if (next.document == this && isKeyLineOf(next.line, s, k))
        number = next.line;
    else
        number = keyLineHashed(keyHash(hashOf(ProfileNameIndex::kHashStart, s), k), s, k);
    if (!number)
        return std::nullopt;
    next = Hint{this, *number + 1};
    const QByteArrayView text = lineText(m_lines[*number]);
    return trimBlanks(text.sliced(text.indexOf('=') + 1));
}

std::optional<QByteArray> ProfileDocument::value(QByteArrayView section, QByteArrayView key) const
{
    const auto view = valueView(section, key);
    if (!view)
        return std::nullopt;
    return view->toByteArray();
}

bool ProfileDocument::hasSection(QByteArrayView section) const
{
    return sectionOf(section).has_value();
}

QList<QByteArray> ProfileDocument::keys(QByteArrayView section) const
{
    QList<QByteArray> names;
    const QByteArray folded = foldName(section);
    const auto number = sectionOf(folded);
    if (!number)
        return names;
    const Section &s = m_sections[*number];
    for (qsizetype i = s.headerLine + 1; i < s.endLine; ++i) {
        const Line &line = m_lines[i];
        if (line.kind != Kind::Key)
            continue;
        // Only the first occurrence of a name is indexed at its own line.
        const auto first = keyLine(folded, lineName(line));
        if (first && *first == i)
            names.append(lineName(line).toByteArray());
    }
    return names;
}

void ProfileDocument::replace(qsizetype start, qsizetype length, QByteArrayView with)
{
    m_bytes.replace(start, length, with);
    parse();
}

void ProfileDocument::removeRanges(const std::vector<std::pair<qsizetype, qsizetype>> &ranges)
{
    // From the back, so that earlier offsets stay valid.
    for (auto it = ranges.rbegin(); it != ranges.rend(); ++it)
        m_bytes.remove(it->first, it->second - it->first);
    parse();
}

bool ProfileDocument::setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    const QByteArray foldedSection = foldName(section);
    const QByteArrayView keyName = trimBlanks(key);

    if (const auto number = keyLine(foldedSection, keyName)) {
        const Line &line = m_lines[*number];
        // The name keeps its spelling in the file; only the value changes.
        QByteArray text = lineName(line).toByteArray();
        text.append('=').append(value);
        if (lineText(line) == text)
            return false;
        replace(line.start, line.length, text);
        return true;
    }

    QByteArray entry = keyName.toByteArray();
    entry.append('=').append(value).append(kLineEnd);

    if (const auto number = sectionOf(foldedSection)) {
        const Section &s = m_sections[*number];
        qsizetype after = s.headerLine;
        for (qsizetype i = s.headerLine + 1; i < s.endLine; ++i) {
            if (m_lines[i].kind != Kind::Blank)
                after = i;
        }
        const Line &line = m_lines[after];
        if (line.end == line.start + line.length)
            entry.prepend(kLineEnd); // the last line of a file without a final line end
        replace(line.end, 0, entry);
        return true;
    }

    QByteArray block;
    if (!m_bytes.isEmpty() && !m_bytes.endsWith('\n'))
        block.append(kLineEnd);
    block.append('[').append(trimBlanks(section)).append(']').append(kLineEnd).append(entry);
    replace(m_bytes.size(), 0, block);
    return true;
}

bool ProfileDocument::removeKey(QByteArrayView section, QByteArrayView key)
{
    const auto number = sectionOf(foldName(section));
    if (!number)
        return false;
    const QByteArray foldedKey = foldName(key);
    const Section &s = m_sections[*number];
    std::vector<std::pair<qsizetype, qsizetype>> ranges;
    // Every occurrence goes, or a later duplicate would come to light.
    for (qsizetype i = s.headerLine + 1; i < s.endLine; ++i) {
        const Line &line = m_lines[i];
        if (line.kind == Kind::Key && foldName(lineName(line)) == foldedKey)
            ranges.emplace_back(line.start, line.end);
    }
    if (ranges.empty())
        return false;
    removeRanges(ranges);
    return true;
}

bool ProfileDocument::removeSection(QByteArrayView section)
{
    const QByteArray folded = foldName(section);
    std::vector<std::pair<qsizetype, qsizetype>> ranges;
    // Every section of the name goes, so that no key of a duplicate survives
    // to be read after the list was cleared.
    for (const Section &s : m_sections) {
        if (s.folded == folded)
            ranges.emplace_back(m_lines[s.headerLine].start, m_lines[s.endLine - 1].end);
    }
    if (ranges.empty())
        return false;
    removeRanges(ranges);
    return true;
}
