#pragma once

class ClickMenH;
class Commands;
class CompletionController;
class Documents;
class EditControl;
class FolderPane;
class InstanceLog;
class MainBoxAids;
class MainDocumentHost;
class MainFileMenu;
class MainLayout;
class MainSettings;
class MainStatusBar;
class MainToolBar;
class ToolBarCommands;

// The main window's working parts as the window's tests reach them; the
// window's classes are given the parts they use when they are built.
// Nothing here is owned.
struct MainParts
{
    // The editing box.
    EditControl *mainText = nullptr;
    // Every command by id: subsystems bind their handlers here.
    Commands *commands = nullptr;
    // The pop-up menu holder.
    ClickMenH *clickMenH = nullptr;
    // The tool bar ToolBar(0) with its line box.
    MainToolBar *toolBar = nullptr;
    // The client area's layout; it keeps the floating tool window.
    MainLayout *layout = nullptr;
    // The folder pane (DirFrame) with its tree, filter and file list.
    FolderPane *folderPane = nullptr;
    // Status-bar panels 1 to 5.
    MainStatusBar *statusBar = nullptr;
    // The main window's settings file.
    MainSettings *settings = nullptr;
    // The instance log entry of this editor.
    InstanceLog *instanceLog = nullptr;
    // The document module working on the editing box, and its view of the window.
    Documents *documents = nullptr;
    MainDocumentHost *documentHost = nullptr;
    // The File menu: the chooser, opening and dropped files.
    MainFileMenu *fileMenu = nullptr;
    // The editing box's aids: subclassing, gutter, colour scheme.
    MainBoxAids *boxAids = nullptr;
    // The completion pop-up and favourites palette, with their triggers.
    CompletionController *completion = nullptr;
    // The tool bar's commands and the outside-program items of the Tools menu.
    ToolBarCommands *toolBarCommands = nullptr;
};
