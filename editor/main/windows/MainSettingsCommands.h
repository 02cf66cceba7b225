#pragma once

#include <QObject>

struct MainParts;
class MainBoxAids;
class MainTagHints;
class MainViewSwitches;
class TopMostWindows;

// Opens the settings dialog from the main window's settings menu. Refused
// while other editors run, because they share the settings file and would
// write their own state back over the dialog's choices.
class MainSettingsCommands : public QObject
{
    Q_OBJECT
public:
    MainSettingsCommands(const MainParts &parts, TopMostWindows &topMost, MainTagHints &tagHints,
                         MainViewSwitches &viewSwitches, MainBoxAids &boxAids, QObject *parent = nullptr);

    // Gives the main window's settings command its handler.
    static MainSettingsCommands *install(const MainParts &parts, TopMostWindows &topMost,
                                         MainTagHints &tagHints, MainViewSwitches &viewSwitches,
                                         MainBoxAids &boxAids);

    // The menu command: false when it was refused or the dialog was cancelled.
    bool showSettings();

private:
    const MainParts &m_parts;
    TopMostWindows &m_topMost;
    MainTagHints &m_tagHints;
    MainBoxAids &m_boxAids;
    MainViewSwitches &m_viewSwitches;
};
