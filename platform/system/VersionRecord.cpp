#include "VersionRecord.h"

#include "QvVersionMarker.h"

#include <QByteArrayMatcher>
#include <QFile>
#include <QList>
#include <QStringList>

#include <algorithm>

namespace {

constexpr int FieldCount = 6;

// Parses the fields that follow a marker; nullopt unless all six are there,
// each free of delimiters, closed by the end byte within the size limit.
std::optional<VersionRecord> parseFields(QByteArrayView rest)
{
    const char end = QV_VERSION_MARKER_END[0];
    const char separator = QV_VERSION_MARKER_SEPARATOR[0];
    const qsizetype limit = qMin(rest.size(), VersionRecord::MaxRecordBytes);
    const qsizetype endAt = rest.first(limit).indexOf(end);
    if (endAt < 0)
        return std::nullopt;
    const QByteArrayView body = rest.first(endAt);
    if (body.contains('\0'))
        return std::nullopt;
    QList<QByteArrayView> fields;
    qsizetype from = 0;
    for (;;) {
        qsizetype at = body.sliced(from).indexOf(separator);
        if (at < 0) {
            fields.append(body.sliced(from));
            break;
        }
        fields.append(body.sliced(from, at));
        from += at + 1;
    }
    if (fields.size() != FieldCount)
        return std::nullopt;
    VersionRecord record;
    QString *targets[FieldCount] = {&record.fileVersion,  &record.productVersion, &record.description,
                                    &record.internalName, &record.productName,    &record.originalFilename};
    for (int i = 0; i < FieldCount; ++i)
        *targets[i] = QString::fromUtf8(fields[i]);
    return record;
}

} // namespace

std::optional<VersionRecord> VersionRecord::find(QByteArrayView bytes)
{
    static const QByteArrayMatcher matcher{QByteArray(QV_VERSION_MARKER_BEGIN)};
    const qsizetype markerSize = qsizetype(sizeof(QV_VERSION_MARKER_BEGIN) - 1);
    qsizetype from = 0;
    // The reading code itself holds the marker as a constant; such a copy is
    // not followed by a complete record and the search goes on past it.
    while ((from = matcher.indexIn(bytes, from)) >= 0) {
        if (auto record = parseFields(bytes.sliced(from + markerSize)))
            return record;
        from += markerSize;
    }
    return std::nullopt;
}

std::optional<VersionRecord> VersionRecord::read(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly) || f.size() <= 0)
        return std::nullopt;
    uchar *data = f.map(0, f.size());
    if (!data)
        return std::nullopt;
    auto record = find(QByteArrayView(reinterpret_cast<const char *>(data), f.size()));
    f.unmap(data);
    return record;
}

std::optional<std::array<quint16, 4>> VersionRecord::fileVersionParts() const
{
    const QStringList parts = fileVersion.split(QLatin1Char('.'));
    if (parts.size() > 4)
        return std::nullopt;
    std::array<quint16, 4> numbers{0, 0, 0, 0};
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        // Only plain digits: toUInt alone would also take blanks and signs.
        if (part.isEmpty() || part.size() > 5 ||
            !std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return std::nullopt;
        const uint value = part.toUInt();
        if (value > 0xFFFF)
            return std::nullopt;
        numbers[i] = quint16(value);
    }
    return numbers;
}

QString VersionRecord::fileVersionText() const
{
    const auto parts = fileVersionParts();
    if (!parts)
        return QString();
    return QStringLiteral("%1.%2.%3.%4").arg((*parts)[0]).arg((*parts)[1]).arg((*parts)[2]).arg((*parts)[3]);
}
