/*
 * Drives the ClassVBMP3 wrapper, and the SoundLibrary beneath it, with fixture, generated and
 * deliberately damaged sound files. The cases that need files of their own put them in one shared
 * temporary folder, and the silent output is chosen through the environment before the first case
 * runs. Format and tag cases open a file and compare the texts the wrapper reports. Playback cases
 * go through play, pause, seek, restart and stop and read the result back with mGetSeek, which
 * returns 0 for stopped, 1 for playing and 2 for paused and writes the position in whole seconds.
 */
#include "ClassVBMP3.h"
#include "Cp932Codec.h"
#include "Mpg123Decoder.h"
#include "SilentSoundOutput.h"
#include "SoundFixtures.h"
#include "SoundLibrary.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

using namespace SoundFixtures;

// The sound library on real files: formats, tags, broken files, playback
// through the silent sink and the equaliser.
class TestSoundLibrary : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    QString copyOf(const QString &fixture, const QString &name)
    {
        const QString path = dir.filePath(name);
        // QFile::copy refuses to overwrite, so a copy left by an earlier data row has to go first;
        // long.mp3, for one, is made again for each row of its case.
        QFile::remove(path);
        return QFile::copy(carried(fixture), path) ? path : QString();
    }

    // Returns an empty string when the write fails. Callers hand the result straight to mOpen
    // without checking it first.
    QString waveFile(const QString &name, int channels, int rate, int bits, double seconds)
    {
        const QString path = dir.filePath(name);
        return write(path, wave(channels, rate, bits, seconds)) ? path : QString();
    }

    // Writes a version 2 tag of Unicode frames into the file.
    static bool tagV2(const QString &path, const QString &title, const QString &artist, const QString &album,
                      unsigned year, const QString &comment, const QString &genre)
    {
        const auto s = [](const QString &t) {
            // The encoding must be named, because TagLib takes a plain char pointer as Latin-1 by
            // default and the Japanese texts would be garbled.
            return TagLib::String(t.toUtf8().constData(), TagLib::String::UTF8);
        };
        // This is a setting of the process-wide factory, and a text frame takes its encoding when
        // it is created, so it has to come before the setters below.
        TagLib::ID3v2::FrameFactory::instance()->setDefaultTextEncoding(TagLib::String::UTF16);
        // The second argument turns off the reading of audio properties, which writing a tag does
        // not need.
        TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
        // With true the tag is created when the file has none; otherwise the untagged fixtures
        // would give a null pointer here. The file object owns the tag.
        TagLib::ID3v2::Tag *tag = file.ID3v2Tag(true);
        tag->setTitle(s(title));
        tag->setArtist(s(artist));
        tag->setAlbum(s(album));
        // TagLib removes the year frame for 0 and a text frame for an empty string. A caller can
        // thus write a title alone, as longTagCutAtCharacter does, and then expect an empty
        // MP3TagYear.
        tag->setYear(year);
        tag->setComment(s(comment));
        tag->setGenre(s(genre));
        return file.save(TagLib::MPEG::File::ID3v2);
    }

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip all the cases, instead of letting each one fail later
        // on a missing file.
        QVERIFY(dir.isValid());
        qputenv("QUORVEL_AUDIO_OUTPUT", "silent");
    }

    void mp3Formats_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("texts");
        // The texts stand in the order in which mp3Formats collects them: type, channels, bit
        // rate, bits per sample, sampling rate, time and seconds. Bits per sample stays empty for
        // MP3, and a variable rate shows a fixed word in place of a number.
        QTest::newRow("constant rate")
            << "cbr.mp3" << QStringList{"MP3形式", "ｽﾃﾚｵ", "64 kbit/s", "", "44.1 kHz", "000:02", "2"};
        QTest::newRow("variable rate")
            << "vbr.mp3" << QStringList{"MP3形式", "ﾓﾉﾗﾙ", "VBR形式", "", "22.05 kHz", "000:01", "1"};
    }
    void mp3Formats()
    {
        QFETCH(QString, fixture);
        QFETCH(QStringList, texts);
        ClassVBMP3 mp3;
        QVERIFY(mp3.mOpen(carried(fixture)));
        QCOMPARE(QStringList({mp3.MP3Type(), mp3.MP3Channel(), mp3.MP3BitRate(), mp3.MP3Bit(),
                              mp3.MP3SamplingRate(), mp3.MP3TotalTime(), mp3.MP3TotalSec()}),
                 texts);
        QCOMPARE(mp3.MP3TrackName(), QString());
        QVERIFY(!mp3.MP3TagTrue());
        QVERIFY(mp3.mClose());
        // Closing also clears the texts, so nothing of the old file shows before the next open.
        QCOMPARE(mp3.MP3Type(), QString());
    }

    void waveFormats_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("bits");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QStringList>("texts");
        // Times are cut to whole seconds and not rounded: 1.5 s gives 000:01 and 0.5 s gives
        // 000:00, while 61 s carries into the minutes as 001:01. The bit rate stays empty for wave
        // files, the reverse of the MP3 rows.
        QTest::newRow("16-bit stereo")
            << 2 << 44100 << 16 << 1.5
            << QStringList{"WAVE方式", "ｽﾃﾚｵ", "", "16 bit/sample", "44.1 kHz", "000:01"};
        QTest::newRow("8-bit mono") << 1 << 8000 << 8 << 61.0
                                    << QStringList{"WAVE方式", "ﾓﾉﾗﾙ", "", "8 bit/sample", "8 kHz", "001:01"};
        QTest::newRow("24-bit") << 2 << 48000 << 24 << 0.5
                                << QStringList{"WAVE方式", "ｽﾃﾚｵ", "", "24 bit/sample", "48 kHz", "000:00"};
    }
    void waveFormats()
    {
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(int, bits);
        QFETCH(double, seconds);
        QFETCH(QStringList, texts);
        const QString path = waveFile(QStringLiteral("w.wav"), channels, rate, bits, seconds);
        ClassVBMP3 mp3;
        QVERIFY(mp3.mOpen(path));
        QCOMPARE(QStringList({mp3.MP3Type(), mp3.MP3Channel(), mp3.MP3BitRate(), mp3.MP3Bit(),
                              mp3.MP3SamplingRate(), mp3.MP3TotalTime()}),
                 texts);
        // A wave file has no tag here, so both the track and the artist name carry the name of the
        // sample format.
        QCOMPARE(mp3.MP3TrackName(), QStringLiteral("WAVE_FORMAT_PCM"));
        QCOMPARE(mp3.MP3ArtistName(), QStringLiteral("WAVE_FORMAT_PCM"));
        QVERIFY(!mp3.MP3TagTrue());
    }

    void unicodeTag()
    {
        const QString path = copyOf(QStringLiteral("cbr.mp3"), QStringLiteral("v2.mp3"));
        // Rock is entry 17 of the standard ID3 genre list, hence the expected "Rock(17)": the name
        // followed by its number.
        QVERIFY(tagV2(path, QStringLiteral("夏の歌"), QStringLiteral("歌い手 ｶﾅ"), QStringLiteral("盤①"),
                      2004, QStringLiteral("ひとこと"), QStringLiteral("Rock")));
        ClassVBMP3 mp3;
        QVERIFY(mp3.mOpen(path));
        QVERIFY(mp3.MP3TagTrue());
        QCOMPARE(QStringList({mp3.MP3TagTrackName(), mp3.MP3TagArtistName(), mp3.MP3TagAlbumName(),
                              mp3.MP3TagYear(), mp3.MP3TagComment(), mp3.MP3TagGenreName()}),
                 QStringList({"夏の歌", "歌い手 ｶﾅ", "盤①", "2004", "ひとこと", "Rock(17)"}));
        QCOMPARE(mp3.MP3TrackName(), QStringLiteral("夏の歌"));
        QCOMPARE(mp3.MP3ArtistName(), QStringLiteral("歌い手 ｶﾅ"));
        QCOMPARE(mp3.MP3TotalTime(), QStringLiteral("000:02"));
    }

    void cp932Version1Tag()
    {
        const QString path = copyOf(QStringLiteral("vbr.mp3"), QStringLiteral("v1.mp3"));
        const QByteArray tag = id3v1(Cp932Codec::encode(u"ﾃｽﾄの曲"), Cp932Codec::encode(u"山田"), "Album",
                                     "1987", Cp932Codec::encode(u"表示"), 255);
        // A version 1 tag is found at the very end of a file, so its bytes are appended after the
        // audio. Genre 255 means none, which leaves the name empty and gives "(255)".
        QVERIFY(write(path, readAll(path) + tag));
        ClassVBMP3 mp3;
        QVERIFY(mp3.mOpen(path));
        QVERIFY(mp3.MP3TagTrue());
        QCOMPARE(QStringList({mp3.MP3TagTrackName(), mp3.MP3TagArtistName(), mp3.MP3TagAlbumName(),
                              mp3.MP3TagYear(), mp3.MP3TagComment(), mp3.MP3TagGenreName()}),
                 QStringList({"ﾃｽﾄの曲", "山田", "Album", "1987", "表示", "(255)"}));
    }

    void cp932Version2Frames()
    {
        const QString path = dir.filePath(QStringLiteral("v2plain.mp3"));
        const QByteArray tag = id3v2Plain({{"TIT2", Cp932Codec::encode(u"春の曲")},
                                           {"TPE1", Cp932Codec::encode(u"ｱｰﾃｨｽﾄ")},
                                           {"TALB", Cp932Codec::encode(u"盤")}});
        // A version 2 tag stands before the audio. The frames hold CP932 bytes and must still come
        // back as Japanese text. There is no genre frame, so the genre reads "(255)", and the time
        // of 000:02 shows that the tag is not counted as sound.
        QVERIFY(write(path, tag + readAll(carried(QStringLiteral("cbr.mp3")))));
        ClassVBMP3 mp3;
        QVERIFY(mp3.mOpen(path));
        QVERIFY(mp3.MP3TagTrue());
        QCOMPARE(QStringList({mp3.MP3TagTrackName(), mp3.MP3TagArtistName(), mp3.MP3TagAlbumName(),
                              mp3.MP3TagGenreName()}),
                 QStringList({"春の曲", "ｱｰﾃｨｽﾄ", "盤", "(255)"}));
        QCOMPARE(mp3.MP3TotalTime(), QStringLiteral("000:02"));
    }

    // A field holds 127 bytes and its NUL: a long text is cut before the
    // double-byte character that would not fit whole.
    void longTagCutAtCharacter_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("kept");
        // Each あ takes two bytes in CP932. After "a", 63 of them give 1 + 126 = 127 bytes, a full
        // field. After "ab", 62 give 2 + 124 = 126, and one more would need 128.
        QTest::newRow("odd prefix fills 127") << "a" << 63;
        QTest::newRow("even prefix stops at 126") << "ab" << 62;
    }
    void longTagCutAtCharacter()
    {
        QFETCH(QString, prefix);
        QFETCH(int, kept);
        const QString path = copyOf(QStringLiteral("cbr.mp3"), QStringLiteral("long.mp3"));
        // A hundred characters take 200 bytes, far beyond the field, so both rows are certain to
        // be cut.
        const QString title = prefix + QString(100, QChar(u'あ'));
        QVERIFY(tagV2(path, title, QString(), QString(), 0, QString(), QString()));
        ClassVBMP3 mp3;
        QVERIFY(mp3.mOpen(path));
        QCOMPARE(mp3.MP3TagTrackName(), prefix + QString(kept, QChar(u'あ')));
        QCOMPARE(mp3.MP3TrackName(), prefix + QString(kept, QChar(u'あ')));
        QCOMPARE(mp3.MP3TagYear(), QString());
    }

    void brokenFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        const QByteArray cbr = readAll(carried(QStringLiteral("cbr.mp3")));
        const QByteArray wav = wave(1, 8000, 16, 1.0);
        QByteArray noise(64 * 1024, '\0');
        quint32 seed = 12345;
        for (char &c : noise) {
            // A linear congruential generator with a fixed seed gives the same noise on every run.
            // The unsigned arithmetic wraps at 32 bits as intended, and the top byte is used
            // because the low bits of such a generator repeat quickly.
            seed = seed * 1103515245u + 12345u;
            c = char(seed >> 24);
        }
        QTest::newRow("empty mp3") << QByteArray() << "e.mp3";
        QTest::newRow("empty wav") << QByteArray() << "e.wav";
        QTest::newRow("noise") << noise << "n.mp3";
        QTest::newRow("text") << QByteArray("<html>\r\n</html>\r\n").repeated(200) << "t.mp3";
        // At 64 kbit/s and 44.1 kHz an MP3 frame takes 208 or 209 bytes, so 100 bytes cannot hold
        // a whole one.
        QTest::newRow("mp3 cut in its first frame") << cbr.left(100) << "c.mp3";
        // Twenty bytes are the 12-byte RIFF header and the 8-byte head of the fmt chunk; the
        // format fields themselves are gone.
        QTest::newRow("wave header only") << wav.left(20) << "h.wav";
        QTest::newRow("wave data cut short") << wav.left(wav.size() / 2) << "d.wav";
        // The length of 12 is given because the literal contains NUL bytes, at the first of which
        // a QByteArray made from it would otherwise end.
        QTest::newRow("wave without fmt") << QByteArray("RIFF\x04\0\0\0WAVE", 12) + "data" + le32(4) + "abcd"
                                          << "f.wav";
        QByteArray badLayout = wav;
        badLayout[32] = 3; // block align that fits no sample width
        QTest::newRow("wave bad block align") << badLayout << "b.wav";
    }
    void brokenFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        const QString path = dir.filePath(name);
        QVERIFY(write(path, bytes));
        ClassVBMP3 mp3;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!mp3.mOpen(path));
        // Bounds the search for a frame in junk: refusing the file is not enough, it must also
        // happen in reasonable time.
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(mp3.MP3Type(), QString());
        QVERIFY(!mp3.mPlay());
        // Starting from -1 shows that mGetSeek really writes 0 when no file is open.
        qint32 position = -1;
        QCOMPARE(mp3.mGetSeek(position), 0);
        QCOMPARE(position, 0);
    }

    void mp3CutAfterFramesStillPlays()
    {
        const QByteArray cbr = readAll(carried(QStringLiteral("cbr.mp3")));
        const QString path = dir.filePath(QStringLiteral("half.mp3"));
        // About half of the frames remain, so the two-second sound is accepted and reported as one
        // second. Compare the 100-byte cut in brokenFiles, which leaves no whole frame and is
        // refused.
        QVERIFY(write(path, cbr.left(cbr.size() / 2 + 77)));
        ClassVBMP3 mp3;
        QVERIFY(mp3.mOpen(path));
        QCOMPARE(mp3.MP3TotalTime(), QStringLiteral("000:01"));
    }

    void fileTypes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint32>("type");
        QByteArray riffMp3 = wave(1, 8000, 16, 0.1);
        // Byte 20 is the low byte of the format tag, and 0x55 marks MP3 data in a wave file. The
        // samples behind it are still PCM, so the type must come from the header.
        riffMp3[20] = 0x55;
        QTest::newRow("wave") << wave(1, 8000, 16, 0.1) << 1;
        QTest::newRow("mp3 in riff") << riffMp3 << 2;
        QTest::newRow("mpeg") << readAll(carried(QStringLiteral("vbr.mp3"))) << 0;
        QTest::newRow("other") << QByteArray("hello") << -1;
    }
    void fileTypes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint32, type);
        // The neutral ending keeps the name from giving the type away; the content has to decide.
        const QString path = dir.filePath(QStringLiteral("type.bin"));
        QVERIFY(write(path, bytes));
        SoundLibrary library;
        QCOMPARE(library.getFileType(path), type);
    }

    // Playback on a silent sink whose clock the test moves.
    void playPauseSeekStop()
    {
        const QString path = waveFile(QStringLiteral("play.wav"), 1, 8000, 8, 30.0);
        qint64 now = 0;
        // The clock counts microseconds: second(1.5) adds 1,500,000 to it.
        const auto second = [&now](double s) { now += qint64(s * 1000000); };
        // The inner lambda keeps a reference to now, so now must outlive each output made here. It
        // does, being declared before mp3 and therefore destroyed after it.
        auto owned = std::make_unique<SoundLibrary>(
            [&now] { return std::make_unique<SilentSoundOutput>([&now] { return now; }); });
        // Taken before ownership moves into mp3; the pointer is good for as long as mp3 lives.
        SoundLibrary *library = owned.get();
        ClassVBMP3 mp3(std::move(owned));
        QVERIFY(mp3.mOpen(path));
        qint32 position = -1;
        QCOMPARE(mp3.mGetSeek(position), 0);

        QVERIFY(mp3.mPlay());
        QVERIFY(library->output());
        QCOMPARE(mp3.mGetSeek(position), 1);
        QCOMPARE(position, 0);
        second(1.5);
        // The retry keeps the event loop running while the clock stands still at 1.5 s, so the
        // position settles at 1.
        QTRY_VERIFY(mp3.mGetSeek(position) == 1 && position == 1);

        QVERIFY(mp3.mPause());
        QCOMPARE(mp3.mGetSeek(position), 2);
        // Five seconds pass while paused, and the position must stay at 1.
        second(5);
        QCoreApplication::processEvents();
        QCOMPARE(mp3.mGetSeek(position), 2);
        QCOMPARE(position, 1);

        // Seeking while paused moves the position but leaves the state at 2; only mRestart lets
        // the sound run on, from 20 to 21 after another 1.2 s.
        QVERIFY(mp3.mSetSeek(20));
        QCOMPARE(mp3.mGetSeek(position), 2);
        QCOMPARE(position, 20);
        QVERIFY(mp3.mRestart());
        second(1.2);
        QTRY_VERIFY(mp3.mGetSeek(position) == 1 && position == 21);

        QVERIFY(mp3.mStop());
        QCOMPARE(mp3.mGetSeek(position), 0);
        QCOMPARE(position, 0);
        // After a stop there is nothing to hold or to continue, so both calls must report failure.
        QVERIFY(!mp3.mPause());
        QVERIFY(!mp3.mRestart());

        // Played to its end, the sound stops and goes back to its start.
        QVERIFY(mp3.mPlay());
        // One second more than the length of the 30-second sound.
        second(31);
        QTRY_COMPARE(mp3.mGetSeek(position), 0);
        QCOMPARE(position, 0);
    }

    void playsToTheEnd()
    {
        // Uses the default library, so the silent output runs on its own clock and the one-second
        // sound gets up to five seconds to finish.
        ClassVBMP3 mp3;
        QVERIFY(mp3.mOpen(carried(QStringLiteral("vbr.mp3"))));
        QVERIFY(mp3.mPlay());
        qint32 position = -1;
        QCOMPARE(mp3.mGetSeek(position), 1);
        QTRY_COMPARE_WITH_TIMEOUT(mp3.mGetSeek(position), 0, 5000);
        QCOMPARE(position, 0);
    }

    void seekBeyondTheEndIsClamped()
    {
        ClassVBMP3 mp3;
        QVERIFY(mp3.mOpen(carried(QStringLiteral("cbr.mp3"))));
        QVERIFY(mp3.mSetSeek(99));
        qint32 position = -1;
        QCOMPARE(mp3.mGetSeek(position), 0);
        // The position is held to the two-second length and is kept although the sound is stopped.
        QCOMPARE(position, 2);
    }

    void volumeReachesTheOutput()
    {
        SoundLibrary library;
        MP3FormatInfo info{};
        QVERIFY(library.open(carried(QStringLiteral("cbr.mp3")), &info));
        QVERIFY(library.play());
        // The scale ends at 50: 25 on both sides gives half volume at the output and 50 gives 1.0.
        // The call comes after play(), when there is an output to receive it.
        library.setVolume(25, 25);
        auto *output = dynamic_cast<SilentSoundOutput *>(library.output());
        QVERIFY(output);
        QCOMPARE(output->volume(), 0.5);
        library.setVolume(50, 50);
        QCOMPARE(output->volume(), 1.0);
    }

    void refusingDeviceFallsBackToSilence()
    {
        // Reports failure from the start, as a device would that rejects the format.
        class RefusingOutput : public SoundOutput
        {
        public:
            void start(QIODevice *, const QAudioFormat &) override {}
            void suspend() override {}
            void resume() override {}
            void stop() override {}
            qint64 processedUSecs() const override { return 0; }
            bool isIdle() const override { return true; }
            void setVolume(double) override {}
            bool failed() const override { return true; }
        };
        SoundLibrary library([] { return std::make_unique<RefusingOutput>(); });
        MP3FormatInfo info{};
        QVERIFY(library.open(carried(QStringLiteral("vbr.mp3")), &info));
        // Must come before play(). It also makes the case fail if the warning is never printed.
        QTest::ignoreMessage(QtWarningMsg, "audio device refused the sound; playing it silently");
        QVERIFY(library.play());
        QVERIFY(dynamic_cast<SilentSoundOutput *>(library.output()));
        qint32 position = -1;
        QCOMPARE(library.getState(&position), SoundLibrary::Playing);
    }

    // The decoder's equaliser changes the samples; the flat setting that
    // every open asks for brings them back.
    void equalizer()
    {
        SoundLibrary library;
        MP3FormatInfo info{};
        QVERIFY(library.open(carried(QStringLiteral("cbr.mp3")), &info));
        Mpg123Decoder *decoder = library.mpegDecoder();
        QVERIFY(decoder);
        // Goes back to the start each time, so that two calls differ only by the equaliser
        // setting. The buffer is shortened to what was really read.
        const auto firstSamples = [decoder] {
            decoder->seekSeconds(0);
            QByteArray pcm(32768, '\0');
            pcm.resize(qsizetype(decoder->read(pcm.data(), pcm.size())));
            return pcm;
        };
        const QByteArray flat = firstSamples();
        // Guards the comparisons below, since two empty reads would count as equal.
        QCOMPARE(flat.size(), 32768);
        for (int band = 0; band < Mpg123Decoder::EqualizerBands; ++band)
            QVERIFY(decoder->setEqualizerBand(band, 0.25));
        QCOMPARE(decoder->equalizerBand(3), 0.25);
        QVERIFY(firstSamples() != flat);

        QCOMPARE(library.setEqualizer(0), 1);
        QCOMPARE(decoder->equalizerBand(3), 1.0);
        QCOMPARE(firstSamples(), flat);
        // A setting the library does not accept returns 0, where the flat setting returned 1.
        QCOMPARE(library.setEqualizer(7), 0);
    }

    void versionText() { QCOMPARE(ClassVBMP3().Vbmp3Version(), QStringLiteral("1")); }
};

// The cases open no windows, but the retry macros need an application object and its event loop.
QTEST_GUILESS_MAIN(TestSoundLibrary)
#include "tst_soundlibrary.moc"
