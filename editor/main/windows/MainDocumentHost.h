#pragma once

#include "EditControlDocumentHost.h"

#include <QIcon>

#include <functional>

class Commands;
class EditControl;
class FolderPane;
class InstanceLog;
class MainStatusBar;
class MainTagHints;
class QWidget;

// The document layer's view of the main window: the editing box through the
// base class, the file router of the main window, and the document state,
// caption, status bar, File menu, instance log and folder pane of HTMLfrm.
class MainDocumentHost : public EditControlDocumentHost
{
public:
    // The window is not owned and outlives the host.
    MainDocumentHost(QWidget *window, EditControl *mainText, Commands &commands, FolderPane *folderPane,
                     MainStatusBar &statusBar, InstanceLog &instanceLog, MainTagHints &tagHints);
    // The menus are prepared from the document layer's state, so they are
    // built after it; the window hands over how the HTML navigation items
    // are refreshed once they exist, before any document is loaded.
    void setNavigationRefresh(std::function<void()> refresh) { m_navigationRefresh = std::move(refresh); }

    bool isSubclassed() const override;
    int tabSpaceCount() const override;
    int savedImeMode() const override;
    void setSavedImeMode(int mode) override;

    QString programTitle() const override;
    // The instance mark after the document name in the caption.
    QString captionSuffix() const override;
    void setCaptionSuffix(const QString &suffix);
    void setCaption(const QString &caption) override;
    void setDocumentIcon(const QString &path, bool exists) override;
    void setPanelText(int panel, const QString &text) override;
    void messageToStatusBar(const QString &text) override;
    void htmlNavigationRefresh() override;
    void hideTagHint() override;
    void writeInstanceLog(const QString &path) override;
    void refreshFolderPane() override;
    void addToRecentDocuments(const QString &path) override;

    // While notices go to the error stream (offscreen runs of the program
    // under test), a box is printed there and answered with its default.
    MessageAnswer messageBox(const MessageRequest &request) override;

    // The picture of a document that is not on disk yet: the page of the
    // File menu's "new" item.
    static QIcon newDocumentIcon();

private:
    QWidget *m_window;
    EditControl *m_mainText;
    Commands &m_commands;
    FolderPane *m_folderPane;
    MainStatusBar &m_statusBar;
    InstanceLog &m_instanceLog;
    QString m_captionSuffix;
    MainTagHints &m_tagHints;
    std::function<void()> m_navigationRefresh;
    // The input mode the box had before the program last changed it.
    int m_savedImeMode = 0;
};
