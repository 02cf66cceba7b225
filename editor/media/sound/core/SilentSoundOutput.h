#pragma once

#include "SoundOutput.h"

#include <QTimer>

#include <functional>

// Takes the samples in real time and throws them away, so that playing,
// positions and the end of a sound behave as with a device.
class SilentSoundOutput : public SoundOutput
{
public:
    // A monotonic clock in microseconds.
    using Clock = std::function<qint64()>;
    // Runs on the given clock; the system's steady clock when none is given.
    explicit SilentSoundOutput(Clock clock = nullptr);

    void start(QIODevice *source, const QAudioFormat &format) override;
    void suspend() override;
    void resume() override;
    void stop() override;
    qint64 processedUSecs() const override;
    bool isIdle() const override { return m_idle; }
    void setVolume(double volume) override { m_volume = volume; }
    double volume() const { return m_volume; }

private:
    void pull();
    qint64 elapsedUSecs() const;

    QTimer m_timer;
    Clock m_now;
    qint64 m_runningSince = 0; // clock reading at the last start or resume
    QIODevice *m_source = nullptr;
    QAudioFormat m_format;
    qint64 m_consumed = 0; // bytes taken from the source
    qint64 m_banked = 0;   // microseconds run before the last resume
    bool m_running = false;
    bool m_idle = false;
    double m_volume = 1.0;
};
