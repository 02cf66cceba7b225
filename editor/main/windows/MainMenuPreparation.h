#pragma once

#include "CommandTable.h"

#include <QObject>

#include <array>

class ClickMenH;
class Commands;
class EditControl;
class FolderPane;
class MainDocumentHost;
class MainFileMenu;
class MainSettings;
class MainToolBar;
class MainViewSwitches;
class MenuItems;
class QMenu;
class QStatusBar;
class TopMostWindows;

// Keeps the menus up to date: the document's state as the commands see it,
// every command's enabled state from that state, and the captions and check
// marks of the File, Edit and Settings menus as they open.
class MainMenuPreparation : public QObject
{
    Q_OBJECT
public:
    // The parts the menus show belong to the window, which outlives this
    // object and owns it.
    MainMenuPreparation(Commands &commands, MenuItems &items, const std::array<QMenu *, 5> &topMenus,
                        ClickMenH *clickMenH, EditControl *box, MainSettings &settings,
                        MainDocumentHost &host, MainFileMenu &fileMenu, TopMostWindows &topMost,
                        MainViewSwitches &viewSwitches, MainToolBar &toolBar, QStatusBar *statusBar,
                        FolderPane *folderPane, QObject *parent);

    // Brings a top-level menu (0 to 4) up to date as it opens: every
    // command's enabled state, then the captions and check marks of the
    // File, Edit and Settings menus.
    void Menu_Click(int index);
    // The document's state as the commands see it.
    CommandState commandState() const;
    // Enables the HTML assistance items that the document's kind and the
    // box's read-only state allow (items without a command stay disabled).
    void HtmlNavigationRefresh();

private:
    void connectCommandState();
    void prepareEditMenu();
    void prepareSettingsMenu();
    void prepareSubmenus();

    Commands &m_commands;
    MenuItems &m_items;
    const std::array<QMenu *, 5> &m_topMenus;
    ClickMenH *m_clickMenH;
    EditControl *m_box;
    MainSettings &m_settings;
    MainDocumentHost &m_host;
    MainFileMenu &m_fileMenu;
    TopMostWindows &m_topMost;
    MainViewSwitches &m_viewSwitches;
    MainToolBar &m_toolBar;
    QStatusBar *m_statusBar;
    FolderPane *m_folderPane;
    bool m_htmlAllowed = false;
    bool m_clipboardText = false;
};
