#include "CandidateListWriter.h"

#include "Cp932Codec.h"
#include "NumberedListFile.h"
#include "ProfileDocument.h"
#include "ProfileFile.h"
#include "SettingsLog.h"

#include <QDir>

#include <algorithm>

namespace {

// The settings page that stores the list does not tell the user: the line is
// the one trace of a list left as it was.
CandidateListWriter::Result failed(const QString &where, const char *reason)
{
    qCWarning(lcSettings) << "candidate list not written in" << where << reason;
    return CandidateListWriter::Result::Failed;
}

void appendLine(QByteArray &out, const QString &key, const QString &value)
{
    out += Cp932Codec::encode(key);
    out += '=';
    out += Cp932Codec::encode(value);
    out += "\r\n";
}

// The values of a row, one for each section of the list's file.
QStringList rowValues(CandidateList::Kind kind, const CandidateList::Row &row)
{
    const QString name = CandidateListWriter::storedName(kind, row);
    switch (kind) {
    case CandidateList::Kind::Tags:
        return {name, row.explain, row.third};
    case CandidateList::Kind::Attributes:
        return {name, row.explain};
    case CandidateList::Kind::Values:
        break;
    }
    return {name};
}

} // namespace

QString CandidateListWriter::storedName(CandidateList::Kind kind, const CandidateList::Row &row)
{
    if (kind == CandidateList::Kind::Attributes && row.third == CandidateList::keywordKindText())
        return QStringLiteral("!!") + row.text;
    return row.text;
}

std::vector<CandidateList::Row> CandidateListWriter::sortedRows(const CandidateList &list)
{
    std::vector<CandidateList::Row> rows = list.rows();
    std::stable_sort(rows.begin(), rows.end(), [](const CandidateList::Row &a, const CandidateList::Row &b) {
        return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
    });
    return rows;
}

CandidateListWriter::Result CandidateListWriter::write(const CandidateList &list, const QString &dataFolder)
{
    if (!list.changed())
        return Result::Unchanged;
    if (!QDir().mkpath(dataFolder))
        return failed(dataFolder, "(the folder cannot be made)");

    const QStringList sections = CandidateList::sections(list.kind());
    std::vector<QStringList> entries;
    for (const CandidateList::Row &row : sortedRows(list)) {
        QStringList values = rowValues(list.kind(), row);
        // The reader trims blanks: a name of blanks would read as the end.
        if (values.first().trimmed().isEmpty())
            continue;
        for (const QString &value : values) {
            if (!ProfileFile::isWritableText(value))
                return failed(dataFolder, "(a text has no CP932 form)");
        }
        entries.push_back(std::move(values));
    }

    // Each section is built as text and appended whole: setting keys one by
    // one would search the growing file for every entry.
    QByteArray text;
    for (int s = 0; s < sections.size(); ++s) {
        text += '[' + sections[s].toLatin1() + "]\r\n";
        for (size_t n = 0; n < entries.size(); ++n)
            appendLine(text, NumberedListFile::key(qint64(n) + 1, 3), entries[n][s]);
    }

    const QString path = QDir(dataFolder).filePath(CandidateList::fileName(list.kind()));
    const bool written = ProfileFile(path).update([&](ProfileDocument &doc) {
        for (const QString &section : sections)
            doc.removeSection(section.toLatin1());
        QByteArray bytes = doc.bytes();
        if (!bytes.isEmpty() && !bytes.endsWith('\n'))
            bytes += "\r\n";
        doc = ProfileDocument(bytes + text);
        return true;
    });
    return written ? Result::Written : failed(path, "(the file cannot be written)");
}
