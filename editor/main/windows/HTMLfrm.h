#pragma once

#include "Commands.h"
#include "MainMenus.h"
#include "MainSettings.h"
#include "Toolbar1.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class ClickMenH;
class CompletionController;
class Documents;
class EditControl;
class FolderPane;
class HintLabel;
class InstanceLog;
class MainSwitcherCommands;
class LineNumberGutter;
class MainBoxAids;
class MainCompletionHost;
class MainDocumentHost;
class MainFileMenu;
class MainLayout;
class MainMenuHints;
class MainMenuPreparation;
class MainStatusBar;
class MainTagHints;
class MainToolBar;
class MainViewSwitches;
class MainTextEvents;
class MainTextProc;
class QLabel;
class QMimeData;
class QTimer;
class QToolBar;
class TextCommands;
class FolderPaneCommands;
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

    // The editing box.
    EditControl *MainText() const { return m_mainText; }
    // Every command by id: subsystems bind their handlers here.
    Commands &commands() const { return *m_commands; }
    // The items of the menu bar: command items, views and parts.
    MenuItems &items() { return m_menus.items; }
    // The top-level menus Menu(0) to Menu(4).
    const std::array<QMenu *, 5> &topMenus() const { return m_menus.top; }
    // The pop-up menu holder.
    ClickMenH *clickMenH() const { return m_clickMenH; }
    // The tool bar ToolBar(0), wherever it sits.
    QToolBar *toolBar() const;
    // The floating tool window while it exists.
    Toolbar1 *toolbar1() const;
    // The folder pane (DirFrame) with its tree, filter and file list.
    FolderPane *folderPane() const { return m_dirFrame; }
    // The completion pop-up and favourites palette, with their triggers.
    CompletionController &completion() const { return *m_completion; }

    // The instance log entry of this editor.
    InstanceLog &instanceLog() const { return *m_instanceLog; }
    // The main window's settings file.
    MainSettings &settings() { return m_settings; }
    // The document module working on the editing box.
    Documents &documents() const { return *m_documents; }
    // The document layer's view of this window.
    MainDocumentHost &documentHost() const { return *m_host; }
    // What other editors reach this one by, as the instance log keeps it.
    qint64 instanceHandle() const;

    // Text of status-bar panel 1 to 5.
    QString panelText(int panel) const;
    void setPanelText(int panel, const QString &text);
    // A notice in panel 1 with a time stamp; "" clears the panel.
    void MessageToStatusBar(const QString &text);

    // What the start-up asks of the File menu: the new-document and
    // recent-file chooser (grey leaves its start-up box greyed so that
    // closing keeps [Setting] WinF), and opening a document named on the
    // command line after the save question.
    void showChooser(bool recentPage, bool grey);
    void openDocument(const QString &path);

    // Gives the editing box and its caret line the colours of a scheme;
    // answers the label applied (the default one for an unknown label).
    QString ApplyColorScheme(const QString &label);
    // Labels the outside-program items of the Tools menu from the settings.
    void SetAppMenu();

    // The save question before the document is replaced or the window
    // closes; true lets the caller go on. The document layer answers it;
    // replaceable so a test can answer without a box.
    std::function<bool(const QString &caption)> FileReEditReturn;
    // Counts the running editors; replaceable so a test can pretend others run.
    std::function<int()> countRunningInstances;

signals:
    // Files were dropped on the window: the completion pop-up and the
    // favourites palette are unloaded, so their lists are read anew.
    void unloadAssistantWindows();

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
    void unloadCompletionWindows();

    IniFiles &m_ini;
    MainSettings m_settings;
    MainSettings::Window m_window;
    std::unique_ptr<InstanceLog> m_instanceLog;
    Commands *m_commands = nullptr;
    MainSwitcherCommands *m_switcher = nullptr;
    MainMenus m_menus;
    ClickMenH *m_clickMenH;
    QWidget *m_client = nullptr;
    EditControl *m_mainText = nullptr;
    LineNumberGutter *m_gutter = nullptr;
    std::unique_ptr<MainTextProc> m_proc;
    std::unique_ptr<MainToolBar> m_toolBar;
    std::unique_ptr<MainStatusBar> m_statusBar;
    std::unique_ptr<TopMostWindows> m_topMost;
    MainBoxAids *m_boxAids = nullptr;
    MainMenuHints *m_menuHints = nullptr;
    MainViewSwitches *m_viewSwitches = nullptr;
    FolderPane *m_dirFrame = nullptr;
    MainLayout *m_layout = nullptr;
    HintLabel *m_labelText = nullptr;
    std::unique_ptr<MainDocumentHost> m_host;
    std::unique_ptr<Documents> m_documents;
    MainFileMenu *m_fileMenu = nullptr;
    MainMenuPreparation *m_menuPreparation = nullptr;
    std::unique_ptr<MainCompletionHost> m_completionHost;
    std::unique_ptr<CompletionController> m_completion;
    MainTagHints *m_tagHints = nullptr;
    std::unique_ptr<MainTextEvents> m_events;
    std::unique_ptr<TextCommands> m_textCommands;
    ToolBarCommands *m_toolBarCommands = nullptr;
    FolderPaneCommands *m_folderCommands = nullptr;
    bool m_unloaded = false;
};
