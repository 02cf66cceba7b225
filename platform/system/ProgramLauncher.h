#pragma once

#include <QString>
#include <QStringList>

// Starts programs with an argument list, never through a shell, so that no
// text handed over (a file name with blanks, quotes, ";" or "$(...)") can
// change what runs.
class ProgramLauncher
{
public:
    // Splits a command line into arguments: blanks separate, double quotes
    // group, and three double quotes in a row stand for one literal quote.
    static QStringList splitCommandLine(const QString &commandLine);

    // The argument with every "%PATH%" replaced by path and every "%DIR%" by
    // dir, in one left-to-right pass: text that a replacement inserts is never
    // searched again, so a "%DIR%" inside the path stays as it is.
    static QString substitute(const QString &argument, const QString &path, const QString &dir);

    // Splits a registered command line first and then substitutes inside each
    // argument, so that the path and folder are always whole arguments.
    static QStringList expandCommandLine(const QString &commandLine, const QString &path, const QString &dir);

    // Starts program with the arguments, detached: the call returns once the
    // program runs, the program has a session of its own and outlives the
    // caller. While both run it stays the caller's child, collected by the
    // caller's event loop when it ends. An empty workingDirectory keeps the
    // caller's. True when the program was started; its process id goes to pid.
    static bool startDetached(const QString &program, const QStringList &arguments,
                              const QString &workingDirectory = QString(), qint64 *pid = nullptr);

    // Expands a registered command line and starts its first element with the
    // rest as arguments; false for an empty line or when nothing was started.
    static bool startCommandLine(const QString &commandLine, const QString &path, const QString &dir,
                                 qint64 *pid = nullptr);
};
