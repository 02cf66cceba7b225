#pragma once

#include "ClassToolTip.h"

#include <QObject>
#include <QString>

class ClickMenH;
class Commands;
class Documents;
class EditControl;
class FolderPane;
class MainDocumentHost;
class MainFileMenu;
class MainSettings;
class QWidget;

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
    FolderPaneCommands(QWidget *window, EditControl *mainText, ClickMenH *clickMenH, Commands &commands,
                       FolderPane *folderPane, MainSettings &settings, Documents &documents,
                       MainDocumentHost &documentHost, MainFileMenu &fileMenu);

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

    QWidget *m_window;
    EditControl *m_mainText;
    ClickMenH *m_clickMenH;
    Commands &m_commands;
    MainSettings &m_settings;
    Documents &m_documents;
    MainDocumentHost &m_documentHost;
    FolderPane *m_pane;
    MainFileMenu &m_fileMenu;
    bool m_fileInfoOn = false;
    ClassToolTip m_infoTip;
};
