/*
 * Checks how the picture converter and the version window are reached from the running editor: by
 * file extension, by menu command and by the stand-alone start. Most tests build an Editor from a
 * short settings text and run a command on it. A command that opens a modal window blocks until
 * that window closes, so a zero timer is queued beforehand; it fires in the window's own event
 * loop, looks at the window and closes it. The stand-alone test goes through ClassMain instead and
 * needs the factory that initTestCase registers.
 */
#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "AppVersion.h"
#include "ClassArchiver.h"
#include "ClassMain.h"
#include "Commands.h"
#include "EditorFixture.h"
#include "FolderPane.h"
#include "Folders.h"
#include "HTMLVer.h"
#include "IMGCFrm.h"
#include "MainDocumentHost.h"
#include "ProgramIniFiles.h"
#include "VersionInfoText.h"

// The editor's "/CI " start: the converter window alone, on the folder of
// the path handed over.
class TstPictureStart : public QObject
{
    Q_OBJECT
private slots:
    // Main finds the converter only through this registration, so it has to be in place before
    // converterAlone runs. The factory receives the path given after the switch.
    void initTestCase()
    {
        ClassMain::registerStandAlone(CommandLine::StandAlone::CI, [](const QString &start) -> QWidget * {
            return IMGCFrm::createStandAlone(AppVersion::title(), start);
        });
    }

    // Opening a file that is not text asks the image plug-ins of the
    // settings' plug-in folder whether it is a picture for the viewer.
    void pictureRouting_data()
    {
        QTest::addColumn<bool>("pluginFolder");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("picture");
        // PCX counts as a picture only when the plug-in folder is set, GIF counts even without it,
        // and TXT does not count even with it.
        QTest::newRow("plug-in format") << true << QStringLiteral("PCX") << true;
        QTest::newRow("plug-in format, no folder set") << false << QStringLiteral("PCX") << false;
        QTest::newRow("built-in format") << false << QStringLiteral("GIF") << true;
        QTest::newRow("other") << true << QStringLiteral("TXT") << false;
    }
    void pictureRouting()
    {
        QFETCH(bool, pluginFolder);
        QFETCH(QString, extension);
        QFETCH(bool, picture);
        const QString bin = qEnvironmentVariable("QUORVEL_PROGRAM_BIN");
        QByteArray ini = "[Setting]\r\nTopWinShow=0\r\n";
        if (pluginFolder)
            ini += "[Susie_Plugin]\r\nLoadDirectory=" + bin.toUtf8() + "/Plug-in\r\n";
        Editor editor(ini);
        // The library is put into the editor's folder in every row, so the plug-in folder setting
        // alone separates the two PCX rows.
        QVERIFY(QFile::copy(bin + QStringLiteral("/Spilink.so"),
                            editor.m_dir.filePath(QStringLiteral("Spilink.so"))));
        QCOMPARE(editor->parts().documentHost->fileRouter().isPictureExtension(extension), picture);
    }

    // The menu commands bring up the converter and the version window
    // modally over the main window.
    void menuCommands_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("window");
        QTest::newRow("picture converter") << int(CommandId::ImageConvert) << QStringLiteral("IMGCFrm");
        QTest::newRow("converter on the folder")
            << int(CommandId::FolderBmpToJpeg) << QStringLiteral("IMGCFrm");
        QTest::newRow("version window") << int(CommandId::About) << QStringLiteral("HTMLVer");
    }
    void menuCommands()
    {
        QFETCH(int, command);
        QFETCH(QString, window);
        Editor editor("[Setting]\r\nTopWinShow=0\r\n");
        const auto id = CommandId(command);
        // Asked first, so that a command without a handler is told apart from one whose handler
        // fails.
        QVERIFY(editor->findChild<Commands *>()->isBound(id));
        QString shown;
        QString title;
        // Queued before run, because run does not return while the modal window is open. Capturing
        // by reference works since the local strings are still alive when the timer fires inside
        // run.
        QTimer::singleShot(0, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            // With no modal window the strings stay empty, and the comparison of the class name
            // fails after run.
            if (!modal)
                return;
            shown = QString::fromLatin1(modal->metaObject()->className());
            title = modal->windowTitle();
            // The converter's folder is added after a bar, so one string carries both facts out of
            // the timer.
            if (auto *converter = qobject_cast<IMGCFrm *>(modal))
                title += QLatin1Char('|') + converter->folder();
            // Without this the modal loop would go on and run would never return.
            modal->close();
        });
        QVERIFY(editor->findChild<Commands *>()->run(id));
        QCOMPARE(shown, window);
        if (id == CommandId::About)
            QCOMPARE(title, QStringLiteral("Quorvel のﾊﾞｰｼﾞｮﾝ情報"));
        // This command must open the converter on the folder the editor's folder pane is showing.
        if (id == CommandId::FolderBmpToJpeg)
            QCOMPARE(title, QStringLiteral("ｲﾒｰｼﾞ変換|") + editor->findChild<FolderPane *>()->folder());
    }

    // The converter's message boxes carry the title of the editor's other
    // windows.
    void converterMessagesCarryTheEditorsTitle()
    {
        Editor editor("[Setting]\r\nTopWinShow=0\r\n");
        QStringList titles;
        QTimer::singleShot(0, [&titles] {
            auto *converter = qobject_cast<IMGCFrm *>(QApplication::activeModalWidget());
            // The cast gives null both when there is no modal window and when it is another
            // window; the list of titles then stays empty and the last check fails.
            if (!converter)
                return;
            // Has to be replaced before the click, which raises the message at once.
            converter->notify = [&titles](IMGCFrm::Notice, const QString &title, const QString &) {
                titles << title;
            };
            // An empty list would end the click without a message, so one row is added by hand,
            // with the path in column 1. The file need not exist, because the run is refused
            // before any file is read.
            new QTreeWidgetItem(converter->List1, {QStringLiteral("x"), QStringLiteral("/nowhere/x.bmp")});
            converter->CheRenV->setChecked(true);
            // The number is above 32767, the highest the counter takes, so the run is refused with
            // exactly one message.
            converter->TextNaka->setText(QStringLiteral("40000"));
            converter->Command4->click();
            converter->close();
        });
        QVERIFY(editor->findChild<Commands *>()->run(CommandId::ImageConvert));
        QCOMPARE(titles, QStringList{AppVersion::title()});
    }

    // The main window hands the archive back-end's answers to the version window.
    void versionWindowListsTheArchivers()
    {
        Editor editor("[Setting]\r\nTopWinShow=0\r\n");
        // The presence of a library is set for the whole process: 2 is made present and 4 absent,
        // so that one line of each kind is expected.
        ClassArchiver::setLibraryPresent(2, true);
        ClassArchiver::setLibraryPresent(4, false);
        const ClassArchiver archiver;
        const QString text = VersionInfoText::build(QStringLiteral("0"));
        // Put back before the checks, because a failed check leaves the function at once and
        // library 4 would stay absent for the tests that follow.
        ClassArchiver::setLibraryPresent(4, true);
        // If the version were empty, the next check could pass on an empty column.
        QVERIFY(!archiver.GetVersion(2).isEmpty());
        QVERIFY2(text.contains(QStringLiteral("ZIP解凍DLL        ：") + archiver.GetDllName(2) +
                               QLatin1Char('\t') + archiver.GetVersion(2) + QLatin1Char('\t')),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("RAR解凍DLL        ：") + archiver.GetDllName(4) +
                               QStringLiteral("\t(未導入)")),
                 qPrintable(text));
    }

    void converterAlone_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("selected");
        // A file opens its folder with the file selected, a quoted folder loses its quotes and
        // selects nothing, and a path that does not exist falls back to the folder stored in the
        // settings.
        QTest::newRow("file") << QStringLiteral("pics/b.bmp") << QStringLiteral("pics")
                              << QStringLiteral("b.bmp");
        QTest::newRow("quoted folder") << QStringLiteral("\"pics\"") << QStringLiteral("pics") << QString();
        QTest::newRow("missing path") << QStringLiteral("gone/x.bmp") << QStringLiteral("kept") << QString();
    }
    void converterAlone()
    {
        QFETCH(QString, argument);
        QFETCH(QString, folder);
        QFETCH(QString, selected);
        QTemporaryDir dir;
        Folders::setProgramFolderForTesting(dir.path());
        QDir(dir.path()).mkpath(QStringLiteral("pics"));
        QDir(dir.path()).mkpath(QStringLiteral("kept"));
        for (const QString &name : {QStringLiteral("a.bmp"), QStringLiteral("b.bmp")}) {
            QImage image(2, 2, QImage::Format_RGB32);
            image.fill(Qt::white);
            QVERIFY(image.save(dir.filePath(QStringLiteral("pics/") + name), "BMP"));
        }
        QFile ini(dir.filePath(QStringLiteral("Quorvo.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // NawPath names the "kept" folder, which is where the third row has to end up.
        ini.write("[Setting]\r\nTopWinShow=0\r\nNawPath=" + dir.filePath(QStringLiteral("kept")).toUtf8() +
                  "\r\n");
        ini.close();

        // The opening quote must stand before the full path, not in its middle: it is cut off the
        // argument, the folder is put in front of the rest, and the quote is added again. The
        // closing quote stays in place.
        const QString path = argument.startsWith(QLatin1Char('"'))
                                 ? QLatin1Char('"') + dir.filePath(argument.mid(1))
                                 : dir.filePath(argument);
        // Declared before the ClassMain object that takes it, so it is also destroyed after it.
        ProgramIniFiles files;
        ClassMain start(files);
        QCOMPARE(start.Main(QStringLiteral("/CI ") + path), ClassMain::WindowsUp);
        // The converter has to come up alone, so no main window may have been made.
        QVERIFY(!start.mainWindow());
        IMGCFrm *converter = nullptr;
        // Main does not hand back the window it opens, so it is looked up among the top-level
        // widgets; hidden ones are passed over.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *candidate = qobject_cast<IMGCFrm *>(w); candidate && candidate->isVisible())
                converter = candidate;
        QVERIFY(converter);
        QCOMPARE(converter->folder(), dir.filePath(folder));
        const auto items = converter->File1->selectedItems();
        QCOMPARE(items.isEmpty() ? QString() : items.at(0)->text(), selected);
        // The guarded pointer turns null once the window is deleted, which proves that the
        // stand-alone converter frees itself after closing. The wait gives a deferred deletion the
        // event loop it needs.
        QPointer<IMGCFrm> watch(converter);
        converter->close();
        QTRY_VERIFY(!watch);
        // Reset only after the window is gone, so that the settings it writes on closing still go
        // to the temporary folder.
        Folders::setProgramFolderForTesting(QString());
    }
};

QTEST_MAIN(TstPictureStart)
#include "tst_picturestart.moc"
