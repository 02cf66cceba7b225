#include "SilentSoundOutput.h"

#include <QByteArray>

namespace {

constexpr int kPullIntervalMs = 20;

// 64-bit forms of the format's conversions, which stop at 32 bits.
qint64 bytesFor(const QAudioFormat &format, qint64 usecs)
{
    return usecs * format.sampleRate() / 1000000 * format.bytesPerFrame();
}

qint64 usecsFor(const QAudioFormat &format, qint64 bytes)
{
    return bytes / format.bytesPerFrame() * 1000000 / format.sampleRate();
}

} // namespace

SilentSoundOutput::SilentSoundOutput()
{
    m_timer.setInterval(kPullIntervalMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { pull(); });
}

void SilentSoundOutput::start(QIODevice *source, const QAudioFormat &format)
{
    m_source = source;
    m_format = format;
    m_consumed = 0;
    m_banked = 0;
    m_idle = false;
    m_running = true;
    m_clock.start();
    m_timer.start();
}

void SilentSoundOutput::suspend()
{
    if (!m_running)
        return;
    pull();
    m_banked += m_clock.nsecsElapsed() / 1000;
    m_running = false;
    m_timer.stop();
}

void SilentSoundOutput::resume()
{
    if (m_running || !m_source)
        return;
    m_running = true;
    m_clock.start();
    m_timer.start();
}

void SilentSoundOutput::stop()
{
    m_timer.stop();
    m_running = false;
    m_source = nullptr;
    m_consumed = 0;
    m_banked = 0;
    m_idle = false;
}

qint64 SilentSoundOutput::elapsedUSecs() const
{
    return m_banked + (m_running ? m_clock.nsecsElapsed() / 1000 : 0);
}

qint64 SilentSoundOutput::processedUSecs() const
{
    // Never ahead of the samples actually taken.
    return qMin(elapsedUSecs(), usecsFor(m_format, m_consumed));
}

void SilentSoundOutput::pull()
{
    if (!m_source || m_idle)
        return;
    const qint64 due = bytesFor(m_format, elapsedUSecs()) - m_consumed;
    const qint64 frame = m_format.bytesPerFrame();
    const qint64 want = due - due % frame;
    if (want <= 0)
        return;
    QByteArray scratch(qsizetype(qMin<qint64>(want, 1 << 20)), Qt::Uninitialized);
    qint64 left = want;
    while (left > 0) {
        const qint64 got = m_source->read(scratch.data(), qMin<qint64>(left, scratch.size()));
        if (got <= 0) {
            if (m_source->atEnd()) {
                m_idle = true;
                m_timer.stop();
            }
            return;
        }
        m_consumed += got;
        left -= got;
    }
}
