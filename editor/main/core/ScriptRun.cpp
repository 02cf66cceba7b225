/*
 * Runs a generated batch script where the user can see its output. start first looks for a
 * terminal and launches the script there detached; without one, or when it does not start, the
 * script runs as a child process whose output finish hands over through the gathered signal. Both
 * routes get the same script environment, and the object schedules its own deletion on every way
 * out.
 */
#include "ScriptRun.h"

#include "MainLog.h"

#include <QFileInfo>
#include <QStandardPaths>

QString ScriptRun::terminal(const QProcessEnvironment &environment)
{
    const QStringList path =
        environment.value(QStringLiteral("PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // An empty list would make findExecutable search this process's own PATH instead of the one in
    // the given environment.
    if (path.isEmpty())
        return {};
    const QString desktop = QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator"), path);
    if (!desktop.isEmpty())
        return desktop;
    // $TERMINAL names one program, by name or by path; it is never split.
    const QString users = environment.value(QStringLiteral("TERMINAL")).trimmed();
    if (users.isEmpty())
        return {};
    // Directories can carry the executable bit too, hence the isFile test.
    if (users.contains(QLatin1Char('/')))
        return QFileInfo(users).isExecutable() && QFileInfo(users).isFile() ? users : QString();
    return QStandardPaths::findExecutable(users, path);
}

// The word sh becomes $0 of the inner shell, which makes scriptPath $1 and the prompt $2.
QStringList ScriptRun::terminalArguments(const QString &scriptPath)
{
    // The script's path and the closing prompt are arguments of the inner
    // shell, never part of its command text.
    return {QStringLiteral("-e"),
            QStringLiteral("/bin/sh"),
            QStringLiteral("-c"),
            QStringLiteral("/bin/sh \"$1\"; printf '\\n%s' \"$2\"; read -r answer"),
            QStringLiteral("sh"),
            scriptPath,
            QStringLiteral("Enter ｷｰを押すと閉じます...")};
}

ScriptRun::ScriptRun(const BatchScript &batch, const QString &documentPath, QObject *parent)
    : QObject(parent), m_batch(batch), m_documentPath(documentPath)
{}

ScriptRun::~ScriptRun() = default;

ScriptRun::Shown ScriptRun::start(const QProcessEnvironment &environment)
{
    const QProcessEnvironment scriptEnvironment = BatchScript::environment(m_documentPath, environment);
    const QString program = terminal(environment);
    if (!program.isEmpty()) {
        QProcess inTerminal;
        inTerminal.setProgram(program);
        inTerminal.setArguments(terminalArguments(m_batch.runPath()));
        inTerminal.setProcessEnvironment(scriptEnvironment);
        if (inTerminal.startDetached()) {
            deleteLater();
            return Shown::InTerminal;
        }
        qCWarning(lcMain) << "the terminal" << program << "did not start; the output is gathered instead";
    }

    m_process = new QProcess(this);
    m_batch.prepare(*m_process, m_documentPath);
    // Set after prepare, so this environment is the one in force.
    m_process->setProcessEnvironment(scriptEnvironment);
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    // A script that reads its input meets end of file at once instead of waiting for an answer
    // nobody can type.
    m_process->setStandardInputFile(QProcess::nullDevice());
    connect(m_process, &QProcess::finished, this, &ScriptRun::finish);
    m_process->start();
    // QProcess emits no finished signal for a process that failed to start, so this path has to
    // delete the object itself.
    if (!m_process->waitForStarted()) {
        qCWarning(lcMain) << "the shell did not start:" << m_process->errorString();
        deleteLater();
        return Shown::NotStarted;
    }
    m_keepRunning = std::make_unique<QEventLoopLocker>();
    return Shown::Gathered;
}

void ScriptRun::finish(int exitCode, QProcess::ExitStatus status)
{
    const QString output = QString::fromLocal8Bit(m_process->readAll());
    emit gathered(output, status == QProcess::NormalExit ? exitCode : -1);
    // Whoever shows the output holds the program from here on.
    m_keepRunning.reset();
    deleteLater();
}
