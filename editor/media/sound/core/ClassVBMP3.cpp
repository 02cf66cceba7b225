/*
 * Plays sound files through a Vbmp3Library object and turns its integer answers into Booleans and
 * its format and tag records into texts for display. The library is initialised on construction;
 * mOpen() then fills m_texts, which a successful mClose() empties again. The volumes and the
 * callback address are kept here between calls. Shutting down goes from closing the file over
 * stopping the callback to freeing the library, since the first two steps still call into it.
 */
#include "ClassVBMP3.h"

#include "SoundLibrary.h"
#include "VbRuntime.h"

namespace {

// The library's Boolean answers live in the low 16 bits.
bool isTrue(qint32 result)
{
    // Both 1 and -1 count as true, while 0x10000 is false because its low half is 0.
    return (result & 0xFFFF) != 0;
}

const QByteArray kPcmMark = QByteArrayLiteral("WAVE_FORMAT_PCM");

} // namespace

// Takes ownership of the given library; null means the real SoundLibrary.
ClassVBMP3::ClassVBMP3(std::unique_ptr<Vbmp3Library> library)
    : m_library(library ? std::move(library) : std::make_unique<SoundLibrary>())
{
    initialise();
}

ClassVBMP3::~ClassVBMP3()
{
    mClose();
    FleeCallBackProc();
    m_library->free();
}

// The volumes are only remembered here and reach the library in mPlay().
void ClassVBMP3::initialise()
{
    m_volumeLeft = 50;
    m_volumeRight = 50;
    m_callBackAddress = 0;
    m_library->init();
}

// Minutes are not split into hours: 125 gives "002:05" and 3600 gives "060:00".
QString ClassVBMP3::ComvTime(qint32 lm)
{
    const qint32 minutes = lm / 60;
    const qint32 seconds = lm % 60;
    return QStringLiteral("%1:%2")
        .arg(minutes, 3, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

bool ClassVBMP3::DllInt()
{
    initialise();
    return false;
}

bool ClassVBMP3::DllFree()
{
    mClose();
    FleeCallBackProc();
    m_library->free();
    return false;
}

// Address 0 is recorded without calling the library. Otherwise callbacks are started only once the
// library has accepted the address.
bool ClassVBMP3::SetCallBackProc(quintptr CallBackProc)
{
    m_callBackAddress = CallBackProc;
    if (CallBackProc == 0)
        return false;
    if (!isTrue(m_library->callback(CallBackProc)))
        return false;
    m_library->startCallback();
    return true;
}

// Without a recorded address the library is left alone, so a second call does nothing and returns
// false.
bool ClassVBMP3::FleeCallBackProc()
{
    if (m_callBackAddress == 0)
        return false;
    m_callBackAddress = 0;
    return isTrue(m_library->stopCallback());
}

void ClassVBMP3::clearTexts()
{
    for (QString &text : m_texts)
        text.clear();
}

// The texts are cleared first, so a failed open shows nothing of the file before. m_openFileName
// and m_totalSec change only on success.
bool ClassVBMP3::mOpen(const QString &FileName)
{
    clearTexts();
    m_tagTrue = false;
    if (!isTrue(m_library->open(FileName, &m_formatInfo)))
        return false;

    m_openFileName = FileName;
    m_library->setEqualizer(0);
    const qint32 type = m_library->getFileType(m_openFileName);
    const MP3FormatInfo &f = m_formatInfo;
    // The mark must be in both fields, so a track with those words in its title alone is not taken
    // for PCM.
    const bool pcm =
        Vbmp3Text::contains(f.TrackName, kPcmMark) && Vbmp3Text::contains(f.ArtistName, kPcmMark);

    // -1 has to be tested before the bits, as it has all of them set and would pass for WAVE. If
    // both low bits are set, WAVE wins.
    if (!pcm)
        m_texts[Type] = QStringLiteral("MP3形式");
    else if (type == -1)
        m_texts[Type] = QString();
    else if (type & 1)
        m_texts[Type] = QStringLiteral("WAVE方式");
    else if (type & 2)
        m_texts[Type] = QStringLiteral("Riff MP3形式");
    else
        m_texts[Type] = QStringLiteral("MPEG形式");

    m_texts[Channel] = f.Channels == 2 ? QStringLiteral("ｽﾃﾚｵ") : QStringLiteral("ﾓﾉﾗﾙ");
    // The same field holds kbit/s or, for PCM, bits per sample: 128 gives "128 kbit/s", 16 gives
    // "16 bit/sample". The text not set stays empty from clearTexts().
    if (!pcm)
        m_texts[BitRate] = f.BitRate == 0 ? QStringLiteral("VBR形式")
                                          : QString::number(f.BitRate) + QStringLiteral(" kbit/s");
    else
        m_texts[Bit] = QString::number(f.BitRate) + QStringLiteral(" bit/sample");
    m_texts[SamplingRate] = VbRuntime::numberText(double(f.SamplingRate) / 1000.0) + QStringLiteral(" kHz");
    m_texts[TotalTime] = ComvTime(f.TotalSec);
    m_totalSec = f.TotalSec;
    m_texts[TrackName] = Vbmp3Text::get(f.TrackName);
    m_texts[ArtistName] = Vbmp3Text::get(f.ArtistName);

    // A missing tag does not make the open fail; the tag texts just stay empty.
    if (isTrue(m_library->getTagInfo(&m_tagInfo)) && !pcm)
        readTag();
    return true;
}

void ClassVBMP3::readTag()
{
    const MP3TagInfo &t = m_tagInfo;
    m_tagTrue = true;
    m_texts[TagTrackName] = Vbmp3Text::get(t.TrackName);
    m_texts[TagArtistName] = Vbmp3Text::get(t.ArtistName);
    m_texts[TagAlbumName] = Vbmp3Text::get(t.AlbumName);
    m_texts[TagYear] = Vbmp3Text::get(t.Year);
    m_texts[TagComment] = Vbmp3Text::get(t.Comment);
    // The number follows the name, as in "Rock(17)".
    m_texts[TagGenreName] =
        Vbmp3Text::get(t.GenreName) + QLatin1Char('(') + QString::number(t.Genre) + QLatin1Char(')');
}

// Stricter than isTrue(): the low 16 bits must all be set, so an answer of 1 is a failure and the
// texts stay.
bool ClassVBMP3::mClose()
{
    m_library->stop();
    if ((m_library->close() & 0xFFFF) != 0xFFFF)
        return false;
    clearTexts();
    return true;
}

bool ClassVBMP3::mPlay()
{
    const qint32 result = m_library->play();
    // Sent after play() whatever it answered; the return value is that of play() alone.
    m_library->setVolume(m_volumeLeft, m_volumeRight);
    return isTrue(result);
}

bool ClassVBMP3::mStop()
{
    return isTrue(m_library->stop());
}

bool ClassVBMP3::mPause()
{
    return isTrue(m_library->pause());
}

bool ClassVBMP3::mRestart()
{
    return isTrue(m_library->restart());
}

bool ClassVBMP3::mSetSeek(qint32 lSeek)
{
    return isTrue(m_library->seek(lSeek));
}

// States other than 1 and 2 are returned as 0. lSeek is written in every case.
qint32 ClassVBMP3::mGetSeek(qint32 &lSeek)
{
    qint32 position = 0;
    const qint32 state = m_library->getState(&position);
    lSeek = position;
    return state == 1 || state == 2 ? state : 0;
}

QString ClassVBMP3::Vbmp3Version() const
{
    // The library gives hundredths: 123 stands for 1.23.
    return VbRuntime::numberText(double(m_library->getVersion()) / 100.0);
}
