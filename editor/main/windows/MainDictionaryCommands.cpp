#include "MainDictionaryCommands.h"

#include "AppVersion.h"
#include "Commands.h"
#include "Folders.h"
#include "HTMLfrm.h"
#include "MainLog.h"
#include "NoticeBox.h"
#include "TopMostWindows.h"

#include <QApplication>
#include <QProcess>

MainDictionaryCommands::MainDictionaryCommands(HTMLfrm &main, TopMostWindows &topMost, QObject *parent)
    : QObject(parent), program(Folders::programFolder() + QStringLiteral("/SDovrel")), m_main(main),
      m_topMost(topMost)
{}

MainDictionaryCommands::~MainDictionaryCommands()
{
    // The dictionary editor outlives an editor that is closed under it:
    // destroying a running QProcess would kill it and lose its unsaved list,
    // so the object is let go with the ending editor instead.
    if (running()) {
        m_process->disconnect(this);
        m_process->setParent(nullptr);
    }
}

MainDictionaryCommands *MainDictionaryCommands::install(HTMLfrm &main, TopMostWindows &topMost)
{
    auto *commands = new MainDictionaryCommands(main, topMost, &main);
    main.commands().bind(CommandId::DovrelSettings, commands,
                         [commands] { commands->callDictionaryEditor(); });
    return commands;
}

bool MainDictionaryCommands::running() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

bool MainDictionaryCommands::callDictionaryEditor()
{
    if (m_main.countRunningInstances() > 1) {
        NoticeBox::show(&m_main, NoticeBox::Critical, AppVersion::title(), AppVersion::severalEditorsText());
        return false;
    }
    if (running())
        return false;
    // No editor window may stay above the dictionary editor.
    m_topMost.set(false);
    emit m_main.unloadAssistantWindows();

    auto *process = new QProcess(this);
    process->setProgram(program);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    connect(process, &QProcess::finished, this, &MainDictionaryCommands::restore);
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            qCWarning(lcMain) << "not started:" << program << process->errorString();
            restore();
            QApplication::beep();
            m_main.MessageToStatusBar(QStringLiteral("%1 を起動できませんでした").arg(program));
        }
    });
    m_process = process;
    m_main.setEnabled(false);
    process->start();
    return process->waitForStarted();
}

void MainDictionaryCommands::restore()
{
    if (!m_process)
        return;
    m_process->deleteLater();
    m_process = nullptr;
    m_main.setEnabled(true);
    m_main.raise();
    m_main.activateWindow();
    emit finished();
}
