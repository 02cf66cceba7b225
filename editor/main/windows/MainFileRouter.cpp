/*
 * Answers the document layer's questions about files that are not text and passes such files on to
 * the shell, archive, picture and sound helpers. The object keeps only the owner window and the
 * extraction callback; the picture and archive helpers are made anew for each call, so no state
 * passes from one request to the next.
 */
#include "MainFileRouter.h"

#include "ArchiveWindows.h"
#include "ClassArchiver.h"
#include "ClassSusie.h"
#include "CommonPaths.h"
#include "DocumentsLog.h"
#include "SettingsFile.h"
#include "ShellVerbs.h"
#include "SoundFiles.h"

#include <QWidget>

MainFileRouter::MainFileRouter(QWidget *owner, std::function<void(const QString &)> extracted)
    : m_owner(owner), m_extracted(std::move(extracted))
{}

bool MainFileRouter::startProgram(const QString &program, const QStringList &arguments)
{
    // A failure is logged and also returned, so the caller can still react to it.
    const bool started = ShellVerbs::startProgram(program, arguments);
    if (!started)
        qCWarning(lcDocuments) << "program not started:" << program << arguments;
    return started;
}

bool MainFileRouter::openWithAssociatedProgram(const QString &path)
{
    const bool opened = ShellVerbs::open(path);
    if (!opened)
        qCWarning(lcDocuments) << "no program of the desktop took" << path;
    return opened;
}

bool MainFileRouter::isPictureExtension(const QString &extension)
{
    // The folder has to be set before the question is put, because this fresh object has not yet
    // been told where the plug-ins are.
    ClassSusie susie;
    // The editor takes the settings dialog's default folder; only the
    // viewer's start-up default is empty.
    susie.setLoadDirectory(SettingsFile::editor().read(SettingId::Susie_Plugin_LoadDirectory));
    return susie.IsSupportedExt(extension);
}

int MainFileRouter::archiveKind(const QString &path)
{
    return ClassArchiver().IsArchive(path, false, 1);
}

void MainFileRouter::showArchiveWindow(const QString &path)
{
    ArchiveWindows::showExtraction(m_owner, path, m_extracted);
}

bool MainFileRouter::isSoundFile(const QString &path)
{
    return SoundFiles::isPlayable(path);
}

QString MainFileRouter::soundFileRefusal(const QString &path)
{
    return SoundFiles::refusal(path);
}

void MainFileRouter::showSoundWindow(const QString &path)
{
    SoundFiles::showInPlayer(m_owner, path);
}

bool MainFileRouter::packBackupAsLzh(const QString &copyPath, QString *errorMessage)
{
    ClassArchiver archiver;
    // The archive takes the copy's own name, in the copy's folder.
    const bool packed = archiver.Archive(m_owner, copyPath, CommonPaths().CPath(copyPath, -2), QString(), 1,
                                         QStringLiteral("*.*"));
    // The message is read from the same archiver that failed, before it goes out of scope. Callers
    // that do not want the reason may pass null.
    if (!packed && errorMessage)
        *errorMessage = archiver.ErrorMessage();
    return packed;
}
