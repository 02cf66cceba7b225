/*
 * Exercises the file information window as a user would: a path is set, then the labels, frames,
 * buttons, seek bar and timer are compared with the state of the sound library behind them.
 * ViewFrm holds one window at a time, so cases get it through window(), and cleanup deletes it and
 * restores the output, library factory and program folder that a case may have changed. Settings
 * that shape the window have to be made before window() is first called. Playback runs in real
 * time on the silent output, which is why the counter and the end of a sound are awaited with
 * retries.
 */
#include "ClassSusie.h"
#include "ClassVBMP3.h"
#include "CommonSettings.h"
#include "EditControl.h"
#include "Folders.h"
#include "HotButton.h"
#include "PictureBox.h"
#include "SettingsFile.h"
#include "SoundFixtures.h"
#include "SoundLibrary.h"
#include "ViewFrm.h"

#include <QAbstractButton>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

using namespace SoundFixtures;

// The file information window with the sound library playing into the
// silent sink.
class TestViewFrm : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    // Parent of the windows. It outlives them, because cleanup deletes the window after each data
    // row.
    QWidget owner;

    ViewFrm *window()
    {
        ViewFrm *w = ViewFrm::instance(&owner);
        // The window must be shown, since isVisible() on a frame inside it is true only when the
        // window itself is visible.
        w->show();
        return w;
    }

    // At 8000 samples a second of one byte each, even a 30-second sound takes only about 240 KB.
    QString waveFile(const QString &name, double seconds)
    {
        const QString path = dir.filePath(name);
        return write(path, wave(1, 8000, 8, seconds)) ? path : QString();
    }

    QString copyOf(const QString &fixture, const QString &name)
    {
        const QString path = dir.filePath(name);
        QFile::remove(path);
        return QFile::copy(carried(fixture), path) ? path : QString();
    }

    // A HotButton holds the real button as a child, and the click has to reach that child. A
    // failed check here returns only from this helper: the test is marked as failed, but the
    // calling case goes on.
    static void click(HotButton *button)
    {
        QAbstractButton *inner = button->findChild<QAbstractButton *>();
        QVERIFY(inner);
        QTest::mouseClick(inner, Qt::LeftButton);
    }

    // Returns 0 for stopped, 1 for playing and 2 for paused; the position in seconds is written
    // only when the caller asks for it.
    static qint32 state(ViewFrm *w, qint32 *position = nullptr)
    {
        qint32 p = 0;
        const qint32 s = w->VBMP3Obj()->mGetSeek(p);
        if (position)
            *position = p;
        return s;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        qputenv("QUORVEL_AUDIO_OUTPUT", "silent");
    }

    void cleanup()
    {
        qputenv("QUORVEL_AUDIO_OUTPUT", "silent");
        // The window goes before the factory and the program folder are put back, so it never sees
        // them change. Deleting null is harmless when a case has already closed it.
        delete ViewFrm::loaded();
        ViewFrm::setLibraryFactory([] { return std::make_unique<SoundLibrary>(); });
        Folders::setProgramFolderForTesting(QString());
    }

    void pluginFolderReadsTheTable_data()
    {
        QTest::addColumn<QString>("stored"); // "<missing>": not in the file
        QTest::addColumn<QString>("used");   // "<table>": the table's default
        QTest::newRow("missing") << QStringLiteral("<missing>") << QStringLiteral("<table>");
        QTest::newRow("stored") << QStringLiteral("/opt/plugins") << QStringLiteral("/opt/plugins");
    }
    void pluginFolderReadsTheTable()
    {
        QFETCH(QString, stored);
        QFETCH(QString, used);
        QTemporaryDir program;
        Folders::setProgramFolderForTesting(program.path());
        // The value is stored before window() is called on the last line, so a newly made window
        // finds it in the settings.
        if (stored != u"<missing>")
            QVERIFY(CommonSettings().SetINI(QStringLiteral("Quorvo"), QStringLiteral("Susie_Plugin"),
                                            QStringLiteral("LoadDirectory"), stored));
        // The default depends on the program folder, so it can only be worked out here, after the
        // temporary folder has been set, and not in the data function.
        if (used == u"<table>") {
            // The editor's windows take the settings dialog's default.
            used = SettingKeys::defaultValue(SettingKeys::key(SettingId::Susie_Plugin_LoadDirectory),
                                             SettingsFile::editor().context());
            QCOMPARE(used, program.path() + QStringLiteral("/Plug-in"));
        }
        QCOMPARE(window()->SusieObj()->LoadDirectory(), used);
    }

    void freshWindow()
    {
        ViewFrm *w = window();
        QCOMPARE(w->windowTitle(), QStringLiteral("ﾌｧｲﾙ情報"));
        QVERIFY(w->PageFrame(0)->isVisible());
        QVERIFY(!w->PageFrame(1)->isVisible());
        QCOMPARE(w->TabStrip1()->currentIndex(), 0);
        QCOMPARE(w->TabStrip1()->tabText(0), QStringLiteral("Item"));
        QCOMPARE(w->TabStrip1()->tabText(1), QStringLiteral("Info"));
        // Frame 0 holds a picture and frame 1 the player; with no file chosen neither shows.
        QVERIFY(!w->ExtFrame(0)->isVisible());
        QVERIFY(!w->ExtFrame(1)->isVisible());
        QVERIFY(!w->MP3Timer()->isActive());
        QCOMPARE(w->PageFrame(0)->pos(), QPoint(4, 24));
        QVERIFY(w->VBMP3Enabled());
        QCOMPARE(ViewFrm::instance(&owner), w);
    }

    void audioText_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("text");
        const QString head = QStringLiteral("・――― ｵｰﾃﾞｨｵ情報 ―――・\r\n");
        // "tagged" and "wave" are markers for files that audioText builds itself; any other value
        // names a fixture.
        QTest::newRow("tagged mp3")
            << "tagged"
            << head + "ﾀｲﾌﾟ\tMP3形式\r\nﾁｬﾝﾈﾙ\tﾓﾉﾗﾙ\r\nﾋﾞｯﾄﾚｰﾄ\tVBR形式\r\nｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ \t22.05 kHz\r\n"
                      "ﾀｲﾑ \t000:01\r\nﾄﾗｯｸ名\t曲名\r\nｱｰﾃｨｽﾄ名\t歌手\r\n\r\n・―――― TAG情報 ――――・\r\n"
                      "ﾄﾗｯｸ名\t曲名\r\nｱｰﾃｨｽﾄ名\t歌手\r\nｱﾙﾊﾞﾑ名\t盤\r\n年\t2001\r\nｺﾒﾝﾄ\tﾒﾓ\r\nｼﾞｬﾝﾙ\tPop("
                      "13)\r\n";
        // Without a tag the track and artist lines stay, with empty values, and the whole tag
        // section is left out.
        QTest::newRow("untagged mp3")
            << "cbr.mp3"
            << head + "ﾀｲﾌﾟ\tMP3形式\r\nﾁｬﾝﾈﾙ\tｽﾃﾚｵ\r\nﾋﾞｯﾄﾚｰﾄ\t64 kbit/s\r\n"
                      "ｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ \t44.1 kHz\r\nﾀｲﾑ \t000:02\r\nﾄﾗｯｸ名\t\r\nｱｰﾃｨｽﾄ名\t\r\n";
        // A wave file shows bits per sample where an MP3 shows its bit rate. The 3.2 seconds of
        // the generated file are cut to 000:03.
        QTest::newRow("wave")
            << "wave"
            << head + "ﾀｲﾌﾟ\tWAVE方式\r\nﾁｬﾝﾈﾙ\tﾓﾉﾗﾙ\r\nﾋﾞｯﾄ\t8 bit/sample\r\nｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ \t8 kHz\r\n"
                      "ﾀｲﾑ \t000:03\r\nﾄﾗｯｸ名\tWAVE_FORMAT_PCM\r\nｱｰﾃｨｽﾄ名\tWAVE_FORMAT_PCM\r\n";
    }
    void audioText()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, text);
        QString path;
        if (fixture == QLatin1String("wave")) {
            path = waveFile(QStringLiteral("three.wav"), 3.2);
        } else if (fixture == QLatin1String("tagged")) {
            path = copyOf(QStringLiteral("vbr.mp3"), QStringLiteral("tagged.mp3"));
            // The texts are stored as raw CP932 bytes, so the Japanese expected in the "tagged"
            // row also proves the conversion. Genre 13 must come back as "Pop(13)".
            QVERIFY(write(path, readAll(path) + id3v1(QByteArray("\x8b\xc8\x96\xbc"),
                                                      QByteArray("\x89\xcc\x8e\xe8"), QByteArray("\x94\xd5"),
                                                      "2001", QByteArray("\xd2\xd3"), 13)));
        } else {
            path = carried(fixture);
        }
        ViewFrm *w = window();
        w->setViewPath(path);
        QCOMPARE(w->PMEGInfoLabel()->text(), text);
        QVERIFY(w->ExtFrame(1)->isVisible());
        QVERIFY(!w->ExtFrame(0)->isVisible());
        // A newly opened sound is stopped: it can be played, but there is nothing yet to stop or
        // to seek in.
        QVERIFY(w->MPEGCommand(0)->isEnabled());
        QVERIFY(!w->MPEGCommand(1)->isEnabled());
        QVERIFY(!w->SeekBar()->isEnabled());
        QCOMPARE(w->lblsec()->text(), QStringLiteral("000:00"));
        QCOMPARE(w->windowTitle(), QStringLiteral("ﾌｧｲﾙ情報"));
        QCOMPARE(w->ItemInforTitleLabel()->text(), path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
    }

    void seekBarRange_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("largeChange");
        // The maximum is never below 1, even for a sound of less than one second. The page step is
        // a tenth of the length, rounded down: 125 gives 12, 11 gives 1 and the shortest gives 0.
        QTest::newRow("0") << 0.5 << 1 << 0;
        QTest::newRow("10") << 10.0 << 10 << 1;
        QTest::newRow("11") << 11.0 << 11 << 1;
        QTest::newRow("125") << 125.0 << 125 << 12;
    }
    void seekBarRange()
    {
        QFETCH(double, seconds);
        QFETCH(int, maximum);
        QFETCH(int, largeChange);
        ViewFrm *w = window();
        w->setViewPath(waveFile(QStringLiteral("range%1.wav").arg(seconds), seconds));
        QCOMPARE(w->SeekBar()->minimum(), 0);
        QCOMPARE(w->SeekBar()->value(), 0);
        QCOMPARE(w->SeekBar()->maximum(), maximum);
        QCOMPARE(w->SeekBar()->pageStep(), largeChange);
    }

    void extensions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("audio");
        QTest::newRow("upper MP3") << "A.MP3" << true;
        QTest::newRow("mixed Wav") << "b.Wav" << true;
        QTest::newRow("wave") << "c.wave" << false;
        QTest::newRow("no extension") << "d" << false;
    }
    void extensions()
    {
        QFETCH(QString, name);
        QFETCH(bool, audio);
        const QString path = dir.filePath(name);
        // All four files hold sound that could be played, so only the ending can make the
        // difference: letter case is ignored, while .wave and a missing ending do not count as
        // audio.
        QVERIFY(write(path, name.contains(QLatin1String("MP3")) ? readAll(carried(QStringLiteral("cbr.mp3")))
                                                                : wave(1, 8000, 8, 1.0)));
        ViewFrm *w = window();
        w->setViewPath(path);
        QCOMPARE(w->ExtFrame(1)->isVisible(), audio);
        QVERIFY(!w->ExtFrame(0)->isVisible());
    }

    void playAndStop()
    {
        ViewFrm *w = window();
        w->setViewPath(waveFile(QStringLiteral("long.wav"), 30.0));
        click(w->MPEGCommand(0));
        QVERIFY(!w->MPEGCommand(0)->isEnabled());
        QVERIFY(w->MPEGCommand(1)->isEnabled());
        QVERIFY(w->SeekBar()->isEnabled());
        QVERIFY(w->MP3Timer()->isActive());
        QCOMPARE(w->MP3Timer()->interval(), 150);
        QCOMPARE(state(w), 1);
        // The timer ticks every 150 ms, so the label changes soon after the first second has
        // passed; the seek bar is moved along with it.
        QTRY_COMPARE(w->lblsec()->text(), QStringLiteral("000:01"));
        QCOMPARE(w->SeekBar()->value(), 1);

        // Stopping must undo everything that playing changed: timer, both buttons, seek bar and
        // counter.
        click(w->MPEGCommand(1));
        QCOMPARE(state(w), 0);
        QVERIFY(!w->MP3Timer()->isActive());
        QVERIFY(w->MPEGCommand(0)->isEnabled());
        QVERIFY(!w->MPEGCommand(1)->isEnabled());
        QVERIFY(!w->SeekBar()->isEnabled());
        QCOMPARE(w->SeekBar()->value(), 0);
        QCOMPARE(w->lblsec()->text(), QStringLiteral("000:00"));
    }

    // With nothing to hear the sound on, "再生" says so and the player stays
    // stopped: no counter runs over a sound nobody hears.
    void playWithoutAnOutput()
    {
        // Set before the window and its library are made; cleanup puts the silent output back for
        // the next case.
        qputenv("QUORVEL_AUDIO_OUTPUT", "none");
        ViewFrm *w = window();
        QStringList boxes;
        // Replaces the message box, which would otherwise wait for an answer, and keeps its text
        // for the comparison below.
        w->messageBox = [&boxes](const MessageRequest &request) {
            boxes << request.text;
            return MessageAnswer::Ok;
        };
        w->setViewPath(waveFile(QStringLiteral("unheard.wav"), 30.0));
        // The play button is still offered at this point: the missing output is reported only when
        // it is pressed.
        QVERIFY(w->MPEGCommand(0)->isEnabled());
        click(w->MPEGCommand(0));
        QCOMPARE(boxes, QStringList{QStringLiteral("ｻｳﾝﾄﾞを出力できる装置がないため再生できません")});
        QVERIFY(w->MPEGCommand(0)->isEnabled());
        QVERIFY(!w->MPEGCommand(1)->isEnabled());
        QVERIFY(!w->SeekBar()->isEnabled());
        QVERIFY(!w->MP3Timer()->isActive());
        QCOMPARE(state(w), 0);
        QCOMPARE(w->lblsec()->text(), QStringLiteral("000:00"));
        QVERIFY(w->isVisible());
    }

    void seekBarPausesAndSeeks()
    {
        ViewFrm *w = window();
        w->setViewPath(waveFile(QStringLiteral("seek.wav"), 30.0));
        w->MPEGCommand_Click(0);
        QSlider *bar = w->SeekBar();
        const QPoint handle = bar->rect().center();

        // Only the left button takes hold of the bar; a press of the right one must leave the
        // sound playing.
        QTest::mousePress(bar, Qt::RightButton, {}, handle);
        QCOMPARE(state(w), 1);
        QTest::mouseRelease(bar, Qt::RightButton, {}, handle);

        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(2, bar->height() / 2));
        QCOMPARE(state(w), 2);
        // While the bar is held, a new value changes the label at once. The release then seeks to
        // 20 and lets the sound run on, as the label reaching 000:21 shows.
        bar->setValue(20);
        QCOMPARE(w->lblsec()->text(), QStringLiteral("000:20"));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(2, bar->height() / 2));
        qint32 position = 0;
        QCOMPARE(state(w, &position), 1);
        QCOMPARE(position, 20);
        QTRY_COMPARE(w->lblsec()->text(), QStringLiteral("000:21"));
    }

    void samePathKeepsPlaying()
    {
        ViewFrm *w = window();
        const QString path = waveFile(QStringLiteral("same.wav"), 30.0);
        w->setViewPath(path);
        w->MPEGCommand_Click(0);
        // Setting the path that is already shown is ignored; loading it again would stop the sound
        // and the timer.
        w->setViewPath(path);
        QCOMPARE(state(w), 1);
        QVERIFY(w->MP3Timer()->isActive());

        // Another letter case is another file: here one that does not exist.
        const QString other = dir.filePath(QStringLiteral("SAME.wav"));
        w->setViewPath(other);
        QVERIFY(!w->MP3Timer()->isActive());
        QVERIFY(!w->ExtFrame(1)->isVisible());
        QCOMPARE(w->ItemInforTitleLabel()->text(), QStringLiteral("SAME.wav"));
        QCOMPARE(w->windowTitle(), QStringLiteral("ﾌｧｲﾙ情報"));
        QCOMPARE(w->VBMP3Obj()->MP3Type(), QString());
        // A missing path counts as shown: asking again changes nothing,
        // even after the file has appeared.
        QVERIFY(write(other, wave(1, 8000, 8, 1.0)));
        w->setViewPath(other);
        QVERIFY(!w->ExtFrame(1)->isVisible());
    }

    void endOfSoundClosesTheWindow()
    {
        ViewFrm *w = window();
        w->setViewPath(waveFile(QStringLiteral("short.wav"), 1.0));
        w->MPEGCommand_Click(0);
        // When the sound ends the window closes by itself and is destroyed, so w must not be used
        // after this line.
        QTRY_VERIFY_WITH_TIMEOUT(ViewFrm::loaded() == nullptr, 5000);
    }

    void unloadEndsPlayback()
    {
        ViewFrm *w = window();
        w->setViewPath(waveFile(QStringLiteral("unload.wav"), 5.0));
        w->MPEGCommand_Click(0);
        ViewFrm::unload();
        QVERIFY(!ViewFrm::loaded());
        // Unloading with no window present must do nothing.
        ViewFrm::unload();
        // A new window keeps nothing of the old one: no player frame and no title.
        ViewFrm *again = window();
        QVERIFY(!again->ExtFrame(1)->isVisible());
        QCOMPARE(again->ItemInforTitleLabel()->text(), QString());
    }

    void pictures_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("shown");
        // Large pictures are reduced with their proportions kept, here by four to 200 x 150. Small
        // ones are shown at their own size and not enlarged.
        QTest::newRow("800 x 600") << QSize(800, 600) << QSize(200, 150);
        QTest::newRow("16 x 16") << QSize(16, 16) << QSize(16, 16);
    }
    void pictures()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, shown);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = dir.filePath(QStringLiteral("p%1.bmp").arg(size.width()));
        QVERIFY(image.save(path));
        ViewFrm *w = window();
        w->setViewPath(path);
        QVERIFY(w->ExtFrame(0)->isVisible());
        QVERIFY(!w->ExtFrame(1)->isVisible());
        // The label gives the size of the picture itself, not the reduced size it is drawn at.
        QCOMPARE(w->SizeLabel()->text(),
                 QStringLiteral("  幅:%1 / 高さ:%2").arg(size.width()).arg(size.height()));
        QCOMPARE(w->Image1()->size(), shown);
        QCOMPARE(w->Shape1()->geometry(), w->Image1()->geometry());
    }

    // A broken sound file is tried as a picture; when it is none either,
    // the preview page says why it does not play.
    void brokenSoundIsTriedAsPicture()
    {
        const QString path = dir.filePath(QStringLiteral("broken.mp3"));
        // Repeated letters form neither an MPEG frame nor a picture, so both attempts fail and the
        // reason given is the one for the sound.
        QVERIFY(write(path, QByteArray(5000, 'x')));
        ViewFrm *w = window();
        w->setViewPath(path);
        QVERIFY(!w->ExtFrame(0)->isVisible());
        QVERIFY(!w->ExtFrame(1)->isVisible());
        QVERIFY(!w->MPEGCommand(0)->isEnabled());
        QCOMPARE(w->windowTitle(), QStringLiteral("ﾌｧｲﾙ情報"));
        QVERIFY(w->RefusalLabel()->isVisible());
        QCOMPARE(w->RefusalLabel()->text(), QStringLiteral("MPEG ｵｰﾃﾞｨｵとして読めるﾌﾚｰﾑがありません"));

        // A file that plays must take the earlier refusal off the page.
        w->setViewPath(carried(QStringLiteral("cbr.mp3")));
        QVERIFY(w->ExtFrame(1)->isVisible());
        QVERIFY(!w->RefusalLabel()->isVisible());
    }

    void withoutTheLibrary()
    {
        // An empty pointer stands for a library that cannot be loaded. The factory has to be set
        // before window(), because the window gets its library when it is created.
        ViewFrm::setLibraryFactory([] { return std::unique_ptr<Vbmp3Library>(); });
        ViewFrm *w = window();
        QVERIFY(!w->VBMP3Enabled());
        w->setViewPath(carried(QStringLiteral("cbr.mp3")));
        QVERIFY(!w->ExtFrame(1)->isVisible());
        QVERIFY(!w->MPEGCommand(0)->isEnabled());
    }

    void tabsSwitchPages()
    {
        ViewFrm *w = window();
        w->TabStrip1()->setCurrentIndex(1);
        QVERIFY(w->PageFrame(1)->isVisible());
        QVERIFY(!w->PageFrame(0)->isVisible());
        w->TabStrip1()->setCurrentIndex(0);
        QVERIFY(w->PageFrame(0)->isVisible());
        QVERIFY(!w->PageFrame(1)->isVisible());
    }

    void informationPage()
    {
        ViewFrm *w = window();
        // The information text is set first, to show that choosing a path afterwards fills in the
        // title and leaves this text alone.
        w->setItemInfo(QStringLiteral("・ﾌｧｲﾙｻｲｽﾞ"));
        w->setViewPath(carried(QStringLiteral("vbr.mp3")));
        QCOMPARE(w->ItemInforLabel()->text(), QStringLiteral("・ﾌｧｲﾙｻｲｽﾞ"));
        QCOMPARE(w->ItemInforTitleLabel()->text(), QStringLiteral("vbr.mp3"));
        QCOMPARE(w->PicIcon()->size(), QSize(32, 32));
    }
};

// The cases create widgets and send mouse events, which takes a full QApplication.
QTEST_MAIN(TestViewFrm)
#include "tst_viewfrm.moc"
