#pragma once

class Commands;
class FolderPane;
class QWidget;

// The main window's commands that reach the file information and player
// window.
namespace MainSoundCommands {

// Binds the file list's "ﾌｧｲﾙ情報" item and tells the version window the
// sound library's version.
void wire(QWidget *window, Commands &commands, const FolderPane *folderPane);

// Shows the file selected in the folder pane's list in the file information
// window; nothing when no file is selected or it no longer exists.
void showSelectedFile(QWidget *window, const FolderPane *folderPane);

} // namespace MainSoundCommands
