#pragma once

#include "Vbmp3Records.h"

#include <QString>
#include <QtGlobal>

// The calls of the sound library, one member a library function. Results are
// the library's raw 32-bit values; ClassVBMP3 decides what they mean (most
// are true when their low 16 bits are not all zero). SoundLibrary is the
// library itself; tests put in their own to drive every answer.
class Vbmp3Library
{
public:
    virtual ~Vbmp3Library() = default;

    virtual qint32 init() = 0;
    virtual qint32 free() = 0;
    // Opens the file for playing and fills the record.
    virtual qint32 open(const QString &path, MP3FormatInfo *info) = 0;
    // -1 (all of the low 16 bits set) is success.
    virtual qint32 close() = 0;
    virtual qint32 play() = 0;
    virtual qint32 stop() = 0;
    virtual qint32 pause() = 0;
    // Resumes after a pause.
    virtual qint32 restart() = 0;
    virtual qint32 seek(qint32 seconds) = 0;
    // The play state (1 playing, 2 paused, anything else stopped) and the
    // position in seconds.
    virtual qint32 getState(qint32 *seconds) = 0;
    // -1: not a sound file; bit 0 WAVE, bit 1 MP3 data in a RIFF container,
    // neither: an MPEG stream.
    virtual qint32 getFileType(const QString &path) = 0;
    // Fills the record with the open file's tag; true when there is one.
    virtual qint32 getTagInfo(MP3TagInfo *info) = 0;
    virtual qint32 setVolume(qint32 left, qint32 right) = 0;
    // 0 sets every band of the equaliser flat.
    virtual qint32 setEqualizer(qint32 value) = 0;
    virtual qint32 callback(quintptr procedure) = 0;
    virtual qint32 startCallback() = 0;
    virtual qint32 stopCallback() = 0;
    // The version in hundredths (230 is 2.3).
    virtual qint32 getVersion() = 0;
};
