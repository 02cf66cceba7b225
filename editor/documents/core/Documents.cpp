/*
 * Joins the document module together. Opening, saving, the dialogs and the shown state are handed
 * to four helper objects, while filling the box and starting a new document are done here. Text
 * for the box passes through tab expansion and then through SetExpandedEditorText, which also
 * settles the modified flag. NewText applies the document state after that, once the box has its
 * text.
 */
#include "Documents.h"

#include "CommonPaths.h"
#include "DocumentDialogs.h"
#include "DocumentOpener.h"
#include "DocumentSaver.h"
#include "DocumentText.h"
#include "ErrorLog.h"
#include "Folders.h"
#include "NewDocuments.h"
#include "OpenedFileState.h"
#include "RecentFiles.h"

#include <QFileInfo>

// Members are initialised in header order, so m_host and m_state are ready before the other three
// helpers receive this object. It is still under construction then, and a helper constructor must
// not reach for a helper that comes later.
Documents::Documents(DocumentHost &host)
    : m_host(host), m_state(std::make_unique<OpenedFileState>(host)),
      m_opener(std::make_unique<DocumentOpener>(*this)), m_saver(std::make_unique<DocumentSaver>(*this)),
      m_dialogs(std::make_unique<DocumentDialogs>(*this))
{}

// Defined here because the unique_ptr members need the complete helper types to delete them, and
// the header only declares those types.
Documents::~Documents() = default;

DocumentPresenter &Documents::presenter()
{
    return m_state->presenter();
}

bool Documents::TextFileOpen(const QString &path, qint16 readOnlyMode)
{
    return m_opener->open(path, readOnlyMode);
}

bool Documents::TextFileSave(const QString &path)
{
    return m_saver->save(path);
}

bool Documents::OverwriteSave()
{
    return m_saver->overwriteSave();
}

bool Documents::FileReEditReturn(const QString &caption)
{
    return m_saver->askToSave(caption);
}

QString Documents::SetOpenedFileState(const QString &path, qint16 readOnlyMode, const LineEnds &lineEnds,
                                      bool finalLineEnd)
{
    return m_state->apply(path, readOnlyMode, lineEnds, finalLineEnd);
}

bool Documents::IsTextModified() const
{
    return m_host.document().isModified();
}

bool Documents::SetEditorText(const QString &text, bool modified)
{
    return SetExpandedEditorText(TabToSpace(text), modified);
}

bool Documents::SetExpandedEditorText(const QString &text, bool modified)
{
    DocumentState &document = m_host.document();
    const bool kept = document.isModified();
    // The document counts as modified while the box takes the text, whatever the caller asked for.
    // The earlier flag is kept so that a refusal can put it back.
    document.setModified(true);
    if (!m_host.replaceEditorText(text)) {
        document.setModified(kept);
        return false;
    }
    m_host.focusMainText();
    // Set last, so that the caller's value overrides whatever replacing the text or moving the
    // focus did to the flag.
    document.setModified(modified);
    return true;
}

void Documents::NewTextCaretToLastTab()
{
    // The box received its text with tabs already expanded, so the search is for the expanded form
    // under the same two settings.
    const QString tab = DocumentText::expandedTab(m_host.isSubclassed(), m_host.tabSpaceCount());
    m_host.setSelection(DocumentText::offsetAfterLast(m_host.editorText(), tab), 0);
}

QString Documents::TabToSpace(const QString &text) const
{
    return DocumentText::TabToSpace(text, m_host.isSubclassed(), m_host.tabSpaceCount());
}

std::function<QString(const QString &)> Documents::tabExpansion() const
{
    // Both settings are captured by value, so the returned function never touches the host from
    // another thread.
    return [subclassed = m_host.isSubclassed(), count = m_host.tabSpaceCount()](const QString &text) {
        return DocumentText::TabToSpace(text, subclassed, count);
    };
}

bool Documents::ShowOpenDialog(const QString &folder)
{
    return m_dialogs->showOpen(folder);
}

bool Documents::ShowSaveAsDialog(const QString &folder)
{
    return m_dialogs->showSaveAs(folder);
}

bool Documents::NewText(int format, bool tempOpenFlag)
{
    std::optional<QString> extension = NewDocuments::extensionOf(format);
    if (!extension) {
        const std::optional<QString> answer =
            m_host.inputBox(QStringLiteral("拡張子を指定して下さい"),
                            QStringLiteral("新規作成 (拡張子のﾕｰｻﾞｰ指定)"), QStringLiteral(".txt"));
        // A cancelled question counts as an empty answer. Without an extension the function
        // returns here, before the document is touched.
        extension = NewDocuments::userExtension(answer.value_or(QString()));
        if (!extension)
            return false;
    }
    // One change of the document for the whole new document.
    DocumentState &document = m_host.document();
    const DocumentState::Update update(document);
    const QString text = NewDocuments::templateText(format, tempOpenFlag);
    // When the box already holds exactly this text, neither the text nor the caret is changed.
    if (text != m_host.editorText() && SetEditorText(text, false))
        NewTextCaretToLastTab();
    // The untitled name is built from this folder, so a folder that has vanished is replaced
    // first.
    if (!QFileInfo(document.folder()).isDir())
        document.setFolder(CommonPaths().GetSystemDirectory(Folders::MyDocuments));
    SetOpenedFileState(NewDocuments::untitledName(document.folder(), *extension), -1);
    m_host.messageToStatusBar(NewDocuments::statusMessage(*extension));
    m_host.focusMainText();
    return true;
}

bool Documents::WriteErrorLog(const QString &message, const QString &path)
{
    return ErrorLog::WriteErrorLog(message, path);
}

void Documents::RegisterRecentFile(const QString &path)
{
    RecentFiles::RegisterRecentFile(path);
}
