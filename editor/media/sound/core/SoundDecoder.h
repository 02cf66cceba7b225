#pragma once

#include <QAudioFormat>

// A source of PCM samples for one open sound file.
class SoundDecoder
{
public:
    virtual ~SoundDecoder() = default;

    // The format of the samples that read() gives.
    virtual QAudioFormat format() const = 0;
    // Up to maxBytes bytes of whole frames; 0 at the end of the sound or on
    // a read error.
    virtual qint64 read(char *data, qint64 maxBytes) = 0;
    // Moves to the frame at the given second (clamped to the sound).
    virtual bool seekSeconds(qint32 seconds) = 0;
};
