/*
 * Plays against a clock instead of a device: a 20 ms timer calls pull, which reads and discards
 * the bytes that the running time calls for. Running time is the banked time plus the time since
 * the last start or resume, so pauses do not count. The source is not owned and must stay valid
 * until stop; the timer needs a running event loop.
 */
#include "SilentSoundOutput.h"

#include <QByteArray>
#include <QElapsedTimer>

namespace {

constexpr int kPullIntervalMs = 20;

// 64-bit forms of the format's conversions, which stop at 32 bits.
qint64 bytesFor(const QAudioFormat &format, qint64 usecs)
{
    // Dividing before the last step gives whole frames: 20000 µs at 44100 Hz are 882 frames, 3528
    // bytes in 16-bit stereo.
    return usecs * format.sampleRate() / 1000000 * format.bytesPerFrame();
}

qint64 usecsFor(const QAudioFormat &format, qint64 bytes)
{
    return bytes / format.bytesPerFrame() * 1000000 / format.sampleRate();
}

qint64 steadyUSecs()
{
    // One clock for all instances; only differences between its readings are used.
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.nsecsElapsed() / 1000;
}

} // namespace

SilentSoundOutput::SilentSoundOutput(Clock clock) : m_now(clock ? std::move(clock) : Clock(&steadyUSecs))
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
    m_runningSince = m_now();
    m_timer.start();
}

void SilentSoundOutput::suspend()
{
    if (!m_running)
        return;
    // Takes what is due while the clock still counts; otherwise the paused position could lag by a
    // timer interval.
    pull();
    m_banked += m_now() - m_runningSince;
    m_running = false;
    m_timer.stop();
}

void SilentSoundOutput::resume()
{
    if (m_running || !m_source)
        return;
    m_running = true;
    m_runningSince = m_now();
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
    return m_banked + (m_running ? m_now() - m_runningSince : 0);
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
    // Measured from the start, not per tick, so late or uneven ticks add no drift.
    const qint64 due = bytesFor(m_format, elapsedUSecs()) - m_consumed;
    const qint64 frame = m_format.bytesPerFrame();
    const qint64 want = due - due % frame;
    if (want <= 0)
        return;
    // At most 1 MiB at once; after a long delay the loop goes round several times instead.
    QByteArray scratch(qsizetype(qMin<qint64>(want, 1 << 20)), Qt::Uninitialized);
    qint64 left = want;
    while (left > 0) {
        const qint64 got = m_source->read(scratch.data(), qMin<qint64>(left, scratch.size()));
        if (got <= 0) {
            // An empty read is the end only if the source says so; otherwise the next tick tries
            // again.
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
