/*
 * Connects the folder pane to the rest of the editor: menu commands are bound to handlers, and
 * mouse events on the file list are turned into selection, pop-up menus and an information tip.
 * Bound commands carry a menu index into DirTreeSubMenu_Click or DirTreeFileSubMenu_Click, which
 * check that the folder or file still exists before they act. The target is read from the pane at
 * the moment of the action and is not stored here, so whatever is selected then is what a command
 * works on. Opening into this editor first passes the save question of Documents.
 */
#include "FolderPaneCommands.h"

#include "AppVersion.h"
#include "ClickMenH.h"
#include "Commands.h"
#include "CommonPaths.h"
#include "DirectoryTree.h"
#include "Documents.h"
#include "DocumentText.h"
#include "EditBoxUtilities.h"
#include "EditControl.h"
#include "FileSummary.h"
#include "FolderPane.h"
#include "Folders.h"
#include "MainDocumentHost.h"
#include "MainFileMenu.h"
#include "MainSettingKeys.h"
#include "MainSettings.h"
#include "NoticeBox.h"
#include "ShellVerbs.h"
#include "ToolTipWindow.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>
#include <QMouseEvent>

FolderPaneCommands::FolderPaneCommands(QWidget *window, EditControl *mainText, ClickMenH *clickMenH,
                                       Commands &commands, FolderPane *folderPane, MainSettings &settings,
                                       Documents &documents, MainDocumentHost &documentHost,
                                       MainFileMenu &fileMenu)
    : QObject(window), m_window(window), m_mainText(mainText), m_clickMenH(clickMenH), m_commands(commands),
      m_settings(settings), m_documents(documents), m_documentHost(documentHost), m_pane(folderPane),
      m_fileMenu(fileMenu)
{
    m_infoTip.setObjecthWnd(m_pane->DirTreeFile()->viewport());
    m_infoTip.setToolTipType(ToolTipWindow::Balloon);
    bindCommands();
    m_pane->DirTreeFile()->viewport()->installEventFilter(this);
    // The pointer's moves over the list decide whether the tip stays.
    m_pane->DirTreeFile()->viewport()->setMouseTracking(true);
    // The commands are prepared before the menu opens, the same order that eventFilter keeps for
    // the file list's menu.
    connect(m_pane->DirectoryTree1(), &DirectoryTree::MouseUp, this,
            [this](int &button, int &, float &, float &) {
                if (button == 2) {
                    m_commands.prepare();
                    m_clickMenH->popupAt(5, QCursor::pos());
                }
            });
    connect(m_pane->DirTreeFile(), &QListWidget::itemDoubleClicked, this, [this] { openSelected(); });
}

void FolderPaneCommands::bindCommands()
{
    Commands &c = m_commands;
    using C = CommandId;
    // The numbers are the cases of DirTreeSubMenu_Click and have gaps, so an entry added here
    // needs its case there: FolderSaveInto, for example, travels as 4 and ends in
    // ShowSaveAsDialog. An index without a case does nothing.
    const std::pair<CommandId, int> treeItems[] = {
        {C::FolderRetry, 0}, {C::FolderRebuild, 1}, {C::FolderOpenFrom, 3},    {C::FolderSaveInto, 4},
        {C::FolderNew, 10},  {C::FolderRename, 11}, {C::FolderProperties, 12},
    };
    for (const auto &[id, index] : treeItems)
        c.bind(id, this, [this, index = index] { DirTreeSubMenu_Click(index); });
    c.bind(C::FolderExplorer, this, [this] { ShellVerbs::explore(m_pane->folder()); });
    // The path is captured by value because the bound functions run long after this local is gone.
    // The second function ties the command to the program file being there.
    const QString viewer = Folders::programFolder() + QStringLiteral("/Kestrow");
    c.bind(
        C::FolderViewer, this, [viewer, this] { ShellVerbs::startProgram(viewer, {m_pane->folder()}); },
        [viewer] { return ShellVerbs::isProgramFile(viewer); });
    c.bind(C::FolderGoDocuments, this, [this] {
        m_pane->DirectoryTree1()->setPath(CommonPaths().GetSystemDirectory(Folders::MyDocuments));
    });
    c.bind(C::FolderGoDesktop, this,
           [this] { m_pane->DirectoryTree1()->setPath(CommonPaths().GetSystemDirectory(Folders::Desktop)); });

    // This condition is copied into each binding below. It captures just the object, so it asks
    // for the selection anew at each call.
    const auto selected = [this] { return !selectedFile().isEmpty(); };
    const std::pair<CommandId, int> listItems[] = {{C::ListOpen, 0},
                                                   {C::ListOpenNewWindow, 1},
                                                   {C::ListOpenAsHtml, 2},
                                                   {C::ListOpenAssociated, 4},
                                                   {C::ListProperties, 9}};
    for (const auto &[id, index] : listItems)
        c.bind(
            id, this, [this, index = index] { DirTreeFileSubMenu_Click(index); }, selected);
    c.bind(
        C::ListPasteRelativePath, this,
        [this] {
            // The link is built from the folder of the edited document to the selected file, so
            // the result depends on where that document lies. The condition below also asks for a
            // document that can be written to.
            const QString link = DocumentText::PathToFileUrl(
                QFileInfo(m_documentHost.documentPath()).absolutePath(), selectedFile());
            EditBoxUtilities::InsertEditText(m_documents, m_mainText, link, true, true);
        },
        [this, selected] { return selected() && !m_documentHost.document().isReadOnly(); });
    // Qt flips a checkable action by itself when it is triggered. The handler goes by m_fileInfoOn
    // instead, and setFileInfoOn then sets the check mark from it, so the two agree: from off, the
    // flag becomes true and the mark is set to true.
    QAction *info = c.action(C::ListInfoOnSelect);
    info->setCheckable(true);
    c.bind(C::ListInfoOnSelect, this, [this] { setFileInfoOn(!m_fileInfoOn); });
}

void FolderPaneCommands::setFileInfoOn(bool on)
{
    m_fileInfoOn = on;
    m_commands.action(CommandId::ListInfoOnSelect)->setChecked(on);
}

QString FolderPaneCommands::selectedFile() const
{
    const QListWidgetItem *item = m_pane->DirTreeFile()->currentItem();
    if (!item)
        return QString();
    // A root already ends in a slash, which is cut so that the join does not double it: "/" and
    // "a.htm" give "/a.htm", and "/work" gives "/work/a.htm".
    QString folder = m_pane->folder();
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder + QLatin1Char('/') + item->text();
}

bool FolderPaneCommands::folderReady()
{
    const QString folder = m_pane->folder();
    if (QFileInfo(folder).isDir())
        return true;
    NoticeBox::show(m_window, NoticeBox::Critical, AppVersion::title(),
                    QStringLiteral(" \"%1\" は準備されていません").arg(folder));
    return false;
}

void FolderPaneCommands::fileNotFound()
{
    NoticeBox::show(m_window, NoticeBox::Critical, AppVersion::title(),
                    QStringLiteral("ﾌｧｲﾙが見つかりません"));
}

void FolderPaneCommands::DirTreeSubMenu_Click(int index)
{
    if (!folderReady())
        return;
    DirectoryTree *tree = m_pane->DirectoryTree1();
    // This is a copy, so it stays valid while the cases below take the tree apart and build it
    // again.
    const QString folder = m_pane->folder();
    switch (index) {
    case 0:
        tree->DeletePath(folder);
        tree->CreateTree();
        break;
    case 1:
        tree->DeleteTree();
        tree->CreateTree();
        break;
    case 3:
        // The save question comes first, and the dialog appears only when the answer lets the
        // current document go.
        if (m_documents.FileReEditReturn(QStringLiteral("開く")))
            m_documents.ShowOpenDialog(folder);
        break;
    case 4:
        m_documents.ShowSaveAsDialog(folder);
        break;
    case 10:
        // Renaming starts only after a folder was really made; otherwise it would work on a folder
        // that was there before.
        if (tree->CreateNewDirectory())
            tree->RenameDirectory();
        break;
    case 11:
        tree->RenameDirectory();
        break;
    case 12:
        ShellVerbs::properties(folder);
        break;
    default:
        break;
    }
}

void FolderPaneCommands::DirTreeFileSubMenu_Click(int index)
{
    // Of these commands only 0 replaces the text in this editor, so it alone asks about unsaved
    // changes; the others leave the document as it is.
    if (index == 0 && !m_documents.FileReEditReturn(QStringLiteral("開く(&O)")))
        return;
    const QString path = selectedFile();
    const QFileInfo file(path);
    if (path.isEmpty() || !file.exists()) {
        fileNotFound();
        return;
    }
    switch (index) {
    case 0:
        // A file with the read-only attribute is opened with 1 as the second argument, others with
        // 0. A double click goes through openSelected, which passes 0 for both.
        m_documents.TextFileOpen(
            path, CommonPaths().IsFileAttribute(path, CommonPaths::FileAttributeReadOnly) ? 1 : 0);
        break;
    case 1:
        m_documentHost.fileRouter().startProgram(Folders::programFolder() + QStringLiteral("/Quorvo"),
                                                 {path});
        break;
    case 2:
        m_fileMenu.showHtmlConversion(path);
        break;
    case 4:
        ShellVerbs::open(path);
        break;
    case 9:
        ShellVerbs::properties(path);
        break;
    default:
        break;
    }
}

void FolderPaneCommands::openSelected()
{
    const QString path = selectedFile();
    if (path.isEmpty() || !m_documents.FileReEditReturn(QString()))
        return;
    if (!m_documents.TextFileOpen(path, 0))
        return;
    // The filter is remembered only after a successful opening and counted from 1, so the first
    // entry is stored as 1.
    MainSettingKeys(m_settings).writeInt(SettingId::ExtIndexNo, m_pane->FileExtCombo()->currentIndex() + 1);
    m_mainText->setFocus();
}

void FolderPaneCommands::FileViewInhfo(bool infoWindow)
{
    // The old tip goes first, so a missing selection or a vanished file leaves no tip of an
    // earlier file behind.
    m_infoTip.DestroyToolTip();
    const QString path = selectedFile();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    m_infoTip.setToolTipTitle(QFileInfo(path).fileName());
    m_infoTip.setToolTipString(FileSummary::text(path));
    // The file-information window belongs to the sound subsystem, which
    // binds the command when it is built.
    if (infoWindow)
        m_commands.run(CommandId::ListFileInfo);
}

bool FolderPaneCommands::eventFilter(QObject *watched, QEvent *event)
{
    // The list's viewport sends events while the window takes the pane
    // down: the pane is asked for nothing before a click is certain.
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return QObject::eventFilter(watched, event);
    QListWidget *list = m_pane->DirTreeFile();
    if (watched != list->viewport())
        return QObject::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // Both the mouse position and itemAt use the viewport's coordinates, so no conversion is
    // needed.
    QListWidgetItem *item = list->itemAt(mouse->position().toPoint());
    // The tip belongs to the selected file: it goes when the pointer leaves
    // that entry for another one or for the empty part of the list.
    if (type == QEvent::MouseMove) {
        if (!item || item != list->currentItem())
            m_infoTip.DestroyToolTip();
        return false;
    }
    if (!item)
        return false;
    // The entry under the pointer becomes current before anything else, because the menu's
    // commands and the tip both read the list's current item. This also makes a right click act on
    // the file it hits.
    list->setCurrentItem(item);
    const Qt::KeyboardModifiers keys = mouse->modifiers();
    if (mouse->button() == Qt::RightButton) {
        m_commands.prepare();
        m_clickMenH->popupAt(6, mouse->globalPosition().toPoint());
    } else if (mouse->button() == Qt::LeftButton && keys == Qt::ShiftModifier) {
        // The modifiers must match exactly, so a click with Ctrl shows nothing. Shift asks for the
        // file-information window outright; a plain click shows the tip in either case and lets
        // the switch decide about the window.
        FileViewInhfo(true);
    } else if (mouse->button() == Qt::LeftButton && keys == Qt::NoModifier) {
        FileViewInhfo(m_fileInfoOn);
    }
    // False lets the list handle the event as well, so its own selection and double click keep
    // working.
    return false;
}
