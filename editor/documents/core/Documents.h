#pragma once

#include "DocumentHost.h"

#include <QString>

#include <functional>
#include <memory>

class DocumentDialogs;
class DocumentOpener;
class DocumentSaver;
class DocumentPresenter;
class OpenedFileState;

// The editor's document module: the one way documents enter and leave the
// editing box. The main window owns one instance over its host and calls
// these procedures from its menus, tool bar, drop target and command line.
class Documents
{
public:
    explicit Documents(DocumentHost &host);
    ~Documents();

    Documents(const Documents &) = delete;
    Documents &operator=(const Documents &) = delete;

    // The main window by role, for the parts of the module that need one.
    DocumentEditBox &box() const { return m_host; }
    DocumentUser &user() const { return m_host; }
    DocumentWindow &window() const { return m_host; }
    DocumentFileRouter &fileRouter() const { return m_host.fileRouter(); }
    DocumentState &state() const { return m_host.document(); }

    // Opens the file as the document. True only when its text is now in the
    // box; a folder, picture, archive or other file is routed elsewhere and
    // every failure is told to the user (and logged), all with False.
    // readOnlyMode: -1 writable, 1 read-only, other values: the file decides.
    bool TextFileOpen(const QString &path, qint16 readOnlyMode);

    // Writes the box to the path with the document's line ends and makes it
    // the document. False, with the file untouched and the document still
    // modified, when the folder cannot be made, the text has a character
    // that CP932 cannot hold, or the write fails.
    bool TextFileSave(const QString &path);

    // Saves the document in place after a backup copy; new documents and
    // failed writes go to the Save As dialog. True when the document is on
    // disk and unchanged afterwards.
    bool OverwriteSave();

    // The save question before the document is replaced or closed; True lets
    // the caller go on (saved, unchanged, or not to be saved).
    bool FileReEditReturn(const QString &caption);

    // Shows the document state in caption and status bar.
    DocumentPresenter &presenter();

    // Brings the document state, caption, read-only state, status bar, menus
    // and instance log in line with the document now in the box.
    // `finalLineEnd`: whether its file ends with a line end that the box
    // does not show (see DocumentState::hasFinalLineEnd). Answers the notice
    // it showed in the status bar.
    QString SetOpenedFileState(const QString &path, qint16 readOnlyMode, const LineEnds &lineEnds = {},
                               bool finalLineEnd = true);

    // The document's modified flag, as the document state holds it.
    bool IsTextModified() const;

    // Puts the whole text (tabs expanded) into the box and sets the modified
    // flag to `modified`. False, with the old text and flag kept, when the
    // box refuses the text.
    bool SetEditorText(const QString &text, bool modified);
    // The same for a text whose tabs are expanded already (a document just
    // read), which spares a second pass over a long text.
    bool SetExpandedEditorText(const QString &text, bool modified);

    // Puts the caret right behind the last expanded tab of the box's text
    // (at 0 when there is none): templates mark the caret's place so.
    void NewTextCaretToLastTab();

    // The text with tabs expanded as the box's settings say.
    QString TabToSpace(const QString &text) const;
    // The same expansion with the settings as they are now, for work that
    // runs on another thread.
    std::function<QString(const QString &)> tabExpansion() const;

    // The Open dialog in the folder ("" for the working folder); the result
    // of opening the chosen file, False when cancelled.
    bool ShowOpenDialog(const QString &folder);
    // The Save As dialog in the folder ("" for the working folder); the
    // result of saving, False when cancelled.
    bool ShowSaveAsDialog(const QString &folder);

    // Replaces the document by a new, unsaved one of format 0 to 14, with its
    // template when tempOpenFlag is set. False only when the user cancels the
    // extension question of the user-defined format.
    bool NewText(int format, bool tempOpenFlag);

    // Appends a line to Quorvo.log; False when it could not be written.
    static bool WriteErrorLog(const QString &message, const QString &path);
    // Puts the path at the top of the recent-file list.
    static void RegisterRecentFile(const QString &path);

private:
    DocumentHost &m_host;
    std::unique_ptr<OpenedFileState> m_state;
    std::unique_ptr<DocumentOpener> m_opener;
    std::unique_ptr<DocumentSaver> m_saver;
    std::unique_ptr<DocumentDialogs> m_dialogs;
};
