// The main window's File menu, the File group of its tool bar, the start-up
// chooser and dropped files: each hands its work to the document module.

#include "AppVersion.h"
#include "ClickMenH.h"
#include "CommonPaths.h"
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
#include "HTMLfrm.h"
#include "MainDocumentHost.h"
#include "MainLog.h"
#include "MainSettingKeys.h"
#include "MainStatusBar.h"
#include "MainToolBar.h"
#include "QorvState.h"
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
    QString shown = CommonPaths().CFile2(path);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QLatin1Char('&') + QString::number(place) + QStringLiteral(" ： ") + shown;
}

bool isStoredRecent(const QString &path)
{
    return !path.isEmpty() && path != RecentFiles::emptyMark();
}

} // namespace

void HTMLfrm::wireFileCommands()
{
    Commands &c = *m_commands;
    using C = CommandId;
    const std::pair<CommandId, int> fileItems[] = {
        {C::FileNew, 0},           {C::FileOpen, 1},    {C::FileSave, 2},         {C::FileSaveAs, 3},
        {C::FileOpenNewWindow, 6}, {C::FileRevert, 10}, {C::FilePropertiesA, 12}, {C::FilePropertiesB, 13},
    };
    for (const auto &[id, i] : fileItems)
        c.bind(id, this, [this, i = i] { MenFileM_Click(i); });
    c.bind(C::FileOpenClipboard, this, [this] { MenFileMs_Click(2); });
    QAction *subText = c.action(C::ToolSubTextWindow);
    subText->setCheckable(true);
    c.bind(C::ToolSubTextWindow, this, [this, subText] {
        if (auto *open = findChild<SubTextFrm *>()) {
            open->close();
            return;
        }
        auto *window = new SubTextFrm(subText, AppVersion::instanceMark(sQorv.InstanceNumber), this);
        window->show();
        window->SubText()->setFocus();
    });
    c.bind(C::FilePrint, this, [this] {
        EditorSettingPrintFrm print(m_settings, m_mainText, this, [this](const QString &text) {
            setPanelText(1, text);
            // The fonts are listed before the window shows: draw each step now.
            m_statusBar->panel(1)->repaint();
        });
        print.exec();
    });
    c.bind(C::FileExplorer, this, [this] { MenFileOpenEx_Click(); });
    c.bind(C::FileOpenAsHtml, this, [this] { showHtmlConversion(QString()); });
    for (int i = 0; i <= 9; ++i) {
        c.bind(
            *CommandTable::recentFile(i), this, [this, i] { OpenFileReg_Click(i); },
            [this, i] { return m_recentShown[std::size_t(i)]; });
    }
    // The context menu's own list, read again each time "開く(&O)" opens.
    MenuActions &popups = m_clickMenH->items();
    for (int i = 0; i <= 9; ++i)
        popups.wire(QStringLiteral("PopUpMenuOenL"), i, this, [this, i] { OpenFileReg_Click(i); });
    connect(popups.menu(QStringLiteral("menFileOpen")), &QMenu::aboutToShow, this,
            &HTMLfrm::preparePopupRecentFiles);
    const auto any = [this] { return m_recentAny; };
    c.bind(
        C::RecentFilesMore, this, [this] { OpenFileReg_Click(21); }, any);
    c.bind(
        C::RecentFilesClear, this, [this] { OpenFileReg_Click(23); }, any);
}

void HTMLfrm::showHtmlConversion(const QString &source)
{
    if (!m_documents->FileReEditReturn(QStringLiteral("HTMLに変換して開く")))
        return;
    auto *window = new HenFrm(*m_documents, this);
    if (!source.isEmpty())
        window->setDefFile(source);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
}

void HTMLfrm::prepareFileMenu()
{
    m_mainText->setFocus();
    const QStringList stored = RecentFiles::storedEntries();
    bool any = false;
    for (int i = 0; i <= 9; ++i) {
        QAction *item = m_commands->action(*CommandTable::recentFile(i));
        const QString path = stored.value(i);
        if (!isStoredRecent(path)) {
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
    if (!any) {
        m_commands->action(CommandId::RecentFile0)->setText(QStringLiteral("(なし)"));
        m_recentShown[0] = false;
    }
    m_recentAny = any;
    m_commands->prepare();
}

void HTMLfrm::preparePopupRecentFiles()
{
    const QStringList stored = RecentFiles::storedEntries();
    bool any = false;
    for (int i = 0; i <= 9; ++i) {
        QAction *item = m_clickMenH->items().get(QStringLiteral("PopUpMenuOenL"), i);
        const QString path = stored.value(i);
        const bool shown = isStoredRecent(path);
        item->setVisible(shown);
        item->setEnabled(shown);
        if (shown)
            item->setText(recentCaption(i, path));
        any = any || shown;
    }
    if (!any) {
        QAction *none = m_clickMenH->items().get(QStringLiteral("PopUpMenuOenL"), 0);
        none->setText(QStringLiteral("(なし)"));
        none->setVisible(true);
    }
}

void HTMLfrm::MenFileM_Click(int index)
{
    switch (index) {
    case 0:
        if (FileReEditReturn(QStringLiteral("新規")))
            showChooser(false, false);
        break;
    case 1:
        if (FileReEditReturn(QStringLiteral("開く")))
            m_documents->ShowOpenDialog(QString());
        break;
    case 2:
        m_documents->OverwriteSave();
        break;
    case 3:
        m_documents->ShowSaveAsDialog(QString());
        break;
    case 6:
        m_fileCommands->OpenInNewWindow(editorProgram());
        break;
    case 10:
        m_fileCommands->RevertToSaved();
        break;
    case 12: {
        const DocumentState &state = m_host->document();
        FileProperties::Document document{state.path(),
                                          m_mainText->text(),
                                          m_mainText->font().family(),
                                          m_mainText->font().pointSizeF(),
                                          LineEnds::text(state.lineEnd()),
                                          state.isModified(),
                                          state.folder()};
        FileDataFrm window(FileProperties::read(document), this);
        window.exec();
        break;
    }
    case 13:
        if (!ShellVerbs::properties(m_host->documentPath()))
            qCWarning(lcMain) << "the file manager did not show the properties of" << m_host->documentPath();
        break;
    case 18:
        close();
        break;
    default:
        break;
    }
}

void HTMLfrm::MenFileMs_Click(int index)
{
    if (index != 2)
        return;
    QString caption = m_commands->action(CommandId::FileOpenClipboard)->text();
    caption.truncate(caption.indexOf(QLatin1Char('(')));
    if (!FileReEditReturn(caption))
        return;
    m_fileCommands->OpenClipboardText(QApplication::clipboard()->text());
}

void HTMLfrm::OpenFileReg_Click(int index)
{
    if (index >= 0 && index <= 9) {
        if (FileReEditReturn(QStringLiteral("開く")))
            m_fileCommands->OpenRecent(index);
    } else if (index == 21) {
        if (FileReEditReturn(QStringLiteral("最近使用したﾌｧｲﾙを開く")))
            showChooser(true, false);
    } else if (index == 23) {
        RecentFiles::clear();
    }
}

void HTMLfrm::MenFileOpenEx_Click()
{
    ShellVerbs::explore(m_host->workingFolder());
}

void HTMLfrm::showChooser(bool recentPage, bool grey)
{
    FileListFrm chooser(*m_documents, MainDocumentHost::newDocumentIcon(), this);
    if (grey)
        chooser.greyStartUpBox();
    chooser.Option1(recentPage ? 0 : 1)->setChecked(true);
    chooser.exec();
    raise();
    activateWindow();
}

void HTMLfrm::openDocument(const QString &path)
{
    if (FileReEditReturn(QStringLiteral("開く")))
        m_documents->TextFileOpen(path, 0);
}

void HTMLfrm::DADFileOpen(const QMimeData *data)
{
    // A window still waiting under the splash takes nothing.
    if (!isEnabled())
        return;
    emit unloadAssistantWindows();
    raise();
    activateWindow();
    const QStringList files = localFiles(data);
    if (files.isEmpty()) {
        QApplication::beep();
        MessageToStatusBar(QStringLiteral("ﾌｧｲﾙ以外は転送できません"));
    } else if (MainSettingKeys(m_settings).number("Setting", "DragAndDropFileData") == 1) {
        m_host->fileRouter().startProgram(editorProgram(), {files.first()});
    } else if (FileReEditReturn(QStringLiteral("開く"))) {
        m_documents->TextFileOpen(files.first(), 0);
    }
    FocusMainText();
}

void HTMLfrm::MainText_OLEDragDrop(const QMimeData *data)
{
    // File managers send a file's path as text too: a file is opened.
    if (!localFiles(data).isEmpty()) {
        DADFileOpen(data);
        return;
    }
    if (!data || !data->hasText()) {
        QApplication::beep();
        return;
    }
    raise();
    activateWindow();
    if (m_mainText->isReadOnly()) {
        MessageRequest request;
        request.text = QStringLiteral("読み取り専用で開かれています!!");
        request.title = QStringLiteral("ReadOnly ") + m_host->programTitle();
        m_host->messageBox(request);
        return;
    }
    // At the caret, not where the pointer let go, as one undoable step.
    EditBoxUtilities::ReplaceSelText(*m_documents, m_mainText, data->text(), false, true);
}

void HTMLfrm::dragEnterEvent(QDragEnterEvent *event)
{
    event->acceptProposedAction();
}

void HTMLfrm::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
    DADFileOpen(event->mimeData());
}

bool HTMLfrm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_client && event->type() == QEvent::Resize) {
        Form_Resize();
        return false;
    }
    if (watched == m_labelText && event->type() == QEvent::MouseButtonPress) {
        dismissTagHint();
        return false;
    }
    const bool box = watched == m_mainText->viewport();
    const auto ownDrag = [this](const QDropEvent *drop) {
        return drop->source() == m_mainText || drop->source() == m_mainText->viewport();
    };
    if (!box && watched != m_toolBar->bar())
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        // The box moves its own selection where it is dropped; whatever
        // comes from outside is ours.
        if (box && ownDrag(drag))
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (box && ownDrag(drop))
            return false;
        drop->acceptProposedAction();
        if (box)
            MainText_OLEDragDrop(drop->mimeData());
        else
            DADFileOpen(drop->mimeData());
        return true;
    }
    default:
        return QMainWindow::eventFilter(watched, event);
    }
}
