/*
 * Answers where the programs keep and look for their files: an environment variable or test
 * override wins, otherwise a platform default applies. specialFolder turns a shell number into one
 * of the other lookups or a standard location. The program folder is worked out once and kept,
 * while the others are looked up again on each call.
 */
#include "Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

// Shared by the test setter and programFolder through the reference; empty means no override.
QString &programFolderOverride()
{
    static QString folder;
    return folder;
}

// An unset and an empty variable both give "", so callers fall back to their default.
QString envFolder(const char *name)
{
    QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QString() : Folders::normalForm(value);
}

} // namespace

QString Folders::normalForm(const QString &path)
{
    if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        return path.left(path.size() - 1);
    return path;
}

bool Folders::ensureFolder(const QString &path, bool privateMode)
{
    if (path.isEmpty())
        return false;
    QFileInfo info(path);
    if (!info.isDir()) {
        if (!QDir().mkpath(path))
            return false;
        // The mode goes on the last folder alone; parents made by mkpath keep the default mode,
        // and a folder that already existed is left as it was.
        if (privateMode)
            ::chmod(QFile::encodeName(path).constData(), 0700);
    }
    // Asks with a new QFileInfo because info may have cached its answer from before the folder was
    // made.
    return QFileInfo(path).isDir();
}

const QString &Folders::programFolder()
{
    // Tested before the cached folder, so an override works even after the real one was worked
    // out, and clearing it brings that one back.
    const QString &forced = programFolderOverride();
    if (!forced.isEmpty())
        return forced;
    static const QString folder = [] {
        QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
        if (exe.isEmpty())
            exe = QCoreApplication::applicationFilePath();
        return normalForm(QFileInfo(exe).absolutePath());
    }();
    return folder;
}

void Folders::setProgramFolderForTesting(const QString &folder)
{
    programFolderOverride() = folder.isEmpty() ? QString() : normalForm(folder);
}

QString Folders::windowsFolder()
{
    QString folder = envFolder("QUORVEL_WINDOWS_DIR");
    if (folder.isEmpty()) {
        QString runtime = envFolder("XDG_RUNTIME_DIR");
        if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
            folder = runtime + QStringLiteral("/quorvel");
        else
            folder = QDir::homePath() + QStringLiteral("/.local/state/quorvel");
    }
    ensureFolder(folder, true);
    return folder;
}

QString Folders::systemFolder()
{
    QString folder = envFolder("QUORVEL_SYSTEM_DIR");
    if (!folder.isEmpty())
        return folder;
    return normalForm(QStringLiteral(QV_SYSTEM_DIR_DEFAULT));
}

QString Folders::temporaryFolder()
{
    // windowsFolder runs first and makes the parent private; mkpath alone would create it with the
    // default mode.
    QString folder = windowsFolder() + QStringLiteral("/Temp");
    ensureFolder(folder, true);
    return folder;
}

QString Folders::sendToFolder()
{
    QString folder = envFolder("QUORVEL_SENDTO_DIR");
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.local/share/nautilus/scripts");
    return folder;
}

QString Folders::specialFolder(int number)
{
    QString folder;
    switch (number) {
    case Desktop:
        folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        break;
    case MyDocuments:
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        break;
    case SendTo:
        folder = sendToFolder();
        break;
    case Windows:
        return windowsFolder();
    case System:
        return systemFolder();
    case ProgramFiles:
        // The folder that holds the program folder plays the part of the
        // place where programs are installed.
        return normalForm(QFileInfo(programFolder()).absolutePath());
    case Temporary:
        return temporaryFolder();
    default:
        return QString();
    }
    if (folder.isEmpty())
        return QString();
    folder = normalForm(folder);
    ensureFolder(folder);
    return folder;
}
