/*
 * Works out the temporary file's path, and lists, counts and trashes the files in its folder. The
 * steps are separate: neither deletable nor moveToTrash asks isProtected, so a caller has to do so
 * before deleting.
 */
#include "TemporaryFiles.h"

#include "ShellFileOperation.h"

#include <QDir>
#include <QFileInfo>

QString TemporaryFiles::defaultPath(const QString &programFolder)
{
    return programFolder + QStringLiteral("/TmpFiles/HTMLTempFile.htm");
}

QString TemporaryFiles::fixedName(const QString &typed, const QString &programFolder)
{
    // The test is case-sensitive, so "a.HTM" becomes "a.HTM.htm".
    if (typed.endsWith(QStringLiteral(".htm")) || typed.endsWith(QStringLiteral(".html")))
        return typed;
    if (!typed.isEmpty())
        return typed + QStringLiteral(".htm");
    return defaultPath(programFolder);
}

QString TemporaryFiles::folderOf(const QString &path)
{
    const QString trimmed = path.trimmed();
    const qsizetype slash = trimmed.lastIndexOf(u'/');
    if (slash < 0)
        return trimmed;
    // "/a.htm" keeps its slash and gives "/", while "/tmp/a.htm" gives "/tmp".
    return slash == 0 ? QStringLiteral("/") : trimmed.left(slash);
}

int TemporaryFiles::count(const QString &folder)
{
    if (folder.isEmpty())
        return 0;
    const QDir dir(folder);
    if (!dir.exists())
        return 0;
    return int(dir.entryList(QDir::Files | QDir::Hidden | QDir::System).size());
}

bool TemporaryFiles::isProtected(const QString &folder, const QString &programFolder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    // A folder that does not exist has no canonical path and counts as protected. Canonical paths
    // also see through links to a kept folder; its subfolders are not covered.
    if (canonical.isEmpty())
        return true;
    for (const QString &kept : {QStringLiteral("/"), QDir::homePath(), programFolder}) {
        if (canonical == QFileInfo(kept).canonicalFilePath())
            return true;
    }
    return false;
}

QStringList TemporaryFiles::deletable(const QString &folder)
{
    QStringList files;
    const QDir dir(folder);
    // Hidden files and links are left out, though count includes them, so the two numbers can
    // differ.
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name))
        files.append(info.absoluteFilePath());
    return files;
}

bool TemporaryFiles::moveToTrash(const QStringList &files)
{
    // An empty list is a success and starts no file operation.
    return files.isEmpty() ||
           ShellFileOperation::run(ShellFileOperation::Delete, files, {}, ShellFileOperation::AllowUndo);
}
