#pragma once

#include <QObject>

class Commands;
class EditControl;
class EditorSettings;
class InstanceLog;
class MainDocumentHost;
class MainLayout;
class MainSettings;
class MainStatusBar;
class QWidget;

// The View menu's switches for the tool bar, the status bar and the folder
// pane, the forced redraw, and docking the floating tool bar again: shows
// the bars as asked and keeps the menu's ticks with them.
class MainViewSwitches : public QObject
{
    Q_OBJECT
public:
    // Binds the View commands; the parts outlive this object, which the
    // window owns.
    MainViewSwitches(QWidget *window, InstanceLog &instanceLog, MainDocumentHost &documentHost,
                     MainStatusBar &statusBar, Commands &commands, MainLayout &layout, MainSettings &settings,
                     EditControl *box);

    // Shows, hides, docks or floats the bars and the folder pane.
    void BarSet(int tool, int status, bool toolDkg, int dirTree);
    // The bars as the running settings hold them, laid out.
    void showBars();
    // From now on the bars follow their switches in settings, and the folder
    // pane's filter list the user filter, the archive switch and the filter
    // index switch.
    void follow(const EditorSettings &settings);
    // Whether the tool bar floats in its own window, where the View menu
    // cannot hide it.
    bool toolBarFloating() const { return m_toolBarFloating; }
    // The View menu's switches MenV(0) to (2), stored in [Bar]; refused
    // while other editors run.
    void MenV_Click(int index);

private:
    void bindCommands();
    void redraw();
    void dockToolBar();
    void refreshFiltersLater();

    QWidget *m_window;
    InstanceLog &m_instanceLog;
    MainDocumentHost &m_documentHost;
    MainStatusBar &m_statusBar;
    Commands &m_commands;
    MainLayout &m_layout;
    MainSettings &m_settings;
    EditControl *m_box;
    bool m_toolBarFloating = false;
    bool m_filtersPending = false;
};
