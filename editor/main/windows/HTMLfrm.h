#pragma once

#include "Commands.h"
#include "MainMenus.h"
#include "MainParts.h"
#include "MainSettings.h"
#include "Toolbar1.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class ClickMenH;
class CompletionController;
class Documents;
class EditControl;
class FolderPane;
class MainBoxAids;
class MainLayout;
class FolderPaneCommands;
class HintLabel;
class InstanceLog;
class LineNumberGutter;
class MainCompletionHost;
class MainDocumentHost;
class MainFileMenu;
class MainMenuHints;
class MainMenuPreparation;
class MainStatusBar;
class MainSwitcherCommands;
class MainTagHints;
class MainTextEvents;
class MainTextProc;
class MainToolBar;
class MainViewSwitches;
class TextCommands;
class ToolBarCommands;
class TopMostWindows;

// The editor's main window: the editing box with its gutter and ruler, the
// menu bar, the tool bar (docked or floating), the status bar and the folder
// pane. Form_Load restores it from the settings file and takes the instance
// number; closing it stores the settings and gives the number up.
class HTMLfrm : public QMainWindow
{
    Q_OBJECT
public:
    HTMLfrm(IniFiles &ini, ClickMenH *menus, QWidget *parent = nullptr);
    ~HTMLfrm() override;

    // Builds everything before the first document is shown, telling each
    // step to progress when given (the splash shows them). False when the
    // start-up failed; the caller reports it and ends the process.
    using Progress = std::function<void(const QString &step)>;
    bool Form_Load(const Progress &progress = {});
    // True once the window has closed and stored its settings.
    bool unloaded() const { return m_unloaded; }

    // The start-up reaches these: the editing box for the focus, the File
    // menu for the chooser and a document named on the command line,
    // completion to read its lists under the splash, and the menus and the
    // tool bar, held off meanwhile.
    EditControl *mainText() const { return m_mainText; }
    MainFileMenu &fileMenu() const { return *m_fileMenu; }
    CompletionController &completion() const { return *m_completion; }
    const MainMenus &menus() const { return m_menus; }
    MainToolBar &toolBar() const { return *m_toolBar; }

    // The parts the window built, for tests.
    const MainParts &parts() const { return m_parts; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeWindow(const MainSettings::Window &w);
    void decorateMenus(const Progress &progress);
    void Form_Unload();
    void buildCompletion();

    IniFiles &m_ini;
    // Declared before the parts it names, so that it outlives every class
    // that keeps a reference to it.
    MainParts m_parts;
    MainSettings m_settings;
    ClickMenH *m_clickMenH;
    QWidget *m_client = nullptr;
    FolderPane *m_folderPane = nullptr;
    EditControl *m_mainText = nullptr;
    MainLayout *m_layout = nullptr;
    Commands *m_commands = nullptr;
    MainBoxAids *m_boxAids = nullptr;
    MainFileMenu *m_fileMenu = nullptr;
    ToolBarCommands *m_toolBarCommands = nullptr;
    MainSettings::Window m_window;
    std::unique_ptr<InstanceLog> m_instanceLog;
    MainSwitcherCommands *m_switcher = nullptr;
    MainMenus m_menus;
    LineNumberGutter *m_gutter = nullptr;
    std::unique_ptr<MainTextProc> m_proc;
    std::unique_ptr<MainToolBar> m_toolBar;
    std::unique_ptr<MainStatusBar> m_statusBar;
    std::unique_ptr<TopMostWindows> m_topMost;
    MainMenuHints *m_menuHints = nullptr;
    MainViewSwitches *m_viewSwitches = nullptr;
    HintLabel *m_labelText = nullptr;
    std::unique_ptr<MainDocumentHost> m_host;
    std::unique_ptr<Documents> m_documents;
    MainMenuPreparation *m_menuPreparation = nullptr;
    std::unique_ptr<MainCompletionHost> m_completionHost;
    std::unique_ptr<CompletionController> m_completion;
    MainTagHints *m_tagHints = nullptr;
    std::unique_ptr<MainTextEvents> m_events;
    std::unique_ptr<TextCommands> m_textCommands;
    FolderPaneCommands *m_folderCommands = nullptr;
    bool m_unloaded = false;
};
