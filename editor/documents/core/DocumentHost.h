#pragma once

#include "DocumentEditBox.h"
#include "DocumentFileRouter.h"
#include "DocumentState.h"
#include "DocumentUser.h"
#include "DocumentWindow.h"

#include <QString>

#include <memory>

// Everything the document module needs from the main window, by role: its
// editing box, the user (messages, dialogs, busy pointer), the window's own
// parts (caption, status bar, instance log), the file router it holds and the
// document state. The main window implements it; tests implement it with a
// small host.
class DocumentHost : public DocumentEditBox, public DocumentUser, public DocumentWindow
{
public:
    // The host owns the router.
    explicit DocumentHost(std::unique_ptr<DocumentFileRouter> router) : m_router(std::move(router)) {}
    ~DocumentHost() override = default;

    // Where files that are not text go.
    DocumentFileRouter &fileRouter() const { return *m_router; }

    // The open document's own state: path, kind, line ends, read-only and
    // modified state. The module keeps it; the window shows it.
    DocumentState &document() { return m_document; }
    const DocumentState &document() const { return m_document; }

    // --- The box's handling and the document's place.
    // True while the box runs with the program's own event handling; tabs
    // are expanded only then.
    virtual bool isSubclassed() const = 0;
    // 0 to 4: a tab becomes 4 × this many blanks (0: tabs stay).
    virtual int tabSpaceCount() const = 0;
    // The document's path and the folder dialogs start in, as the document
    // state holds them.
    QString documentPath() const { return m_document.path(); }
    QString workingFolder() const { return m_document.folder(); }
    void setWorkingFolder(const QString &folder) { m_document.setFolder(folder); }
    // The input-method mode kept while the box is writable.
    virtual int savedImeMode() const = 0;
    virtual void setSavedImeMode(int mode) = 0;

private:
    DocumentState m_document;
    std::unique_ptr<DocumentFileRouter> m_router;
};
