/*
 * Opens one sound file at a time and plays it. open picks a WAVE or MPEG decoder; startOutput
 * wraps it in a PcmStream, from which a SoundOutput pulls the samples. The stream refers to the
 * decoder and the output to the stream, so they are taken down in the order output, stream,
 * decoder. Nothing here watches for the end of a sound: it is noticed only when getState is
 * called, which then rewinds and runs the callback.
 */
#include "SoundLibrary.h"

#include "Mpg123Decoder.h"
#include "PcmStream.h"
#include "SilentSoundOutput.h"
#include "SoundLog.h"
#include "SoundOutput.h"
#include "SoundTags.h"
#include "WaveFile.h"

#include <QFileInfo>

Q_LOGGING_CATEGORY(lcSound, "quorvel.media.sound")

namespace {

const QString kPcmName = QStringLiteral("WAVE_FORMAT_PCM");

// The library's Boolean answers.
constexpr qint32 kTrue = 1;
constexpr qint32 kFalse = 0;
// close answers all bits set for success.
constexpr qint32 kCloseDone = -1;
// How close to the last sample playing counts as ended, and how long after
// the device has run dry it ends at the latest.
constexpr qint64 kEndSlackUSecs = 50000;
constexpr qint64 kDrainLimitMs = 2000;

// The volumes are percentages of which 50 plays the sound at its own
// loudness; more cannot be louder than that.
double gainFor(qint32 left, qint32 right)
{
    // Both sides are averaged into one gain: 50 and 50 give 1.0, 25 and 25 give 0.5, and 80 and 80
    // would give 1.6 but are held at 1.0.
    return qBound(0.0, (double(left) + double(right)) / 2.0 / 50.0, 1.0);
}

} // namespace

SoundLibrary::SoundLibrary(OutputFactory outputFactory)
    : m_outputFactory(outputFactory ? std::move(outputFactory) : OutputFactory(&SoundOutput::create))
{}

SoundLibrary::~SoundLibrary()
{
    close();
}

qint32 SoundLibrary::init()
{
    return kTrue;
}

qint32 SoundLibrary::free()
{
    close();
    return kTrue;
}

Mpg123Decoder *SoundLibrary::mpegDecoder() const
{
    // The cast relies on m_mpeg, which open and close keep in step with the decoder's real type.
    return m_mpeg ? static_cast<Mpg123Decoder *>(m_decoder.get()) : nullptr;
}

qint32 SoundLibrary::open(const QString &path, MP3FormatInfo *info)
{
    // The previous file goes first, so a refused file leaves nothing open.
    close();
    const auto refuse = [this](SoundFault why) {
        m_openFault = why;
        return kFalse;
    };
    // Filled locally and copied out only on success; a refusal leaves the caller's record
    // untouched.
    MP3FormatInfo filled{};
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        return refuse(SoundFault::Unreadable);
    if (file.size() == 0)
        return refuse(SoundFault::Empty);
    if (WaveFile::isRiffWave(path)) {
        SoundFault fault = SoundFault::None;
        const std::optional<WaveFile::Header> header = WaveFile::read(path, &fault);
        if (!header || !header->isPcm()) {
            qCInfo(lcSound) << "not a PCM WAVE file that can be played:" << path;
            // A header that was read but is not PCM has its own reason; without a header, the
            // reader's reason is passed on.
            return refuse(header ? SoundFault::WaveNotPcm : fault);
        }
        std::unique_ptr<WaveDecoder> decoder = WaveDecoder::open(path, *header);
        if (!decoder)
            return refuse(SoundFault::Unreadable);
        // No tag is read for a WAVE file; the format's name fills both name fields.
        Vbmp3Text::put(filled.TrackName, kPcmName);
        Vbmp3Text::put(filled.ArtistName, kPcmName);
        filled.Channels = header->channels;
        // For WAVE this field carries bits per sample, for MPEG the bit rate in kbit/s. The file
        // type tells a caller which one it is.
        filled.BitRate = header->bitsPerSample;
        filled.SamplingRate = qint32(header->sampleRate);
        filled.TotalSec = header->totalSeconds();
        m_decoder = std::move(decoder);
        m_fileType = 1;
        m_mpeg = false;
    } else {
        std::unique_ptr<Mpg123Decoder> decoder = Mpg123Decoder::open(path);
        if (!decoder) {
            qCInfo(lcSound) << "no MPEG audio in" << path;
            return refuse(SoundFault::NoMpegAudio);
        }
        // Without a tag both names stay empty, and the file still opens.
        if (const std::optional<SoundTag> tag = SoundTags::read(path)) {
            Vbmp3Text::put(filled.TrackName, tag->title);
            Vbmp3Text::put(filled.ArtistName, tag->artist);
        }
        filled.Channels = decoder->format().channelCount();
        filled.BitRate = decoder->bitRate();
        filled.SamplingRate = decoder->format().sampleRate();
        filled.TotalSec = decoder->totalSeconds();
        m_decoder = std::move(decoder);
        m_fileType = 0;
        m_mpeg = true;
    }
    m_openFault = SoundFault::None;
    m_path = path;
    m_totalSeconds = filled.TotalSec;
    if (info)
        *info = filled;
    return kTrue;
}

qint32 SoundLibrary::close()
{
    // Must come before the decoder is freed, because the stream holds a reference to it.
    stopOutput();
    m_decoder.reset();
    m_path.clear();
    // -1 stands for no open file.
    m_fileType = -1;
    m_mpeg = false;
    m_totalSeconds = 0;
    m_startSecond = 0;
    m_state = Stopped;
    return kCloseDone;
}

void SoundLibrary::startOutput()
{
    stopOutput();
    m_stream = std::make_unique<PcmStream>(*m_decoder);
    // Each start asks the factory for a new output, so the volume has to be handed over again.
    m_output = m_outputFactory();
    m_output->setVolume(m_volume);
    m_output->start(m_stream.get(), m_decoder->format());
    if (m_output->failed()) {
        // A device that refuses the stream would leave the player standing
        // at its start for ever; the silent sink keeps time instead.
        qCWarning(lcSound) << "audio device refused the sound; playing it silently";
        m_output->stop();
        m_output = std::make_unique<SilentSoundOutput>();
        m_output->setVolume(m_volume);
        m_output->start(m_stream.get(), m_decoder->format());
    }
}

void SoundLibrary::stopOutput()
{
    // The drain time belongs to one run of the output and must not carry over into the next.
    m_drainClock.invalidate();
    if (m_output)
        m_output->stop();
    m_output.reset();
    m_stream.reset();
}

qint32 SoundLibrary::play()
{
    if (!m_decoder)
        return kFalse;
    // A paused sound goes on from where it stood. Calling play while it is already playing changes
    // nothing and still succeeds.
    if (m_state == Paused)
        return restart();
    if (m_state == Stopped) {
        startOutput();
        m_state = Playing;
    }
    return kTrue;
}

qint32 SoundLibrary::stop()
{
    if (!m_decoder)
        return kFalse;
    // The output stops before the decoder moves, so that nothing pulls samples during the rewind.
    stopOutput();
    m_decoder->seekSeconds(0);
    m_startSecond = 0;
    m_state = Stopped;
    return kTrue;
}

qint32 SoundLibrary::pause()
{
    if (m_state != Playing)
        return kFalse;
    m_output->suspend();
    m_state = Paused;
    return kTrue;
}

qint32 SoundLibrary::restart()
{
    if (m_state != Paused)
        return kFalse;
    m_output->resume();
    m_state = Playing;
    return kTrue;
}

qint32 SoundLibrary::seek(qint32 seconds)
{
    if (!m_decoder)
        return kFalse;
    // Seeking outside the sound is clamped: in a 200-second sound, 300 becomes 200 and -5 becomes
    // 0.
    const qint32 target = qBound(0, seconds, m_totalSeconds);
    const State state = m_state;
    // Samples already queued belong to the old place, so the output is dropped and built anew
    // after the move.
    stopOutput();
    if (!m_decoder->seekSeconds(target))
        return kFalse;
    m_startSecond = target;
    if (state != Stopped) {
        startOutput();
        // A paused sound gets its new output suspended at once, so that restart can resume it at
        // the new place.
        if (state == Paused)
            m_output->suspend();
    }
    return kTrue;
}

qint32 SoundLibrary::position() const
{
    // The output counts from its own start, so the second sought to is added: after a seek to 60,
    // 5.9 seconds played read as 65.
    const qint64 played = m_output ? m_output->processedUSecs() / 1000000 : 0;
    return qint32(qMin<qint64>(m_startSecond + played, m_totalSeconds));
}

void SoundLibrary::finishPlaying()
{
    stopOutput();
    m_decoder->seekSeconds(0);
    m_startSecond = 0;
    m_state = Stopped;
    // Called last, with the player already stopped and rewound, so the procedure finds it in that
    // state. The address must be that of a function taking one qint32 and returning nothing.
    if (m_callback && m_callbackActive)
        reinterpret_cast<void (*)(qint32)>(m_callback)(Stopped);
}

bool SoundLibrary::playedOut()
{
    // Both signs are needed: an idle output before the stream's end is just a gap, and a finished
    // stream may still have samples to play. Either one missing restarts the drain time.
    if (!m_stream->finished() || !m_output->isIdle()) {
        m_drainClock.invalidate();
        return false;
    }
    // A device runs dry as soon as it has taken the last samples, while it
    // still plays what it holds: the end is when it has played them too, or,
    // should its clock never get there, a while later.
    if (!m_drainClock.isValid())
        m_drainClock.start();
    const QAudioFormat format = m_decoder->format();
    // Playing time of the bytes handed out: 1,764,000 bytes of 16-bit stereo at 44100 Hz are 10
    // seconds, so the sound counts as ended from 9.95 seconds on. Both sides count from the same
    // start, as each run has a new stream and output.
    const qint64 deliveredUSecs =
        m_stream->delivered() / format.bytesPerFrame() * 1000000 / format.sampleRate();
    return m_output->processedUSecs() >= deliveredUSecs - kEndSlackUSecs ||
           m_drainClock.elapsed() >= kDrainLimitMs;
}

qint32 SoundLibrary::getState(qint32 *seconds)
{
    // Checked before the position is read, so the call that finds the end already answers stopped
    // at second 0.
    if (m_state == Playing && playedOut())
        finishPlaying();
    if (seconds)
        *seconds = position();
    return m_state;
}

qint32 SoundLibrary::getFileType(const QString &path)
{
    // The open file is answered from memory, without reading it again.
    if (!m_path.isEmpty() && path == m_path)
        return m_fileType;
    if (WaveFile::isRiffWave(path)) {
        const std::optional<WaveFile::Header> header = WaveFile::read(path);
        if (!header)
            return -1;
        // 2 is MP3 inside WAVE, and any other readable WAVE header gives 1, even for a format that
        // open refuses.
        return header->formatTag == WaveFile::FormatMpegLayer3 ? 2 : 1;
    }
    // Runs the full opening check and drops the decoder at once: 0 for MPEG audio, -1 for anything
    // else.
    return Mpg123Decoder::open(path) ? 0 : -1;
}

qint32 SoundLibrary::getTagInfo(MP3TagInfo *info)
{
    MP3TagInfo filled{};
    std::optional<SoundTag> tag;
    // The tag is read from the file again on each call. For WAVE, or with no file open, the record
    // goes out empty and the answer is false.
    if (m_mpeg)
        tag = SoundTags::read(m_path);
    if (tag) {
        Vbmp3Text::put(filled.TrackName, tag->title);
        Vbmp3Text::put(filled.ArtistName, tag->artist);
        Vbmp3Text::put(filled.AlbumName, tag->album);
        Vbmp3Text::put(filled.Year, tag->year);
        Vbmp3Text::put(filled.Comment, tag->comment);
        filled.Genre = tag->genre;
        Vbmp3Text::put(filled.GenreName, tag->genreName);
    }
    if (info)
        *info = filled;
    return tag ? kTrue : kFalse;
}

qint32 SoundLibrary::setVolume(qint32 left, qint32 right)
{
    // Remembered even without an output, so a volume set before play takes effect when playing
    // starts.
    m_volume = gainFor(left, right);
    if (m_output)
        m_output->setVolume(m_volume);
    return kTrue;
}

qint32 SoundLibrary::setEqualizer(qint32 value)
{
    // Only the flat setting is offered.
    if (value != 0)
        return kFalse;
    // With no MPEG file open there is nothing to reset, and the call still succeeds.
    if (Mpg123Decoder *decoder = mpegDecoder())
        decoder->resetEqualizer();
    return kTrue;
}

qint32 SoundLibrary::callback(quintptr procedure)
{
    m_callback = procedure;
    // Setting a procedure does not arm it: startCallback has to follow, also after replacing an
    // active one.
    m_callbackActive = false;
    return procedure ? kTrue : kFalse;
}

qint32 SoundLibrary::startCallback()
{
    m_callbackActive = m_callback != 0;
    return m_callbackActive ? kTrue : kFalse;
}

qint32 SoundLibrary::stopCallback()
{
    const bool wasActive = m_callbackActive;
    m_callbackActive = false;
    // The procedure is forgotten too, so callback must be called again before startCallback can
    // succeed. The answer tells whether it was active.
    m_callback = 0;
    return wasActive ? kTrue : kFalse;
}
