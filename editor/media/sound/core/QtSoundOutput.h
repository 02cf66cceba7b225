/*
 * Plays a pulled sample source on one given audio device, through a sink that exists only between
 * start and stop.
 */
#pragma once

#include "SoundOutput.h"

#include <QAudioDevice>

#include <memory>

class QAudioSink;

// The desktop's audio device through Qt Multimedia.
class QtSoundOutput : public SoundOutput
{
public:
    explicit QtSoundOutput(const QAudioDevice &device);
    ~QtSoundOutput() override;

    void start(QIODevice *source, const QAudioFormat &format) override;
    void suspend() override;
    void resume() override;
    void stop() override;
    qint64 processedUSecs() const override;
    bool isIdle() const override;
    void setVolume(double volume) override;
    bool failed() const override;

private:
    QAudioDevice m_device;
    std::unique_ptr<QAudioSink> m_sink;
    // Kept apart from the sink, so that a volume set before start is not lost.
    double m_volume = 1.0;
};
