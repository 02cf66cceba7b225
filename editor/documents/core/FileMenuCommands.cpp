/*
 * Carries out File menu commands on the shared Documents object, which supplies the dialogs, the
 * document state and the opening of files. Reverting and opening a recent file both end in
 * TextFileOpen and return its answer. The clipboard command fills the current document in place,
 * while the new-window command hands a path to another process.
 */
#include "FileMenuCommands.h"

#include "CommonPaths.h"
#include "DocumentDialogs.h"
#include "Documents.h"
#include "RecentFiles.h"

bool FileMenuCommands::RevertToSaved()
{
    DocumentUser &user = m_documents.user();
    MessageRequest question;
    question.text = QStringLiteral("保存されている状態へ戻しますか?");
    question.title = QStringLiteral("保存されている状態へ戻す");
    question.buttons = MessageButtons::OkCancel;
    question.icon = MessageIcon::Question;
    // Cancel is the default because going on drops the unsaved edits.
    question.defaultAnswer = MessageAnswer::Cancel;
    if (user.messageBox(question) != MessageAnswer::Ok)
        return false;
    return m_documents.TextFileOpen(m_documents.state().path(), 0);
}

bool FileMenuCommands::OpenRecent(int index)
{
    return m_documents.TextFileOpen(RecentFiles::entry(index), 0);
}

bool FileMenuCommands::OpenClipboardText(const QString &clipboardText)
{
    // Only a zero-length text is turned away here; blanks or line ends alone pass this check.
    if (clipboardText.isEmpty()) {
        MessageRequest box;
        box.text = QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞに該当が見付かりません");
        box.title = QStringLiteral("Error");
        box.icon = MessageIcon::Warning;
        m_documents.user().messageBox(box);
        return false;
    }
    // One change of the document for the text and its new name.
    const DocumentState::Update update(m_documents.state());
    // The text goes in before the name, so a refusal returns with SetOpenedFileState not yet
    // called.
    if (!m_documents.SetEditorText(clipboardText, true))
        return false;
    const CommonPaths paths;
    const QString folder = m_documents.state().folder();
    const QString name =
        paths.AppPath(folder) + QLatin1Char('/') +
        paths.GetRandomFileName(QString(), QStringLiteral("Text"), QStringLiteral("clped"), folder);
    m_documents.SetOpenedFileState(name, -1);
    m_documents.window().setPanelText(1, QString());
    return true;
}

bool FileMenuCommands::OpenInNewWindow(const QString &editorProgram)
{
    const CommonPaths paths;
    FileDialogRequest request = DocumentDialogs(m_documents).openRequest(QString());
    request.title = QStringLiteral("新しいｳｨﾝﾄﾞｳでﾌｧｲﾙを開く");
    request.folder = paths.AppPath2(paths.CPath(m_documents.state().path(), 2));
    // Added to the flags openRequest set. Only the path reaches the new process, so a read-only
    // choice could not be passed on.
    request.flags |= DocumentDialogs::OFN_HIDEREADONLY;
    const std::optional<FileDialogAnswer> answer = m_documents.user().runFileDialog(request);
    if (!answer)
        return false;
    // The path is the new process's one argument, blanks and all, so the
    // process opens exactly the chosen file.
    const bool started = m_documents.fileRouter().startProgram(editorProgram, {answer->fileName});
    // Stored even when the program failed to start; a cancelled dialog has returned earlier and
    // stores nothing.
    DocumentDialogs::storeOpenFilterIndex(answer->filterIndex);
    return started;
}
