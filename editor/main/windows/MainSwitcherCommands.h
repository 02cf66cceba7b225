#pragma once

#include "WinShowFrm.h"

#include <QObject>

class QWidget;

class Commands;
class EditorLink;
class InstanceLog;
class MainSettings;
class TopMostWindows;

// The window switcher of the Tools menu, and this editor's side of it: once
// the editor holds its instance number it answers other editors' switchers.
class MainSwitcherCommands : public QObject
{
    Q_OBJECT
public:
    MainSwitcherCommands(QWidget *window, MainSettings &settings, InstanceLog &instanceLog,
                         TopMostWindows &topMost, QObject *parent = nullptr);

    // Gives the command its handler; the object lives as long as the window.
    static MainSwitcherCommands *install(QWidget *window, Commands &commands, MainSettings &settings,
                                         InstanceLog &instanceLog, TopMostWindows &topMost);

    // Starts answering other editors under this editor's instance number.
    bool listen();
    // The instance log's slots 1 to [Setting] AppECount, as the switcher lists them.
    QList<WinShowFrm::Slot> loggedSlots() const;
    // Shows the switcher modally, owned by the main window.
    void showSwitcher();
    // Restores the main window when minimized and brings it to the front.
    bool bringToFront();
    // What other editors reach the editor with this main window by, as the
    // instance log keeps it.
    static qint64 instanceHandle(const QWidget &window);

private:
    QWidget *m_window;
    MainSettings &m_settings;
    InstanceLog &m_instanceLog;
    TopMostWindows &m_topMost;
    EditorLink *m_link;
};
