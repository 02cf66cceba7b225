#pragma once

#include "ClassToolTip.h"

#include <QObject>
#include <QString>

class FolderPane;
struct MainParts;
class MainFileMenu;

// The folder pane's events and the commands of its two pop-up menus: the
// folder tree's menu (read again, open or save there, the file manager, new
// and renamed folders, properties, the bookmarks) and the file list's menu
// (open here or in a new editor, open with the desktop, the relative path,
// the information tip and its switch).
class FolderPaneCommands : public QObject
{
    Q_OBJECT
public:
    // Binds its commands and watches the pane; the window outlives this.
    FolderPaneCommands(const MainParts &parts, MainFileMenu &fileMenu);

    // The selected file of the list, "" when none is selected.
    QString selectedFile() const;
    // The information tip of the selected file; with infoWindow also the
    // file-information window.
    void FileViewInhfo(bool infoWindow);
    // Opens the selected file after the save question (a double click).
    void openSelected();

    void DirTreeSubMenu_Click(int index);
    void DirTreeFileSubMenu_Click(int index);

    // Whether a click on a file shows its information (the list menu's
    // switch, stored with the window).
    bool fileInfoOn() const { return m_fileInfoOn; }
    void setFileInfoOn(bool on);
    // The selected file's information tip, a balloon titled with the file's
    // name over the file list.
    const ClassToolTip &infoTip() const { return m_infoTip; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void bindCommands();
    bool folderReady();
    void fileNotFound();

    const MainParts &m_parts;
    FolderPane *m_pane;
    MainFileMenu &m_fileMenu;
    bool m_fileInfoOn = false;
    ClassToolTip m_infoTip;
};
