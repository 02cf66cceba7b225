#include "DocumentWriter.h"

#include "Cp932Codec.h"
#include "DocumentText.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

// The first character (a surrogate pair counts as one) without a CP932 form.
qsizetype firstUnencodable(QStringView text, qsizetype *size)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        if (!Cp932Codec::canEncode(text.mid(i, n))) {
            *size = n;
            return i;
        }
        i += n - 1;
    }
    return -1;
}

} // namespace

std::optional<QByteArray> DocumentWriter::fileBytes(const QString &boxText, const QString &kind)
{
    bool encodable = false;
    QByteArray bytes = Cp932Codec::encode(DocumentText::toFileLineEnds(boxText, kind), &encodable);
    if (!encodable)
        return std::nullopt;
    if (kind != QStringLiteral("CR") && kind != QStringLiteral("LF"))
        bytes += "\r\n";
    return bytes;
}

DocumentWriter::Outcome DocumentWriter::write(const QString &path, const QString &boxText,
                                              const QString &kind)
{
    Outcome outcome;
    const std::optional<QByteArray> bytes = fileBytes(boxText, kind);
    if (!bytes) {
        qsizetype size = 1;
        const qsizetype at = firstUnencodable(boxText, &size);
        outcome.result = Result::NotEncodable;
        outcome.character = boxText.mid(at, size);
        DocumentText::lineAndColumn(boxText, at, &outcome.line, &outcome.column);
        return outcome;
    }
    const QFileInfo existing(path);
    if (existing.isDir())
        return outcome;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return outcome;
    if (existing.exists() && !file.setPermissions(existing.permissions())) {
        file.cancelWriting();
        return outcome;
    }
    if (file.write(*bytes) != bytes->size()) {
        file.cancelWriting();
        return outcome;
    }
    if (file.commit())
        outcome.result = Result::Written;
    return outcome;
}
