#pragma once

class Commands;
class FolderPane;
class MainDocumentHost;
class QWidget;

// The main window's picture commands: the picture converter from the Tools
// menu and from the folder pane, the picture viewer on the pane's folder,
// and the version window.
class MainPictureCommands
{
public:
    static void wire(QWidget *window, Commands &commands, FolderPane *folderPane,
                     const MainDocumentHost &documentHost);
    // The version window, modal over owner (the main window or the WYSIWYG
    // window that stands in for it).
    static void showVersion(QWidget *owner);
};
