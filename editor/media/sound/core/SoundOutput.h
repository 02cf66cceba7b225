#pragma once

#include <QAudioFormat>
#include <QIODevice>

#include <memory>

// Where the player's samples go: the desktop's audio device, or a silent
// sink that takes them at the pace of the sound where no device exists.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;

    // Starts pulling samples of the format from the source (not owned; it
    // lives until stop()).
    virtual void start(QIODevice *source, const QAudioFormat &format) = 0;
    virtual void suspend() = 0;
    virtual void resume() = 0;
    virtual void stop() = 0;
    // Microseconds of sound played since start().
    virtual qint64 processedUSecs() const = 0;
    // True when the output has run out of samples.
    virtual bool isIdle() const = 0;
    // 0 is silent, 1 the sound's own loudness.
    virtual void setVolume(double volume) = 0;
    // True when the output refused to start (a device that would not open).
    virtual bool failed() const { return false; }

    // The desktop's default audio output, or the silent sink when there is
    // none or QUORVEL_AUDIO_OUTPUT is "silent" or "none".
    static std::unique_ptr<SoundOutput> create();
    // Whether a sound can be heard: the desktop has an audio output (taken
    // as none when QUORVEL_AUDIO_OUTPUT is "none"), or QUORVEL_AUDIO_OUTPUT
    // is "silent", which plays into the silent sink on purpose.
    static bool available();
};
