#include "ProgramLauncher.h"

#include <QProcess>

QStringList ProgramLauncher::splitCommandLine(const QString &commandLine)
{
    return QProcess::splitCommand(commandLine);
}

QString ProgramLauncher::substitute(const QString &argument, const QString &path, const QString &dir)
{
    static const QString PathToken = QStringLiteral("%PATH%");
    static const QString DirToken = QStringLiteral("%DIR%");
    QString result;
    result.reserve(argument.size());
    qsizetype i = 0;
    while (i < argument.size()) {
        const QStringView rest = QStringView(argument).sliced(i);
        if (rest.startsWith(PathToken)) {
            result += path;
            i += PathToken.size();
        } else if (rest.startsWith(DirToken)) {
            result += dir;
            i += DirToken.size();
        } else {
            result += argument.at(i);
            ++i;
        }
    }
    return result;
}

QStringList ProgramLauncher::expandCommandLine(const QString &commandLine, const QString &path,
                                               const QString &dir)
{
    QStringList arguments = splitCommandLine(commandLine);
    for (QString &argument : arguments)
        argument = substitute(argument, path, dir);
    return arguments;
}

bool ProgramLauncher::startDetached(const QString &program, const QStringList &arguments,
                                    const QString &workingDirectory, qint64 *pid)
{
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments, workingDirectory, pid);
}

bool ProgramLauncher::startCommandLine(const QString &commandLine, const QString &path, const QString &dir,
                                       qint64 *pid)
{
    QStringList arguments = expandCommandLine(commandLine, path, dir);
    if (arguments.isEmpty())
        return false;
    const QString program = arguments.takeFirst();
    return startDetached(program, arguments, QString(), pid);
}
