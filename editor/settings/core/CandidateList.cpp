/*
 * Turns a numbered list file into rows and lets callers find, add, replace, remove and select them
 * by index. The kind fixed at construction decides which sections load reads and how one entry's
 * values become a row. Appending, replacing and removing leave the changed flag alone, so whoever
 * edits the list must call markChanged as well, or the writer skips it.
 */
#include "CandidateList.h"

#include "CandidateListLoader.h"
#include "NumberedListFile.h"

#include <QFileInfo>
#include <QStringList>

QString CandidateList::fileName(Kind kind)
{
    switch (kind) {
    case Kind::Tags:
        return QStringLiteral("SelectTAG.lib");
    case Kind::Attributes:
        return QStringLiteral("Option.lib");
    case Kind::Values:
        break;
    }
    return QStringLiteral("Param.lib");
}

QStringList CandidateList::sections(Kind kind)
{
    // The order counts: load picks values by their position in this list, the first section's
    // value ends the list when empty, and the writer lays out its values in the same order.
    switch (kind) {
    case Kind::Tags:
        return {QStringLiteral("NAME"), QStringLiteral("EXPLAIN"), QStringLiteral("DEFTAG")};
    case Kind::Attributes:
        return {QStringLiteral("PRO"), QStringLiteral("EXPLAIN")};
    case Kind::Values:
        break;
    }
    return {QStringLiteral("PARAM")};
}

QString CandidateList::attributeKindText()
{
    return QStringLiteral("属性");
}

QString CandidateList::keywordKindText()
{
    return QStringLiteral("ｷｰﾜｰﾄﾞ");
}

QString CandidateList::eventKindText()
{
    return QStringLiteral("onｲﾍﾞﾝﾄﾊﾝﾄﾞﾗ");
}

int CandidateList::attributePicture(const QString &kindText)
{
    if (kindText == keywordKindText())
        return KeywordPicture;
    // Any other text, the empty one included, gets the attribute picture.
    if (kindText == eventKindText())
        return EventPicture;
    return AttributePicture;
}

CandidateList::Row CandidateList::attributeRow(const QString &storedName, const QString &explain)
{
    switch (CandidateListLoader::attributeKind(storedName)) {
    case RowKind::Keyword:
        // "!!NOWRAP" becomes the text "NOWRAP". The kind text is then the only mark of a keyword,
        // and the writer goes by it to put the prefix back.
        return {storedName.mid(2), explain, keywordKindText(), KeywordPicture};
    case RowKind::EventHandler:
        return {storedName, explain, eventKindText(), EventPicture};
    default:
        return {storedName, explain, attributeKindText(), AttributePicture};
    }
}

bool CandidateList::load(const QString &path)
{
    // The old state goes before the file is looked for, so a failed load does not keep the
    // previous rows.
    m_rows.clear();
    m_selected = -1;
    m_changed = false;
    if (!QFileInfo::exists(path))
        return false;
    const NumberedListFile file(path);
    const QStringList names = sections(m_kind);
    for (qint64 n = 1;; ++n) {
        const QString key = NumberedListFile::key(n, 3);
        // Every value of the entry is read before the name is tested.
        QStringList values;
        for (const QString &section : names)
            values.append(file.value(section, key));
        if (values.first().isEmpty())
            break;
        // The indexes rely on sections giving three names for tags and two for attributes; change
        // both together.
        switch (m_kind) {
        case Kind::Tags:
            m_rows.push_back({values[0], values[1], values[2], TagPicture});
            break;
        case Kind::Attributes:
            m_rows.push_back(attributeRow(values[0], values[1]));
            break;
        case Kind::Values:
            m_rows.push_back({values[0], QString(), QString(), ValuePicture});
            break;
        }
    }
    return true;
}

void CandidateList::select(int index)
{
    // With 3 rows, both 3 and -2 end up as -1.
    m_selected = index >= 0 && index < count() ? index : -1;
}

int CandidateList::find(const QString &text) const
{
    for (int i = 0; i < count(); ++i) {
        if (m_rows[size_t(i)].text.compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int CandidateList::append(Row row)
{
    m_rows.push_back(std::move(row));
    return count() - 1;
}

void CandidateList::replace(int index, Row row)
{
    // The index is not checked; it must lie between 0 and count() - 1.
    m_rows[size_t(index)] = std::move(row);
}

void CandidateList::remove(int index)
{
    m_rows.erase(m_rows.begin() + index);
    // The selection is a plain index and does not follow its row. With 5 rows and row 4 selected,
    // removing row 1 leaves 4 rows and clears the selection; had row 2 been selected, index 2
    // would now mean the next row.
    if (m_selected >= count())
        m_selected = -1;
}
