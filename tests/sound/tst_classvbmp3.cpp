/*
 * Feeds ClassVBMP3 chosen library answers and checks the texts, flags and library calls it makes
 * of them. A test sets the answers, builds a wrapper with make(), usually opens a path that need
 * not exist, and compares results or the call log. The log starts with init as soon as a wrapper
 * is built, so tests interested in later calls clear it or skip that entry.
 */
#include "ClassVBMP3.h"
#include "FakeVbmp3Library.h"

#include <QTest>

// The wrapper's decisions on every answer of the library.
class TestClassVBMP3 : public QObject
{
    Q_OBJECT

private:
    FakeVbmp3Library::Answers answers;
    QStringList calls;

    // The wrapper owns the fake, and the fake refers to the two members above, so setting answers
    // after this call still takes effect. Destroying the wrapper adds further entries to the log.
    std::unique_ptr<ClassVBMP3> make()
    {
        return std::make_unique<ClassVBMP3>(std::make_unique<FakeVbmp3Library>(answers, calls));
    }

    static MP3FormatInfo format(const QString &track, const QString &artist, qint32 channels, qint32 bitRate,
                                qint32 rate, qint32 seconds)
    {
        // Starts from zeroed memory, so fields that are not set here have a defined value.
        MP3FormatInfo f{};
        Vbmp3Text::put(f.TrackName, track);
        Vbmp3Text::put(f.ArtistName, artist);
        f.Channels = channels;
        f.BitRate = bitRate;
        f.SamplingRate = rate;
        f.TotalSec = seconds;
        return f;
    }

private slots:
    void init()
    {
        answers = FakeVbmp3Library::Answers();
        calls.clear();
    }

    void comvTime_data()
    {
        QTest::addColumn<qint32>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "000:00";
        QTest::newRow("59") << 59 << "000:59";
        QTest::newRow("60") << 60 << "001:00";
        QTest::newRow("61") << 61 << "001:01";
        // Minutes are not carried into hours: 3661 = 61 × 60 + 1.
        QTest::newRow("3661") << 3661 << "061:01";
        // Three digits are the minimum width for minutes, not a limit; 60000 / 60 = 1000 is shown
        // in full.
        QTest::newRow("60000") << 60000 << "1000:00";
    }
    void comvTime()
    {
        QFETCH(qint32, seconds);
        QFETCH(QString, text);
        QCOMPARE(ClassVBMP3::ComvTime(seconds), text);
    }

    void formatTexts_data()
    {
        QTest::addColumn<QString>("track");
        QTest::addColumn<QString>("artist");
        QTest::addColumn<qint32>("channels");
        QTest::addColumn<qint32>("bitRate");
        QTest::addColumn<qint32>("rate");
        QTest::addColumn<qint32>("fileType");
        QTest::addColumn<QStringList>("texts"); // type, channel, bit rate, bit, sampling rate

        // When both names contain this text, the file is treated as something other than plain
        // MP3, and the bit rate field is shown as bits per sample.
        const QString pcm = QStringLiteral("WAVE_FORMAT_PCM");
        QTest::newRow("mp3 cbr") << "曲"
                                 << "人" << 2 << 128 << 44100 << 0
                                 << QStringList{"MP3形式", "ｽﾃﾚｵ", "128 kbit/s", "", "44.1 kHz"};
        // A bit rate of 0 marks a variable rate. The file type answer of -1 does not matter for
        // plain MP3.
        QTest::newRow("mp3 vbr") << ""
                                 << "" << 1 << 0 << 48000 << -1
                                 << QStringList{"MP3形式", "ﾓﾉﾗﾙ", "VBR形式", "", "48 kHz"};
        // Two channels give the stereo text; six get the same text as one.
        QTest::newRow("six channels")
            << ""
            << "" << 6 << 320 << 8000 << 2 << QStringList{"MP3形式", "ﾓﾉﾗﾙ", "320 kbit/s", "", "8 kHz"};
        QTest::newRow("wave") << pcm << pcm << 2 << 16 << 44100 << 1
                              << QStringList{"WAVE方式", "ｽﾃﾚｵ", "", "16 bit/sample", "44.1 kHz"};
        // An unknown file type leaves the type text empty, while the other texts are still
        // produced.
        QTest::newRow("wave unknown type") << pcm << pcm << 1 << 8 << 22050 << -1
                                           << QStringList{"", "ﾓﾉﾗﾙ", "", "8 bit/sample", "22.05 kHz"};
        QTest::newRow("riff mp3") << pcm << pcm << 2 << 16 << 11025 << 2
                                  << QStringList{"Riff MP3形式", "ｽﾃﾚｵ", "", "16 bit/sample", "11.025 kHz"};
        // The marker may stand anywhere in the name; the leading x does not prevent the match.
        QTest::newRow("mpeg") << "x WAVE_FORMAT_PCM" << pcm << 2 << 16 << 32000 << 0
                              << QStringList{"MPEG形式", "ｽﾃﾚｵ", "", "16 bit/sample", "32 kHz"};
        // The marker in the track name alone is not enough: the file counts as MP3, and 16 is read
        // as kbit/s in spite of file type 1.
        QTest::newRow("one name only") << pcm << "" << 2 << 16 << 44100 << 1
                                       << QStringList{"MP3形式", "ｽﾃﾚｵ", "16 kbit/s", "", "44.1 kHz"};
    }
    void formatTexts()
    {
        QFETCH(QString, track);
        QFETCH(QString, artist);
        QFETCH(qint32, channels);
        QFETCH(qint32, bitRate);
        QFETCH(qint32, rate);
        QFETCH(qint32, fileType);
        QFETCH(QStringList, texts);
        answers.format = format(track, artist, channels, bitRate, rate, 125);
        answers.fileType = fileType;
        auto mp3 = make();
        QVERIFY(mp3->mOpen(QStringLiteral("/a/b.mp3")));
        QCOMPARE(QStringList({mp3->MP3Type(), mp3->MP3Channel(), mp3->MP3BitRate(), mp3->MP3Bit(),
                              mp3->MP3SamplingRate()}),
                 texts);
        QCOMPARE(mp3->MP3TotalTime(), QStringLiteral("002:05"));
        QCOMPARE(mp3->MP3TotalSec(), QStringLiteral("125"));
        QCOMPARE(mp3->MP3TrackName(), track);
        QCOMPARE(mp3->MP3ArtistName(), artist);
        QCOMPARE(mp3->OpenFileName(), QStringLiteral("/a/b.mp3"));
        // Skips the init entry. The equalizer is reset after the file is open and before its type
        // is asked for.
        QCOMPARE(calls.mid(1, 3), QStringList({"open /a/b.mp3", "setEqualizer 0", "getFileType /a/b.mp3"}));
    }

    void tagTexts_data()
    {
        QTest::addColumn<bool>("wave");
        QTest::addColumn<qint32>("tagAnswer");
        QTest::addColumn<bool>("shown");
        QTest::newRow("mp3 with tag") << false << 1 << true;
        // The wrapper looks at the low 16 bits of the answer. In 0x10000 these are zero, so the
        // answer counts as false although the whole number is not.
        QTest::newRow("true in the low 16 bits only") << false << 0x10000 << false;
        QTest::newRow("mp3 without tag") << false << 0 << false;
        // For a wave file the tag is not shown even when the library reports one.
        QTest::newRow("wave with tag") << true << 1 << false;
    }
    void tagTexts()
    {
        QFETCH(bool, wave);
        QFETCH(qint32, tagAnswer);
        QFETCH(bool, shown);
        const QString pcm = wave ? QStringLiteral("WAVE_FORMAT_PCM") : QString();
        answers.format = format(pcm, pcm, 2, 16, 44100, 3);
        answers.tag = tagAnswer;
        Vbmp3Text::put(answers.tagInfo.TrackName, QStringLiteral("題名"));
        Vbmp3Text::put(answers.tagInfo.ArtistName, QStringLiteral("歌手"));
        Vbmp3Text::put(answers.tagInfo.AlbumName, QStringLiteral("盤"));
        Vbmp3Text::put(answers.tagInfo.Year, QStringLiteral("1999"));
        Vbmp3Text::put(answers.tagInfo.Comment, QStringLiteral("ｺﾒﾝﾄ"));
        answers.tagInfo.Genre = 17;
        Vbmp3Text::put(answers.tagInfo.GenreName, QStringLiteral("Rock"));
        auto mp3 = make();
        QVERIFY(mp3->mOpen(QStringLiteral("/x.mp3")));
        QCOMPARE(mp3->MP3TagTrue(), shown);
        const QStringList tagTexts{mp3->MP3TagTrackName(), mp3->MP3TagArtistName(), mp3->MP3TagAlbumName(),
                                   mp3->MP3TagYear(),      mp3->MP3TagComment(),    mp3->MP3TagGenreName()};
        QCOMPARE(tagTexts, shown ? QStringList({"題名", "歌手", "盤", "1999", "ｺﾒﾝﾄ", "Rock(17)"})
                                 : QStringList(6, QString()));
    }

    // With an empty genre name the number in brackets stands alone.
    void genreWithoutName()
    {
        answers.tag = 1;
        answers.tagInfo.Genre = 255;
        auto mp3 = make();
        QVERIFY(mp3->mOpen(QStringLiteral("/x.mp3")));
        QCOMPARE(mp3->MP3TagGenreName(), QStringLiteral("(255)"));
    }

    void fieldWithoutNul()
    {
        answers.format = format(QString(), QString(), 2, 128, 44100, 1);
        // Fills the field to its last byte and leaves no terminator, so reading must stop at the
        // field's 128 bytes and not run into the next field.
        memset(answers.format.TrackName, 'A', sizeof answers.format.TrackName);
        auto mp3 = make();
        QVERIFY(mp3->mOpen(QStringLiteral("/x.mp3")));
        QCOMPARE(mp3->MP3TrackName(), QString(128, QLatin1Char('A')));
    }

    void failedOpenKeepsTotalAndPath()
    {
        answers.format = format(QString(), QString(), 2, 128, 44100, 61);
        answers.tag = 1;
        auto mp3 = make();
        QVERIFY(mp3->mOpen(QStringLiteral("/first.mp3")));
        // Reaches the library of the existing wrapper through the reference it holds, so the
        // second open on the same object fails.
        answers.open = 0;
        QVERIFY(!mp3->mOpen(QStringLiteral("/second.mp3")));
        // The total in seconds and the path survive from the first file, while the type, the time
        // text and the tag flag are cleared.
        QCOMPARE(mp3->MP3TotalSec(), QStringLiteral("61"));
        QCOMPARE(mp3->OpenFileName(), QStringLiteral("/first.mp3"));
        QCOMPARE(mp3->MP3Type(), QString());
        QCOMPARE(mp3->MP3TotalTime(), QString());
        QVERIFY(!mp3->MP3TagTrue());
        // The failed open is the last call, so no equalizer or file type request follows it.
        QCOMPARE(calls.last(), QStringLiteral("open /second.mp3"));
    }

    void totalSecBeforeOpen() { QCOMPARE(make()->MP3TotalSec(), QStringLiteral("0")); }

    void close_data()
    {
        QTest::addColumn<qint32>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("-1") << -1 << true;
        // Read as a signed 16-bit number, 0xFFFF is -1 and means success.
        QTest::newRow("low 16 bits set") << 0xFFFF << true;
        QTest::newRow("1") << 1 << false;
        QTest::newRow("0") << 0 << false;
    }
    void close()
    {
        QFETCH(qint32, answer);
        QFETCH(bool, closed);
        answers.format = format(QString(), QString(), 2, 128, 44100, 9);
        answers.tag = 1;
        auto mp3 = make();
        QVERIFY(mp3->mOpen(QStringLiteral("/x.mp3")));
        answers.close = answer;
        calls.clear();
        QCOMPARE(mp3->mClose(), closed);
        // Playback is stopped before the file is closed, whether or not the close succeeds.
        QCOMPARE(calls, QStringList({"stop", "close"}));
        // A successful close clears the type text and a failed one keeps it. The total seconds and
        // the tag flag remain in both cases.
        QCOMPARE(mp3->MP3Type().isEmpty(), closed);
        QCOMPARE(mp3->MP3TotalSec(), QStringLiteral("9"));
        QVERIFY(mp3->MP3TagTrue());
    }

    void getState_data()
    {
        QTest::addColumn<qint32>("state");
        QTest::addColumn<qint32>("result");
        QTest::newRow("playing") << 1 << 1;
        QTest::newRow("paused") << 2 << 2;
        QTest::newRow("stopped") << 0 << 0;
        // States other than 1 and 2 are reported as 0, the same as stopped.
        QTest::newRow("other") << 3 << 0;
        QTest::newRow("negative") << -1 << 0;
    }
    void getState()
    {
        QFETCH(qint32, state);
        QFETCH(qint32, result);
        answers.state = state;
        answers.position = 42;
        auto mp3 = make();
        // The odd start value has two uses: 42 must really be written back, and the plain getState
        // entry shows that the library was given a zeroed variable and not this -5.
        qint32 position = -5;
        QCOMPARE(mp3->mGetSeek(position), result);
        QCOMPARE(position, 42);
        QCOMPARE(calls.last(), QStringLiteral("getState"));
    }

    void playSetsVolume()
    {
        auto mp3 = make();
        calls.clear();
        QVERIFY(mp3->mPlay());
        QVERIFY(mp3->mPause());
        QVERIFY(mp3->mSetSeek(7));
        QVERIFY(mp3->mRestart());
        QVERIFY(mp3->mStop());
        // The volume is set right after play; restart does not set it again.
        QCOMPARE(calls, QStringList({"play", "setVolume 50 50", "pause", "seek 7", "restart", "stop"}));
    }

    void lifecycle()
    {
        // Destroying the wrapper stops, closes and frees in this order, even though no file was
        // ever opened.
        make().reset();
        QCOMPARE(calls, QStringList({"init", "stop", "close", "free"}));
    }

    void version_data()
    {
        QTest::addColumn<qint32>("answer");
        QTest::addColumn<QString>("text");
        // The answer is divided by 100 and shown without trailing zeros: 230 gives 2.3, 100 gives
        // 1, and 105 keeps its inner zero.
        QTest::newRow("230") << 230 << "2.3";
        QTest::newRow("100") << 100 << "1";
        QTest::newRow("105") << 105 << "1.05";
    }
    void version()
    {
        QFETCH(qint32, answer);
        QFETCH(QString, text);
        answers.version = answer;
        QCOMPARE(make()->Vbmp3Version(), text);
    }

    void callbacks()
    {
        auto mp3 = make();
        calls.clear();
        // A zero procedure, and a release with nothing registered, are refused without asking the
        // library.
        QVERIFY(!mp3->SetCallBackProc(0));
        QVERIFY(!mp3->FleeCallBackProc());
        QVERIFY(calls.isEmpty());
        QVERIFY(mp3->SetCallBackProc(0x1234));
        // 0x1234 is 4660 in decimal. Delivery starts after the library has accepted the procedure.
        QCOMPARE(calls, QStringList({"callback 4660", "startCallback"}));
        QVERIFY(mp3->FleeCallBackProc());
        QVERIFY(!mp3->FleeCallBackProc());
        // The first release made one more call and the second none, since the registration was
        // already gone.
        QCOMPARE(calls.size(), 3);
        answers.callback = 0;
        QVERIFY(!mp3->SetCallBackProc(0x10));
        // When the library refuses the procedure, startCallback must not follow.
        QCOMPARE(calls.last(), QStringLiteral("callback 16"));
    }
};

QTEST_GUILESS_MAIN(TestClassVBMP3)
#include "tst_classvbmp3.moc"
