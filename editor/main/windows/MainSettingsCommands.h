#pragma once

#include <QObject>

class Commands;
class CompletionController;
class EditControl;
class InstanceLog;
class MainBoxAids;
class MainLayout;
class MainSettings;
class MainStatusBar;
class MainTagHints;
class MainViewSwitches;
class QWidget;
class TopMostWindows;

// Opens the settings dialog from the main window's settings menu. Refused
// while other editors run, because they share the settings file and would
// write their own state back over the dialog's choices.
class MainSettingsCommands : public QObject
{
    Q_OBJECT
public:
    MainSettingsCommands(QWidget *window, EditControl *mainText, MainLayout &layout, MainStatusBar &statusBar,
                         MainSettings &settings, InstanceLog &instanceLog, CompletionController &completion,
                         TopMostWindows &topMost, MainTagHints &tagHints, MainViewSwitches &viewSwitches,
                         MainBoxAids &boxAids, QObject *parent = nullptr);

    // Gives the main window's settings command its handler.
    static MainSettingsCommands *install(QWidget *window, EditControl *mainText, Commands &commands,
                                         MainLayout &layout, MainStatusBar &statusBar, MainSettings &settings,
                                         InstanceLog &instanceLog, CompletionController &completion,
                                         TopMostWindows &topMost, MainTagHints &tagHints,
                                         MainViewSwitches &viewSwitches, MainBoxAids &boxAids);

    // The menu command: false when it was refused or the dialog was cancelled.
    bool showSettings();

private:
    QWidget *m_window;
    EditControl *m_mainText;
    MainLayout &m_layout;
    MainStatusBar &m_statusBar;
    MainSettings &m_settings;
    InstanceLog &m_instanceLog;
    CompletionController &m_completion;
    TopMostWindows &m_topMost;
    MainTagHints &m_tagHints;
    MainBoxAids &m_boxAids;
    MainViewSwitches &m_viewSwitches;
};
