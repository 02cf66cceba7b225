#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

// Sound files for the tests: the carried MP3 fixtures, a WAVE writer and
// raw ID3 version 1 tags.
namespace SoundFixtures {

inline QString carried(const QString &name)
{
    return QStringLiteral(QV_SOUND_FIXTURES "/") + name;
}

inline QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// A PCM WAVE file of silence-free ramp samples.
inline QByteArray wave(int channels, int rate, int bits, double seconds)
{
    const int block = channels * bits / 8;
    const qint64 frames = qint64(rate * seconds);
    QByteArray data(qsizetype(frames * block), '\0');
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = char(i * 7);
    QByteArray fmt = le16(1) + le16(quint16(channels)) + le32(quint32(rate)) + le32(quint32(rate * block)) +
                     le16(quint16(block)) + le16(quint16(bits));
    QByteArray body = QByteArray("WAVE") + "fmt " + le32(quint32(fmt.size())) + fmt + "data" +
                      le32(quint32(data.size())) + data;
    return QByteArray("RIFF") + le32(quint32(body.size())) + body;
}

// An ID3 version 1.1 tag; fields are raw bytes (CP932 texts).
inline QByteArray id3v1(const QByteArray &title, const QByteArray &artist, const QByteArray &album,
                        const QByteArray &year, const QByteArray &comment, quint8 genre)
{
    const auto field = [](const QByteArray &text, int width) {
        return text.left(width) + QByteArray(width - qMin<int>(width, int(text.size())), '\0');
    };
    return QByteArray("TAG") + field(title, 30) + field(artist, 30) + field(album, 30) + field(year, 4) +
           field(comment, 28) + QByteArray(1, '\0') + QByteArray(1, '\1') + QByteArray(1, char(genre));
}

// An ID3 version 2.3 tag of text frames whose encoding byte is 0 (not
// Unicode); the texts are raw bytes (CP932).
inline QByteArray id3v2Plain(const QList<QPair<QByteArray, QByteArray>> &frames)
{
    QByteArray body;
    for (const auto &[id, text] : frames) {
        const QByteArray data = QByteArray(1, '\0') + text;
        QByteArray size(4, '\0');
        qToBigEndian(quint32(data.size()), size.data());
        body += id + size + QByteArray(2, '\0') + data;
    }
    const quint32 n = quint32(body.size());
    const char syncSafe[4] = {char((n >> 21) & 0x7F), char((n >> 14) & 0x7F), char((n >> 7) & 0x7F),
                              char(n & 0x7F)};
    return QByteArray("ID3\x03\0\0", 6) + QByteArray(syncSafe, 4) + body;
}

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace SoundFixtures
