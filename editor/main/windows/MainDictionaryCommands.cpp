/*
 * Runs the dictionary editor as a child process while the main window is disabled.
 * callDictionaryEditor() checks that no other editor and no earlier child is running, unloads the
 * completion windows and starts the process. The normal end, a crash and a failed start all lead
 * to restore(), which enables the window and emits finished(). m_process marks a run in progress
 * and is cleared there.
 */
#include "MainDictionaryCommands.h"

#include "AppVersion.h"
#include "Commands.h"
#include "CompletionController.h"
#include "Folders.h"
#include "InstanceLog.h"
#include "MainLog.h"
#include "MainStatusBar.h"
#include "NoticeBox.h"
#include "TopMostWindows.h"

#include <QApplication>
#include <QProcess>
#include <QWidget>

MainDictionaryCommands::MainDictionaryCommands(QWidget *window, MainStatusBar &statusBar,
                                               InstanceLog &instanceLog, CompletionController &completion,
                                               TopMostWindows &topMost, QObject *parent)
    : QObject(parent), program(Folders::programFolder() + QStringLiteral("/SDovrel")), m_window(window),
      m_statusBar(statusBar), m_instanceLog(instanceLog), m_completion(completion), m_topMost(topMost)
{}

MainDictionaryCommands::~MainDictionaryCommands()
{
    // The dictionary editor outlives an editor that is closed under it:
    // destroying a running QProcess would kill it and lose its unsaved list,
    // so the object is let go with the ending editor instead.
    if (running()) {
        // Cuts the connections to this object, so the end of the process cannot call restore() on
        // a destroyed one.
        m_process->disconnect(this);
        // Without a parent the process is no longer deleted along with this object's children.
        m_process->setParent(nullptr);
    }
}

MainDictionaryCommands *MainDictionaryCommands::install(QWidget *window, Commands &commands,
                                                        MainStatusBar &statusBar, InstanceLog &instanceLog,
                                                        CompletionController &completion,
                                                        TopMostWindows &topMost)
{
    auto *made = new MainDictionaryCommands(window, statusBar, instanceLog, completion, topMost, window);
    commands.bind(CommandId::DovrelSettings, made, [made] { made->callDictionaryEditor(); });
    return made;
}

bool MainDictionaryCommands::running() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

bool MainDictionaryCommands::callDictionaryEditor()
{
    // The count includes this editor: 1 means it is alone, 2 or more means others are open.
    if (m_instanceLog.countRunningEditors() > 1) {
        NoticeBox::show(m_window, NoticeBox::Critical, AppVersion::title(), AppVersion::severalEditorsText());
        return false;
    }
    if (running())
        return false;
    // No editor window may stay above the dictionary editor.
    m_topMost.set(false);
    m_completion.unloadAssistantWindows();

    auto *process = new QProcess(this);
    process->setProgram(program);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    connect(process, &QProcess::finished, this, &MainDictionaryCommands::restore);
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        // QProcess emits no finished() when the start fails, so the window must be restored here.
        // After a crash finished() does follow, and other errors are left to it.
        if (error == QProcess::FailedToStart) {
            qCWarning(lcMain) << "not started:" << program << process->errorString();
            restore();
            QApplication::beep();
            m_statusBar.notice(QStringLiteral("%1 を起動できませんでした").arg(program));
        }
    });
    // Set, with the window disabled, before start(): a failure may be reported before this
    // function returns, and restore() does nothing while m_process is null.
    m_process = process;
    m_window->setEnabled(false);
    process->start();
    // Blocks until the process has started or failed, so a failed start is already known to the
    // caller as false.
    return process->waitForStarted();
}

void MainDictionaryCommands::restore()
{
    // A second call finds the pointer cleared and stops, so finished() is emitted once for each
    // run.
    if (!m_process)
        return;
    // Deletion is deferred because this runs inside a signal of the process itself.
    m_process->deleteLater();
    m_process = nullptr;
    m_window->setEnabled(true);
    m_window->raise();
    m_window->activateWindow();
    emit finished();
}
