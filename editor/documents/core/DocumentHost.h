#pragma once

#include "DocumentState.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What a message box of the document module offers and what the user chose.
enum class MessageButtons
{
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel
};
enum class MessageIcon
{
    None,
    Information,
    Question,
    Warning,
    Critical
};
enum class MessageAnswer
{
    Ok,
    Cancel,
    Yes,
    No
};

// One message box: text, title, buttons, icon and the button that Enter
// chooses at once.
struct MessageRequest
{
    QString text;
    QString title;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::Warning;
    MessageAnswer defaultAnswer = MessageAnswer::Ok;
};

// One Open or Save As dialog as the document module sets it up. The flags are
// the file dialog bits of ClassCommonDialogFile.
struct FileDialogRequest
{
    bool save = false;
    QString title;
    QString filter;
    int filterIndex = 1;
    QString folder;
    QString fileName;
    int flags = 0;
};

// What the user chose in a file dialog that was confirmed.
struct FileDialogAnswer
{
    QString fileName;
    int filterIndex = 1;
    bool readOnly = false;
};

// Everything the document module needs from the main window: its editing
// box, the document fields of its state record, caption, status bar, menus,
// instance log, message boxes, dialogs and the programs that files are handed
// to. The main window implements it; tests implement it with a small host.
//
// Offsets of the editing box count CR LF as two characters.
class DocumentHost
{
public:
    virtual ~DocumentHost() = default;

    // The open document's own state: path, kind, line ends, read-only and
    // modified state. The module keeps it; the window shows it.
    DocumentState &document() { return m_document; }
    const DocumentState &document() const { return m_document; }

    // --- The editing box.
    // The whole text, lines joined by CR LF.
    virtual QString editorText() const = 0;
    // Replaces the whole text (caret at the start, no undo history); false,
    // with the old text kept, when the box refuses the text.
    virtual bool replaceEditorText(const QString &text) = 0;
    // Caret (selection start) and selection length.
    virtual int selStart() const = 0;
    virtual int selLength() const = 0;
    virtual void setSelection(int start, int length) = 0;
    // The box's read-only state.
    virtual bool isEditorLocked() const = 0;
    virtual void setEditorLocked(bool locked) = 0;
    // The document's modified flag (the state record's TextChanged).
    virtual bool isTextModified() const = 0;
    virtual void setTextModified(bool modified) = 0;
    // Scroll positions: horizontal in pixels, vertical in lines.
    virtual int horizontalScroll() const = 0;
    virtual void setHorizontalScroll(int position) = 0;
    virtual int verticalScroll() const = 0;
    virtual void setVerticalScroll(int position) = 0;
    // Input-method mode of the box (0 no control, 1 on, 2 off, 3 disabled).
    virtual int imeMode() const = 0;
    virtual void setImeMode(int mode) = 0;
    // Gives the box the focus and repaints its line-number gutter.
    virtual void focusMainText() = 0;
    // Repaints the line-number gutter only.
    virtual void refreshGutter() = 0;
    // True while a long text given to replaceEditorText is still being laid
    // out: the box shows its first lines and refuses input until then.
    virtual bool isLoadingText() const { return false; }
    // Runs the work once the box holds the whole text (at once when it does).
    virtual void whenTextLoaded(std::function<void()> work) { work(); }
    // A file of `bytes` bytes is about to be read for replaceEditorText: true
    // when the box wants its text in runs of whole lines meanwhile, to take
    // them in while the rest is read. The runs given to addTextPiece then
    // hold the lines of the text that replaceEditorText is given next (line
    // ends may differ in form); dropTextPieces() forgets them when the read
    // comes to nothing.
    virtual bool beginTextPieces(qint64 bytes)
    {
        Q_UNUSED(bytes);
        return false;
    }
    virtual void addTextPiece(const QString &piece) { Q_UNUSED(piece); }
    virtual void dropTextPieces() {}
    // Shows the first lines of the text being read in pieces, `head` being
    // its start as far as it is read, before the rest is read; the box's
    // text comes back if the pieces are dropped.
    virtual void showTextHead(const QString &head) { Q_UNUSED(head); }

    // --- The state record.
    // True while the box runs with the program's own event handling; tabs
    // are expanded only then.
    virtual bool isSubclassed() const = 0;
    // 0 to 4: a tab becomes 4 × this many blanks (0: tabs stay).
    virtual int tabSpaceCount() const = 0;
    // The document's path and the folder dialogs start in, as the document
    // state holds them.
    QString documentPath() const { return m_document.path(); }
    void setDocumentPath(const QString &path) { m_document.setPath(path); }
    QString workingFolder() const { return m_document.folder(); }
    void setWorkingFolder(const QString &folder) { m_document.setFolder(folder); }
    // The input-method mode kept while the box is writable.
    virtual int savedImeMode() const = 0;
    virtual void setSavedImeMode(int mode) = 0;

    // --- The main window.
    // The program title that boxes and messages carry ("Quorvel").
    virtual QString programTitle() const = 0;
    // Text shown after the document name in the caption.
    virtual QString captionSuffix() const = 0;
    virtual void setCaption(const QString &caption) = 0;
    // The window icon: the file's icon when it exists, else the icon of a
    // document that is not on disk yet.
    virtual void setDocumentIcon(const QString &path, bool exists) = 0;
    // Status bar panels 1 to 4.
    virtual QString panelText(int panel) const = 0;
    virtual void setPanelText(int panel, const QString &text) = 0;
    // A notice with a time stamp in panel 1; "" empties it.
    virtual void messageToStatusBar(const QString &text) = 0;
    // Enables the File menu's "revert to the saved state" item.
    virtual void setRevertEnabled(bool enabled) = 0;
    // Enables the HTML assistance items for the document.
    virtual void htmlNavigationRefresh(const QString &path) = 0;
    virtual void hideTagHint() = 0;
    // Writes this editor's two instance-log entries for the document.
    virtual void writeInstanceLog(const QString &path) = 0;
    // Refreshes the file list of the folder pane after a save.
    virtual void refreshFolderPane() = 0;
    // Adds the document to the desktop's recently used documents.
    virtual void addToRecentDocuments(const QString &path) = 0;
    // The hourglass pointer while work runs; calls nest. Work holds a
    // DocumentHost::Busy rather than calling this itself.
    virtual void setBusy(bool busy) = 0;

    // The hourglass for as long as the guard lives, however the work ends.
    class Busy
    {
    public:
        explicit Busy(DocumentHost &host) : m_host(host) { m_host.setBusy(true); }
        ~Busy() { m_host.setBusy(false); }
        Busy(const Busy &) = delete;
        Busy &operator=(const Busy &) = delete;

    private:
        DocumentHost &m_host;
    };

    // --- Questions and dialogs.
    virtual MessageAnswer messageBox(const MessageRequest &request) = 0;
    // A one-line question; nothing when it was cancelled.
    virtual std::optional<QString> inputBox(const QString &prompt, const QString &title,
                                            const QString &proposal) = 0;
    // Runs the dialog; nothing when it was cancelled.
    virtual std::optional<FileDialogAnswer> runFileDialog(const FileDialogRequest &request) = 0;

    // --- Handing files elsewhere.
    // Starts a program with an argument list (never through a shell).
    virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;
    // Opens a document with the desktop's associated program.
    virtual bool openWithAssociatedProgram(const QString &path) = 0;
    // True when a picture loader (the platform's or a plug-in) takes files of
    // the extension (any letter case, no dot).
    virtual bool isPictureExtension(const QString &extension) = 0;
    // The archive kind of the file (1 LZH, 2 ZIP, 3 CAB, 4 RAR), 0 for none.
    virtual int archiveKind(const QString &path) = 0;
    // Lists the archive in the archive window, shown modally.
    virtual void showArchiveWindow(const QString &path) = 0;
    // True when the file is an MP3 or WAVE file that the player can open.
    virtual bool isSoundFile(const QString &path) = 0;
    // Why the player refuses a file named as MP3 or WAVE, in the user's
    // words; "" for other files and for files it plays.
    virtual QString soundFileRefusal(const QString &path) = 0;
    // Shows the file in the file information and player window.
    virtual void showSoundWindow(const QString &path) = 0;
    // Packs the backup copy into an LZH archive beside it, named after it;
    // false with the archiver's error text when it cannot.
    virtual bool packBackupAsLzh(const QString &copyPath, QString *errorMessage) = 0;

private:
    DocumentState m_document;
};
