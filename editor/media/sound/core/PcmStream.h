#pragma once

#include <QIODevice>

class SoundDecoder;

// The decoder's samples as a device that an audio output pulls from.
class PcmStream : public QIODevice
{
public:
    // The decoder is not owned and outlives the stream.
    explicit PcmStream(SoundDecoder &decoder, QObject *parent = nullptr);

    bool isSequential() const override { return true; }
    bool atEnd() const override { return m_finished; }
    qint64 bytesAvailable() const override;
    // True once the decoder has given its last sample.
    bool finished() const { return m_finished; }
    // Bytes handed to the reader so far.
    qint64 delivered() const { return m_delivered; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    SoundDecoder &m_decoder;
    bool m_finished = false;
    qint64 m_delivered = 0;
};
