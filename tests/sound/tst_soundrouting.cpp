/*
 * Checks how the editor decides that a file is a sound and brings it to the file information
 * window instead of the text area. SoundFiles is asked directly first; then a whole Editor is
 * started and the window is reached by opening a document, by the list command and by clicks on
 * the file list. The window is a single instance found through ViewFrm::loaded(), and cleanup
 * deletes it after each data row so that the next one starts without a player.
 */
#include "ClassVBMP3.h"
#include "Documents.h"
#include "EditControl.h"
#include "EditorFixture.h"
#include "FolderPane.h"
#include "NoticeBox.h"
#include "SoundFiles.h"
#include "SoundFixtures.h"
#include "VersionInfoText.h"
#include "ViewFrm.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>

using namespace SoundFixtures;

// Sound files opened as documents reach the file information window.
class TestSoundRouting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Notices are printed instead of shown, so that no box waits for an answer in an
        // unattended run. The check below makes sure the setting took effect.
        qputenv("QUORVEL_NOTICE_TO_STDERR", "1");
        qputenv("QUORVEL_AUDIO_OUTPUT", "silent");
        QVERIFY(NoticeBox::printsInstead());
    }

    void cleanup() { delete ViewFrm::loaded(); }

    void playable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("playable");
        QTest::addColumn<QString>("refusal");
        const QByteArray mp3 = readAll(carried(QStringLiteral("vbr.mp3")));
        // Taking 32-bit samples leaves the format tag as the only thing that marks this file as
        // floating point.
        QByteArray floating = wave(1, 8000, 32, 0.5);
        floating[20] = 3; // the format tag: floating point
        QTest::newRow("mp3") << "a.mp3" << mp3 << true << QString();
        QTest::newRow("upper-case wav") << "b.WAV" << wave(1, 8000, 8, 0.5) << true << QString();
        // The ending is judged before the content: real MP3 data under another name is neither
        // playable nor refused with a reason, because it is not treated as a sound file at all.
        QTest::newRow("mp3 under another name") << "c.bin" << mp3 << false << QString();
        QTest::newRow("broken mp3") << "d.mp3" << QByteArray(3000, '\x01') << false
                                    << QStringLiteral("MPEG ｵｰﾃﾞｨｵとして読めるﾌﾚｰﾑがありません");
        // The 16 bytes end right after the name of a chunk, before its four-byte size, hence the
        // message about a file that is cut short.
        QTest::newRow("broken wav") << "e.wav" << QByteArray("RIFF\0\0\0\0WAVEjunk", 16) << false
                                    << QStringLiteral("WAVE ﾌｧｲﾙが途中で切れています");
        QTest::newRow("empty mp3") << "f.mp3" << QByteArray() << false << QStringLiteral("ﾌｧｲﾙが空です");
        QTest::newRow("wav without format")
            << "g.wav" << QByteArray("RIFF\x04\0\0\0WAVE", 12) + "data" + le32(4) + "abcd" << false
            << QStringLiteral("WAVE ﾌｧｲﾙに形式情報 (fmt ﾁｬﾝｸ) がありません");
        QTest::newRow("floating-point wav")
            << "h.wav" << floating << false
            << QStringLiteral("PCM 以外の WAVE ﾌｧｲﾙ (MP3, 浮動小数点, ADPCM など) は再生できません");
    }
    void playable()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, playable);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(write(path, bytes));
        QCOMPARE(SoundFiles::isPlayable(path), playable);
        QCOMPARE(SoundFiles::refusal(path), refusal);
    }

    void openedDocumentGoesToThePlayer()
    {
        Editor e;
        QVERIFY(e.m_loaded);
        const QString path = e.work() + QStringLiteral("/song.mp3");
        QVERIFY(QFile::copy(carried(QStringLiteral("cbr.mp3")), path));
        const QString before = e->mainText()->text();
        // The false result means that no text document was opened. The main text must therefore
        // still equal the copy taken above, although the player has appeared.
        QVERIFY(!e->parts().documents->TextFileOpen(path, 0));
        ViewFrm *player = ViewFrm::loaded();
        QVERIFY(player);
        QVERIFY(player->isVisible());
        QCOMPARE(player->parentWidget(), &e.window());
        QCOMPARE(player->ItemInforTitleLabel()->text(), QStringLiteral("song.mp3"));
        QVERIFY(player->ItemInforLabel()->text().contains(QStringLiteral("・ﾌｧｲﾙｻｲｽﾞ\n　　16.30 KB")));
        QVERIFY(player->ExtFrame(1)->isVisible());
        QCOMPARE(player->VBMP3Obj()->MP3TotalTime(), QStringLiteral("000:02"));
        QCOMPARE(e->mainText()->text(), before);
        QVERIFY(!QFile::exists(e.m_dir.path() + QStringLiteral("/Quorvo.log")));
    }

    void fileInformationOfTheSelectedFile()
    {
        QTemporaryDir dir;
        QVERIFY(QFile::copy(carried(QStringLiteral("vbr.mp3")), dir.filePath(QStringLiteral("tune.mp3"))));
        // The folder in the settings is where the pane starts, so the list shows this temporary
        // folder.
        Editor e("[Setting]\r\nNawPath=" + dir.path().toUtf8() + "\r\n");
        FolderPane *pane = e->findChild<FolderPane *>();
        // The last entry of the filter lets the MP3 file into the list; the count of 1 below
        // confirms it before a row is chosen.
        pane->FileExtCombo()->setCurrentIndex(pane->FileExtCombo()->count() - 1);
        QCOMPARE(pane->DirTreeFile()->count(), 1);
        // With no row selected the command must report failure and must not create a window.
        pane->DirTreeFile()->setCurrentRow(-1);
        QVERIFY(!e->findChild<Commands *>()->run(CommandId::ListFileInfo));
        QVERIFY(!ViewFrm::loaded());

        pane->DirTreeFile()->setCurrentRow(0);
        QVERIFY(e->findChild<Commands *>()->run(CommandId::ListFileInfo));
        ViewFrm *player = ViewFrm::loaded();
        QVERIFY(player);
        QCOMPARE(player->ItemInforTitleLabel()->text(), QStringLiteral("tune.mp3"));
        QCOMPARE(player->VBMP3Obj()->OpenFileName(), dir.filePath(QStringLiteral("tune.mp3")));
        QVERIFY(player->ItemInforLabel()->text().contains(QStringLiteral("・最終更新日")));
    }

    void clickOnTheFileList_data()
    {
        QTest::addColumn<int>("keys");
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<bool>("opens");
        // Shift+click opens the window whatever the switch says. A plain click opens it only when
        // the switch is on.
        QTest::newRow("shift+click") << int(Qt::ShiftModifier) << false << true;
        QTest::newRow("click, switch off") << int(Qt::NoModifier) << false << false;
        QTest::newRow("click, switch on") << int(Qt::NoModifier) << true << true;
    }
    void clickOnTheFileList()
    {
        QFETCH(int, keys);
        QFETCH(bool, switchOn);
        QTemporaryDir dir;
        QVERIFY(QFile::copy(carried(QStringLiteral("vbr.mp3")), dir.filePath(QStringLiteral("tune.mp3"))));
        Editor e("[Setting]\r\nNawPath=" + dir.path().toUtf8() + "\r\n");
        FolderPane *pane = e->findChild<FolderPane *>();
        pane->FileExtCombo()->setCurrentIndex(pane->FileExtCombo()->count() - 1);
        QListWidget *list = pane->DirTreeFile();
        QCOMPARE(list->count(), 1);
        if (switchOn)
            QVERIFY(e->findChild<Commands *>()->run(CommandId::ListInfoOnSelect));
        // A list widget receives its mouse events on its viewport, and the item rectangle is given
        // in viewport coordinates as well.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(keys),
                          list->visualItemRect(list->item(0)).center());
        // Compares with the "opens" column of the current data row.
        QTEST(ViewFrm::loaded() != nullptr, "opens");
        if (ViewFrm::loaded())
            QCOMPARE(ViewFrm::loaded()->ItemInforTitleLabel()->text(), QStringLiteral("tune.mp3"));
    }

    void versionWindowListsTheSoundLibrary()
    {
        Editor e;
        QVERIFY(VersionInfoText::build(QStringLiteral("1"))
                    .contains(QStringLiteral("MP3 Operating DLL ：VBMP3.dll\t1\t")));
    }

    void versionWindowUnloadsThePlayer()
    {
        Editor e;
        SoundFiles::showInPlayer(&e.window(), carried(QStringLiteral("vbr.mp3")));
        QVERIFY(ViewFrm::loaded());
        bool unloadedFirst = false;
        // The About window is modal, so run() does not return until it is closed. The timer fires
        // inside that window's event loop, notes whether the player is already gone and closes the
        // window; without it the case would hang.
        QTimer::singleShot(0, [&unloadedFirst] {
            unloadedFirst = !ViewFrm::loaded();
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        QVERIFY(e->findChild<Commands *>()->run(CommandId::About));
        QVERIFY(unloadedFirst);
    }
};

QTEST_MAIN(TestSoundRouting)
#include "tst_soundrouting.moc"
