#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <memory>

class ClickMenH;
class Commands;
class CompletionController;
class Documents;
class EditControl;
class FileMenuCommands;
class InstanceLog;
class MainDocumentHost;
class MainSettings;
class MainStatusBar;
class QMimeData;
class QWidget;

// The main window's File menu, the File group of its tool bar, the recent
// files of the context menu, the start-up chooser and dropped files: each
// hands its work to the document module after the window's save question.
class MainFileMenu : public QObject
{
    Q_OBJECT
public:
    // Binds the File commands; every part outlives this object, which the
    // window owns.
    MainFileMenu(QWidget &window, Commands &commands, ClickMenH *clickMenH, Documents &documents,
                 MainDocumentHost &host, EditControl *box, MainSettings &settings,
                 const InstanceLog &instanceLog, MainStatusBar &statusBar, CompletionController &completion);
    ~MainFileMenu() override;

    // Brings the File menu up to date as it opens: the recent-file items
    // from [FileReg] and their enabled state.
    void prepareFileMenu();
    // The text-to-HTML window after the save question, with the source
    // filled in when one is given.
    void showHtmlConversion(const QString &source);
    // The new-document and recent-file chooser, modal over the window, on
    // the recent-files page or the new-document page; grey leaves its
    // start-up box greyed so that closing keeps [Setting] WinF.
    void showChooser(bool recentPage, bool grey);
    // Opens a document named on the command line after the save question.
    void openDocument(const QString &path);
    // A drop of files on the window, its tool bar or its editing box: the
    // first file opens in a new editor process or, with [Setting]
    // DragAndDropFileData off, here after the save question. Anything
    // without files only beeps and says so in the status bar.
    void DADFileOpen(const QMimeData *data);
    // A drop from outside on the editing box: text replaces the selection
    // (not the place under the pointer) unless the document is read-only;
    // files go to DADFileOpen; anything else beeps.
    void MainText_OLEDragDrop(const QMimeData *data);

private:
    void bindCommands();
    // Fills the context menu's recent files from [FileReg] as its "開く(&O)"
    // submenu opens: the first ten places, "(なし)" greyed when none is stored.
    void preparePopupRecentFiles();
    // MenFileM(0) to (18), the "other file operations" submenu MenFileMs(0)
    // to (3) and the recent-file submenu OpenFileReg(0) to (9), (21), (23).
    // Indexes without a command here do nothing.
    void MenFileM_Click(int index);
    void MenFileMs_Click(int index);
    void OpenFileReg_Click(int index);

    QWidget &m_window;
    Commands &m_commands;
    ClickMenH *m_clickMenH;
    Documents &m_documents;
    MainDocumentHost &m_host;
    EditControl *m_box;
    MainSettings &m_settings;
    const InstanceLog &m_instanceLog;
    MainStatusBar &m_statusBar;
    CompletionController &m_completion;
    std::unique_ptr<FileMenuCommands> m_fileCommands;
    std::array<bool, 10> m_recentShown = {true};
    bool m_recentAny = true;
};
