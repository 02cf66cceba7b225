#include "ShellFileOperation.h"

#include "CommonLog.h"
#include "Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

// Also true for a symbolic link whose target is gone: such a name is taken.
bool entryExists(const QString &path)
{
    QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool isRealFolder(const QFileInfo &info)
{
    return info.isDir() && !info.isSymLink();
}

// True when target lies inside source, where copying a folder would never end.
bool isInside(const QString &target, const QFileInfo &source)
{
    const QString t = QDir::cleanPath(QFileInfo(target).absoluteFilePath()) + u'/';
    for (const QString &s : {source.canonicalFilePath(), QDir::cleanPath(source.absoluteFilePath())}) {
        if (!s.isEmpty() && t.startsWith(s + u'/'))
            return true;
    }
    return false;
}

// The user's own trash below the data folder, made when missing. Qt makes
// only its last level, and without the levels above it would put "files"
// and "info" into the current folder and move the item there.
bool userTrashReady()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || QDir::isRelativePath(data))
        return false;
    const QString trash = data + QStringLiteral("/Trash");
    QStringList missing;
    for (QString level = trash; !entryExists(level); level = QFileInfo(level).path())
        missing.prepend(level);
    // Every level made here is private, as the data folder and the trash
    // must be.
    const auto own = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    for (const QString &level : missing) {
        if (!QDir().mkdir(level, own))
            return false;
    }
    return QFileInfo(trash).isDir();
}

} // namespace

QStringList ShellFileOperation::splitList(const QString &list)
{
    QStringList names;
    for (const QString &name : list.split(QChar(u'\0'))) {
        if (name.isEmpty())
            break;
        names << name;
    }
    return names;
}

bool ShellFileOperation::run(int operation, const QStringList &from, const QStringList &to, int flags)
{
    // Callers show at most a summary; the line says which operation on which items stopped.
    const bool done = perform(operation, from, to, flags);
    if (!done)
        qCWarning(lcCommon) << "file operation" << operation << "stopped:" << from << "to" << to;
    return done;
}

bool ShellFileOperation::perform(int operation, const QStringList &from, const QStringList &to, int flags)
{
    if (from.isEmpty())
        return false;
    const bool replace = flags & NoConfirmation;
    switch (operation) {
    case Delete:
        for (const QString &path : from) {
            if (!removeItem(path, flags & AllowUndo))
                return false;
        }
        return true;
    case Rename:
        if (from.size() != 1 || to.size() != 1 || !entryExists(from[0]) || entryExists(to[0]))
            return false;
        return std::rename(QFile::encodeName(from[0]).constData(), QFile::encodeName(to[0]).constData()) == 0;
    case Move:
    case Copy: {
        const bool multi = (flags & MultiDestFiles) && to.size() == from.size();
        if (!multi && to.size() != 1)
            return false;
        for (qsizetype i = 0; i < from.size(); ++i) {
            QString target = multi ? to[i] : to[0];
            const bool into = (!multi && from.size() > 1) || QFileInfo(target).isDir();
            if (into) {
                if (!Folders::ensureFolder(target))
                    return false;
                target = Folders::normalForm(target) + u'/' + QFileInfo(from[i]).fileName();
            } else if (!Folders::ensureFolder(QFileInfo(target).absolutePath())) {
                return false;
            }
            if (!transfer(from[i], target, operation == Move, replace))
                return false;
        }
        return true;
    }
    default:
        return false;
    }
}

bool ShellFileOperation::transfer(const QString &source, const QString &target, bool move, bool replace)
{
    QFileInfo s(source);
    if (!entryExists(source) || isInside(target, s))
        return false;
    QFileInfo t(target);
    if (entryExists(target)) {
        if (!replace || isRealFolder(s) || isRealFolder(t))
            return false;
        if (!s.canonicalFilePath().isEmpty() && s.canonicalFilePath() == t.canonicalFilePath())
            return false;
    }
    if (move) {
        if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0)
            return true;
        // Only a move to another file system is done by copying.
        if (errno != EXDEV)
            return false;
        return copyItem(source, target, replace) && removeItem(source, false);
    }
    return copyItem(source, target, replace);
}

bool ShellFileOperation::copyItem(const QString &source, const QString &target, bool replace)
{
    QFileInfo s(source);
    if (s.isSymLink())
        return (!replace || !entryExists(target) || QFile::remove(target)) &&
               QFile::link(s.symLinkTarget(), target);
    if (!s.isDir())
        return copyFile(source, target, replace);
    if (!QDir().mkdir(target))
        return false;
    const auto entries =
        QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (!copyItem(entry.filePath(), target + u'/' + entry.fileName(), false))
            return false;
    }
    return true;
}

bool ShellFileOperation::copyFile(const QString &source, const QString &target, bool replace)
{
    if (!replace && entryExists(target))
        return false;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // The target appears whole or not at all, even when replacing a file.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return false;
        }
    }
    if (in.error() != QFileDevice::NoError || !out.setPermissions(in.permissions())) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

bool ShellFileOperation::removeItem(const QString &path, bool toTrash)
{
    if (!entryExists(path))
        return false;
    if (toTrash)
        return userTrashReady() && QFile::moveToTrash(path);
    if (isRealFolder(QFileInfo(path)))
        return QDir(path).removeRecursively();
    return ::unlink(QFile::encodeName(path).constData()) == 0;
}
