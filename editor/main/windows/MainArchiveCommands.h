#pragma once

class Commands;
class FolderPane;
class QWidget;

// The main window's commands that reach the archive windows: "解凍する" and
// "圧縮する" of the file list's tools menu, "圧縮する" of the folder tree's
// tools menu, and the archive back-ends' lines of the version window.
namespace MainArchiveCommands {

void wire(QWidget *window, Commands &commands, FolderPane *folderPane);

} // namespace MainArchiveCommands
