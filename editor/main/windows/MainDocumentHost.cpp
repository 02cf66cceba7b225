/*
 * Connects the document logic of the base class to the main window: caption, icon, status bar
 * panels, tag hint, folder pane, instance log and recent documents. Most methods pass a request to
 * the part concerned, while the IME mode and the caption suffix are simply kept here between
 * calls. Questions go to the base class unless notices are printed instead of shown, in which case
 * the default answer is returned.
 */
#include "MainDocumentHost.h"

#include "AppVersion.h"
#include "Commands.h"
#include "CommonPaths.h"
#include "EditControl.h"
#include "EditorSettings.h"
#include "FolderPane.h"
#include "InstanceLog.h"
#include "MainFileRouter.h"
#include "MainStatusBar.h"
#include "MainSwitcherCommands.h"
#include "MainTagHints.h"
#include "MenuPictures.h"
#include "NoticeBox.h"
#include "RecentDocuments.h"

#include <QCoreApplication>

namespace {

// The folder pane shows at once what the archive window extracts.
std::function<void(const QString &)> showInFolderPane(FolderPane *folderPane)
{
    // Runs later, when an extraction reports its folder, so the captured pane pointer must still
    // be valid then. Without a pane the report is dropped.
    return [folderPane](const QString &folder) {
        if (folderPane)
            folderPane->showExtractedFolder(folder);
    };
}

} // namespace

// The base class is built before the members, so the router's callback takes the folderPane
// parameter; m_folderPane is not set yet at that point.
MainDocumentHost::MainDocumentHost(QWidget *window, EditControl *mainText, Commands &commands,
                                   FolderPane *folderPane, MainStatusBar &statusBar, InstanceLog &instanceLog,
                                   MainTagHints &tagHints)
    : EditControlDocumentHost(mainText, window,
                              std::make_unique<MainFileRouter>(window, showInFolderPane(folderPane))),
      m_window(window), m_mainText(mainText), m_commands(commands), m_folderPane(folderPane),
      m_statusBar(statusBar), m_instanceLog(instanceLog), m_tagHints(tagHints)
{
    // The menus follow the read-only state, whoever changes it.
    QObject::connect(&document(), &DocumentState::readOnlyChanged, window,
                     [this] { m_commands.schedulePrepare(); });
}

bool MainDocumentHost::isSubclassed() const
{
    return m_mainText->isSubclassed();
}

int MainDocumentHost::tabSpaceCount() const
{
    return EditorSettings::program().number(SettingId::TabSpaceCount);
}

int MainDocumentHost::savedImeMode() const
{
    return m_savedImeMode;
}

void MainDocumentHost::setSavedImeMode(int mode)
{
    // Only remembers the value for savedImeMode(); nothing is switched here.
    m_savedImeMode = mode;
}

QString MainDocumentHost::programTitle() const
{
    return AppVersion::title();
}

QString MainDocumentHost::captionSuffix() const
{
    return m_captionSuffix;
}

void MainDocumentHost::setCaptionSuffix(const QString &suffix)
{
    m_captionSuffix = suffix;
}

void MainDocumentHost::setCaption(const QString &caption)
{
    m_window->setWindowTitle(caption);
}

QIcon MainDocumentHost::newDocumentIcon()
{
    return MenuPictures::icon(MenuPicture::New);
}

void MainDocumentHost::setDocumentIcon(const QString &path, bool exists)
{
    // A document without a file is not looked up at all. It gets the new-document icon, as does a
    // file for which no icon is found.
    const QPixmap icon = exists ? CommonPaths().GetFileIcon(path, 0) : QPixmap();
    m_window->setWindowIcon(icon.isNull() ? newDocumentIcon() : QIcon(icon));
}

void MainDocumentHost::setPanelText(int panel, const QString &text)
{
    m_statusBar.setText(panel, text);
}

void MainDocumentHost::messageToStatusBar(const QString &text)
{
    m_statusBar.notice(text);
}

void MainDocumentHost::htmlNavigationRefresh()
{
    // Until a refresh function has been set, the request is ignored.
    if (m_navigationRefresh)
        m_navigationRefresh();
}

void MainDocumentHost::hideTagHint()
{
    m_tagHints.seTagHide();
}

void MainDocumentHost::writeInstanceLog(const QString &path)
{
    // The path is logged together with this window's handle, which ties the entry to this editor
    // instance.
    m_instanceLog.writeEntries(path, MainSwitcherCommands::instanceHandle(*m_window));
}

void MainDocumentHost::refreshFolderPane()
{
    if (FolderPane *pane = m_folderPane)
        pane->refreshFiles();
}

void MainDocumentHost::addToRecentDocuments(const QString &path)
{
    // The desktop starts the editor again on the document as its launcher does.
    const QString command = QStringLiteral("'%1' %u").arg(QCoreApplication::applicationFilePath());
    // arg() fills in only the numbered marker: for a program at /opt/bin/edit the command becomes
    // '/opt/bin/edit' %u, and the desktop later puts the document's address in place of %u. The
    // quotes keep a path with spaces together.
    RecentDocuments::add(path, QStringLiteral("Quorvo"), command);
}

MessageAnswer MainDocumentHost::messageBox(const MessageRequest &request)
{
    // The base class handles the ordinary case, and also the one where the answer is given without
    // any box. Only printed notices go on below.
    if (!NoticeBox::printsInstead() || answersWithoutBox())
        return EditControlDocumentHost::messageBox(request);
    // Indexed by the number of the request's icon, so the order must match that enumeration and
    // the value must lie between 0 and 4. Entries 1 and 2 both give Information; 3 gives Warning.
    static const NoticeBox::Icon icons[] = {NoticeBox::NoIcon, NoticeBox::Information, NoticeBox::Information,
                                            NoticeBox::Warning, NoticeBox::Critical};
    NoticeBox::show(m_window, icons[int(request.icon)], request.title, request.text);
    // A printed notice cannot be answered, so the caller goes on as if the default button had been
    // chosen.
    return request.defaultAnswer;
}
