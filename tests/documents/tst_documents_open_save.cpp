/*
 * Runs whole open, save, backup and new-document actions through Documents against a test host
 * that owns a real editing box. The host takes the place of the window: it records messages,
 * dialogs, panels, caption and started programs, and gives answers that a test prepares
 * beforehand. A typical test writes a file, opens it, edits the box, saves, and compares the bytes
 * on disk with what the host recorded. For long files the head is shown first and the rest arrives
 * through the event loop, so those tests wait for isLoadingText() to turn false or pause the
 * loader to look at the state in between.
 */
#include "CommonSettings.h"
#include "Documents.h"
#include "EditorSettings.h"
#include "FileMenuCommands.h"
#include "NormalUser.h"
#include "RecentFiles.h"
#include "TestDocumentHost.h"
#include "TextDocumentLoader.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <array>

// Opening, saving, backups and new documents against a real editing box.
class TestDocumentsOpenSave : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void lineEndSwitch_data();
    void lineEndSwitch();

    void nothingToOpen_data();
    void nothingToOpen();
    void missingFile();
    void folderShowsOpenDialog();
    void pictureGoesToViewer();
    void notTextAsksForAssociatedProgram_data();
    void notTextAsksForAssociatedProgram();
    void sizeQuestion_data();
    void sizeQuestion();
    void tooLargeOffersTheWordProcessor_data();
    void tooLargeOffersTheWordProcessor();
    void invalidCp932IsToldAndNeverSavedSilently();
    void encodingTroubleLastsUntilCleared_data();
    void encodingTroubleLastsUntilCleared();
    void openedStateAndRecentList();
    void readOnlyModeLocksBox();
    void windowFollowsTheDocumentState();
    void oneChangePerDocument_data();
    void oneChangePerDocument();
    void boxFollowsTheDocumentState();

    void saveRefusesTextCp932CannotHold();
    void saveIntoMissingFolderCreatesIt();
    void overwriteSaveUnchangedWritesNothing();
    void overwriteSaveRefusesLockedDocument();
    void overwriteSaveRefusesReadOnlyFile();
    void overwriteSaveMakesBackup();
    void refusedSaveMakesNoBackup();
    void lzhBackupFailureKeepsPlainCopy();
    void backupFolderThatCannotBeMade();
    void newDocumentGoesToSaveAs();
    void saveAsRequestForExistingName();
    void saveQuestion_data();
    void saveQuestion();
    void positionsAreKeptPerDocument();
    void longDocumentShownFirstThenWhole();
    void keyTypedWhileLongDocumentLoads();
    void sizeQuestionComesBeforeTheRestIsRead();
    void longFileNotTakenLeavesTheBox_data();
    void longFileNotTakenLeavesTheBox();
    void keyTypedWhileTheRestIsRead();
    void closingWhileTheRestIsReadCancels();
    void saveWhileTheRestIsReadWritesTheWholeFile_data();
    void saveWhileTheRestIsReadWritesTheWholeFile();

    void openDialogStoresFilterIndex();
    void newText_data();
    void newText();
    void newTextUserExtensionCancelled();
    void newTextIdenticalTemplateKeepsCaret();
    void clipboardTextBecomesNewDocument();
    void revertAsksFirst();

private:
    // The three objects depend on each other from top to bottom: the host works in this folder,
    // and Documents keeps working with the host it was given. They are made in this order and
    // taken down in the reverse one.
    std::unique_ptr<ProgramFolderFixture> m_folder;
    std::unique_ptr<TestDocumentHost> m_host;
    std::unique_ptr<Documents> m_documents;
    // Writes the file and opens it in mode 0. The result is the path, or an empty string when the
    // open was refused, so a test checks for an empty path before going on.
    QString openDocument(const QString &name, const QByteArray &bytes);
    // The line repeated until the page is loaded in the background.
    static QByteArray longPage(const QByteArray &line);
};

void TestDocumentsOpenSave::init()
{
    m_folder = std::make_unique<ProgramFolderFixture>();
    m_host = std::make_unique<TestDocumentHost>();
    m_host->setWorkingFolder(m_folder->path("work"));
    // The working folder is only named by the line above. New documents get their suggested names
    // in it, and tests place files there.
    QDir().mkpath(m_host->workingFolder());
    m_documents = std::make_unique<Documents>(*m_host);
}

void TestDocumentsOpenSave::cleanup()
{
    // These settings belong to the whole process and outlive the test objects. Without the reset,
    // a caption setting switched on in one test would still be on in the next.
    EditorSettings::program().reset();
    // Documents goes before the host it refers to, and the host before the folder whose files it
    // may still use.
    m_documents.reset();
    m_host.reset();
    m_folder.reset();
}

QString TestDocumentsOpenSave::openDocument(const QString &name, const QByteArray &bytes)
{
    const QString path = m_folder->write(name, bytes);
    if (!m_documents->TextFileOpen(path, 0))
        return QString();
    return path;
}

// For a CR+LF file the last line end is not shown in the box but remembered by the document. For
// LF and CR files it is shown as an empty last line. Either way the file gets back exactly as many
// line ends as it had.
void TestDocumentsOpenSave::roundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("crLfCheck");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << "1"
                          << "a\r\nb"
                          << "CR+LF" << QByteArray("a\r\nb\r\n");
    QTest::newRow("crlf without final line end") << QByteArray("a\r\nb") << "1"
                                                 << "a\r\nb"
                                                 << "CR+LF" << QByteArray("a\r\nb");
    QTest::newRow("lf") << QByteArray("a\nb\n") << "1"
                        << "a\r\nb\r\n"
                        << "LF" << QByteArray("a\nb\n");
    QTest::newRow("lf without final line end") << QByteArray("a\nb") << "1"
                                               << "a\r\nb"
                                               << "LF" << QByteArray("a\nb");
    QTest::newRow("cr") << QByteArray("a\rb\r") << "1"
                        << "a\r\nb\r\n"
                        << "CR" << QByteArray("a\rb\r");
    QTest::newRow("shift-jis") << Cp932Codec::encode(u"<p>日本語 ｶﾅ ①</p>\r\n") << "1"
                               << QStringLiteral("<p>日本語 ｶﾅ ①</p>") << "CR+LF"
                               << Cp932Codec::encode(u"<p>日本語 ｶﾅ ①</p>\r\n");
    // Tabs are replaced while opening, so the save writes blanks although the user changed nothing
    // and the document does not count as modified.
    QTest::newRow("tabs become blanks") << QByteArray("\tx\r\n") << "1"
                                        << "    x"
                                        << "CR+LF" << QByteArray("    x\r\n");
    QTest::newRow("lone cr and lf mixed: each line keeps its end") << QByteArray("a\rb\nc") << "1"
                                                                   << "a\r\nb\r\nc"
                                                                   << "(不明)" << QByteArray("a\rb\nc");
    // An LF followed by a CR is two line ends, not a pair. The file has four of them in the order
    // LF, CR, LF, CR, the box shows four CR LF, and the save puts each one back in its place.
    QTest::newRow("mixed, last line ended") << QByteArray("a\nb\rc\n\r") << "1"
                                            << "a\r\nb\r\nc\r\n\r\n"
                                            << "(不明)" << QByteArray("a\nb\rc\n\r");
    // One CR LF makes the whole document CR+LF. The lone LF is a line break in the box like any
    // other and is saved as CR LF, so this file grows by one byte.
    QTest::newRow("lone cr and lf beside crlf: crlf") << QByteArray("a\r\nb\nc") << "1"
                                                      << "a\r\nb\r\nc"
                                                      << "CR+LF" << QByteArray("a\r\nb\r\nc");
    // With the check off, the kind of line end is not looked for and the document counts as CR+LF.
    // The box still breaks the lines at each LF, and saving turns them into CR LF.
    QTest::newRow("lf with check off") << QByteArray("a\nb\n") << "0"
                                       << "a\r\nb\r\n"
                                       << "CR+LF" << QByteArray("a\r\nb\r\n");
    QTest::newRow("empty file") << QByteArray() << "1"
                                << ""
                                << "CR+LF" << QByteArray();
}

void TestDocumentsOpenSave::roundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, crLfCheck);
    QFETCH(QString, boxText);
    QFETCH(QString, kind);
    QFETCH(QByteArray, saved);
    // The setting is read when a file is opened, so it has to be stored before that.
    DocumentSettings::write(SettingId::CRLFCheck, crLfCheck);
    const QString path = openDocument("doc.htm", bytes);
    QVERIFY(!path.isEmpty());
    QCOMPARE(m_host->editorText(), boxText);
    // Panel 3 shows the kind of line end, and panel 1, checked further down, the last status
    // message.
    QCOMPARE(m_host->panels[3], kind);
    QVERIFY(!m_documents->IsTextModified());

    QVERIFY(m_documents->TextFileSave(path));
    QCOMPARE(ProgramFolderFixture::read(path), saved);
    QCOMPARE(m_host->panels[3], kind);
    QCOMPARE(m_host->panels[1], QStringLiteral("保存完了"));
    QVERIFY(m_host->messages.isEmpty());
    // A second cycle changes nothing more.
    QVERIFY(m_documents->TextFileOpen(path, 0));
    QVERIFY(m_documents->TextFileSave(path));
    QCOMPARE(ProgramFolderFixture::read(path), saved);
}

// Builds every pair of old and new kind, with and without a final line end: 3 * 3 * 2 = 18 rows,
// and three more for a mixed file. Going from CR to LF with a final line end, "a\rb\r" must be
// saved as "a\nb\n".
void TestDocumentsOpenSave::lineEndSwitch_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("target");
    QTest::addColumn<QByteArray>("saved");
    // The column target is a position in this list. The test turns it into a LineEnd with an array
    // of its own, so both have to keep the order CR+LF, CR, LF.
    const QList<std::pair<const char *, QByteArray>> kinds = {{"CR+LF", "\r\n"}, {"CR", "\r"}, {"LF", "\n"}};
    for (const auto &[fromName, from] : kinds) {
        for (int target = 0; target < kinds.size(); ++target) {
            const auto &[toName, to] = kinds[target];
            for (const bool final : {true, false}) {
                QTest::addRow("%s to %s, %s", fromName, toName,
                              final ? "final line end" : "no final line end")
                    << "a" + from + "b" + (final ? from : QByteArray()) << target
                    << "a" + to + "b" + (final ? to : QByteArray());
            }
        }
    }
    // A mixed file takes the chosen kind on every line.
    for (int target = 0; target < kinds.size(); ++target) {
        const auto &[toName, to] = kinds[target];
        QTest::addRow("mixed to %s", toName) << QByteArray("a\rb\nc") << target << "a" + to + "b" + to + "c";
    }
}

// Choosing another line-end kind and saving converts each line end and
// adds or drops nothing at the end of the file.
void TestDocumentsOpenSave::lineEndSwitch()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, target);
    QFETCH(QByteArray, saved);
    const QString path = openDocument("doc.txt", bytes);
    QVERIFY(!path.isEmpty());
    // Only the document's state is changed here, and the box text stays as it is. The new kind
    // takes effect when the text is written.
    m_host->document().setLineEnd(std::array{LineEnd::CrLf, LineEnd::Cr, LineEnd::Lf}[target]);
    QVERIFY(m_documents->TextFileSave(path));
    QCOMPARE(ProgramFolderFixture::read(path), saved);
    // Read back, the document saves the same bytes again.
    QVERIFY(m_documents->TextFileOpen(path, 0));
    QVERIFY(m_documents->TextFileSave(path));
    QCOMPARE(ProgramFolderFixture::read(path), saved);
}

// An empty path and the placeholder of an unused recent place both mean that there is nothing to
// open. They must end in the same message, whether the path comes in directly or through a place
// in the recent list.
void TestDocumentsOpenSave::nothingToOpen_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("recent"); // the recent-file place opened, -1 the path itself
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("placeholder") << "Empty!!" << -1;
    QTest::newRow("recent place holding the placeholder") << "Empty!!" << 3;
    QTest::newRow("recent place not stored") << "<not stored>" << 3;
}

void TestDocumentsOpenSave::nothingToOpen()
{
    QFETCH(QString, path);
    QFETCH(int, recent);
    if (recent < 0) {
        QVERIFY(!m_documents->TextFileOpen(path, 0));
    } else {
        // For "<not stored>" the setting is not written at all, so the place is read without any
        // stored value.
        if (path != u"<not stored>")
            DocumentSettings::write(SettingKeys::recentFile(recent), path);
        QVERIFY(!FileMenuCommands(*m_documents).OpenRecent(recent));
    }
    QCOMPARE(m_host->messages.size(), 1);
    QCOMPARE(m_host->messages[0].title, QStringLiteral("FileName = NULL  Quorvo"));
    QCOMPARE(m_host->lastMessage(),
             QStringLiteral("開くﾃﾞｰﾀがありません\r\n開きたいﾌｧｲﾙ名を指定してください"));
    QCOMPARE(m_folder->logMessages(), QStringList{QStringLiteral("開くﾃﾞｰﾀがありません")});
}

// The path ends in the letters of the placeholder, but it is a path, so it has to be reported as a
// missing file and not as nothing to open.
void TestDocumentsOpenSave::missingFile()
{
    m_host->replaceEditorText("old");
    QVERIFY(!m_documents->TextFileOpen("/no/such dir/empty!!", 0));
    const QString text = QStringLiteral("ﾌｧｲﾙ \"/no/such dir/empty!!\" が見付かりません");
    QCOMPARE(m_host->messages.size(), 1);
    QCOMPARE(m_host->messages[0].title, QStringLiteral("開く Quorvo"));
    QCOMPARE(m_host->lastMessage(), text);
    // The line carries no path part: the long path is still unknown.
    QCOMPARE(m_folder->logMessages(), QStringList{text});
    // A failed open must leave the text in the box untouched.
    QCOMPARE(m_host->editorText(), QStringLiteral("old"));
}

// A folder cannot be opened as a text, so the open dialog is shown for it instead. The file chosen
// there is loaded by an open of its own, while the call for the folder still returns false.
void TestDocumentsOpenSave::folderShowsOpenDialog()
{
    const QString folder = m_folder->path("pages");
    QDir().mkpath(folder);
    m_folder->write("pages/a.txt", "chosen\r\n");
    // The answer holds the chosen file, the filter index and whether to open it read-only. It has
    // to be set before the call, because the host takes it as soon as the dialog is asked for.
    m_host->dialogAnswer = FileDialogAnswer{folder + "/a.txt", 3, false};
    QVERIFY(!m_documents->TextFileOpen(folder, 0));
    QCOMPARE(m_host->dialogs.size(), 1);
    QCOMPARE(m_host->dialogs[0].folder, folder);
    QCOMPARE(m_host->dialogs[0].title, QStringLiteral("ﾌｧｲﾙを開く"));
    QCOMPARE(m_host->editorText(), QStringLiteral("chosen"));
    QVERIFY(m_folder->logMessages().isEmpty());
}

void TestDocumentsOpenSave::pictureGoesToViewer()
{
    // A small but genuine PNG is written, so the file is a picture by its content as well as by
    // its name.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString picture = m_folder->path("photo.png");
    QVERIFY(image.save(picture));
    // The result is false because nothing was loaded into the box, although the viewer was
    // started. Callers cannot take false as a sign of an error message.
    QVERIFY(!m_documents->TextFileOpen(picture, 0));
    QCOMPARE(m_host->router.started.size(), 1);
    QCOMPARE(m_host->router.started[0], (QStringList{m_folder->path("Kestrow"), picture}));
    QCOMPARE(m_folder->logMessages(), QStringList{QStringLiteral("ｲﾒｰｼﾞを開きます \"") + picture + "\""});
}

// A NUL or a Ctrl-Z marks a file as no text. The user is then asked whether to open it with the
// associated program, and each row follows one outcome of that question.
void TestDocumentsOpenSave::notTextAsksForAssociatedProgram_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("desktopOpens");
    QTest::addColumn<QString>("refusal"); // why the player refuses the file
    QTest::addColumn<QString>("log");
    QTest::newRow("ctrl-z, ok") << QByteArray("ab\x1a") << MessageAnswer::Ok << true << QString()
                                << QStringLiteral("不明ﾌｧｲﾙを関連付けて開きます");
    // The length is given because QByteArray would otherwise stop at the NUL and the file would
    // hold only "ab".
    QTest::newRow("nul, cancel") << QByteArray("ab\0cd", 5) << MessageAnswer::Cancel << true << QString()
                                 << QStringLiteral("『Quorvo』では開けません");
    QTest::newRow("ok, but nothing opens it")
        << QByteArray("ab\x1a") << MessageAnswer::Ok << false << QString()
        << QStringLiteral("ﾌｧｲﾙを関連付けて開けませんでした");
    // When the player has already refused the file, its reason takes the place of the general one
    // in the question.
    QTest::newRow("sound file the player refuses")
        << QByteArray("ab\0cd", 5) << MessageAnswer::Cancel << true
        << QStringLiteral("WAVE ﾌｧｲﾙが途中で切れています") << QStringLiteral("『Quorvo』では開けません");
}

void TestDocumentsOpenSave::notTextAsksForAssociatedProgram()
{
    QFETCH(QByteArray, bytes);
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, desktopOpens);
    QFETCH(QString, refusal);
    QFETCH(QString, log);
    const QString path = m_folder->write("data.xyz", bytes);
    m_host->answers = {answer};
    m_host->router.associatedOpens = desktopOpens;
    m_host->router.soundRefusal = refusal;
    QVERIFY(!m_documents->TextFileOpen(path, 0));
    // A second message appears only when the desktop finds no program for the file. The first is
    // always the question.
    QCOMPARE(m_host->messages.size(), desktopOpens ? 1 : 2);
    QCOMPARE(m_host->messages[0].buttons, MessageButtons::OkCancel);
    const QString reason = refusal.isEmpty() ? QStringLiteral("不明な理由でﾌｧｲﾙが開けません") : refusal;
    QVERIFY(m_host->messages[0].text.startsWith(reason + QStringLiteral("\r\n\r\n")));
    QVERIFY(m_host->messages[0].text.endsWith(QStringLiteral("ﾌｧｲﾙを関連付けて開きますか")));
    if (!desktopOpens)
        QVERIFY(m_host->lastMessage().startsWith(QStringLiteral("ﾌｧｲﾙを関連付けて開けませんでした")));
    // After Cancel nothing may be handed to the desktop. After Ok the path is handed over once,
    // also in the row where opening it then fails.
    QCOMPARE(m_host->router.associated, answer == MessageAnswer::Ok ? QStringList{path} : QStringList());
    // There is one log line for the whole attempt, and it names the final outcome with the path in
    // quotes.
    QCOMPARE(m_folder->logMessages(), QStringList{log + " \"" + path + "\""});
}

// The question comes from 32001 upwards, counted in CP932 bytes of the text as the box would show
// it, not in characters or in bytes of the file.
void TestDocumentsOpenSave::sizeQuestion_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("opened");
    // The prepared No shows that no question is asked at the limit itself: had it been used, the
    // file would not open.
    QTest::newRow("exactly 32000") << QByteArray(32000, 'a') << false << MessageAnswer::No << true;
    QTest::newRow("32001, no") << QByteArray(32001, 'a') << true << MessageAnswer::No << false;
    QTest::newRow("32001, yes") << QByteArray(32001, 'a') << true << MessageAnswer::Yes << true;
    // 16001 characters of two bytes each make 32002 bytes, which is over the limit although the
    // number of characters is only about half of it.
    QTest::newRow("double-byte counts two")
        << Cp932Codec::encode(QString(16001, QChar(u'あ'))) << true << MessageAnswer::No << false;
    // The file has 31998 bytes and would pass. Its one tab becomes four blanks, 31997 + 4 = 32001,
    // and that is one too many.
    QTest::newRow("tabs expanded first")
        << QByteArray(31997, 'a') + "\t" << true << MessageAnswer::No << false;
}

void TestDocumentsOpenSave::sizeQuestion()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, asked);
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, opened);
    m_host->replaceEditorText("old");
    const QString path = m_folder->write("big.txt", bytes);
    m_host->answers = {answer};
    QCOMPARE(m_documents->TextFileOpen(path, 0), opened);
    QCOMPARE(m_host->messages.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(m_host->messages[0].buttons, MessageButtons::YesNo);
        // No is the default, so pressing Enter without reading does not load a large file.
        QCOMPARE(m_host->messages[0].defaultAnswer, MessageAnswer::No);
    }
    // The old text must be gone exactly when the file was opened. One comparison covers both
    // outcomes.
    QCOMPARE(m_host->editorText() == QStringLiteral("old"), !opened);
    QVERIFY(m_folder->logMessages().isEmpty());
}

void TestDocumentsOpenSave::tooLargeOffersTheWordProcessor_data()
{
    QTest::addColumn<bool>("stored");
    QTest::newRow("stored word processor") << true;
    QTest::newRow("missing: the desktop's") << false;
}

// When the box cannot take the text, the user is offered a word processor. The stored one comes
// first, and without it the program registered in WIN.INI is used.
void TestDocumentsOpenSave::tooLargeOffersTheWordProcessor()
{
    QFETCH(bool, stored);
    const QString own = m_folder->write("bin/writer.sh", "#!/bin/sh\n");
    const QString desktop = m_folder->write("bin/desktopwriter.sh", "#!/bin/sh\n");
    // Written before the open, as the program's path is looked up while the file is being opened.
    if (stored)
        m_folder->write("Quorvo.ini", "[Path]\r\nWordPath=" + own.toUtf8() + "\r\n");
    const QString winIni = Folders::windowsFolder() + "/WIN.INI";
    const CommonSettings settings;
    // The program is the third part of the value, behind two others divided by commas.
    QVERIFY(settings.SetINIex(2, winIni, QStringLiteral("embedding"), QStringLiteral("Wordpad.Document.1"),
                              "D,D," + desktop));
    const QString path = m_folder->write("huge.txt", "text\r\n");
    // Makes the host behave as if the box were full, so a file of a few bytes is enough for this
    // case.
    m_host->boxFull = true;
    m_host->answers = {MessageAnswer::Ok};
    const bool opened = m_documents->TextFileOpen(path, 0);
    // This comes before the first check. A failed check returns from the function at once, and the
    // entry would then stay behind for later tests.
    settings.SetINIex(2, winIni, QStringLiteral("embedding"), std::nullopt, std::nullopt);
    QVERIFY(!opened);
    const QString program = stored ? own : desktop;
    QCOMPARE(m_host->messages.size(), 1);
    QCOMPARE(m_host->messages[0].buttons, MessageButtons::OkCancel);
    QVERIFY(m_host->lastMessage().endsWith("\"" + QFileInfo(program).completeBaseName() + "\"で開きますか?"));
    QCOMPARE(m_host->router.started, QList<QStringList>{(QStringList{program, path})});
}

// A byte that is no CP932 is shown as U+FFFD, and the user is told when the file is opened. Since
// CP932 cannot hold U+FFFD, a later save is refused, and the original byte on disk is not lost.
void TestDocumentsOpenSave::invalidCp932IsToldAndNeverSavedSilently()
{
    const QByteArray bytes("ok\r\nbad \xff here\r\n");
    const QString path = openDocument("broken.txt", bytes);
    QVERIFY(!path.isEmpty());
    QCOMPARE(m_host->messages.size(), 1);
    QVERIFY(m_host->lastMessage().contains(QStringLiteral("読めないﾊﾞｲﾄ")));
    QVERIFY(m_host->editorText().contains(QChar(0xFFFD)));

    m_host->editBox()->setSelStart(0);
    // An overwrite save needs a change to have anything to do. The "x" goes into the first line,
    // so the position of the bad character in the second line does not move.
    m_host->editBox()->setSelText("x");
    QVERIFY(m_documents->IsTextModified());
    QVERIFY(!m_documents->OverwriteSave());
    QVERIFY(m_host->lastMessage().contains(QStringLiteral("(2 行 5 文字目)")));
    // The refusal is final: the user is not led on to a save under another name.
    QVERIFY(m_host->dialogs.isEmpty());
    QCOMPARE(ProgramFolderFixture::read(path), bytes);
    QVERIFY(m_documents->IsTextModified());
}

// The document state holds the trouble of a file that is not CP932 and the
// notice shows exactly that; a clean file, a new document and a save (which
// writes only CP932) leave the state clean.
void TestDocumentsOpenSave::encodingTroubleLastsUntilCleared_data()
{
    QTest::addColumn<QString>("then");
    QTest::newRow("clean file opened") << "open clean";
    QTest::newRow("new document") << "new";
    QTest::newRow("mended and saved") << "save";
}

void TestDocumentsOpenSave::encodingTroubleLastsUntilCleared()
{
    QFETCH(QString, then);
    // "日本語" in UTF-8 is no CP932 text.
    const QString broken = openDocument("utf8.txt", "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\r\n");
    QVERIFY(!broken.isEmpty());
    // Kept as a copy before anything else happens, so the message can be compared with the text
    // the state holds.
    const QString trouble = m_host->document().encodingTrouble();
    QVERIFY(trouble.contains(broken));
    QVERIFY(trouble.contains(QStringLiteral("読めないﾊﾞｲﾄ")));
    QCOMPARE(m_host->messages.size(), 1);
    QCOMPARE(m_host->lastMessage(), trouble);
    // Cleared so that the check after the clean file sees only messages of that second open.
    m_host->messages.clear();

    if (then == "open clean") {
        // "日本語" in CP932.
        QVERIFY(!openDocument("sjis.txt", "\x93\xfa\x96\x7b\x8c\xea\r\n").isEmpty());
        QCOMPARE(m_host->editorText(), QStringLiteral("日本語"));
        QVERIFY(m_host->messages.isEmpty());
    } else if (then == "new") {
        QVERIFY(m_documents->NewText(2, false));
    } else {
        // The user's repair: the unreadable text is replaced by one CP932 can hold. Only the save
        // after it clears the trouble, and the file then holds CP932 bytes instead of the UTF-8
        // ones.
        QVERIFY(m_documents->SetEditorText(QStringLiteral("日本語"), true));
        QVERIFY(m_documents->TextFileSave(broken));
        QCOMPARE(ProgramFolderFixture::read(broken), QByteArray("\x93\xfa\x96\x7b\x8c\xea\r\n"));
    }
    QCOMPARE(m_host->document().encodingTrouble(), QString());
}

// One successful open has to reach everything that depends on the document: path, working folder,
// kind, caption, icon, instance log and the recent list.
void TestDocumentsOpenSave::openedStateAndRecentList()
{
    const QString path = openDocument("page.htm", "<p>\r\n");
    QVERIFY(!path.isEmpty());
    QCOMPARE(m_host->documentPath(), path);
    // The working folder moves to the folder of the opened file, away from the one set in init().
    QCOMPARE(m_host->workingFolder(), m_folder->path(""));
    QCOMPARE(m_host->document().kind(), DocumentKind::Html);
    QCOMPARE(m_host->panels[4], QStringLiteral("HTML"));
    QCOMPARE(m_host->caption, QStringLiteral("page.htm - Quorvo #01"));
    QVERIFY(m_host->document().isOnDisk());
    QCOMPARE(m_host->iconPath, path);
    QVERIFY(m_host->iconOfExistingFile);
    QCOMPARE(m_host->instanceLogPath, path);
    QCOMPARE(RecentFiles::paths().value(0), path);

    // The settings dialog switches the running value.
    EditorSettings::program().setText(SettingId::CaptionFilePath, QStringLiteral("1"));
    // The caption is worked out from the setting during an open, so the same file is opened again
    // to show the full path.
    QVERIFY(m_documents->TextFileOpen(path, 0));
    QCOMPARE(m_host->caption, path + " - Quorvo #01");
    // The file new.htm does not exist. Its caption shows the name alone even though the full path
    // is switched on, and the icon is no longer that of an existing file.
    m_documents->SetOpenedFileState(m_folder->path("new.htm"), -1);
    QCOMPARE(m_host->caption, QStringLiteral("new.htm - Quorvo #01"));
    QVERIFY(!m_host->document().isOnDisk());
    QVERIFY(!m_host->iconOfExistingFile);
}

// Caption, icon and status panels show the document state: an edit, undoing
// it back to the saved text, a save under another name and a state changed on
// its own all show without anyone writing them.
void TestDocumentsOpenSave::windowFollowsTheDocumentState()
{
    const QString path = openDocument("page.htm", "<p>\r\n");
    QVERIFY(!path.isEmpty());
    QCOMPARE(m_host->panels[2], QString());
    m_host->editBox()->setSelStart(0);
    m_host->editBox()->setSelText("x");
    QVERIFY(m_documents->IsTextModified());
    QCOMPARE(m_host->panels[2], QStringLiteral("変更あり"));
    // Undo brings back the text as it was opened. The document then counts as unchanged again, and
    // the mark has to go without a save.
    m_host->editBox()->undo();
    QVERIFY(!m_documents->IsTextModified());
    QCOMPARE(m_host->panels[2], QString());

    m_host->editBox()->setSelText("y");
    // The new name brings a new kind: for .txt the panel that showed HTML is empty.
    QVERIFY(m_documents->TextFileSave(m_folder->path("other.txt")));
    QCOMPARE(m_host->caption, QStringLiteral("other.txt - Quorvo #01"));
    QCOMPARE(m_host->iconPath, m_folder->path("other.txt"));
    QCOMPARE(m_host->panels[2], QString());
    QCOMPARE(m_host->panels[4], QString());

    // From here on the state is changed directly, one value at a time, with no open or save in
    // between. Each change has to show in the window by itself.
    m_host->document().setOnDisk(false);
    QVERIFY(!m_host->iconOfExistingFile);
    m_host->document().setPath(m_folder->path("moved.txt"));
    QCOMPARE(m_host->caption, QStringLiteral("moved.txt - Quorvo #01"));
    QCOMPARE(m_host->iconPath, m_folder->path("moved.txt"));

    m_host->document().setLineEnd(LineEnd::Lf);
    QCOMPARE(m_host->panels[3], QStringLiteral("LF"));
    m_host->document().setKind(DocumentKind::AsciiArt);
    QCOMPARE(m_host->panels[4], QStringLiteral("AA"));
    m_host->document().setReadOnly(true);
    // The read-only mark appears in the same panel as the mark for changes.
    QCOMPARE(m_host->panels[2], QStringLiteral("(読取)"));
}

// Opening, saving and a new document each change the document's values as
// one: the window shows the new document once, never one of the states on
// the way to it.
void TestDocumentsOpenSave::oneChangePerDocument_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mark");
    QTest::newRow("open read-only") << "open"
                                    << "other.htm" << QStringLiteral("(読取)");
    QTest::newRow("save as") << "save as"
                             << "saved.htm" << QString();
    QTest::newRow("overwrite") << "overwrite"
                               << "first.txt" << QString();
    QTest::newRow("new") << "new"
                         << "" << QString();
    QTest::newRow("clipboard") << "clipboard"
                               << "" << QString();
}

void TestDocumentsOpenSave::oneChangePerDocument()
{
    QFETCH(QString, step);
    QFETCH(QString, name);
    QFETCH(QString, mark);
    // Every step starts from an opened document that was changed. Each of them therefore has a
    // modified flag to clear, a change that could easily be signalled on its own.
    QVERIFY(!openDocument("first.txt", "a\r\nb\r\n").isEmpty());
    m_host->editBox()->setSelStart(0);
    m_host->editBox()->setSelText("x");
    QVERIFY(m_host->document().isModified());
    const QString other = m_folder->write("other.htm", "<p>\n");

    // Set up after the preparation, so that only signals of the step itself are counted.
    QSignalSpy changes(&m_host->document(), &DocumentState::changed);
    if (step == "open")
        QVERIFY(m_documents->TextFileOpen(other, 1));
    else if (step == "save as")
        QVERIFY(m_documents->TextFileSave(m_folder->path("saved.htm")));
    else if (step == "overwrite")
        QVERIFY(m_documents->OverwriteSave());
    else if (step == "new")
        QVERIFY(m_documents->NewText(1, false));
    else
        QVERIFY(FileMenuCommands(*m_documents).OpenClipboardText("clip"));
    // A second signal would mean that the window showed something in between, for example the new
    // path still with the old modified mark.
    QCOMPARE(changes.count(), 1);

    // That one change showed the document as it ended up.
    const QString shownName = QFileInfo(m_host->documentPath()).fileName();
    // New and clipboard documents get a generated name, so their rows leave the column empty and
    // only the caption is compared with it.
    if (!name.isEmpty())
        QCOMPARE(shownName, name);
    QCOMPARE(m_host->caption, shownName + " - Quorvo #01");
    QCOMPARE(m_host->panels[2], mark);
    QVERIFY(!m_host->document().isModified());
    // The box has a modified flag of its own, which must agree with the state after every step.
    QVERIFY(!m_host->editBox()->isModified());
}

// Read-only and modified are the document state's: the box follows every
// change of them, and a read-only box takes no key.
void TestDocumentsOpenSave::boxFollowsTheDocumentState()
{
    QVERIFY(!openDocument("page.txt", "text\r\n").isEmpty());
    EditControl *box = m_host->editBox();
    box->show();
    // Key events are sent to the box as a user would type them, so it has to be on the screen
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(box));
    box->setSelStart(0);

    m_host->document().setReadOnly(true);
    QVERIFY(box->isReadOnly());
    QTest::keyClicks(box, "ab");
    // Both keys are dropped, and the state stays unmodified. A read-only box must not report a
    // change it did not make.
    QCOMPARE(box->text(), QStringLiteral("text"));
    QVERIFY(!m_host->document().isModified());
    QCOMPARE(m_host->panels[2], QStringLiteral("(読取)"));

    m_host->document().setReadOnly(false);
    QVERIFY(!box->isReadOnly());
    QTest::keyClicks(box, "ab");
    QCOMPARE(box->text(), QStringLiteral("abtext"));
    // Here the change travels the other way, from the box into the state, and from there to the
    // panel.
    QVERIFY(m_host->document().isModified());
    QCOMPARE(m_host->panels[2], QStringLiteral("変更あり"));

    // Marked saved by the state, the box counts its text as the saved one:
    // undoing past it does not come back to unchanged.
    m_host->document().setModified(false);
    QVERIFY(!box->isModified());
    // Setting the flag without an edit has to reach the box as well. The undo that follows then
    // moves away from "abtext", the text that was marked as saved, so the document must still
    // count as modified.
    m_host->document().setModified(true);
    QVERIFY(box->isModified());
    box->undo();
    QVERIFY(m_host->document().isModified());
}

// Mode 1 locks a file that is itself writable. The lock belongs to this opening and ends when the
// text is saved as another file.
void TestDocumentsOpenSave::readOnlyModeLocksBox()
{
    const QString path = m_folder->write("ro.txt", "x\r\n");
    QVERIFY(m_documents->TextFileOpen(path, 1));
    QVERIFY(m_host->document().isReadOnly());
    QCOMPARE(m_host->panels[2], QStringLiteral("(読取)"));
    QCOMPARE(m_host->panels[1], QStringLiteral("読み取り専用で開きました"));
    // The lock stops typing, not the program, so the test can still put another text into the box.
    m_host->replaceEditorText("changed");
    m_host->document().setModified(true);
    // Saving under another name is allowed for a locked document. The copy belongs to the user
    // from then on, so it is writable and the mark disappears.
    QVERIFY(m_documents->TextFileSave(m_folder->path("copy.txt")));
    QVERIFY(!m_host->document().isReadOnly());
    QCOMPARE(m_host->panels[2], QString());
}

// The user is told which character cannot be saved. The file on disk keeps its old text, and the
// document stays modified, so the edit can be mended and saved again.
void TestDocumentsOpenSave::saveRefusesTextCp932CannotHold()
{
    const QString path = openDocument("a.txt", "old\r\n");
    m_host->editBox()->setSelText(QStringLiteral("😀"));
    QVERIFY(!m_documents->TextFileSave(path));
    QCOMPARE(m_host->messages.size(), 1);
    QCOMPARE(m_host->messages[0].title, QStringLiteral("ﾌｧｲﾙ書き込みｴﾗｰ Quorvo"));
    QVERIFY(m_host->lastMessage().contains(QStringLiteral("😀")));
    QCOMPARE(ProgramFolderFixture::read(path), QByteArray("old\r\n"));
    QVERIFY(m_documents->IsTextModified());
    QCOMPARE(m_folder->logMessages(),
             QStringList{QStringLiteral("ﾌｧｲﾙが 保存できません!! \"") + path + "\""});
}

void TestDocumentsOpenSave::saveIntoMissingFolderCreatesIt()
{
    m_host->replaceEditorText("t");
    const QString path = m_folder->path("deep/er/new.txt");
    QVERIFY(m_documents->TextFileSave(path));
    // No file was opened before this save. A text without an origin gets a final CR LF.
    QCOMPARE(ProgramFolderFixture::read(path), QByteArray("t\r\n"));
    // The save created folders, so the folder pane has to be refreshed, and once is enough.
    QCOMPARE(m_host->folderPaneRefreshes, 1);

    // A plain file stands where a folder would be needed. Creating the folder then fails for every
    // user, whatever the permissions.
    const QString blocker = m_folder->write("file", "x");
    QVERIFY(!m_documents->TextFileSave(blocker + "/sub/x.txt"));
    QCOMPARE(m_host->lastMessage(), QStringLiteral("指定した場所にﾌｧｲﾙを作成できませんでした"));
    QCOMPARE(m_host->messages.constLast().icon, MessageIcon::Critical);
}

// An unmodified document has nothing to save. The call still counts as a success, but it must not
// touch the file or make a backup; the text another program wrote to disk in the meantime shows
// that.
void TestDocumentsOpenSave::overwriteSaveUnchangedWritesNothing()
{
    DocumentSettings::write(SettingId::Path_UserBackUp, m_folder->path("bak"));
    const QString path = openDocument("a.txt", "a\r\n");
    m_folder->write("a.txt", "changed on disk");
    QVERIFY(m_documents->OverwriteSave());
    QCOMPARE(ProgramFolderFixture::read(path), QByteArray("changed on disk"));
    QVERIFY(!QFileInfo::exists(m_folder->path("bak")));
}

void TestDocumentsOpenSave::overwriteSaveRefusesLockedDocument()
{
    const QString path = m_folder->write("a.txt", "a\r\n");
    QVERIFY(m_documents->TextFileOpen(path, 1));
    // Text can be inserted by the program although the box is locked. The document now has a
    // change, and without one the save would end early and never reach the refusal.
    m_host->editBox()->setSelText("x");
    QVERIFY(!m_documents->OverwriteSave());
    QCOMPARE(m_host->messages[0].title, QStringLiteral("上書き保存ｴﾗｰ Quorvo"));
    QVERIFY(m_host->lastMessage().startsWith(QStringLiteral("読み取り専用で開かれたﾌｧｲﾙを")));
    QCOMPARE(ProgramFolderFixture::read(path), QByteArray("a\r\n"));
    // This refusal goes by the rules and is not a failure, so it is told to the user but not
    // logged.
    QVERIFY(m_folder->logMessages().isEmpty());
}

void TestDocumentsOpenSave::overwriteSaveRefusesReadOnlyFile()
{
    // Root may write to a file whatever its permission bits say, so the refusal can only be seen
    // as a normal user.
    QV_VERIFY_NORMAL_USER();
    const QString path = openDocument("a.txt", "a\r\n");
    // The permission is taken away after the open. The document itself is therefore not locked,
    // and the save has to look at the file again.
    QFile::setPermissions(path, QFile::ReadOwner);
    m_host->editBox()->setSelText("x");
    QVERIFY(!m_documents->OverwriteSave());
    QVERIFY(m_host->lastMessage().startsWith(QStringLiteral("ReadOnlyﾌｧｲﾙを上書きすることはできません")));
    QCOMPARE(ProgramFolderFixture::read(path), QByteArray("a\r\n"));
}

void TestDocumentsOpenSave::overwriteSaveMakesBackup()
{
    const QString backups = m_folder->path("bak/nested");
    // The folder is nested, does not exist yet and is given with a trailing slash. The save has to
    // create it and must cope with the slash.
    DocumentSettings::write(SettingId::Path_UserBackUp, backups + "/");
    const QString path = openDocument("index.htm", "first\r\n");
    m_host->editBox()->setSelText("new ");
    QVERIFY(m_documents->OverwriteSave());
    // A plain save to the same path makes no backup. That is why two copies are expected below and
    // not three.
    QVERIFY(m_documents->TextFileSave(path));
    // The caret stands behind "new " after the first insert. It goes back to the start so that
    // "more " comes first.
    m_host->setSelection(0, 0);
    m_host->editBox()->setSelText("more ");
    QVERIFY(m_documents->OverwriteSave());

    const QStringList copies = QDir(backups).entryList(QDir::Files, QDir::Name);
    QCOMPARE(copies.size(), 2);
    for (const QString &copy : copies)
        QVERIFY2(QRegularExpression(R"(^index\[\d{8}_\d{6}_\d+\]\.htm$)").match(copy).hasMatch(),
                 qPrintable(copy));
    // Compared as a set because the names do not tell which copy is older: both saves may fall
    // within the same second. Each backup holds the file as it was just before that save.
    QSet<QByteArray> contents;
    for (const QString &copy : copies)
        contents.insert(ProgramFolderFixture::read(backups + "/" + copy));
    QCOMPARE(contents, (QSet<QByteArray>{"first\r\n", "new first\r\n"}));
    QCOMPARE(ProgramFolderFixture::read(path), QByteArray("more new first\r\n"));
    QVERIFY(!m_documents->IsTextModified());
}

// Whether the text can be encoded is decided before the backup is made. A save that cannot succeed
// would otherwise leave a copy behind at every attempt.
void TestDocumentsOpenSave::refusedSaveMakesNoBackup()
{
    DocumentSettings::write(SettingId::Path_UserBackUp, m_folder->path("bak"));
    const QString path = openDocument("a.txt", "old\r\n");
    m_host->editBox()->setSelText(QStringLiteral("😀"));
    QVERIFY(!m_documents->OverwriteSave());
    QVERIFY(m_host->lastMessage().contains(QStringLiteral("😀")));
    QCOMPARE(ProgramFolderFixture::read(path), QByteArray("old\r\n"));
    QVERIFY(!QFileInfo::exists(m_folder->path("bak")));
    QVERIFY(m_documents->IsTextModified());
}

// With this setting on, the backup is to be packed into an archive, and here the packing fails.
// The plain copy already made still protects the old text, so the save goes on and the user gets
// one error message.
void TestDocumentsOpenSave::lzhBackupFailureKeepsPlainCopy()
{
    DocumentSettings::write(SettingId::Path_UserBackUp, m_folder->path("bak"));
    DocumentSettings::write(SettingId::ArcUnLha, "True");
    const QString path = openDocument("a.txt", "a\r\n");
    m_host->editBox()->setSelText("b");
    QVERIFY(m_documents->OverwriteSave());
    QCOMPARE(QDir(m_folder->path("bak")).entryList(QDir::Files).size(), 1);
    QCOMPARE(ProgramFolderFixture::read(path), QByteArray("ba\r\n"));
    QCOMPARE(m_host->messages.size(), 1);
    QCOMPARE(m_host->messages[0].icon, MessageIcon::Critical);
    // The packer's own error text is passed on to the user unchanged.
    QCOMPARE(m_host->lastMessage(), m_host->router.lzhError);
    QCOMPARE(m_folder->logMessages().size(), 1);
    QVERIFY(m_folder->logMessages()[0].endsWith("\"" + path + "\""));
}

// Without a backup the old text would be lost, so the whole save is called off: the file keeps its
// content, the document stays modified, and no dialog for another name is shown.
void TestDocumentsOpenSave::backupFolderThatCannotBeMade()
{
    const QString blocker = m_folder->write("plainfile", "x");
    DocumentSettings::write(SettingId::Path_UserBackUp, blocker + "/bak");
    const QString path = openDocument("a.txt", "a\r\n");
    m_host->editBox()->setSelText("b");
    QVERIFY(!m_documents->OverwriteSave());
    QCOMPARE(m_host->messages[0].title, QStringLiteral("ﾊﾞｯｸｱｯﾌﾟ作成ｴﾗｰ Quorvo"));
    QVERIFY(m_host->lastMessage().endsWith(QStringLiteral("上書き保存は中断されました")));
    QCOMPARE(ProgramFolderFixture::read(path), QByteArray("a\r\n"));
    QVERIFY(m_documents->IsTextModified());
    QCOMPARE(m_folder->logMessages(),
             QStringList{QStringLiteral("ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙの作成先が不明です \"") + path + "\""});
    QVERIFY(m_host->dialogs.isEmpty());
}

void TestDocumentsOpenSave::newDocumentGoesToSaveAs()
{
    // The new document has only a suggested name and no file. Saving over it therefore leads to
    // the dialog for a name.
    QVERIFY(m_documents->NewText(2, false));
    m_host->editBox()->setSelText("<p>");
    const QString target = m_folder->path("work/saved.htm");
    m_host->dialogAnswer = FileDialogAnswer{target, 2, false};
    QVERIFY(m_documents->OverwriteSave());
    QCOMPARE(m_host->dialogs.size(), 1);
    const FileDialogRequest &request = m_host->dialogs[0];
    QVERIFY(request.save);
    QCOMPARE(request.title, QStringLiteral("名前を付けて保存"));
    QCOMPARE(request.filterIndex, 2);
    // The suggestion has no extension, because the filter chosen for .htm, pair 2, stands for it.
    QCOMPARE(request.fileName, m_host->workingFolder() + QStringLiteral("/無題"));
    // A new name must be allowed: the dialog may not demand an existing file.
    QCOMPARE(request.flags & 0x1000, 0);
    QVERIFY(request.flags & 0x2);
    QCOMPARE(ProgramFolderFixture::read(target), QByteArray("<p>\r\n"));
    // After the save the document goes by the chosen path, no longer by the suggested one.
    QCOMPARE(m_host->documentPath(), target);
}

// An extension with a filter of its own is cut from the suggested name, while the others keep it.
// "data.XML" falls to the last filter, 15, and stays whole, whereas "index.HTM" matches filter 2
// in spite of its capitals and becomes "index".
void TestDocumentsOpenSave::saveAsRequestForExistingName()
{
    openDocument("work/data.XML", "x\r\n");
    // With no answer set, the dialog counts as cancelled. The call returns false, and only the
    // request is looked at.
    m_host->dialogAnswer.reset();
    QVERIFY(!m_documents->ShowSaveAsDialog(""));
    QCOMPARE(m_host->dialogs[0].filterIndex, 15);
    QCOMPARE(m_host->dialogs[0].fileName, m_folder->path("work/data.XML"));
    m_host->dialogs.clear();
    m_documents->SetOpenedFileState(m_folder->path("work/index.HTM"), -1);
    // A folder that does not exist is ignored, and the suggestion stays in another place.
    QVERIFY(!m_documents->ShowSaveAsDialog(m_folder->path("no such folder")));
    QCOMPARE(m_host->dialogs[0].filterIndex, 2);
    QVERIFY(m_host->dialogs[0].fileName.endsWith("/index"));
    QVERIFY(!m_host->dialogs[0].fileName.startsWith(m_folder->path("no such folder")));
}

// The result says whether the caller may go on with what it was about to do. Yes and No both allow
// it, with and without saving first, and Cancel stops it. An unchanged document passes without a
// question, which the prepared Cancel in the first row proves.
void TestDocumentsOpenSave::saveQuestion_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("goOn");
    QTest::addColumn<QByteArray>("onDisk");
    QTest::newRow("unchanged") << false << MessageAnswer::Cancel << true << QByteArray("a\r\n");
    QTest::newRow("yes saves") << true << MessageAnswer::Yes << true << QByteArray("xa\r\n");
    QTest::newRow("no drops") << true << MessageAnswer::No << true << QByteArray("a\r\n");
    QTest::newRow("cancel stops") << true << MessageAnswer::Cancel << false << QByteArray("a\r\n");
}

void TestDocumentsOpenSave::saveQuestion()
{
    QFETCH(bool, modified);
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, goOn);
    QFETCH(QByteArray, onDisk);
    const QString path = openDocument("a.txt", "a\r\n");
    if (modified)
        m_host->editBox()->setSelText("x");
    m_host->answers = {answer};
    QCOMPARE(m_documents->FileReEditReturn(QStringLiteral("開く")), goOn);
    QCOMPARE(m_host->messages.size(), modified ? 1 : 0);
    if (modified) {
        QCOMPARE(m_host->messages[0].title, QStringLiteral("開く  Quorvo"));
        QCOMPARE(m_host->messages[0].buttons, MessageButtons::YesNoCancel);
        QCOMPARE(m_host->lastMessage(),
                 "\"" + path + QStringLiteral("\"\r\n\r\nﾃﾞｰﾀが変更されています  上書き保存をしますか?"));
    }
    QCOMPARE(ProgramFolderFixture::read(path), onDisk);
}

void TestDocumentsOpenSave::positionsAreKeptPerDocument()
{
    DocumentSettings::write(SettingId::TextScrollPos, "1");
    QByteArray lines;
    for (int i = 0; i < 200; ++i)
        lines += "line\r\n";
    const QString path = openDocument("long.txt", lines);
    QCOMPARE(m_host->selStart(), 0);
    // Every line takes six characters with its line end, so 60 is the start of the eleventh line.
    m_host->setSelection(60, 0);
    // The save stores the caret position under the document's path, and the next line reads it
    // from there.
    QVERIFY(m_documents->TextFileSave(path));
    QCOMPARE(DocumentSettings::documentValue("SelStartPos", path, ""), QStringLiteral("60"));
    // The caret is moved away first, so that finding it at 60 later can only come from the stored
    // value.
    m_host->setSelection(0, 0);
    QVERIFY(m_documents->TextFileOpen(path, 0));
    QCOMPARE(m_host->selStart(), 60);
}

// The result is larger than the size from which the host loads in the background, by at least one
// line. It consists of whole lines, so the text ends with a line end.
QByteArray TestDocumentsOpenSave::longPage(const QByteArray &line)
{
    QByteArray lines;
    while (lines.size() < EditControlDocumentHost::BackgroundLoadSize + line.size())
        lines += line;
    return lines;
}

void TestDocumentsOpenSave::longDocumentShownFirstThenWhole()
{
    DocumentSettings::write(SettingId::TextScrollPos, "1");
    const QByteArray line = "<p>a line of a long page</p>\r\n";
    const QByteArray lines = longPage(line);
    const QString path = m_folder->write("long.htm", lines);
    // The text is plain ASCII, so bytes and characters count alike. The position is the start of
    // the last line but one, far behind the part that is shown first.
    DocumentSettings::writeDocumentValue("SelStartPos", path,
                                         QString::number(lines.size() - 2 * line.size()));
    // A text of this length brings up the size question, and without a Yes it would not be opened.
    m_host->answers = {MessageAnswer::Yes};
    QVERIFY(m_documents->TextFileOpen(path, 0));
    // The first lines stand at once; the caret waits for the whole text.
    QVERIFY(m_host->isLoadingText());
    QVERIFY(m_host->panels[1].contains(QStringLiteral("読み込み中")));
    QCOMPARE(m_host->editBox()->lineText(0), QStringLiteral("<p>a line of a long page</p>"));
    QCOMPARE(m_host->selStart(), 0);
    // This waits by running the event loop, and the rest of the text needs that loop to arrive.
    QTRY_VERIFY(!m_host->isLoadingText());
    QCOMPARE(m_host->selStart(), lines.size() - 2 * line.size());
    QVERIFY(!m_host->panels[1].contains(QStringLiteral("読み込み中")));
    QVERIFY(!m_host->document().isModified());
    // The last CR LF of the file is remembered by the document and not shown, so the box holds two
    // characters less.
    QCOMPARE(m_host->editorText().size() + 2, lines.size());
}

void TestDocumentsOpenSave::keyTypedWhileLongDocumentLoads()
{
    DocumentSettings::write(SettingId::TextScrollPos, "1");
    const QByteArray line = "<p>a line of a long page</p>\r\n";
    const QByteArray lines = longPage(line);
    const QString path = m_folder->write("long.htm", lines);
    // The stored position is the start of the sixth line. It must not be applied in the end,
    // because the user has begun to type at the top by then.
    DocumentSettings::writeDocumentValue("SelStartPos", path, QString::number(5 * line.size()));
    m_host->answers = {MessageAnswer::Yes};
    QVERIFY(m_documents->TextFileOpen(path, 0));
    QVERIFY(m_host->isLoadingText());
    QTest::keyClicks(m_host->editBox(), QStringLiteral("x"));
    // On screen at once, at the caret.
    QCOMPARE(m_host->editBox()->lineText(0), QStringLiteral("x<p>a line of a long page</p>"));
    QTRY_VERIFY(!m_host->isLoadingText());
    // The caret stays after what was typed, and the text is whole.
    QCOMPARE(m_host->selStart(), 1);
    QVERIFY(m_host->document().isModified());
    // The rest has to be joined on behind the typed "x". Replacing the box by the text of the file
    // would lose the key.
    QCOMPARE(m_host->editorText(), QStringLiteral("x") + QString::fromLatin1(lines.chopped(2)));
}

void TestDocumentsOpenSave::sizeQuestionComesBeforeTheRestIsRead()
{
    QByteArray lines;
    const QByteArray line = "<p>a line of a long page</p>\r\n";
    // Several times the background size, so that a good part of the file is still unread when the
    // question comes up.
    while (lines.size() < 3 * EditControlDocumentHost::BackgroundLoadSize)
        lines += line;
    const QString path = m_folder->write("growing.htm", lines);
    QString shownAtQuestion;
    // Takes the place of the prepared answers, as the test has to look at the box and change the
    // file while the question is open.
    m_host->setMessageBoxFunction([&](const MessageRequest &request) {
        m_host->messages.append(request);
        shownAtQuestion = m_host->editBox()->lineText(0);
        // Added while the question stands: in the text only when the rest
        // of the file is read after it.
        QFile file(path);
        if (file.open(QIODevice::Append))
            file.write("<p>added</p>\r\n");
        return MessageAnswer::Yes;
    });
    m_host->replaceEditorText("old");
    QVERIFY(m_documents->TextFileOpen(path, 0));
    QCOMPARE(m_host->messages.size(), 1);
    QCOMPARE(m_host->messages[0].buttons, MessageButtons::YesNo);
    // Until the user agrees, the previous text stays in the box.
    QCOMPARE(shownAtQuestion, QStringLiteral("old"));
    QTRY_VERIFY(!m_host->isLoadingText());
    // The added line is there, so the rest was read after the answer. Its own CR LF is the final
    // line end now and does not show in the box.
    QCOMPARE(m_host->editorText(), QString::fromLatin1(lines + "<p>added</p>"));
}

// The bad byte stands at the very end, where it is found only after the head of the file was
// accepted. The two rows with such a byte therefore answer Yes to the size question, and the third
// stops at that question.
void TestDocumentsOpenSave::longFileNotTakenLeavesTheBox_data()
{
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<MessageAnswer>("answer");
    // The last message the user sees.
    QTest::addColumn<QString>("told");
    const QString notText = QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ以外の可能性があります");
    QTest::newRow("NUL in the last line") << QByteArray("<p>\0</p>", 8) << MessageAnswer::Yes << notText;
    QTest::newRow("Ctrl-Z in the last line") << QByteArray("<p>\x1a</p>") << MessageAnswer::Yes << notText;
    QTest::newRow("size question declined")
        << QByteArray("<p>end</p>") << MessageAnswer::No << QStringLiteral("そのまま作業を進めますか？");
}

void TestDocumentsOpenSave::longFileNotTakenLeavesTheBox()
{
    QFETCH(QByteArray, tail);
    QFETCH(MessageAnswer, answer);
    QFETCH(QString, told);
    QByteArray lines;
    const QByteArray line = "<p>a line of a long page</p>\r\n";
    while (lines.size() < EditControlDocumentHost::BackgroundLoadSize + line.size())
        lines += line;
    m_host->replaceEditorText("old");
    m_host->document().setModified(true);
    // The first answer is for the size question. The No behind it is ready for a question that
    // follows once the file turns out to be no text.
    m_host->answers = {answer, MessageAnswer::No};
    // The result of the open is not checked: a long file may be accepted at first and be turned
    // down only after its rest is read.
    const QString path = m_folder->write("notaken.htm", lines + tail);
    // A file found to be no text only once its rest is read leaves the box
    // then.
    m_documents->TextFileOpen(path, 0);
    QTRY_VERIFY(!m_host->isLoadingText());
    QCOMPARE(m_host->editorText(), QStringLiteral("old"));
    // The old document comes back whole: its text, its modified mark and its path, so the user can
    // still save the changes.
    QVERIFY(m_host->document().isModified());
    QVERIFY(!m_host->document().isReadOnly());
    QVERIFY(m_host->documentPath() != path);
    QVERIFY(!m_host->messages.isEmpty());
    QVERIFY(m_host->messages.last().text.contains(told));

    // Nothing of it lingers to be taken for the next long text.
    const QString other = QStringLiteral("<p>another text</p>\r\n").repeated(60000);
    // 60000 lines of 21 characters are long enough to be loaded in parts again. Anything left over
    // from the refused file would show up in this text.
    QVERIFY(m_documents->SetEditorText(other, false));
    QTRY_VERIFY(!m_host->isLoadingText());
    QCOMPARE(m_host->editorText(), other);
}

// The rest of a long file is read apart from the window: a key typed while
// it is read lands on the head at once, and the document afterwards is the
// key and the whole file, opened as any file is.
void TestDocumentsOpenSave::keyTypedWhileTheRestIsRead()
{
    const QByteArray lines = longPage("<p>a line of a long page</p>\r\n").repeated(3);
    const QString path = m_folder->write("long.htm", lines);
    m_host->replaceEditorText("old");
    m_host->answers = {MessageAnswer::Yes};
    // Holds the reading of the rest, so the state during loading can be checked at leisure and
    // does not depend on the speed of the machine.
    TextDocumentLoader::setPausedForTesting(true);
    // A failed check leaves the function early. The guard lets the loader go on even then, as the
    // pause holds for the whole process and would stall later tests.
    const auto resume = qScopeGuard([] { TextDocumentLoader::setPausedForTesting(false); });
    QVERIFY(m_documents->TextFileOpen(path, 0));
    QVERIFY(m_host->isLoadingText());
    // The open is not over: the document is still the one before.
    QVERIFY(m_host->documentPath() != path);
    QVERIFY(RecentFiles::paths().value(0) != path);
    QTest::keyClicks(m_host->editBox(), QStringLiteral("q"));
    QCOMPARE(m_host->editBox()->lineText(0), QStringLiteral("q<p>a line of a long page</p>"));
    // Typing must neither end the loading nor wait for it.
    QVERIFY(m_host->isLoadingText());
    TextDocumentLoader::setPausedForTesting(false);
    QTRY_VERIFY(!m_host->isLoadingText());
    QCOMPARE(m_host->editorText(), QStringLiteral("q") + QString::fromLatin1(lines.chopped(2)));
    // The caret stays behind the typed key when the rest is put in, and is not set back to the
    // start.
    QCOMPARE(m_host->selStart(), 1);
    QVERIFY(m_host->document().isModified());
    QCOMPARE(m_host->documentPath(), path);
    QCOMPARE(m_host->instanceLogPath, path);
    QCOMPARE(RecentFiles::paths().value(0), path);
    // The box does not show the last CR LF, and it is known only from the end of the file. It has
    // to reach the document when the rest arrives.
    QVERIFY(m_host->document().hasFinalLineEnd());
    QVERIFY(!m_host->panels[1].contains(QStringLiteral("読み込み中")));
}

// Closing the window while the rest is read: the read stops, the worker is
// joined (also while it waits), and nothing of the open follows.
void TestDocumentsOpenSave::closingWhileTheRestIsReadCancels()
{
    const QString path =
        m_folder->write("long.htm", longPage("<p>a line of a long page</p>\r\n").repeated(3));
    m_host->answers = {MessageAnswer::Yes};
    TextDocumentLoader::setPausedForTesting(true);
    const auto resume = qScopeGuard([] { TextDocumentLoader::setPausedForTesting(false); });
    QVERIFY(m_documents->TextFileOpen(path, 0));
    QVERIFY(m_host->isLoadingText());
    // Unchanged since the open: closing asks nothing.
    QVERIFY(m_documents->FileReEditReturn(QStringLiteral("終了")));
    // The one message is the size question of the open.
    QCOMPARE(m_host->messages.size(), 1);
    // The loader is still paused at this point. Taking the objects down has to wake and end it, or
    // the test would hang here.
    m_documents.reset();
    m_host.reset();
    TextDocumentLoader::setPausedForTesting(false);
    // Delivers whatever the loader may have queued before it ended. Such a call must not reach the
    // deleted objects.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // The file was never opened to its end, so it must not appear in the recent list.
    QVERIFY(RecentFiles::paths().value(0) != path);
}

void TestDocumentsOpenSave::saveWhileTheRestIsReadWritesTheWholeFile_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("CR LF, saved under another name") << QByteArray("<p>a line</p>\r\n") << false;
    QTest::newRow("LF, saved under another name") << QByteArray("<p>a line</p>\n") << false;
    QTest::newRow("LF, typed on and saved over") << QByteArray("<p>a line</p>\n") << true;
}

// A save while the rest is read waits for it: the file written is the
// whole text with its own line ends, never a part of it.
void TestDocumentsOpenSave::saveWhileTheRestIsReadWritesTheWholeFile()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, overwrite);
    // With the check off, an LF file would count as CR+LF and could not come back byte for byte.
    DocumentSettings::write(SettingId::CRLFCheck, "1");
    const QByteArray lines = longPage(line).repeated(3);
    const QString path = m_folder->write("long.htm", lines);
    m_host->answers = {MessageAnswer::Yes};
    TextDocumentLoader::setPausedForTesting(true);
    const auto resume = qScopeGuard([] { TextDocumentLoader::setPausedForTesting(false); });
    QVERIFY(m_documents->TextFileOpen(path, 0));
    QVERIFY(m_host->isLoadingText());
    if (overwrite) {
        QTest::keyClicks(m_host->editBox(), QStringLiteral("q"));
        // The loader is still paused when the save is asked for, so the save itself has to see the
        // reading through to its end. Writing what the box holds at this moment would cut off the
        // file on disk.
        QVERIFY(m_documents->OverwriteSave());
        QCOMPARE(ProgramFolderFixture::read(path), "q" + lines);
    } else {
        const QString copy = m_folder->path("copy.htm");
        QVERIFY(m_documents->TextFileSave(copy));
        QCOMPARE(ProgramFolderFixture::read(copy), lines);
    }
    // After the save nothing is outstanding: the text in the box is complete as well.
    QVERIFY(!m_host->isLoadingText());
}

void TestDocumentsOpenSave::openDialogStoresFilterIndex()
{
    const QString path = m_folder->write("work/x.txt", "x\r\n");
    // The stored index 5 is not used at first, because the setting ExtIndex is not on: the dialog
    // starts with filter 1. The index chosen in the dialog is stored all the same, so switching
    // the setting on later begins with 7.
    DocumentSettings::write(SettingId::ExtIndexNo, "5");
    m_host->dialogAnswer = FileDialogAnswer{path, 7, true};
    QVERIFY(m_documents->ShowOpenDialog(""));
    QCOMPARE(m_host->dialogs[0].filterIndex, 1);
    QCOMPARE(m_host->dialogs[0].folder, m_host->workingFolder());
    QCOMPARE(m_host->dialogs[0].flags & 0x4, 0);
    QCOMPARE(DocumentSettings::value(SettingId::ExtIndexNo), QStringLiteral("7"));
    // The third part of the dialog's answer asked for read-only, and it takes effect although the
    // file is writable.
    QVERIFY(m_host->document().isReadOnly());

    DocumentSettings::write(SettingId::ExtIndex, "1");
    m_host->dialogAnswer.reset();
    QVERIFY(!m_documents->ShowOpenDialog(""));
    QCOMPARE(m_host->dialogs[1].filterIndex, 7);
}

// The caret goes behind the last indent of the template, where typing is to begin. "<body>" and
// its line end take 8 characters, so it stands at 12 behind four blanks and at 9 behind a kept
// tab.
void TestDocumentsOpenSave::newText_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("tabCount");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("status");
    QTest::newRow("html, tab expanded") << 2 << 1 << "<body>\r\n    \r\n</body>" << 12
                                        << QStringLiteral("無題.htm") << QStringLiteral("新規作成 (.htm)");
    QTest::newRow("html, tab kept") << 2 << 0 << "<body>\r\n\t\r\n</body>" << 9 << QStringLiteral("無題.htm")
                                    << QStringLiteral("新規作成 (.htm)");
    QTest::newRow("blank page") << 0 << 1 << "" << 0 << QStringLiteral("無題")
                                << QStringLiteral("新規作成 (白紙)");
    QTest::newRow("clip never takes template")
        << 10 << 1 << "" << 0 << QStringLiteral("無題.clped") << QStringLiteral("新規作成 (.clped)");
}

void TestDocumentsOpenSave::newText()
{
    QFETCH(int, format);
    QFETCH(int, tabCount);
    m_folder->write("DataFiles/NewData2.fmtdat", "<body>\r\n\t\r\n</body>\r\n");
    m_folder->write("DataFiles/NewData10.fmtdat", "clip\r\n");
    // The blank page has a template file too, but an empty one. Like the missing text of format
    // 10, it gives an empty document.
    m_folder->write("DataFiles/NewData0.fmtdat", "");
    m_host->tabCount = tabCount;
    m_host->replaceEditorText("old");
    QVERIFY(m_documents->NewText(format, true));
    QTEST(m_host->editorText(), "text");
    QTEST(m_host->selStart(), "caret");
    QFETCH(QString, name);
    QCOMPARE(m_host->documentPath(), m_host->workingFolder() + "/" + name);
    QTEST(m_host->panels[1], "status");
    QCOMPARE(m_host->panels[3], QStringLiteral("CR+LF"));
    QVERIFY(!m_documents->IsTextModified());
    // The name is only a suggestion, and no file may appear before the first save.
    QVERIFY(!QFileInfo::exists(m_host->documentPath()));

    // With that name now taken on disk, the next new document gets number 1. The call mid(2) cuts
    // off the two characters of the base name and leaves the extension to compare, which is empty
    // for the blank page.
    m_folder->write("work/" + name, "");
    QVERIFY(m_documents->NewText(format, true));
    QVERIFY(m_host->documentPath().endsWith(QStringLiteral("無題1") + name.mid(2)));
}

// Format 11 asks for an extension. Cancelling the question and answering it with an empty text
// both call off the new document, and the open one stays with its text and path.
void TestDocumentsOpenSave::newTextUserExtensionCancelled()
{
    const QString kept = openDocument("keep.txt", "keep");
    QVERIFY(!kept.isEmpty());
    m_host->inputAnswer.reset();
    QVERIFY(!m_documents->NewText(11, true));
    m_host->inputAnswer = QString();
    QVERIFY(!m_documents->NewText(11, true));
    QCOMPARE(m_host->editorText(), QStringLiteral("keep"));
    QCOMPARE(m_host->documentPath(), kept);
    // The answer has no dot, and the name gets one.
    m_host->inputAnswer = QStringLiteral("md");
    QVERIFY(m_documents->NewText(11, true));
    QCOMPARE(m_host->documentPath(), m_host->workingFolder() + QStringLiteral("/無題.md"));
}

// The template without its final line end equals the text already in the box. The text is then not
// set again, so the caret stays at 2 instead of moving behind the tab at 5, while the path still
// changes to the new document's.
void TestDocumentsOpenSave::newTextIdenticalTemplateKeepsCaret()
{
    m_folder->write("DataFiles/NewData1.fmtdat", "same\t\r\n");
    // Keeps the tab of the template. With blanks in its place the two texts would differ, and the
    // case would not arise.
    m_host->tabCount = 0;
    m_host->replaceEditorText("same\t");
    m_host->setSelection(2, 0);
    QVERIFY(m_documents->NewText(1, true));
    QCOMPARE(m_host->selStart(), 2);
    QCOMPARE(m_host->documentPath(), m_host->workingFolder() + QStringLiteral("/無題.txt"));
}

void TestDocumentsOpenSave::clipboardTextBecomesNewDocument()
{
    FileMenuCommands commands(*m_documents);
    QVERIFY(!commands.OpenClipboardText(""));
    QCOMPARE(m_host->messages[0].title, QStringLiteral("Error"));
    // The lock of the previous document must not carry over to the new one, which has no file to
    // protect.
    m_host->document().setReadOnly(true);
    QVERIFY(commands.OpenClipboardText("a\tb"));
    // Clipboard text has its tabs expanded like the text of a file. The result counts as
    // unchanged, although no file holds it yet.
    QCOMPARE(m_host->editorText(), QStringLiteral("a    b"));
    QVERIFY(!m_host->document().isReadOnly());
    QVERIFY(!m_documents->IsTextModified());
    QVERIFY(QRegularExpression(R"(/\(Text_\d+\)\.clped$)").match(m_host->documentPath()).hasMatch());
    QVERIFY(m_host->documentPath().startsWith(m_host->workingFolder() + "/"));
    QVERIFY(!QFileInfo::exists(m_host->documentPath()));
}

// Going back to the saved file throws away the edits, so the user has to confirm it, and Cancel is
// the default. After Ok the text is the one on disk, the modified mark is gone, and the file
// itself has not been written.
void TestDocumentsOpenSave::revertAsksFirst()
{
    FileMenuCommands commands(*m_documents);
    const QString path = openDocument("a.txt", "disk\r\n");
    m_host->editBox()->setSelText("edit ");
    m_host->answers = {MessageAnswer::Cancel};
    QVERIFY(!commands.RevertToSaved());
    QCOMPARE(m_host->editorText(), QStringLiteral("edit disk"));
    QCOMPARE(m_host->messages[0].defaultAnswer, MessageAnswer::Cancel);
    m_host->answers = {MessageAnswer::Ok};
    QVERIFY(commands.RevertToSaved());
    QCOMPARE(m_host->editorText(), QStringLiteral("disk"));
    QVERIFY(!m_documents->IsTextModified());
    QCOMPARE(ProgramFolderFixture::read(path), QByteArray("disk\r\n"));
}

// The editing box is a widget, so this program needs a full QApplication with a platform behind
// it, unlike tests that use no window.
QTEST_MAIN(TestDocumentsOpenSave)
#include "tst_documents_open_save.moc"
