/*
 * Resolves a target to a checked URL and passes it to the current backend, or refuses it before
 * the desktop hears of it. open() takes its URL from openableUrl(), which sends paths and file:
 * URLs alike through openableFile(); explore() and properties() check the disk themselves.
 * startProgram() goes by the same isProgramFile() test that makes openableFile() refuse, so a file
 * is either opened or started, not both. The verbs that need the desktop share one backend
 * pointer, which setBackend() swaps.
 */
#include "ShellVerbs.h"

#include "ProgramLauncher.h"
#include "ShellBackend.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

ShellBackend *desktopBackend()
{
    static DesktopShellBackend backend;
    return &backend;
}

// Answers a reference to the static pointer, so that setBackend() can assign through it; the first
// call sets it to the desktop backend.
ShellBackend *&currentBackend()
{
    static ShellBackend *backend = desktopBackend();
    return backend;
}

bool isAllowedScheme(const QString &scheme)
{
    static const QStringList Allowed = {QStringLiteral("http"), QStringLiteral("https"),
                                        QStringLiteral("ftp"), QStringLiteral("mailto"),
                                        QStringLiteral("file")};
    return Allowed.contains(scheme);
}

// "scheme:" at the start; an absolute path never has one.
bool hasScheme(const QString &target)
{
    static const QRegularExpression SchemePrefix(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    return SchemePrefix.match(target).hasMatch();
}

std::optional<QUrl> openableFile(const QString &path)
{
    const QFileInfo info(path);
    // Folders pass although they usually carry the execute bit, since isProgramFile() asks for a
    // regular file; a link is judged by its target.
    if (!info.exists() || ShellVerbs::isProgramFile(path))
        return std::nullopt;
    return QUrl::fromLocalFile(QDir::cleanPath(info.absoluteFilePath()));
}

QString existingFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() ? QDir::cleanPath(info.absoluteFilePath()) : QString();
}

} // namespace

std::optional<QUrl> ShellVerbs::openableUrl(const QString &target)
{
    if (target.isEmpty())
        return std::nullopt;
    // A relative file name that merely looks like "word:rest" is still a file
    // when it exists; the file checks apply to it like to any other.
    if (!hasScheme(target) || QFileInfo::exists(target))
        return openableFile(target);
    const QUrl url(target);
    if (!url.isValid() || !isAllowedScheme(url.scheme().toLower()))
        return std::nullopt;
    if (url.isLocalFile())
        return openableFile(url.toLocalFile());
    return url;
}

bool ShellVerbs::open(const QString &target)
{
    const auto url = openableUrl(target);
    return url && currentBackend()->openUrl(*url);
}

bool ShellVerbs::explore(const QString &folder)
{
    const QString path = existingFolder(folder);
    return !path.isEmpty() && currentBackend()->openUrl(QUrl::fromLocalFile(path));
}

bool ShellVerbs::properties(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    return currentBackend()->showItemProperties(
        QUrl::fromLocalFile(QDir::cleanPath(info.absoluteFilePath())));
}

bool ShellVerbs::isProgramFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

bool ShellVerbs::startProgram(const QString &program, const QStringList &arguments)
{
    if (!isProgramFile(program))
        return false;
    return ProgramLauncher::startDetached(QFileInfo(program).absoluteFilePath(), arguments);
}

ShellBackend *ShellVerbs::setBackend(ShellBackend *backend)
{
    // Read before the assignment, and not null, as nullptr is replaced by the desktop backend;
    // passing it back later restores the earlier state.
    ShellBackend *previous = currentBackend();
    currentBackend() = backend ? backend : desktopBackend();
    return previous;
}
