#include "MainSwitcherCommands.h"

#include "AppVersion.h"
#include "Commands.h"
#include "EditorLink.h"
#include "Folders.h"
#include "HTMLfrm.h"
#include "InstanceLog.h"
#include "MainSettingKeys.h"
#include "QorvState.h"

namespace {
constexpr int NotTopMost = -2;
}

MainSwitcherCommands::MainSwitcherCommands(HTMLfrm &main, QObject *parent)
    : QObject(parent), m_main(main), m_link(new EditorLink(this))
{
    m_link->caption = [this] { return m_main.windowTitle(); };
    m_link->handle = [this] { return m_main.instanceHandle(); };
    m_link->activate = [this] { return bringToFront(); };
}

MainSwitcherCommands *MainSwitcherCommands::install(HTMLfrm &main)
{
    auto *commands = new MainSwitcherCommands(main, &main);
    main.commands().bind(CommandId::WindowSwitcher, commands, [commands] { commands->showSwitcher(); });
    return commands;
}

bool MainSwitcherCommands::listen()
{
    return sQorv.InstanceNumber > 0 && m_link->listen(Folders::windowsFolder(), sQorv.InstanceNumber);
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
    sQorv.WindowTopMost = NotTopMost;
    m_main.FormsTopMostRefresh();
    const QList<WinShowFrm::Slot> entries = loggedSlots();
    WinShowFrm::Self self;
    self.linkFolder = Folders::windowsFolder();
    self.number = sQorv.InstanceNumber;
    self.handle = m_main.instanceHandle();
    self.caption = m_main.windowTitle();
    self.programTitle = AppVersion::title();
    WinShowFrm window(entries, self, &m_main);
    window.setWindowFlags((window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    window.exec();
}
