/*
 * Answers other editors through an EditorLink and opens the modal switcher window. The link
 * receives callbacks for caption, handle and activation when the object is made, but it starts
 * listening only when listen finds an instance number above zero. Link and switcher take this
 * window's handle from the same function and use the same folder, so both describe the editor
 * alike.
 */
#include "MainSwitcherCommands.h"

#include "AppVersion.h"
#include "Commands.h"
#include "EditorLink.h"
#include "Folders.h"
#include "InstanceLog.h"
#include "MainSettingKeys.h"
#include "MainSettings.h"
#include "TopMostWindows.h"

MainSwitcherCommands::MainSwitcherCommands(QWidget *window, MainSettings &settings, InstanceLog &instanceLog,
                                           TopMostWindows &topMost, QObject *parent)
    : QObject(parent), m_window(window), m_settings(settings), m_instanceLog(instanceLog), m_topMost(topMost),
      m_link(new EditorLink(this))
{
    // The callbacks read the window at the moment they are called, so a title changed later is
    // reported correctly.
    m_link->caption = [this] { return m_window->windowTitle(); };
    m_link->handle = [this] { return instanceHandle(*m_window); };
    m_link->activate = [this] { return bringToFront(); };
}

MainSwitcherCommands *MainSwitcherCommands::install(QWidget *window, Commands &commands,
                                                    MainSettings &settings, InstanceLog &instanceLog,
                                                    TopMostWindows &topMost)
{
    // The window is passed twice: as the window to work on and as the QObject parent that deletes
    // the object.
    auto *made = new MainSwitcherCommands(window, settings, instanceLog, topMost, window);
    commands.bind(CommandId::WindowSwitcher, made, [made] { made->showSwitcher(); });
    return made;
}

bool MainSwitcherCommands::listen()
{
    const int number = m_instanceLog.number();
    // Without a positive number the link is not started and the result is false.
    return number > 0 && m_link->listen(Folders::windowsFolder(), number);
}

bool MainSwitcherCommands::bringToFront()
{
    // Clears just the minimized bit, so a window that was maximized before comes back maximized.
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return true;
}

QList<WinShowFrm::Slot> MainSwitcherCommands::loggedSlots() const
{
    const InstanceLog &log = m_instanceLog;
    const int count = MainSettingKeys(m_settings).int16(SettingId::AppECount);
    QList<WinShowFrm::Slot> entries;
    // Numbers start at 1, and each one gets an entry whatever the log holds for it: a count of 3
    // gives slots 1, 2 and 3, a count of 0 an empty list.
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
    self.number = m_instanceLog.number();
    self.handle = instanceHandle(*m_window);
    self.caption = m_window->windowTitle();
    self.programTitle = AppVersion::title();
    WinShowFrm window(entries, self, m_window);
    // Swaps the window type for a dialog and keeps the other flag bits.
    window.setWindowFlags((window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    window.exec();
}

qint64 MainSwitcherCommands::instanceHandle(const QWidget &window)
{
    // Keeps the low 32 bits and widens them unsigned, so the handle is never negative: 0xFFFFFFFF
    // becomes 4294967295, not -1.
    return qint64(quint32(window.winId()));
}
