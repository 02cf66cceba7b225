/*
 * Chooses where sound goes and drives the device through a QAudioSink. create gives the silent
 * output when it is asked for or no device exists, otherwise a QtSoundOutput. Each start builds a
 * new sink and stop destroys it, so the other calls must cope with having none.
 */
#include "QtSoundOutput.h"

#include "SilentSoundOutput.h"
#include "SoundLog.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace {

// The output that QUORVEL_AUDIO_OUTPUT chooses: "silent" plays into the
// silent sink on purpose, "none" stands for a machine without a device.
QString chosenOutput()
{
    return qEnvironmentVariable("QUORVEL_AUDIO_OUTPUT");
}

} // namespace

bool SoundOutput::available()
{
    if (chosenOutput() == QLatin1String("silent"))
        return true;
    // False does not prevent playing: create still returns a silent output then.
    return chosenOutput() != QLatin1String("none") && !QMediaDevices::defaultAudioOutput().isNull();
}

std::unique_ptr<SoundOutput> SoundOutput::create()
{
    if (chosenOutput() == QLatin1String("silent") || chosenOutput() == QLatin1String("none"))
        return std::make_unique<SilentSoundOutput>();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return std::make_unique<SilentSoundOutput>();
    return std::make_unique<QtSoundOutput>(device);
}

QtSoundOutput::QtSoundOutput(const QAudioDevice &device) : m_device(device) {}

// Defined here, where QAudioSink is a complete type, as the unique_ptr needs to delete it.
QtSoundOutput::~QtSoundOutput() = default;

void QtSoundOutput::start(QIODevice *source, const QAudioFormat &format)
{
    stop();
    // Only a warning: the sink is tried anyway, and a refusal shows in failed() after the start.
    if (!m_device.isFormatSupported(format))
        qCWarning(lcSound) << "audio device may not take" << format;
    m_sink = std::make_unique<QAudioSink>(m_device, format);
    // A new sink begins at full volume, so the remembered one is set before the first sample
    // plays.
    m_sink->setVolume(m_volume);
    m_sink->start(source);
}

void QtSoundOutput::suspend()
{
    if (m_sink)
        m_sink->suspend();
}

void QtSoundOutput::resume()
{
    if (m_sink)
        m_sink->resume();
}

void QtSoundOutput::stop()
{
    if (m_sink) {
        m_sink->stop();
        m_sink.reset();
    }
}

qint64 QtSoundOutput::processedUSecs() const
{
    return m_sink ? m_sink->processedUSecs() : 0;
}

bool QtSoundOutput::isIdle() const
{
    // Having no sink counts as idle too.
    return !m_sink || m_sink->state() == QAudio::IdleState || m_sink->state() == QAudio::StoppedState;
}

bool QtSoundOutput::failed() const
{
    // An underrun also sets an error but leaves the sink idle, so the stopped state is required as
    // well.
    return m_sink && m_sink->state() == QAudio::StoppedState && m_sink->error() != QAudio::NoError;
}

void QtSoundOutput::setVolume(double volume)
{
    m_volume = volume;
    if (m_sink)
        m_sink->setVolume(volume);
}
