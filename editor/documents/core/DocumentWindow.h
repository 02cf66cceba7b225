#pragma once

#include <QString>

// The main window as the document module writes to it: caption, icon and
// status bar, which the presenter fills from the document state, and the
// things an open or a save does around the window (tag hint, HTML items,
// instance log, folder pane, the desktop's recent documents).
class DocumentWindow
{
public:
    virtual ~DocumentWindow() = default;

    // Text shown after the document name in the caption.
    virtual QString captionSuffix() const = 0;
    virtual void setCaption(const QString &caption) = 0;
    // The window icon: the file's icon when it exists, else the icon of a
    // document that is not on disk yet.
    virtual void setDocumentIcon(const QString &path, bool exists) = 0;
    // Status bar panels 1 to 4, written only: the module keeps what it shows.
    virtual void setPanelText(int panel, const QString &text) = 0;
    // A notice with a time stamp in panel 1; "" empties it.
    virtual void messageToStatusBar(const QString &text) = 0;
    // Enables the HTML assistance items for the document.
    virtual void htmlNavigationRefresh() = 0;
    virtual void hideTagHint() = 0;
    // Writes this editor's two instance-log entries for the document.
    virtual void writeInstanceLog(const QString &path) = 0;
    // Refreshes the file list of the folder pane after a save.
    virtual void refreshFolderPane() = 0;
    // Adds the document to the desktop's recently used documents.
    virtual void addToRecentDocuments(const QString &path) = 0;
};
