/*
 * Walks the chunks of a RIFF WAVE file to find its format and sample data, then streams the PCM
 * samples. WaveFile::read checks the layout and yields a Header; WaveDecoder::open takes that
 * header, opens the file again and places it at the first sample. The decoder counts in whole
 * frames, one sample for each channel, and its divisions by the block size rely on the header
 * having passed the layout check.
 */
#include "WaveFile.h"

#include <QtEndian>

namespace {

quint16 le16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}

quint32 le32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}

// Reads exactly `size` bytes or nothing.
bool readExactly(QFile &file, char *data, qint64 size)
{
    return file.read(data, size) == size;
}

// The block size must agree with the other fields: 16-bit stereo needs 2 * (16 / 8) = 4. This also
// rules out a block size of zero, by which later code divides.
bool validPcmLayout(const WaveFile::Header &h)
{
    const bool knownWidth =
        h.bitsPerSample == 8 || h.bitsPerSample == 16 || h.bitsPerSample == 24 || h.bitsPerSample == 32;
    return knownWidth && h.channels > 0 && h.sampleRate > 0 &&
           h.blockAlign == h.channels * (h.bitsPerSample / 8);
}

} // namespace

qint32 WaveFile::Header::totalSeconds() const
{
    // For 16-bit stereo at 44100 Hz this is 4 * 44100 = 176400, so 441000 data bytes give 2
    // seconds.
    const qint64 bytesPerSecond = qint64(blockAlign) * sampleRate;
    return bytesPerSecond > 0 ? qint32(qMin<qint64>(dataBytes / bytesPerSecond, INT32_MAX)) : 0;
}

bool WaveFile::isRiffWave(const QString &path)
{
    QFile file(path);
    char head[12];
    return file.open(QIODevice::ReadOnly) && readExactly(file, head, 12) &&
           QByteArrayView(head, 4) == "RIFF" && QByteArrayView(head + 8, 4) == "WAVE";
}

std::optional<WaveFile::Header> WaveFile::read(const QString &path, SoundFault *fault)
{
    const auto refuse = [fault](SoundFault why) -> std::optional<Header> {
        if (fault)
            *fault = why;
        return std::nullopt;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(SoundFault::Unreadable);
    char head[12];
    if (!readExactly(file, head, 12) || QByteArrayView(head, 4) != "RIFF" ||
        QByteArrayView(head + 8, 4) != "WAVE")
        return refuse(SoundFault::WaveCut);

    Header header;
    bool haveFormat = false;
    const qint64 fileSize = file.size();
    qint64 offset = 12;
    while (offset + 8 <= fileSize) {
        char chunk[8];
        if (!file.seek(offset) || !readExactly(file, chunk, 8))
            return refuse(SoundFault::WaveCut);
        const QByteArrayView id(chunk, 4);
        // Held in 64 bits so that a size near 4 GB cannot wrap the offset.
        const qint64 size = le32(chunk + 4);
        const qint64 body = offset + 8;
        if (id == "fmt ") {
            char fmt[40] = {};
            if (size < 16)
                return refuse(SoundFault::WaveBadLayout);
            // At most 40 bytes are taken from a longer chunk; the walk goes on from the chunk's
            // size, not from where this read stops.
            if (!readExactly(file, fmt, qMin<qint64>(size, sizeof fmt)))
                return refuse(SoundFault::WaveCut);
            header.formatTag = le16(fmt);
            header.channels = le16(fmt + 2);
            header.sampleRate = le32(fmt + 4);
            header.blockAlign = le16(fmt + 12);
            header.bitsPerSample = le16(fmt + 14);
            // The extensible form names its real format in the first two
            // bytes of the sub-format GUID.
            if (header.formatTag == FormatExtensible && size >= 26)
                header.formatTag = le16(fmt + 24);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return refuse(SoundFault::WaveNoFormat);
            const qint64 present = fileSize - body;
            const bool unknownSize = size == 0 || size == 0xFFFFFFFF;
            // PCM data that promises more than the file holds is refused, while other formats are
            // clipped to what is present.
            if (!unknownSize && size > present && header.isPcm())
                return refuse(SoundFault::WaveCut);
            header.dataOffset = body;
            header.dataBytes = unknownSize ? present : qMin(size, present);
            if (header.isPcm()) {
                if (!validPcmLayout(header))
                    return refuse(SoundFault::WaveBadLayout);
                // Drops a partial frame at the end: 1003 bytes with a block size of 4 become 1000.
                header.dataBytes -= header.dataBytes % header.blockAlign;
            }
            return header;
        }
        // Chunks are padded to an even length.
        offset = body + size + (size & 1);
    }
    // The file ends before its data.
    return refuse(SoundFault::WaveCut);
}

std::unique_ptr<WaveDecoder> WaveDecoder::open(const QString &path, const WaveFile::Header &header)
{
    if (!header.isPcm())
        return nullptr;
    std::unique_ptr<WaveDecoder> decoder(new WaveDecoder(header));
    decoder->m_file.setFileName(path);
    if (!decoder->m_file.open(QIODevice::ReadOnly) || !decoder->m_file.seek(header.dataOffset))
        return nullptr;
    return decoder;
}

WaveDecoder::WaveDecoder(const WaveFile::Header &header) : m_header(header)
{
    m_format.setChannelCount(header.channels);
    m_format.setSampleRate(int(header.sampleRate));
    switch (header.bitsPerSample) {
    case 8:
        m_format.setSampleFormat(QAudioFormat::UInt8);
        break;
    case 16:
        m_format.setSampleFormat(QAudioFormat::Int16);
        break;
    default:
        m_format.setSampleFormat(QAudioFormat::Int32);
        break;
    }
}

qint64 WaveDecoder::read(char *data, qint64 maxBytes)
{
    const int inWidth = m_header.bitsPerSample / 8;
    const int outWidth = m_format.bytesPerSample();
    const qint64 frameOut = qint64(outWidth) * m_header.channels;
    // Limited by the room in the buffer and by the data left. A 24-bit stereo frame takes 8 bytes
    // out and 6 in, so a 4096-byte buffer holds 512 frames.
    const qint64 frames = qMin(maxBytes / frameOut, (m_header.dataBytes - m_position) / m_header.blockAlign);
    if (frames <= 0)
        return 0;
    const qint64 inBytes = frames * m_header.blockAlign;
    if (inWidth == outWidth) {
        const qint64 got = m_file.read(data, inBytes);
        if (got <= 0)
            return 0;
        const qint64 whole = got - got % m_header.blockAlign;
        m_position += whole;
        return whole;
    }
    // 24-bit samples: read them behind the output area and widen in place,
    // front to back, as every output sample is wider than its input.
    char *in = data + frames * frameOut - inBytes;
    const qint64 got = m_file.read(in, inBytes);
    if (got <= 0)
        return 0;
    const qint64 samples = (got - got % m_header.blockAlign) / inWidth;
    // For N samples the input starts N bytes into the buffer. Output i ends at 4i + 4, which never
    // passes N + 3i + 3, where the next unread sample begins.
    for (qint64 i = 0; i < samples; ++i) {
        const unsigned char *s = reinterpret_cast<const unsigned char *>(in + i * inWidth);
        // The three bytes become the top of the 32-bit value, which keeps the sign and the
        // loudness: 00 00 80 turns into 0x80000000, the lowest sample in either width.
        const quint32 value = (quint32(s[0]) << 8) | (quint32(s[1]) << 16) | (quint32(s[2]) << 24);
        qToLittleEndian<quint32>(value, data + i * outWidth);
    }
    m_position += samples * inWidth;
    return samples * outWidth;
}

bool WaveDecoder::seekSeconds(qint32 seconds)
{
    const qint64 bytesPerSecond = qint64(m_header.blockAlign) * m_header.sampleRate;
    // A negative time goes to the start and one past the end to the end of the data. Whole seconds
    // fall on frame boundaries, and so does the end, as the header's size was trimmed to whole
    // frames.
    const qint64 target = qBound<qint64>(0, qint64(seconds) * bytesPerSecond, m_header.dataBytes);
    if (!m_file.seek(m_header.dataOffset + target))
        return false;
    // Set only after the file has moved, so a failed seek leaves the count as it was.
    m_position = target;
    return true;
}
