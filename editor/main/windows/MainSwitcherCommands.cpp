#include "MainSwitcherCommands.h"

#include "AppVersion.h"
#include "Commands.h"
#include "EditorLink.h"
#include "Folders.h"
#include "HTMLfrm.h"
#include "InstanceLog.h"
#include "MainParts.h"
#include "MainSettingKeys.h"
#include "MainSettings.h"
#include "TopMostWindows.h"

MainSwitcherCommands::MainSwitcherCommands(const MainParts &parts, TopMostWindows &topMost, QObject *parent)
    : QObject(parent), m_parts(parts), m_topMost(topMost), m_link(new EditorLink(this))
{
    m_link->caption = [this] { return m_parts.window->windowTitle(); };
    m_link->handle = [this] { return instanceHandle(*m_parts.window); };
    m_link->activate = [this] { return bringToFront(); };
}

MainSwitcherCommands *MainSwitcherCommands::install(const MainParts &parts, TopMostWindows &topMost)
{
    auto *commands = new MainSwitcherCommands(parts, topMost, parts.window);
    parts.commands->bind(CommandId::WindowSwitcher, commands, [commands] { commands->showSwitcher(); });
    return commands;
}

bool MainSwitcherCommands::listen()
{
    const int number = m_parts.instanceLog->number();
    return number > 0 && m_link->listen(Folders::windowsFolder(), number);
}

bool MainSwitcherCommands::bringToFront()
{
    m_parts.window->setWindowState(m_parts.window->windowState() & ~Qt::WindowMinimized);
    m_parts.window->show();
    m_parts.window->raise();
    m_parts.window->activateWindow();
    return true;
}

QList<WinShowFrm::Slot> MainSwitcherCommands::loggedSlots() const
{
    const InstanceLog &log = *m_parts.instanceLog;
    const int count = MainSettingKeys(*m_parts.settings).int16(SettingId::AppECount);
    QList<WinShowFrm::Slot> entries;
    for (int number = 1; number <= count; ++number)
        entries.append({number, log.handleOf(number), log.documentOf(number, QString())});
    return entries;
}

void MainSwitcherCommands::showSwitcher()
{
    // The switcher lies under no other window; the state itself changes, so
    // the "Top" button and the menu check follow it.
    m_topMost.set(false);
    const QList<WinShowFrm::Slot> entries = loggedSlots();
    WinShowFrm::Self self;
    self.linkFolder = Folders::windowsFolder();
    self.number = m_parts.instanceLog->number();
    self.handle = instanceHandle(*m_parts.window);
    self.caption = m_parts.window->windowTitle();
    self.programTitle = AppVersion::title();
    WinShowFrm window(entries, self, m_parts.window);
    window.setWindowFlags((window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    window.exec();
}

qint64 MainSwitcherCommands::instanceHandle(const QWidget &window)
{
    return qint64(quint32(window.winId()));
}
