#include "MainDocumentHost.h"

#include "AppVersion.h"
#include "Commands.h"
#include "CommonPaths.h"
#include "EditControl.h"
#include "EditorSettings.h"
#include "FolderPane.h"
#include "HTMLfrm.h"
#include "InstanceLog.h"
#include "MainFileRouter.h"
#include "MainMenuPreparation.h"
#include "MainParts.h"
#include "MainStatusBar.h"
#include "MainSwitcherCommands.h"
#include "MainTagHints.h"
#include "MenuPictures.h"
#include "NoticeBox.h"
#include "RecentDocuments.h"

#include <QCoreApplication>

namespace {

// The folder pane shows at once what the archive window extracts; reached
// when it runs, as the pane may be built after the host.
std::function<void(const QString &)> showInFolderPane(const MainParts &parts)
{
    return [&parts](const QString &folder) {
        if (parts.folderPane)
            parts.folderPane->showExtractedFolder(folder);
    };
}

} // namespace

MainDocumentHost::MainDocumentHost(const MainParts &parts, MainTagHints &tagHints)
    : EditControlDocumentHost(parts.mainText, parts.window,
                              std::make_unique<MainFileRouter>(parts.window, showInFolderPane(parts))),
      m_parts(parts), m_tagHints(tagHints)
{}

void MainDocumentHost::setEditorLocked(bool locked)
{
    EditControlDocumentHost::setEditorLocked(locked);
    m_parts.commands->schedulePrepare();
}

bool MainDocumentHost::isSubclassed() const
{
    return m_parts.mainText->isSubclassed();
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
    m_parts.window->setWindowTitle(caption);
}

QIcon MainDocumentHost::newDocumentIcon()
{
    return MenuPictures::icon(MenuPicture::New);
}

void MainDocumentHost::setDocumentIcon(const QString &path, bool exists)
{
    const QPixmap icon = exists ? CommonPaths().GetFileIcon(path, 0) : QPixmap();
    m_parts.window->setWindowIcon(icon.isNull() ? newDocumentIcon() : QIcon(icon));
}

QString MainDocumentHost::panelText(int panel) const
{
    return m_parts.statusBar->text(panel);
}

void MainDocumentHost::setPanelText(int panel, const QString &text)
{
    m_parts.statusBar->setText(panel, text);
}

void MainDocumentHost::messageToStatusBar(const QString &text)
{
    m_parts.statusBar->notice(text);
}

void MainDocumentHost::htmlNavigationRefresh()
{
    m_menus->HtmlNavigationRefresh();
}

void MainDocumentHost::hideTagHint()
{
    m_tagHints.seTagHide();
}

void MainDocumentHost::writeInstanceLog(const QString &path)
{
    m_parts.instanceLog->writeEntries(path, MainSwitcherCommands::instanceHandle(*m_parts.window));
}

void MainDocumentHost::refreshFolderPane()
{
    if (FolderPane *pane = m_parts.folderPane)
        pane->refreshFiles();
}

void MainDocumentHost::addToRecentDocuments(const QString &path)
{
    // The desktop starts the editor again on the document as its launcher does.
    const QString command = QStringLiteral("'%1' %u").arg(QCoreApplication::applicationFilePath());
    RecentDocuments::add(path, QStringLiteral("Quorvo"), command);
}

MessageAnswer MainDocumentHost::messageBox(const MessageRequest &request)
{
    if (!NoticeBox::printsInstead() || answersWithoutBox())
        return EditControlDocumentHost::messageBox(request);
    static const NoticeBox::Icon icons[] = {NoticeBox::NoIcon, NoticeBox::Information, NoticeBox::Information,
                                            NoticeBox::Warning, NoticeBox::Critical};
    NoticeBox::show(m_parts.window, icons[int(request.icon)], request.title, request.text);
    return request.defaultAnswer;
}
