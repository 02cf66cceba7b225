/*
 * Turns one MPEG audio file into 16-bit PCM through a libmpg123 handle that lives as long as the
 * object. open hands out a decoder only after start has set the output format, decoded a few
 * frames as proof, measured the length and rewound, so the other methods rely on a valid handle.
 * read and seekSeconds share the handle's single position.
 */
#include "Mpg123Decoder.h"

#include <QFile>

#include <mpg123.h>

namespace {

// Frames that must decode cleanly before a file counts as MPEG audio: the
// decoder finds a frame header in almost any larger run of bytes, but not a
// run of consistent frames.
constexpr int kFramesToCheck = 3;

} // namespace

std::unique_ptr<Mpg123Decoder> Mpg123Decoder::open(const QString &path)
{
    // When start fails, the destructor releases whatever the half-built decoder already holds.
    std::unique_ptr<Mpg123Decoder> decoder(new Mpg123Decoder);
    if (!decoder->start(path))
        return nullptr;
    return decoder;
}

Mpg123Decoder::~Mpg123Decoder()
{
    if (m_handle) {
        mpg123_close(m_handle);
        mpg123_delete(m_handle);
    }
}

bool Mpg123Decoder::start(const QString &path)
{
    m_handle = mpg123_new(nullptr, nullptr);
    if (!m_handle)
        return false;
    // Keeps libmpg123 from printing its own messages.
    mpg123_param(m_handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // One sample format for every file: 16-bit signed at the stream's own
    // rate and channel count.
    mpg123_format_none(m_handle);
    const long *rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    // The list was emptied above, so each rate must be allowed again, in mono and stereo.
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(m_handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);

    if (mpg123_open(m_handle, QFile::encodeName(path).constData()) != MPG123_OK)
        return false;
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    // The rate becomes a divisor below, hence the check for zero.
    if (mpg123_getformat(m_handle, &rate, &channels, &encoding) != MPG123_OK || rate <= 0 || channels <= 0)
        return false;
    m_format.setSampleRate(int(rate));
    m_format.setChannelCount(channels);
    m_format.setSampleFormat(QAudioFormat::Int16);

    mpg123_frameinfo info{};
    if (mpg123_info(m_handle, &info) != MPG123_OK)
        return false;
    m_bitRate = info.vbr == MPG123_CBR ? info.bitrate : info.vbr == MPG123_ABR ? info.abr_rate : 0;

    for (int i = 0; i < kFramesToCheck; ++i) {
        off_t frame = 0;
        unsigned char *audio = nullptr;
        size_t bytes = 0;
        const int result = mpg123_decode_frame(m_handle, &frame, &audio, &bytes);
        // A file of one or two frames may end here and still pass; an end before the first frame
        // falls through to the refusal.
        if (result == MPG123_DONE && i > 0)
            break;
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
            return false;
    }
    // Walks the whole file, so that the length is counted and not estimated from the bit rate.
    if (mpg123_scan(m_handle) != MPG123_OK)
        return false;
    const off_t samples = mpg123_length(m_handle);
    if (samples <= 0)
        return false;
    m_totalSeconds = qint32(qMin<qint64>(qint64(samples) / rate, INT32_MAX));
    // The trial frames have moved the position; playing must begin at the first sample.
    return seekSeconds(0);
}

qint64 Mpg123Decoder::read(char *data, qint64 maxBytes)
{
    const qint64 frameBytes = qint64(m_format.bytesPerFrame());
    // Whole frames only: with 4-byte stereo frames a request for 4098 bytes becomes 4096.
    const qint64 wanted = maxBytes - maxBytes % frameBytes;
    qint64 total = 0;
    while (total < wanted) {
        size_t done = 0;
        const int result = mpg123_read(m_handle, reinterpret_cast<unsigned char *>(data + total),
                                       size_t(wanted - total), &done);
        total += qint64(done);
        // A format notice may bring no bytes and is no end. OK without bytes would loop for ever,
        // so it stops like an end or an error, keeping what was read.
        if (result == MPG123_NEW_FORMAT || (result == MPG123_OK && done > 0))
            continue;
        break;
    }
    return total - total % frameBytes;
}

bool Mpg123Decoder::seekSeconds(qint32 seconds)
{
    // Widened before multiplying; a 32-bit product at 44100 Hz would overflow after about 48,000
    // seconds.
    const off_t target = off_t(qMax(0, seconds)) * m_format.sampleRate();
    return mpg123_seek(m_handle, qMin(target, mpg123_length(m_handle)), SEEK_SET) >= 0;
}

void Mpg123Decoder::resetEqualizer()
{
    mpg123_reset_eq(m_handle);
}

bool Mpg123Decoder::setEqualizerBand(int band, double factor)
{
    return mpg123_eq(m_handle, MPG123_LR, band, factor) == MPG123_OK;
}

double Mpg123Decoder::equalizerBand(int band) const
{
    // Both channels carry the same factors; the left one stands for them.
    return mpg123_geteq(m_handle, MPG123_LEFT, band);
}
