#include "MainDocumentHost.h"

#include "AppVersion.h"
#include "ArchiveWindows.h"
#include "ClassArchiver.h"
#include "ClassSusie.h"
#include "CommonPaths.h"
#include "EditControl.h"
#include "EditorSettings.h"
#include "FolderPane.h"
#include "HTMLfrm.h"
#include "InstanceLog.h"
#include "MainMenuPreparation.h"
#include "MainTagHints.h"
#include "MenuPictures.h"
#include "NoticeBox.h"
#include "QorvState.h"
#include "RecentDocuments.h"
#include "SettingsFile.h"
#include "SoundFiles.h"

#include <QAction>
#include <QCoreApplication>

MainDocumentHost::MainDocumentHost(HTMLfrm &window, MainTagHints &tagHints)
    : EditControlDocumentHost(window.MainText(), &window), m_window(window), m_tagHints(tagHints)
{}

void MainDocumentHost::setEditorLocked(bool locked)
{
    EditControlDocumentHost::setEditorLocked(locked);
    m_window.commands().schedulePrepare();
}

bool MainDocumentHost::isSubclassed() const
{
    return m_window.MainText()->isSubclassed();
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
    m_window.setWindowTitle(caption);
}

QIcon MainDocumentHost::newDocumentIcon()
{
    return MenuPictures::icon(MenuPicture::New);
}

void MainDocumentHost::setDocumentIcon(const QString &path, bool exists)
{
    const QPixmap icon = exists ? CommonPaths().GetFileIcon(path, 0) : QPixmap();
    m_window.setWindowIcon(icon.isNull() ? newDocumentIcon() : QIcon(icon));
}

QString MainDocumentHost::panelText(int panel) const
{
    return m_window.panelText(panel);
}

void MainDocumentHost::setPanelText(int panel, const QString &text)
{
    m_window.setPanelText(panel, text);
}

void MainDocumentHost::messageToStatusBar(const QString &text)
{
    m_window.MessageToStatusBar(text);
}

void MainDocumentHost::setRevertEnabled(bool enabled)
{
    m_menus->setDocumentOnDisk(enabled);
}

void MainDocumentHost::htmlNavigationRefresh(const QString &path)
{
    Q_UNUSED(path);
    m_menus->HtmlNavigationRefresh();
}

void MainDocumentHost::hideTagHint()
{
    m_tagHints.seTagHide();
}

void MainDocumentHost::writeInstanceLog(const QString &path)
{
    m_window.instanceLog().writeEntries(path, m_window.instanceHandle());
}

void MainDocumentHost::refreshFolderPane()
{
    if (FolderPane *pane = m_window.folderPane())
        pane->refreshFiles();
}

void MainDocumentHost::addToRecentDocuments(const QString &path)
{
    // The desktop starts the editor again on the document as its launcher does.
    const QString command = QStringLiteral("'%1' %u").arg(QCoreApplication::applicationFilePath());
    RecentDocuments::add(path, QStringLiteral("Quorvo"), command);
}

bool MainDocumentHost::isSoundFile(const QString &path)
{
    return SoundFiles::isPlayable(path);
}

QString MainDocumentHost::soundFileRefusal(const QString &path)
{
    return SoundFiles::refusal(path);
}

void MainDocumentHost::showSoundWindow(const QString &path)
{
    SoundFiles::showInPlayer(&m_window, path);
}

MessageAnswer MainDocumentHost::messageBox(const MessageRequest &request)
{
    if (!NoticeBox::printsInstead())
        return EditControlDocumentHost::messageBox(request);
    static const NoticeBox::Icon icons[] = {NoticeBox::NoIcon, NoticeBox::Information, NoticeBox::Information,
                                            NoticeBox::Warning, NoticeBox::Critical};
    NoticeBox::show(&m_window, icons[int(request.icon)], request.title, request.text);
    return request.defaultAnswer;
}

bool MainDocumentHost::isPictureExtension(const QString &extension)
{
    ClassSusie susie;
    // The editor takes the settings dialog's default folder; only the
    // viewer's start-up default is empty.
    susie.setLoadDirectory(SettingsFile::editor().read(SettingId::Susie_Plugin_LoadDirectory));
    return susie.IsSupportedExt(extension);
}

int MainDocumentHost::archiveKind(const QString &path)
{
    return ClassArchiver().IsArchive(path, false, 1);
}

void MainDocumentHost::showArchiveWindow(const QString &path)
{
    ArchiveWindows::showExtraction(&m_window, path);
}

bool MainDocumentHost::packBackupAsLzh(const QString &copyPath, QString *errorMessage)
{
    ClassArchiver archiver;
    // The archive takes the copy's own name, in the copy's folder.
    const bool packed = archiver.Archive(&m_window, copyPath, CommonPaths().CPath(copyPath, -2), QString(), 1,
                                         QStringLiteral("*.*"));
    if (!packed && errorMessage)
        *errorMessage = archiver.ErrorMessage();
    return packed;
}
