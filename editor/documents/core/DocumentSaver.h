#pragma once

#include "DocumentWriter.h"

#include <QString>

class DocumentEditBox;
class DocumentFileRouter;
class DocumentState;
class DocumentUser;
class DocumentWindow;
class Documents;

// Writing the editing box back to disk: TextFileSave to a given path,
// OverwriteSave in place after a backup copy, and the save question
// FileReEditReturn.
class DocumentSaver
{
public:
    explicit DocumentSaver(Documents &documents);

    bool save(const QString &path);
    bool overwriteSave();
    bool askToSave(const QString &caption);

private:
    bool makeBackup(const QString &documentPath);
    void backupFailed(const QString &logText, const QString &documentPath, const QString &boxText);
    void storePositions(const QString &path);
    // True when the CP932 converter is there; else tells the user why
    // nothing can be saved.
    bool converterReady(const QString &path);
    // Tells the user that the text holds a character CP932 cannot hold.
    void refuseText(const DocumentWriter::Outcome &outcome, const QString &path);

    Documents &m_documents;
    // The roles of the documents' host that a save needs.
    DocumentUser &m_user;
    DocumentEditBox &m_box;
    DocumentWindow &m_window;
    DocumentFileRouter &m_router;
    DocumentState &m_state;
};
