/*
 * Turns File commands, recent-file items and drops on the main window into calls on the document
 * module. bindCommands runs once, from the constructor, and ties the items to numbered handlers or
 * short lambdas. Before another document is loaded into this window, Documents::FileReEditReturn
 * is asked, and a false answer stops the action. The recent files are read from storage again as a
 * menu opens; prepareFileMenu leaves its findings in m_recentShown and m_recentAny, which the
 * enabling predicates bound in bindCommands read.
 */
#include "MainFileMenu.h"

#include "AppVersion.h"
#include "ClickMenH.h"
#include "Commands.h"
#include "CommonPaths.h"
#include "CompletionController.h"
#include "Documents.h"
#include "EditBoxUtilities.h"
#include "EditControl.h"
#include "EditorSettingPrintFrm.h"
#include "FileDataFrm.h"
#include "FileListFrm.h"
#include "FileMenuCommands.h"
#include "Folders.h"
#include "HenFrm.h"
#include "HintLabel.h"
#include "InstanceLog.h"
#include "LineEnds.h"
#include "MainDocumentHost.h"
#include "MainLog.h"
#include "MainSettingKeys.h"
#include "MainSettings.h"
#include "MainStatusBar.h"
#include "MainToolBar.h"
#include "MenuItems.h"
#include "MenuLayout.h"
#include "RecentFiles.h"
#include "ShellVerbs.h"
#include "SubTextFrm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

namespace {

// The editor's own program file, which further editor processes run.
QString editorProgram()
{
    return Folders::programFolder() + QStringLiteral("/Quorvo");
}

// Null data and data with nothing but remote URLs both give an empty list, which the callers take
// as "no files". The order of the drop is kept, since DADFileOpen opens the first entry.
QStringList localFiles(const QMimeData *data)
{
    QStringList files;
    if (!data)
        return files;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}

// A recent file's item: its place as the mnemonic and the path's short
// form, whose own "&" shows as itself.
QString recentCaption(int place, const QString &path)
{
    // The path's "&" is doubled before the mnemonic is put in front, so that the mnemonic's own
    // "&" stays single. Place 3 with the short form "R&D.txt" gives "&3 ： R&&D.txt", which the
    // menu shows as "3 ： R&D.txt" with 3 as its key.
    QString shown = CommonPaths().CFile2(path);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QLatin1Char('&') + QString::number(place) + QStringLiteral(" ： ") + shown;
}

// A place counts as empty when its entry is blank or holds the empty mark. The callers read
// entries with QStringList::value, which gives a blank string past the end, so a stored list
// shorter than ten needs no check of its own.
bool isStoredRecent(const QString &path)
{
    return !path.isEmpty() && path != RecentFiles::emptyMark();
}

} // namespace

MainFileMenu::MainFileMenu(QWidget &window, Commands &commands, ClickMenH *clickMenH, Documents &documents,
                           MainDocumentHost &host, EditControl *box, MainSettings &settings,
                           const InstanceLog &instanceLog, MainStatusBar &statusBar,
                           CompletionController &completion)
    : QObject(&window), m_window(window), m_commands(commands), m_clickMenH(clickMenH),
      m_documents(documents), m_host(host), m_box(box), m_settings(settings), m_instanceLog(instanceLog),
      m_statusBar(statusBar), m_completion(completion),
      m_fileCommands(std::make_unique<FileMenuCommands>(documents))
{
    // Bound in the body, when the members that the commands' lambdas reach through this have been
    // set up.
    bindCommands();
}

// Defined here, where FileMenuCommands is a complete type: the header only declares it, and
// unique_ptr needs the full class to delete it.
MainFileMenu::~MainFileMenu() = default;

void MainFileMenu::bindCommands()
{
    Commands &c = m_commands;
    using C = CommandId;
    const std::pair<CommandId, int> fileItems[] = {
        {C::FileNew, 0},           {C::FileOpen, 1},    {C::FileSave, 2},         {C::FileSaveAs, 3},
        {C::FileOpenNewWindow, 6}, {C::FileRevert, 10}, {C::FilePropertiesA, 12}, {C::FilePropertiesB, 13},
    };
    // The index is copied into the lambda because the table is a local array, gone by the time a
    // command runs.
    for (const auto &[id, i] : fileItems)
        c.bind(id, this, [this, i = i] { MenFileM_Click(i); });
    c.bind(C::FileOpenClipboard, this, [this] { MenFileMs_Click(2); });
    QAction *subText = c.action(C::ToolSubTextWindow);
    subText->setCheckable(true);
    c.bind(C::ToolSubTextWindow, this, [this, subText] {
        // The open window is looked up among the main window's children, so no pointer to it is
        // kept here that could go stale. Running the command while one is found closes it instead
        // of making a second.
        if (auto *open = m_window.findChild<SubTextFrm *>()) {
            open->close();
            return;
        }
        auto *window = new SubTextFrm(subText, AppVersion::instanceMark(m_instanceLog.number()), &m_window);
        window->show();
        window->SubText()->setFocus();
    });
    c.bind(C::FilePrint, this, [this] {
        EditorSettingPrintFrm print(m_settings, m_box, &m_window, [this](const QString &text) {
            m_statusBar.setText(1, text);
            // The fonts are listed before the window shows: draw each step now.
            m_statusBar.panel(1)->repaint();
        });
        print.exec();
    });
    c.bind(C::FileExplorer, this, [this] { ShellVerbs::explore(m_host.workingFolder()); });
    c.bind(C::FileOpenAsHtml, this, [this] { showHtmlConversion(QString()); });
    // Each place gets a predicate beside its action. It looks m_recentShown up when it is called,
    // so prepareFileMenu has to update the flags before the commands are prepared.
    for (int i = 0; i <= 9; ++i) {
        c.bind(
            *CommandTable::recentFile(i), this, [this, i] { OpenFileReg_Click(i); },
            [this, i] { return m_recentShown[std::size_t(i)]; });
    }
    // The context menu's own list, read again each time "開く(&O)" opens.
    MenuItems &popups = m_clickMenH->items();
    // These items share the File menu's handler but have no predicate; preparePopupRecentFiles
    // sets their visible and enabled state directly.
    for (int i = 0; i <= 9; ++i)
        popups.wire(*MenuLayout::popupRecent(i), this, [this, i] { OpenFileReg_Click(i); });
    connect(popups.menu(MenuPart::PopupOpen), &QMenu::aboutToShow, this,
            &MainFileMenu::preparePopupRecentFiles);
    // One predicate serves both commands: choosing from more recent files and clearing them make
    // sense only while at least one place is filled.
    const auto any = [this] { return m_recentAny; };
    c.bind(
        C::RecentFilesMore, this, [this] { OpenFileReg_Click(21); }, any);
    c.bind(
        C::RecentFilesClear, this, [this] { OpenFileReg_Click(23); }, any);
}

void MainFileMenu::showHtmlConversion(const QString &source)
{
    if (!m_documents.FileReEditReturn(QStringLiteral("HTMLに変換して開く")))
        return;
    auto *window = new HenFrm(m_documents, &m_window);
    if (!source.isEmpty())
        window->setDefFile(source);
    // The window is made on the heap because it stays open after this function returns, unlike the
    // chooser in showChooser, which lives on the stack during exec. Without the attribute, closed
    // windows would pile up until the main window is destroyed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
}

void MainFileMenu::prepareFileMenu()
{
    m_box->setFocus();
    const QStringList stored = RecentFiles::storedEntries();
    bool any = false;
    for (int i = 0; i <= 9; ++i) {
        QAction *item = m_commands.action(*CommandTable::recentFile(i));
        const QString path = stored.value(i);
        if (!isStoredRecent(path)) {
            // Places 1 to 9 disappear when they hold nothing. Place 0 keeps its item, which has to
            // carry "(なし)" when the whole list is empty.
            if (i > 0) {
                item->setVisible(false);
                m_recentShown[std::size_t(i)] = false;
            }
            continue;
        }
        item->setText(recentCaption(i, path));
        item->setVisible(true);
        m_recentShown[std::size_t(i)] = true;
        any = true;
    }
    // With no file stored, item 0 becomes a label: it stays visible, but its cleared flag makes
    // the predicate refuse it, so it cannot reach OpenRecent.
    if (!any) {
        m_commands.action(CommandId::RecentFile0)->setText(QStringLiteral("(なし)"));
        m_recentShown[0] = false;
    }
    // Both the flags and m_recentAny must be final before prepare is called, or the items would be
    // enabled by the state of the previous opening.
    m_recentAny = any;
    m_commands.prepare();
}

void MainFileMenu::preparePopupRecentFiles()
{
    const QStringList stored = RecentFiles::storedEntries();
    bool any = false;
    for (int i = 0; i <= 9; ++i) {
        QAction *item = m_clickMenH->items().part(*MenuLayout::popupRecent(i));
        const QString path = stored.value(i);
        const bool shown = isStoredRecent(path);
        item->setVisible(shown);
        item->setEnabled(shown);
        if (shown)
            item->setText(recentCaption(i, path));
        any = any || shown;
    }
    // The loop has just hidden and disabled place 0. It is made visible again for the label but
    // left disabled, so that "(なし)" cannot be clicked.
    if (!any) {
        QAction *none = m_clickMenH->items().part(MenuPart::PopupRecent0);
        none->setText(QStringLiteral("(なし)"));
        none->setVisible(true);
    }
}

void MainFileMenu::MenFileM_Click(int index)
{
    // New and open ask the save question here, before their window appears, so a refusal leaves
    // the document alone and shows no chooser or dialog. The other cases pass their work on
    // without asking.
    switch (index) {
    case 0:
        if (m_documents.FileReEditReturn(QStringLiteral("新規")))
            showChooser(false, false);
        break;
    case 1:
        if (m_documents.FileReEditReturn(QStringLiteral("開く")))
            m_documents.ShowOpenDialog(QString());
        break;
    case 2:
        m_documents.OverwriteSave();
        break;
    case 3:
        m_documents.ShowSaveAsDialog(QString());
        break;
    case 6:
        m_fileCommands->OpenInNewWindow(editorProgram());
        break;
    case 10:
        m_fileCommands->RevertToSaved();
        break;
    case 12: {
        // The text and the font are taken from the editing box, so edits not yet saved are part of
        // what the properties window reports. The path, line end, modified flag and folder come
        // from the document state.
        const DocumentState &state = m_host.document();
        FileProperties::Document document{state.path(),
                                          m_box->text(),
                                          m_box->font().family(),
                                          m_box->font().pointSizeF(),
                                          LineEnds::text(state.lineEnd()),
                                          state.isModified(),
                                          state.folder()};
        FileDataFrm window(FileProperties::read(document), &m_window);
        window.exec();
        break;
    }
    case 13:
        if (!ShellVerbs::properties(m_host.documentPath()))
            qCWarning(lcMain) << "the file manager did not show the properties of" << m_host.documentPath();
        break;
    case 18:
        m_window.close();
        break;
    default:
        break;
    }
}

void MainFileMenu::MenFileMs_Click(int index)
{
    if (index != 2)
        return;
    // The save question gets the command's own menu text up to the first "(", which leaves out the
    // mnemonic: a text such as "Name(&N)" becomes "Name".
    QString caption = m_commands.action(CommandId::FileOpenClipboard)->text();
    caption.truncate(caption.indexOf(QLatin1Char('(')));
    if (!m_documents.FileReEditReturn(caption))
        return;
    // The clipboard is read after the question has been answered, so what opens is its content at
    // that moment, not when the item was clicked.
    m_fileCommands->OpenClipboardText(QApplication::clipboard()->text());
}

void MainFileMenu::OpenFileReg_Click(int index)
{
    // 0 to 9 are places in the recent list, 21 opens the chooser on its recent page and 23 clears
    // the list. Clearing leaves the menu items as they are, because both menus read the stored
    // list again when they next open.
    if (index >= 0 && index <= 9) {
        if (m_documents.FileReEditReturn(QStringLiteral("開く")))
            m_fileCommands->OpenRecent(index);
    } else if (index == 21) {
        if (m_documents.FileReEditReturn(QStringLiteral("最近使用したﾌｧｲﾙを開く")))
            showChooser(true, false);
    } else if (index == 23) {
        RecentFiles::clear();
    }
}

void MainFileMenu::showChooser(bool recentPage, bool grey)
{
    FileListFrm chooser(m_documents, MainDocumentHost::newDocumentIcon(), &m_window);
    // Must come before exec, which returns only when the chooser has closed.
    if (grey)
        chooser.greyStartUpBox();
    // Option 0 is the recent-files page and option 1 the new-document page.
    chooser.Option1(recentPage ? 0 : 1)->setChecked(true);
    chooser.exec();
    m_window.raise();
    m_window.activateWindow();
}

void MainFileMenu::openDocument(const QString &path)
{
    if (m_documents.FileReEditReturn(QStringLiteral("開く")))
        m_documents.TextFileOpen(path, 0);
}

void MainFileMenu::DADFileOpen(const QMimeData *data)
{
    // A window still waiting under the splash takes nothing.
    if (!m_window.isEnabled())
        return;
    m_completion.unloadAssistantWindows();
    m_window.raise();
    m_window.activateWindow();
    const QStringList files = localFiles(data);
    if (files.isEmpty()) {
        QApplication::beep();
        m_statusBar.notice(QStringLiteral("ﾌｧｲﾙ以外は転送できません"));
    } else if (MainSettingKeys(m_settings).number(SettingId::DragAndDropFileData) == 1) {
        // The file goes to another process, so this window's document is untouched and no save
        // question is needed. If several files are dropped, the rest are ignored here and in the
        // branch below.
        m_host.fileRouter().startProgram(editorProgram(), {files.first()});
    } else if (m_documents.FileReEditReturn(QStringLiteral("開く"))) {
        m_documents.TextFileOpen(files.first(), 0);
    }
    // Reached after a beep, a refused question or an opened file alike, so typing can go on in the
    // editing box whatever became of the drop.
    m_box->setFocus();
    m_box->refreshGutter();
}

void MainFileMenu::MainText_OLEDragDrop(const QMimeData *data)
{
    // File managers send a file's path as text too: a file is opened.
    if (!localFiles(data).isEmpty()) {
        DADFileOpen(data);
        return;
    }
    // The null test matters here: localFiles gives an empty list for null data, so a null pointer
    // gets this far.
    if (!data || !data->hasText()) {
        QApplication::beep();
        return;
    }
    m_window.raise();
    m_window.activateWindow();
    // Tested before the text is inserted, since the replacement below is made by the program and
    // not by typing in the box.
    if (m_host.document().isReadOnly()) {
        MessageRequest request;
        request.text = QStringLiteral("読み取り専用で開かれています!!");
        request.title = QStringLiteral("ReadOnly ") + m_host.programTitle();
        m_host.messageBox(request);
        return;
    }
    // At the caret, not where the pointer let go, as one undoable step.
    EditBoxUtilities::ReplaceSelText(m_documents, m_box, data->text(), false, true);
}
