/*
 * Connects the picture and version commands to what they open. The converter and the version
 * window are built afresh for each call and run modally, so neither keeps state between calls,
 * while the picture viewer is started as a separate process. The handlers hold the folder pane by
 * pointer and the document host by reference, so both must outlive the bindings. They read the
 * pane's folder when the command runs, not when it is bound.
 */
#include "MainPictureCommands.h"
#include "MainDocumentHost.h"

#include "AppVersion.h"
#include "ClassArchiver.h"
#include "Commands.h"
#include "CommonPaths.h"
#include "CommonShell.h"
#include "FolderPane.h"
#include "Folders.h"
#include "HTMLVer.h"
#include "IMGCFrm.h"
#include "MainLog.h"
#include "ProgramLauncher.h"
#include "VersionInfoText.h"
#include "ViewFrm.h"

#include <QIcon>

namespace {

// Loads the converter afresh, optionally on a folder, and runs it modally
// over the main window.
void showConverter(QWidget *window, const MainDocumentHost &documentHost, const QString *folder)
{
    IMGCFrm converter(AppVersion::title(), documentHost.workingFolder(), QString(), false);
    // A folder that does not exist falls back to My Documents. With nullptr, setFolder is not
    // called and the converter has just the working folder passed to its constructor.
    if (folder) {
        const CommonPaths paths;
        converter.setFolder(paths.PathExists(*folder) ? *folder
                                                      : paths.GetSystemDirectory(Folders::MyDocuments));
    }
    CommonShell().ShowModalWindow(&converter, window);
}

} // namespace

void MainPictureCommands::showVersion(QWidget *owner)
{
    HTMLVer::Program program;
    program.title = AppVersion::title();
    program.major = AppVersion::major();
    program.minor = AppVersion::minor();
    program.revision = AppVersion::revision();
    program.copyright = AppVersion::legalNotice();
    program.icon = QIcon(QStringLiteral(":/quorvo/quorvo.svg")).pixmap(48, 48);
    // The player's library is counted by the version window, so it closes
    // first (which also ends playback).
    ViewFrm::unload();
    HTMLVer version(program);
    CommonShell().ShowModalWindow(&version, owner);
}

void MainPictureCommands::wire(QWidget *window, Commands &commands, FolderPane *folderPane,
                               const MainDocumentHost &documentHost)
{
    // The version window lists the archiver libraries as the archive
    // back-end reports them.
    VersionInfoText::setArchiverVersionHook([](int library) { return ClassArchiver().GetVersion(library); });
    // Both hooks build a temporary ClassArchiver for each query, so they capture nothing and no
    // archiver object outlives the call.
    VersionInfoText::setArchiverNameHook([](int library) { return ClassArchiver().GetDllName(library); });

    commands.bind(CommandId::ImageConvert, window,
                  [window, &documentHost] { showConverter(window, documentHost, nullptr); });
    commands.bind(CommandId::FolderBmpToJpeg, window, [window, folderPane, &documentHost] {
        // showConverter uses the pointer only during the call, so the address of this local is
        // enough.
        const QString folder = folderPane->folder();
        showConverter(window, documentHost, &folder);
    });
    commands.bind(CommandId::FolderViewer, window, [folderPane] {
        // The viewer is looked for in the program's own folder and gets the pane's folder as its
        // single argument.
        const QString viewer = Folders::programFolder() + QStringLiteral("/Kestrow");
        if (!ProgramLauncher::startDetached(viewer, {folderPane->folder()}))
            qCWarning(lcMain) << "the picture viewer did not start:" << viewer;
    });
    commands.bind(CommandId::About, window, [window] { showVersion(window); });
}
