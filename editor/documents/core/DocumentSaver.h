#pragma once

#include <QString>

class Documents;

// Writing the editing box back to disk: TextFileSave to a given path,
// OverwriteSave in place after a backup copy, and the save question
// FileReEditReturn.
class DocumentSaver
{
public:
    explicit DocumentSaver(Documents &documents) : m_documents(documents) {}

    bool save(const QString &path);
    bool overwriteSave();
    bool askToSave(const QString &caption);

private:
    bool makeBackup(const QString &documentPath);
    void backupFailed(const QString &logText, const QString &documentPath, const QString &boxText);
    void storePositions(const QString &path);

    Documents &m_documents;
    // The last save refused a text that CP932 cannot hold.
    bool m_textRefused = false;
};
