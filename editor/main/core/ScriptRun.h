#pragma once

#include "BatchScript.h"

#include <QEventLoopLocker>
#include <QObject>
#include <QProcess>

#include <memory>

// One run of the single-file runner's generated script, so that the user
// sees what it prints: in the desktop's terminal when there is one
// ("x-terminal-emulator", else the program named by $TERMINAL), which stays
// open until Enter is pressed; otherwise the output is gathered and handed
// over once the script has ended. The document's names reach the script only
// through the environment that BatchScript prepares. While a gathered run
// goes on, the program does not end for want of a window. The object deletes
// itself once it has reported.
class ScriptRun : public QObject
{
    Q_OBJECT
public:
    enum class Shown
    {
        InTerminal,
        Gathered,
        NotStarted
    };

    // The terminal program found in the environment's PATH; "" when none.
    static QString terminal(const QProcessEnvironment &environment);
    // The arguments that make the terminal run the script and wait for Enter.
    static QStringList terminalArguments(const QString &scriptPath);

    ScriptRun(const BatchScript &batch, const QString &documentPath, QObject *parent = nullptr);
    ~ScriptRun() override;

    // Starts the generated script (already written); answers how its output
    // is shown. NotStarted when not even the shell could be started: the
    // object then deletes itself without a signal.
    Shown start(const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

signals:
    // A gathered run ended: everything it printed, standard output and error
    // in the order written, and its exit status (-1 when it crashed).
    void gathered(const QString &output, int exitCode);

private:
    void finish(int exitCode, QProcess::ExitStatus status);

    const BatchScript m_batch;
    const QString m_documentPath;
    QProcess *m_process = nullptr;
    std::unique_ptr<QEventLoopLocker> m_keepRunning;
};
