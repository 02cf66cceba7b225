#pragma once

#include "DocumentHost.h"
#include "FileDialogFlags.h"

#include <QString>

class Documents;

// The Open and Save As dialogs of the document module: how each is set up,
// and what is done with the user's choice.
class DocumentDialogs : public FileDialogFlags
{
public:
    explicit DocumentDialogs(Documents &documents) : m_documents(documents) {}

    // The Open dialog for a start folder ("" for the working folder).
    FileDialogRequest openRequest(const QString &folder) const;
    // The Save As dialog for a start folder, proposing the document's name.
    FileDialogRequest saveRequest(const QString &folder) const;

    // The open filter's start index from [Setting] ExtIndex / ExtIndexNo.
    static int storedOpenFilterIndex();
    // Keeps the filter index the user chose, whatever ExtIndex says.
    static void storeOpenFilterIndex(int index);

    bool showOpen(const QString &folder);
    bool showSaveAs(const QString &folder);

private:
    QString shownFolder(const QString &folder) const;

    Documents &m_documents;
};
