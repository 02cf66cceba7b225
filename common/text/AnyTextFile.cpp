/*
 * Decides whether bytes are text and in which encoding; read loads a whole file and passes it to
 * decode.
 */
#include "AnyTextFile.h"

#include "Cp932Codec.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

std::optional<QString> AnyTextFile::decode(QByteArrayView bytes)
{
    if (bytes.contains('\0') || bytes.contains('\x1A'))
        return std::nullopt;
    // Pure ASCII skips the UTF-8 attempt and goes straight to the CP932 decoder.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return (uchar(c) & 0x80) == 0; });
    if (!ascii) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString text = utf8(bytes);
        if (!utf8.hasError())
            return text;
    }
    bool valid = false;
    QString text = Cp932Codec::decode(bytes, &valid);
    if (!valid)
        return std::nullopt;
    return text;
}

std::optional<QString> AnyTextFile::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // readAll returns what it got before an error, so only the error state reveals a partial read.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return decode(bytes);
}
