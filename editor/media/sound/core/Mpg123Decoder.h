#pragma once

#include "SoundDecoder.h"

#include <QString>

#include <memory>

struct mpg123_handle_struct;

// An MPEG audio stream decoded by libmpg123 into 16-bit samples, with its
// format, length and equaliser.
class Mpg123Decoder : public SoundDecoder
{
public:
    // Nothing when the file cannot be opened or holds no MPEG audio frames
    // that decode (an empty, cut or foreign file).
    static std::unique_ptr<Mpg123Decoder> open(const QString &path);
    ~Mpg123Decoder() override;

    QAudioFormat format() const override { return m_format; }
    qint64 read(char *data, qint64 maxBytes) override;
    bool seekSeconds(qint32 seconds) override;

    // Bit rate of the first frame in kbit/s; 0 for a stream of variable rate.
    int bitRate() const { return m_bitRate; }
    // Whole seconds of the stream.
    qint32 totalSeconds() const { return m_totalSeconds; }

    // Equaliser: 32 bands, each a factor on both channels (1 is flat).
    void resetEqualizer();
    bool setEqualizerBand(int band, double factor);
    double equalizerBand(int band) const;
    static constexpr int EqualizerBands = 32;

private:
    Mpg123Decoder() = default;
    bool start(const QString &path);

    mpg123_handle_struct *m_handle = nullptr;
    QAudioFormat m_format;
    int m_bitRate = 0;
    qint32 m_totalSeconds = 0;
};
