#pragma once

#include "SoundFault.h"
#include "Vbmp3Library.h"

#include <QElapsedTimer>

#include <functional>
#include <memory>

class Mpg123Decoder;
class PcmStream;
class SoundDecoder;
class SoundOutput;

// The sound library: MPEG audio through libmpg123, PCM WAVE files through
// our own reader, ID3 tags through TagLib, output to the desktop's audio
// device or the silent sink. One file is open at a time.
class SoundLibrary : public Vbmp3Library
{
public:
    using OutputFactory = std::function<std::unique_ptr<SoundOutput>()>;

    // The output comes from the factory at every start of playback;
    // SoundOutput::create when none is given.
    explicit SoundLibrary(OutputFactory outputFactory = nullptr);
    ~SoundLibrary() override;

    // The version that getVersion reports, in hundredths.
    static constexpr qint32 Version = 100;

    qint32 init() override;
    qint32 free() override;
    qint32 open(const QString &path, MP3FormatInfo *info) override;
    qint32 close() override;
    qint32 play() override;
    qint32 stop() override;
    qint32 pause() override;
    qint32 restart() override;
    qint32 seek(qint32 seconds) override;
    qint32 getState(qint32 *seconds) override;
    qint32 getFileType(const QString &path) override;
    qint32 getTagInfo(MP3TagInfo *info) override;
    qint32 setVolume(qint32 left, qint32 right) override;
    qint32 setEqualizer(qint32 value) override;
    qint32 callback(quintptr procedure) override;
    qint32 startCallback() override;
    qint32 stopCallback() override;
    qint32 getVersion() override { return Version; }

    // Why the last open refused its file; None after an open that succeeded.
    SoundFault openFault() const { return m_openFault; }

    // The MPEG decoder of the open file, for its equaliser; null when no
    // MP3 file is open.
    Mpg123Decoder *mpegDecoder() const;
    // The output while playing or paused; null otherwise.
    SoundOutput *output() const { return m_output.get(); }

    enum State : qint32
    {
        Stopped = 0,
        Playing = 1,
        Paused = 2
    };

private:
    void startOutput();
    void stopOutput();
    qint32 position() const;
    void finishPlaying();
    bool playedOut();

    OutputFactory m_outputFactory;
    std::unique_ptr<SoundDecoder> m_decoder;
    std::unique_ptr<PcmStream> m_stream;
    std::unique_ptr<SoundOutput> m_output;
    QString m_path;
    SoundFault m_openFault = SoundFault::None;
    qint32 m_fileType = -1;
    bool m_mpeg = false;
    qint32 m_totalSeconds = 0;
    qint32 m_startSecond = 0; // where the output started
    State m_state = Stopped;
    double m_volume = 1.0;
    QElapsedTimer m_drainClock; // since the output ran dry at the end
    quintptr m_callback = 0;
    bool m_callbackActive = false;
};
