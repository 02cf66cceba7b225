/*
 * Stands in for the sound library behind ClassVBMP3 without touching any audio. Each call is
 * appended as text to a list and answered from a structure, both owned by the test and held here
 * by reference. A test can therefore change an answer between two calls on a living wrapper and
 * read the log after the wrapper is gone.
 */
#pragma once

#include "Vbmp3Library.h"

#include <QStringList>

// A library whose answers the test sets and whose calls it records.
class FakeVbmp3Library : public Vbmp3Library
{
public:
    struct Answers
    {
        // The defaults describe a library that opens a file successfully and finds no tag in it.
        qint32 open = 1;
        MP3FormatInfo format{};
        qint32 fileType = 0;
        qint32 tag = 0;
        MP3TagInfo tagInfo{};
        // For closing, -1 means success to the wrapper, and 1 counts as a failure.
        qint32 close = -1;
        qint32 state = 0;
        qint32 position = 0;
        qint32 version = 230;
        qint32 callback = 1;
    };

    // Both outlive the library.
    FakeVbmp3Library(Answers &answers, QStringList &calls) : m_answers(answers), m_calls(calls) {}

    qint32 init() override { return record(QStringLiteral("init"), 1); }
    qint32 free() override { return record(QStringLiteral("free"), 1); }
    qint32 open(const QString &path, MP3FormatInfo *info) override
    {
        // The format is written on success only, so after a failed open the caller's structure
        // keeps what it held.
        if (m_answers.open)
            *info = m_answers.format;
        return record(QStringLiteral("open ") + path, m_answers.open);
    }
    qint32 close() override { return record(QStringLiteral("close"), m_answers.close); }
    qint32 play() override { return record(QStringLiteral("play"), 1); }
    qint32 stop() override { return record(QStringLiteral("stop"), 1); }
    qint32 pause() override { return record(QStringLiteral("pause"), 1); }
    qint32 restart() override { return record(QStringLiteral("restart"), 1); }
    qint32 seek(qint32 seconds) override { return record(QStringLiteral("seek %1").arg(seconds), 1); }
    qint32 getState(qint32 *seconds) override
    {
        // Remembers whether the caller passed in a zero before it is overwritten; if not, the log
        // reads "getState unset" and a test comparing the entry fails.
        const bool zeroed = *seconds == 0;
        *seconds = m_answers.position;
        return record(zeroed ? QStringLiteral("getState") : QStringLiteral("getState unset"),
                      m_answers.state);
    }
    qint32 getFileType(const QString &path) override
    {
        return record(QStringLiteral("getFileType ") + path, m_answers.fileType);
    }
    // The tag data is filled in whatever the answer is, so the caller has to go by the returned
    // value.
    qint32 getTagInfo(MP3TagInfo *info) override
    {
        *info = m_answers.tagInfo;
        return record(QStringLiteral("getTagInfo"), m_answers.tag);
    }
    qint32 setVolume(qint32 left, qint32 right) override
    {
        return record(QStringLiteral("setVolume %1 %2").arg(left).arg(right), 1);
    }
    qint32 setEqualizer(qint32 value) override
    {
        return record(QStringLiteral("setEqualizer %1").arg(value), 1);
    }
    qint32 callback(quintptr procedure) override
    {
        return record(QStringLiteral("callback %1").arg(procedure), m_answers.callback);
    }
    qint32 startCallback() override { return record(QStringLiteral("startCallback"), 1); }
    qint32 stopCallback() override { return record(QStringLiteral("stopCallback"), 1); }
    qint32 getVersion() override { return record(QStringLiteral("getVersion"), m_answers.version); }

private:
    // Returning the given result lets a method log and answer in one expression.
    qint32 record(const QString &call, qint32 result)
    {
        m_calls.append(call);
        return result;
    }

    Answers &m_answers;
    QStringList &m_calls;
};
