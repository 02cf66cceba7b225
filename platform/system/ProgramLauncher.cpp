#include "ProgramLauncher.h"

#include <QProcess>

#include <unistd.h>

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
    // The program stays a child of this process, so that it is collected as
    // soon as it ends: started through a second fork it would be left to
    // whichever process adopts orphans, and where this process is that one
    // (the first process of a container), it would stay defunct. The object
    // is let go when the program ends and never destroyed while it runs,
    // since that would end the program: one still running when this process
    // ends outlives it.
    auto *process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    process->setWorkingDirectory(workingDirectory);
    process->setInputChannelMode(QProcess::ForwardedInputChannel);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // A session of its own, as a detached program has: the caller's
    // terminal and its signals do not reach it.
    process->setChildProcessModifier([] { ::setsid(); });
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    if (pid)
        *pid = process->processId();
    return true;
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
