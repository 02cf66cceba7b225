/*
 * Runs the Kestrow viewer from its start to its windows, against real files, plug-ins and settings
 * in temporary folders. Most tests write settings if they need any, start the viewer through
 * mMain, send keys, button triggers or signals to its main window and read back the item line, the
 * status text and the list index. Others build frmPicShow or the jump list frmSearch directly. The
 * picture folders are shared by the tests, while the program folder with its plug-in is made anew
 * before each one. Settings must be written before Main runs, since the start reads them.
 */
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeView>

#include "ClassSusie.h"
#include "CommonSettings.h"
#include "DirectoryTree.h"
#include "DirectoryTreeView.h"
#include "Folders.h"
#include "frmPicShow.h"
#include "frmSearch.h"
#include "ItemLineLabel.h"
#include "LogLines.h"
#include "mMain.h"
#include "PcxEncoder.h"
#include "ScrollPictureView.h"
#include "ViewerDirectoryTree.h"
#include "ViewerStart.h"

namespace {

QImage filled(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class TstKestrow : public QObject
{
    Q_OBJECT
private slots:
    // Builds the folders that the tests share and only read. It also sets the environment before
    // any viewer starts, because the documents folder is derived from it.
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        // My Documents is the documents folder of a private home.
        qputenv("HOME", m_work.filePath(QStringLiteral("home")).toUtf8());
        // Qt looks up the documents folder in a file under this directory, so the user's own
        // configuration must not be reachable here.
        qputenv("XDG_CONFIG_HOME", m_work.filePath(QStringLiteral("home/.config")).toUtf8());
        m_documents = m_work.filePath(QStringLiteral("home/Documents"));
        // Stays empty on purpose: tests that fall back to it expect the item line "---" and the
        // message that no file was found.
        QDir().mkpath(m_documents);
        m_pics = m_work.filePath(QStringLiteral("my pics"));
        QDir().mkpath(m_pics);
        // The folder ends up with four files, listed as A.bmp, b.pcx, c.jpg and d.txt at index 0
        // to 3. The tests rely on that order, and the different picture sizes show which one was
        // loaded.
        QVERIFY(filled(5, 3, qRgb(1, 2, 3)).save(m_pics + QStringLiteral("/A.bmp"), "BMP"));
        QFile pcx(m_pics + QStringLiteral("/b.pcx"));
        QVERIFY(pcx.open(QIODevice::WriteOnly));
        pcx.write(PcxEncoder::rgb24(filled(4, 2, qRgb(200, 10, 10)), PcxEncoder::Options()));
        pcx.close();
        QVERIFY(filled(6, 6, qRgb(0, 100, 0)).save(m_pics + QStringLiteral("/c.jpg"), "JPEG"));
        QFile text(m_pics + QStringLiteral("/d.txt"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        // Has no reader but is still listed, which is why the positions run to 4 with three
        // pictures.
        text.write("not a picture");
        text.close();
        m_empty = m_work.filePath(QStringLiteral("empty"));
        QDir().mkpath(m_empty);
        // The phrase taken twice, without its last blank, makes a folder name of 113 characters.
        m_long = m_work.filePath(QStringLiteral("a folder whose name is long enough to fill the item line ")
                                     .repeated(2)
                                     .trimmed());
        QDir().mkpath(m_long);
        QVERIFY(QFile::copy(m_pics + QStringLiteral("/A.bmp"), m_long + QStringLiteral("/A.bmp")));
        QVERIFY(QFile::copy(m_pics + QStringLiteral("/d.txt"), m_long + QStringLiteral("/d.txt")));
    }

    // Runs before each test and each data row. The new program folder keeps what one of them
    // leaves there from reaching the next.
    void init()
    {
        m_program = std::make_unique<QTemporaryDir>();
        Folders::setProgramFolderForTesting(m_program->path());
        const QString bin = qEnvironmentVariable("QUORVEL_PROGRAM_BIN");
        QVERIFY(QFile::copy(bin + QStringLiteral("/Spilink.so"),
                            m_program->filePath(QStringLiteral("Spilink.so"))));
        // Has to come before the copy below, because QFile::copy does not create missing folders.
        QDir(m_program->path()).mkdir(QStringLiteral("Plug-in"));
        QVERIFY(QFile::copy(bin + QStringLiteral("/Plug-in/ifpcx.spi"),
                            m_program->filePath(QStringLiteral("Plug-in/ifpcx.spi"))));
        m_errors.clear();
        // Takes the place of the start's error display, so that the text can be compared
        // afterwards.
        mMain::startError = [this](const QString &, const QString &text) { m_errors << text; };
    }
    void cleanup() { Folders::setProgramFolderForTesting(QString()); }

    void opensTheFolderOfTheCommandLine()
    {
        mMain start;
        // The path is passed with quotation marks around it, and the title check below expects
        // them to be gone.
        QVERIFY(start.Main({QLatin1Char('"') + m_pics + QLatin1Char('"')}));
        frmPicShow &w = *start.window();
        QCOMPARE(w.windowTitle(), QStringLiteral("Kestrow - ") + m_pics);
        QCOMPARE(w.itemLine(),
                 QStringLiteral("1/4 ： ") + m_pics + QStringLiteral("/A.bmp - 5Pixel x 3Pixel"));
        QCOMPARE(w.statusText(), QString());
        // With a path on the command line the folder tree stays hidden; started without one and
        // without settings, the viewer shows it.
        QVERIFY(w.DirectoryTree1->isHidden());
        QVERIFY(!w.button(QStringLiteral("Dir"))->isChecked());

        QTest::keyClick(w.ScrollPictureView1, Qt::Key_Right);
        QCOMPARE(w.itemLine(),
                 QStringLiteral("2/4 ： ") + m_pics + QStringLiteral("/b.pcx - 4Pixel x 2Pixel"));
        QCOMPARE(w.ScrollPictureView1->Picture().pixel(0, 0), qRgb(200, 10, 10));
        // "Up" steps forward through the list, here from index 1 to 2, and "Down" further below
        // steps back.
        w.button(QStringLiteral("Up"))->trigger();
        QCOMPARE(w.list().index(), 2);
        QTest::keyClick(w.ScrollPictureView1, Qt::Key_Right);
        QCOMPARE(w.itemLine(), QStringLiteral("4/4 ： ") + m_pics + QStringLiteral("/d.txt - 未対応形式"));
        QCOMPARE(w.statusText(), QString());
        // Stepping wraps round at both ends: Right goes from the last file to the first, and Left
        // from the first to the last.
        QTest::keyClick(w.ScrollPictureView1, Qt::Key_Right);
        QCOMPARE(w.list().index(), 0);
        QTest::keyClick(w.ScrollPictureView1, Qt::Key_Left);
        QCOMPARE(w.list().index(), 3);
        // Moves away from the last file first, so that the next call visibly changes the index: -1
        // selects the last file, here 3.
        w.SetPicIndex(1);
        w.SetPicIndex(-1);
        QCOMPARE(w.list().index(), 3);
        w.button(QStringLiteral("Down"))->trigger();
        QCOMPARE(w.list().index(), 2);
    }

    // At the default size the tool bar leaves the item line most of the
    // frame, and a line too long for it loses the middle of its path, never
    // the position or what follows the path.
    void itemLineFitsAtTheDefaultSize_data()
    {
        QTest::addColumn<QString>("file"); // "<pics>" and "<long>" stand for the folders
        QTest::addColumn<QString>("tail");
        QTest::newRow("picture") << QStringLiteral("<pics>/A.bmp") << QStringLiteral(" - 5Pixel x 3Pixel");
        QTest::newRow("picture in a long folder")
            << QStringLiteral("<long>/A.bmp") << QStringLiteral(" - 5Pixel x 3Pixel");
        QTest::newRow("file no reader takes, long folder")
            << QStringLiteral("<long>/d.txt") << QStringLiteral(" - 未対応形式");
    }
    void itemLineFitsAtTheDefaultSize()
    {
        QFETCH(QString, file);
        QFETCH(QString, tail);
        file.replace(QStringLiteral("<pics>"), m_pics).replace(QStringLiteral("<long>"), m_long);
        mMain start;
        QVERIFY(start.Main({file}));
        frmPicShow &w = *start.window();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The default size is given in twips, 15 to the pixel. Integer division makes it 633 by
        // 480 pixels.
        QCOMPARE(w.size(), QSize(9500 / 15, 7200 / 15));
        QVERIFY(w.itemLine().endsWith(tail));
        // itemLine() gives the full line even when the label can show only a shortened one, so the
        // whole path is looked for here and the visible text is checked separately below.
        QVERIFY(w.itemLine().contains(file));
        QLabel *label = w.ItemLabel;
        QVERIFY2(label->width() >= w.FrameTool->width() / 2, qPrintable(QString::number(label->width())));
        const QString shown = label->text();
        QVERIFY2(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width(),
                 qPrintable(shown));
        // The text before the separator is the position, such as "1/4". It must be intact, and the
        // path after it must still begin with its first slash.
        QVERIFY(
            shown.startsWith(w.itemLine().section(QStringLiteral(" ： "), 0, 0) + QStringLiteral(" ： /")));
        QVERIFY(shown.endsWith(tail));
        // The tool tip carries the full line only when the label had to shorten it.
        QCOMPARE(label->toolTip(), shown == w.itemLine() ? QString() : w.itemLine());
    }

    // A file of a kind a reader takes that does not decode is an error the
    // user is told of; a file no reader takes only says so in the item line.
    void undecodablePictureIsReported_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("line"); // "<path>" stands for the file's path
        QTest::addColumn<QString>("status");
        QTest::newRow("damaged JPEG") << QStringLiteral("broken.jpg") << QStringLiteral("< ERROR >")
                                      << QStringLiteral("ﾌｧｲﾙ読み込み中にｴﾗｰが発生しました");
        QTest::newRow("damaged plug-in picture")
            << QStringLiteral("broken.pcx") << QStringLiteral("< ERROR >")
            << QStringLiteral("ﾌｧｲﾙ読み込み中にｴﾗｰが発生しました");
        QTest::newRow("no reader") << QStringLiteral("broken.xyz")
                                   << QStringLiteral("1/1 ： <path> - 未対応形式") << QString();
    }
    void undecodablePictureIsReported()
    {
        QFETCH(QString, name);
        QFETCH(QString, line);
        QFETCH(QString, status);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 64 equal bytes are neither a JPEG nor a PCX picture, so the outcome depends only on
        // whether a reader takes the file name's ending.
        file.write(QByteArray(64, 'x'));
        file.close();
        ClassSusie susie;
        // Without the plug-in folder nothing would claim the .pcx file, and that row would end up
        // as a file no reader takes.
        susie.setLoadDirectory(m_program->filePath(QStringLiteral("Plug-in")));
        frmPicShow w(susie);
        QString message;
        const LogLines log;
        // Preset succeeds even though the picture cannot be shown; the failure is reported through
        // the item line and the status text.
        QVERIFY(w.Preset(path, message));
        // For a decoding error the whole line is replaced, position and path included; a file
        // without a reader keeps both.
        QCOMPARE(w.itemLine(), QString(line).replace(QStringLiteral("<path>"), path));
        QCOMPARE(w.statusText(), status);
        // The error the user is told of leaves one line naming the file.
        const QStringList logged = log.of(QStringLiteral("quorvel.viewer"));
        // The log follows the status text: one line for an error the user sees, none for a file
        // without a reader.
        QCOMPARE(logged.size(), status.isEmpty() ? 0 : 1);
        if (!status.isEmpty())
            QVERIFY2(logged[0].contains(path), qPrintable(logged[0]));
    }

    void aFileMakesItCurrent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::newRow("listed name") << QStringLiteral("c.jpg") << 2;
        // Names are compared with their letter case, so "C.JPG" matches no entry and the list
        // starts at its first file instead of index 2.
        QTest::newRow("other letter case") << QStringLiteral("C.JPG") << 0;
    }
    void aFileMakesItCurrent()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        ClassSusie susie;
        frmPicShow w(susie);
        // Starts with old text so that the test can see Preset clear it on success.
        QString message = QStringLiteral("stale");
        QVERIFY(w.Preset(m_pics + QLatin1Char('/') + name, message));
        QCOMPARE(message, QString());
        QCOMPARE(w.list().index(), index);
    }

    void missingPathsOpenMyDocuments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("missing") << QStringList{QStringLiteral("/no/such/folder")};
        // Both files exist, yet two arguments at once are not taken as a path and lead to the
        // documents folder, just as a missing one does.
        QTest::newRow("two paths") << QStringList{m_pics + QStringLiteral("/A.bmp"),
                                                  m_pics + QStringLiteral("/c.jpg")};
    }
    void missingPathsOpenMyDocuments()
    {
        QFETCH(QStringList, arguments);
        mMain start;
        QVERIFY(start.Main(arguments));
        QCOMPARE(start.window()->list().folder(), m_documents);
        QCOMPARE(start.window()->itemLine(), QStringLiteral("---"));
        QCOMPARE(start.window()->statusText(), m_documents + QStringLiteral(" にﾌｧｲﾙが見つかりません"));
        // The fallback does not count as a start without arguments: the tree stays hidden,
        // although no setting turns it off.
        QVERIFY(start.window()->DirectoryTree1->isHidden());
    }

    void startsAloneFromItsSettings_data()
    {
        // An empty dirTree or state means that the key is not written at all, so the default
        // applies.
        QTest::addColumn<QString>("dirTree");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("tree");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("no settings") << QString() << QString() << true << false;
        QTest::newRow("tree off") << QStringLiteral("0") << QStringLiteral("1") << false << false;
        // Any number other than 0 turns the tree on. For the window state, 0 and 1 give a normal
        // window and 2 a maximised one.
        QTest::newRow("any number shows it") << QStringLiteral("7") << QStringLiteral("0") << true << false;
        QTest::newRow("maximised") << QStringLiteral("1") << QStringLiteral("2") << true << true;
    }
    void startsAloneFromItsSettings()
    {
        QFETCH(QString, dirTree);
        QFETCH(QString, state);
        QFETCH(bool, tree);
        QFETCH(bool, maximised);
        if (!dirTree.isEmpty())
            put(QStringLiteral("Susie_Plugin"), QStringLiteral("DirTree"), dirTree);
        if (!state.isEmpty())
            put(QStringLiteral("Setting"), QStringLiteral("frmWindowState"), state);
        mMain start;
        QVERIFY(start.Main({}));
        frmPicShow &w = *start.window();
        QCOMPARE(w.list().folder(), m_documents);
        QCOMPARE(!w.DirectoryTree1->isHidden(), tree);
        QCOMPARE(w.button(QStringLiteral("Dir"))->isChecked(), tree);
        QCOMPARE(w.isMaximized(), maximised);
        // A maximised window takes its size from the screen, so the default size is checked only
        // for the other rows.
        if (!maximised)
            QCOMPARE(w.geometry().size(), QSize(9500 / 15, 7200 / 15));
        QCOMPARE(start.susie().LoadDirectory(), m_program->filePath(QStringLiteral("Plug-in")));
        // Only ifpcx.spi was copied into the Plug-in folder; Spilink.so lies beside the program
        // and is not counted.
        QCOMPARE(start.susie().PluginCount(), qint16(1));
    }

    // The rows set out the order of precedence: the editor's folder if it is there and not empty,
    // then the viewer's own, then the Plug-in folder beside the program.
    void pluginFolderFromEitherFile_data()
    {
        QTest::addColumn<QString>("editors"); // "<missing>": not in Quorvo.ini
        QTest::addColumn<QString>("own");     // "<missing>": not in Kestrow.ini
        QTest::addColumn<QString>("used");    // "<program>": the Plug-in folder beside the program
        const QString missing = QStringLiteral("<missing>");
        QTest::newRow("neither") << missing << missing << QStringLiteral("<program>");
        QTest::newRow("viewer's own only") << missing << QStringLiteral("/own") << QStringLiteral("/own");
        // The key is written with no text in it, which counts the same as a key that is absent.
        QTest::newRow("editor's empty") << QString() << QStringLiteral("/own") << QStringLiteral("/own");
        QTest::newRow("editor's wins")
            << QStringLiteral("/ed") << QStringLiteral("/own") << QStringLiteral("/ed");
    }
    void pluginFolderFromEitherFile()
    {
        QFETCH(QString, editors);
        QFETCH(QString, own);
        QFETCH(QString, used);
        if (editors != u"<missing>")
            QVERIFY(CommonSettings().SetINI(QStringLiteral("Quorvo"), QStringLiteral("Susie_Plugin"),
                                            QStringLiteral("LoadDirectory"), editors));
        if (own != u"<missing>")
            put(QStringLiteral("Susie_Plugin"), QStringLiteral("LoadDirectory"), own);
        used.replace(QStringLiteral("<program>"), m_program->filePath(QStringLiteral("Plug-in")));
        // Asks for the folder directly, without starting a viewer, so the made-up paths need not
        // exist.
        QCOMPARE(ViewerStart::pluginFolder(), used);
    }

    void editorsPluginFolderWins()
    {
        CommonSettings().SetINI(QStringLiteral("Quorvo"), QStringLiteral("Susie_Plugin"),
                                QStringLiteral("LoadDirectory"), m_empty);
        put(QStringLiteral("Susie_Plugin"), QStringLiteral("LoadDirectory"), QStringLiteral("/elsewhere"));
        put(QStringLiteral("Setting"), QStringLiteral("Path"), m_pics);
        {
            // The inner block ends the viewer before the settings are read back, so whatever it
            // saves while closing is in the file by then.
            mMain start;
            QVERIFY(start.Main({}));
            QCOMPARE(start.susie().LoadDirectory(), m_empty);
            QCOMPARE(start.window()->list().folder(), m_pics);
            // The tree is visible at this point, as no setting turns it off. The button hides it,
            // and DirTree is therefore saved as 0 below.
            start.window()->button(QStringLiteral("Dir"))->trigger();
            start.window()->close();
        }
        // The folder actually used is written to the viewer's own settings, replacing
        // "/elsewhere".
        QCOMPARE(get(QStringLiteral("Susie_Plugin"), QStringLiteral("LoadDirectory")), m_empty);
        QCOMPARE(get(QStringLiteral("Susie_Plugin"), QStringLiteral("DirTree")), QStringLiteral("0"));
        QCOMPARE(get(QStringLiteral("Setting"), QStringLiteral("Path")), m_pics);
        QCOMPARE(get(QStringLiteral("Setting"), QStringLiteral("frmWindowState")), QStringLiteral("0"));
        // The default of 9500 twips becomes 633 whole pixels, and 633 times 15 is 9495, so the
        // saved width is 5 twips smaller.
        QCOMPARE(get(QStringLiteral("Setting"), QStringLiteral("frmWidth")), QStringLiteral("9495"));
    }

    // Two rows hold letters where a number is needed; the third is a number, but not one of the
    // window states.
    void badSettingsStopTheStart_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("left in letters") << "Setting"
                                         << "frmLeft"
                                         << "abc";
        QTest::newRow("tree switch in letters") << "Susie_Plugin"
                                                << "DirTree"
                                                << "yes";
        QTest::newRow("no window state") << "Setting"
                                         << "frmWindowState"
                                         << "5";
    }
    void badSettingsStopTheStart()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        put(section, key, value);
        mMain start;
        const LogLines log;
        // The folder given is a good one, so only the bad setting can make the start fail, and no
        // window may be left behind.
        QVERIFY(!start.Main({m_pics}));
        QVERIFY(!start.window());
        const QStringList logged = log.of(QStringLiteral("quorvel.viewer"));
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged[0].contains(QStringLiteral("Kestrow.ini")), qPrintable(logged[0]));
        // Comparing the whole list also checks that the user is told exactly once, whichever
        // setting was bad.
        QCOMPARE(m_errors,
                 QStringList{QStringLiteral(
                     "ｱﾌﾟﾘｹｰｼｮﾝの初期化に失敗しました Kestrow.iniを削除し再度起動を試みてください")});
    }

    void spaceGivesThePictureTheWholeWindow()
    {
        mMain start;
        QVERIFY(start.Main({m_pics}));
        frmPicShow &w = *start.window();
        QTest::keyClick(w.ScrollPictureView1, Qt::Key_Space);
        QVERIFY(w.FrameTool->isHidden());
        QVERIFY(w.StatusBar1->isHidden());
        // The new layout is applied while events run, so the picture's geometry has to be waited
        // for, unlike the hidden bars above.
        QTRY_COMPARE(w.ScrollPictureView1->geometry(), w.centralWidget()->rect());
        QTest::keyClick(w.ScrollPictureView1, Qt::Key_Space);
        QVERIFY(!w.FrameTool->isHidden());
        QVERIFY(!w.StatusBar1->isHidden());
    }

    // Only a single blank, full or half width, counts, and only when no text is still being
    // composed. Otherwise the bars have to stay as they are.
    void blankFromTheInputMethodActsAsSpace_data()
    {
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("preedit");
        QTest::addColumn<bool>("toggles");
        QTest::newRow("full-width blank") << QStringLiteral("\u3000") << QString() << true;
        QTest::newRow("half-width blank") << QStringLiteral(" ") << QString() << true;
        QTest::newRow("a letter") << QStringLiteral("あ") << QString() << false;
        QTest::newRow("two blanks") << QStringLiteral("\u3000\u3000") << QString() << false;
        QTest::newRow("blank while composing") << QStringLiteral("\u3000") << QStringLiteral("か") << false;
    }
    // A Space typed while the input method is on reaches the folder tree as
    // a committed blank; it switches the bars as Space does.
    void blankFromTheInputMethodActsAsSpace()
    {
        QFETCH(QString, committed);
        QFETCH(QString, preedit);
        QFETCH(bool, toggles);
        // The start folder comes from the settings, not from an argument, because with an argument
        // the tree would be hidden.
        put(QStringLiteral("Setting"), QStringLiteral("Path"), m_pics);
        mMain start;
        QVERIFY(start.Main({}));
        frmPicShow &w = *start.window();
        QVERIFY(!w.DirectoryTree1->isHidden());
        QWidget *view = w.DirectoryTree1->view();
        // Without this attribute Qt would not direct input method text to the view.
        QVERIFY(view->testAttribute(Qt::WA_InputMethodEnabled));
        QVERIFY(!w.FrameTool->isHidden());
        QInputMethodEvent input(preedit, {});
        // The text still being composed goes in through the constructor, the finished text through
        // this call; the last row needs both in one event.
        input.setCommitString(committed);
        QApplication::sendEvent(view, &input);
        QCOMPARE(w.FrameTool->isHidden(), toggles);
        QCOMPARE(w.StatusBar1->isHidden(), toggles);
        // The blank must not act on the tree as typed text and move its selection.
        QCOMPARE(w.DirectoryTree1->Path(), m_pics);
    }

    void arrowsInTheTreeStepPictures()
    {
        put(QStringLiteral("Setting"), QStringLiteral("Path"), m_pics);
        mMain start;
        QVERIFY(start.Main({}));
        frmPicShow &w = *start.window();
        QVERIFY(!w.DirectoryTree1->isHidden());
        QCOMPARE(w.DirectoryTree1->Path(), m_pics);
        QWidget *view = w.DirectoryTree1->view();
        // A tree view normally uses Left and Right to open, close or move between branches. The
        // index is kept to show that the keys step pictures and leave the tree alone.
        const QModelIndex before = static_cast<QTreeView *>(view)->currentIndex();
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(w.list().index(), 1);
        QTest::keyClick(view, Qt::Key_Left);
        QTest::keyClick(view, Qt::Key_Left);
        // One step right and two left, starting at index 0, run 1, 0 and then round to the last
        // file, 3.
        QCOMPARE(w.list().index(), 3);
        QCOMPARE(static_cast<QTreeView *>(view)->currentIndex(), before);
        QCOMPARE(w.DirectoryTree1->Path(), m_pics);
    }

    void treeChangesTheFolder()
    {
        put(QStringLiteral("Setting"), QStringLiteral("Path"), m_pics);
        mMain start;
        QVERIFY(start.Main({}));
        frmPicShow &w = *start.window();
        // Raises the tree's signal by hand, as though a folder had been chosen there.
        emit w.DirectoryTree1->ChangeDirectory(m_empty, true);
        QCOMPARE(w.windowTitle(), QStringLiteral("Kestrow - ") + m_empty);
        QCOMPARE(w.itemLine(), QStringLiteral("---"));
        // With false as the second value only the title changes, naming the folder with a note.
        // The list keeps the folder it had.
        emit w.DirectoryTree1->ChangeDirectory(QStringLiteral("/gone"), false);
        QCOMPARE(w.windowTitle(), QStringLiteral("Kestrow - /gone ( 準備されていません )"));
        QCOMPARE(w.list().folder(), m_empty);
    }

    void altEnterTogglesMaximised()
    {
        mMain start;
        QVERIFY(start.Main({m_pics}));
        frmPicShow &w = *start.window();
        QTest::keyClick(w.ScrollPictureView1, Qt::Key_Return, Qt::AltModifier);
        QVERIFY(w.windowState() & Qt::WindowMaximized);
        // Shift added to the keys must do nothing, so the window is still maximised here and only
        // the next plain Alt+Enter restores it.
        QTest::keyClick(w.ScrollPictureView1, Qt::Key_Return, Qt::AltModifier | Qt::ShiftModifier);
        QVERIFY(w.windowState() & Qt::WindowMaximized);
        QTest::keyClick(w.ScrollPictureView1, Qt::Key_Return, Qt::AltModifier);
        QVERIFY(!(w.windowState() & Qt::WindowMaximized));
    }

    void f3OpensTheJumpList()
    {
        mMain start;
        QVERIFY(start.Main({m_pics}));
        frmPicShow &w = *start.window();
        QString folder;
        QStringList files;
        // Replaces the function that would open the jump list, so the test sees what it is given
        // and no modal window blocks it.
        w.showJumpList = [&](const QString &dir, const QStringList &list) {
            folder = dir;
            files = list;
        };
        QTest::keyClick(w.ScrollPictureView1, Qt::Key_F3);
        QCOMPARE(folder, m_pics);
        // The list includes d.txt, since it covers the files in the folder and not only the
        // pictures.
        QCOMPARE(files.size(), 4);
    }

    void versionBoxText()
    {
        // The parts are padded with zeros to two, two and three digits.
        QCOMPARE(frmPicShow::versionText(1, 2, 4),
                 QStringLiteral("Kestrow Ver.01.02.004\r\n\r\n(C) The Quorvel project"));
    }

    void jumpListShowsTheChosenFile()
    {
        mMain start;
        QVERIFY(start.Main({m_pics}));
        frmPicShow &w = *start.window();
        QString caption;
        // The trigger below does not return until the modal jump list closes, so the typing and
        // the click are queued beforehand and run inside the dialog's own event loop. If no jump
        // list is open then, the caption stays empty and the comparison fails.
        QTimer::singleShot(0, [&caption] {
            auto *search = qobject_cast<frmSearch *>(QApplication::activeModalWidget());
            if (!search)
                return;
            caption = search->windowTitle();
            // The user types positions counted from 1, while the list index counts from 0, so 3
            // leads to index 2.
            search->Text1->setText(QStringLiteral("3"));
            search->Command1->click();
        });
        w.button(QStringLiteral("Search"))->trigger();
        QCOMPARE(caption, QStringLiteral("検索 - ") + m_pics);
        QCOMPARE(w.list().index(), 2);
        QCOMPARE(w.itemLine(),
                 QStringLiteral("3/4 ： ") + m_pics + QStringLiteral("/c.jpg - 6Pixel x 6Pixel"));
    }

    // The jump list opens with no entry chosen, so Enter does not jump
    // until the user picks one.
    void jumpListOpensWithNothingChosen()
    {
        QList<int> jumps;
        frmSearch search([&jumps](int index) { jumps << index; });
        search.Preset(QStringLiteral("/p"), {QStringLiteral("/p/a.jpg"), QStringLiteral("/p/b.jpg")});
        search.show();
        search.activateWindow();
        // The keyboard focus checked next is only given to a widget in an active window.
        QVERIFY(QTest::qWaitForWindowActive(&search));
        QTRY_VERIFY(search.List1->hasFocus());
        QCOMPARE(search.Text1->text(), QString());
        QVERIFY(!search.Command1->isEnabled());
        // With nothing chosen, Enter must neither report a jump nor close the window.
        QTest::keyClick(search.List1, Qt::Key_Return);
        QVERIFY(jumps.isEmpty());
        QVERIFY(search.isVisible());

        // From no selection the first Down picks the first entry, which shows as 1 in the text and
        // is reported as index 0.
        QTest::keyClick(search.List1, Qt::Key_Down);
        QCOMPARE(search.Text1->text(), QStringLiteral("1"));
        QVERIFY(search.Command1->isEnabled());
        QTest::keyClick(search.List1, Qt::Key_Return);
        QCOMPARE(jumps, QList<int>{0});
        QVERIFY(!search.isVisible());
    }

    void jumpList()
    {
        QList<int> jumps;
        frmSearch search([&jumps](int index) { jumps << index; });
        QStringList files;
        for (int i = 1; i <= 12; ++i)
            files << QStringLiteral("/p/%1.jpg").arg(i);
        search.Preset(QStringLiteral("/p"), files);
        QCOMPARE(search.windowTitle(), QStringLiteral("検索 - /p"));
        // Entries show the position in four digits and the file name without its folder.
        QCOMPARE(search.List1->item(2)->text(), QStringLiteral("0003 ： 3.jpg"));
        QVERIFY(!search.Command1->isEnabled());
        search.show();
        // 15 is past the 12 files, so the last row is selected and the text corrected to 12, yet
        // the button is expected to stay off.
        search.Text1->setText(QStringLiteral("15"));
        QCOMPARE(search.List1->currentRow(), 11);
        QCOMPARE(search.Text1->text(), QStringLiteral("12"));
        QVERIFY(!search.Command1->isEnabled());
        // Below the range the number is raised to 1, the first row.
        search.Text1->setText(QStringLiteral("0"));
        QCOMPARE(search.List1->currentRow(), 0);
        QCOMPARE(search.Text1->text(), QStringLiteral("1"));
        search.Text1->setText(QStringLiteral("x"));
        QVERIFY(!search.Command1->isEnabled());
        search.Text1->setText(QStringLiteral("3"));
        QVERIFY(search.Command1->isEnabled());
        QCOMPARE(search.List1->currentRow(), 2);
        // A double click jumps but leaves the window open; the button further down jumps to the
        // same index and closes it.
        emit search.List1->itemDoubleClicked(search.List1->item(2));
        QCOMPARE(jumps, QList<int>{2});
        QVERIFY(search.isVisible());
        search.Command1->click();
        QCOMPARE(jumps, (QList<int>{2, 2}));
        QVERIFY(!search.isVisible());

        // A list holding a single empty name counts as no files: nothing is listed and the number
        // field is switched off.
        search.Preset(QStringLiteral("/p"), QStringList{QString()});
        QCOMPARE(search.List1->count(), 0);
        QVERIFY(!search.Text1->isEnabled());
    }

private:
    // Writes one of the viewer's settings. Call it before Main, which reads them.
    static void put(const QString &section, const QString &key, const QString &value)
    {
        CommonSettings().SetINI(QStringLiteral("Kestrow"), section, key, value);
    }
    static QString get(const QString &section, const QString &key)
    {
        // The default makes a key that is absent differ from one saved with no text.
        return CommonSettings().GetINI(QStringLiteral("Kestrow"), section, key, QStringLiteral("<none>"));
    }

    // Lives as long as the test class and holds the shared folders, which are named by the four
    // paths below.
    QTemporaryDir m_work;
    // Held by pointer so that init can replace the whole folder; the old one is removed with its
    // contents at that moment.
    std::unique_ptr<QTemporaryDir> m_program;
    QString m_documents;
    QString m_pics;
    QString m_empty;
    QString m_long;
    // The texts of start errors since the last init.
    QStringList m_errors;
};

QTEST_MAIN(TstKestrow)
#include "tst_kestrow.moc"
