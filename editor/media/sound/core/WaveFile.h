#pragma once

#include "SoundDecoder.h"
#include "SoundFault.h"

#include <QFile>
#include <QString>

#include <memory>
#include <optional>

// Our reader of RIFF WAVE files: the "fmt " chunk and where the sample data
// lies. Only the header is read; the data is streamed by WaveDecoder.
class WaveFile
{
public:
    // The format tags the player tells apart.
    static constexpr quint16 FormatPcm = 1;
    static constexpr quint16 FormatMpegLayer3 = 0x55;
    static constexpr quint16 FormatExtensible = 0xFFFE;

    struct Header
    {
        quint16 formatTag = 0;
        quint16 channels = 0;
        quint32 sampleRate = 0;
        quint16 blockAlign = 0;
        quint16 bitsPerSample = 0;
        qint64 dataOffset = 0;
        qint64 dataBytes = 0;

        bool isPcm() const { return formatTag == FormatPcm; }
        // Whole seconds of sound in the data chunk.
        qint32 totalSeconds() const;
    };

    // True when the file begins as a RIFF WAVE file.
    static bool isRiffWave(const QString &path);
    // The header, or nothing when the file is not a WAVE file, its chunks
    // are cut short or its format cannot be described; fault then says
    // which. A PCM file must hold its whole data chunk; a data size of 0 or
    // 0xFFFFFFFF (left by a writer that could not go back) stands for the
    // rest of the file.
    static std::optional<Header> read(const QString &path, SoundFault *fault = nullptr);
};

// Streams the samples of a PCM WAVE file; 24-bit samples are widened to 32
// bits, which every audio output takes.
class WaveDecoder : public SoundDecoder
{
public:
    // Nothing when the file is not PCM or cannot be opened.
    static std::unique_ptr<WaveDecoder> open(const QString &path, const WaveFile::Header &header);

    QAudioFormat format() const override { return m_format; }
    qint64 read(char *data, qint64 maxBytes) override;
    bool seekSeconds(qint32 seconds) override;

private:
    WaveDecoder(const WaveFile::Header &header);

    WaveFile::Header m_header;
    QFile m_file;
    QAudioFormat m_format;
    qint64 m_position = 0; // bytes into the data chunk
};
