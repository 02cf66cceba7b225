#include "MainSwitcherCommands.h"

#include "AppVersion.h"
#include "Commands.h"
#include "EditorLink.h"
#include "Folders.h"
#include "HTMLfrm.h"
#include "InstanceLog.h"
#include "MainSettingKeys.h"
#include "TopMostWindows.h"

MainSwitcherCommands::MainSwitcherCommands(HTMLfrm &main, TopMostWindows &topMost, QObject *parent)
    : QObject(parent), m_main(main), m_topMost(topMost), m_link(new EditorLink(this))
{
    m_link->caption = [this] { return m_main.windowTitle(); };
    m_link->handle = [this] { return m_main.instanceHandle(); };
    m_link->activate = [this] { return bringToFront(); };
}

MainSwitcherCommands *MainSwitcherCommands::install(HTMLfrm &main, TopMostWindows &topMost)
{
    auto *commands = new MainSwitcherCommands(main, topMost, &main);
    main.commands().bind(CommandId::WindowSwitcher, commands, [commands] { commands->showSwitcher(); });
    return commands;
}

bool MainSwitcherCommands::listen()
{
    const int number = m_main.instanceLog().number();
    return number > 0 && m_link->listen(Folders::windowsFolder(), number);
}

bool MainSwitcherCommands::bringToFront()
{
    m_main.setWindowState(m_main.windowState() & ~Qt::WindowMinimized);
    m_main.show();
    m_main.raise();
    m_main.activateWindow();
    return true;
}

QList<WinShowFrm::Slot> MainSwitcherCommands::loggedSlots() const
{
    const InstanceLog &log = m_main.instanceLog();
    const int count = MainSettingKeys(m_main.settings()).int16(SettingId::AppECount);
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
    self.number = m_main.instanceLog().number();
    self.handle = m_main.instanceHandle();
    self.caption = m_main.windowTitle();
    self.programTitle = AppVersion::title();
    WinShowFrm window(entries, self, &m_main);
    window.setWindowFlags((window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    window.exec();
}
