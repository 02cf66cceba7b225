#pragma once

#include "Vbmp3Library.h"

#include <QString>

#include <memory>

// The editor's gateway to the sound library: opens one MP3 or WAVE file at a
// time, turns the library's format record and tag into the texts that the
// file information window shows, and plays, pauses, seeks and stops.
// Every instance initialises and releases its own library.
class ClassVBMP3
{
public:
    // Takes the library (SoundLibrary when none is given) and initialises it.
    explicit ClassVBMP3(std::unique_ptr<Vbmp3Library> library = nullptr);
    // Stops and closes the file, drops the callback and releases the library.
    ~ClassVBMP3();
    ClassVBMP3(const ClassVBMP3 &) = delete;
    ClassVBMP3 &operator=(const ClassVBMP3 &) = delete;

    // Minutes with at least three digits, ":", seconds with two: 61 is
    // "001:01".
    static QString ComvTime(qint32 lm);

    // Repeat the creation and end steps; both answer False.
    bool DllInt();
    bool DllFree();

    bool SetCallBackProc(quintptr CallBackProc);
    bool FleeCallBackProc();

    // Opens the file and fills every text; false when the library refuses
    // it (the texts are then empty and the previous total kept).
    bool mOpen(const QString &FileName);
    // Stops and closes; the texts are emptied only when the close succeeds.
    bool mClose();
    // Plays and sets the volumes (50 and 50).
    bool mPlay();
    bool mStop();
    bool mPause();
    bool mRestart();
    bool mSetSeek(qint32 lSeek);
    // 1 playing, 2 paused, 0 any other state; the position in seconds goes
    // to lSeek.
    qint32 mGetSeek(qint32 &lSeek);

    QString MP3Type() const { return m_texts[Type]; }
    QString MP3Channel() const { return m_texts[Channel]; }
    QString MP3BitRate() const { return m_texts[BitRate]; }
    QString MP3Bit() const { return m_texts[Bit]; }
    QString MP3SamplingRate() const { return m_texts[SamplingRate]; }
    QString MP3TotalTime() const { return m_texts[TotalTime]; }
    QString MP3TrackName() const { return m_texts[TrackName]; }
    QString MP3ArtistName() const { return m_texts[ArtistName]; }
    QString MP3TagTrackName() const { return m_texts[TagTrackName]; }
    QString MP3TagArtistName() const { return m_texts[TagArtistName]; }
    QString MP3TagAlbumName() const { return m_texts[TagAlbumName]; }
    QString MP3TagYear() const { return m_texts[TagYear]; }
    QString MP3TagComment() const { return m_texts[TagComment]; }
    QString MP3TagGenreName() const { return m_texts[TagGenreName]; }
    // The total playing time in whole seconds, in decimal.
    QString MP3TotalSec() const { return QString::number(m_totalSec); }
    bool MP3TagTrue() const { return m_tagTrue; }
    // The library's version: 230 reads "2.3".
    QString Vbmp3Version() const;

    // The path of the last successful mOpen.
    QString OpenFileName() const { return m_openFileName; }

private:
    enum Text
    {
        Type,
        Channel,
        BitRate,
        Bit,
        SamplingRate,
        TotalTime,
        TrackName,
        ArtistName,
        TagTrackName,
        TagArtistName,
        TagAlbumName,
        TagYear,
        TagComment,
        TagGenreName,
        TextCount
    };

    void clearTexts();
    void readTag();
    void initialise();

    std::unique_ptr<Vbmp3Library> m_library;
    QString m_openFileName;
    MP3FormatInfo m_formatInfo{};
    MP3TagInfo m_tagInfo{};
    qint32 m_volumeLeft = 50;
    qint32 m_volumeRight = 50;
    QString m_texts[TextCount];
    qint32 m_totalSec = 0;
    bool m_tagTrue = false;
    quintptr m_callBackAddress = 0;
};
