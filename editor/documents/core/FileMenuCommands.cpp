#include "FileMenuCommands.h"

#include "CommonPaths.h"
#include "DocumentDialogs.h"
#include "Documents.h"
#include "RecentFiles.h"

bool FileMenuCommands::RevertToSaved()
{
    DocumentHost &host = m_documents.host();
    MessageRequest question;
    question.text = QStringLiteral("保存されている状態へ戻しますか?");
    question.title = QStringLiteral("保存されている状態へ戻す");
    question.buttons = MessageButtons::OkCancel;
    question.icon = MessageIcon::Question;
    question.defaultAnswer = MessageAnswer::Cancel;
    if (host.messageBox(question) != MessageAnswer::Ok)
        return false;
    return m_documents.TextFileOpen(host.documentPath(), 0);
}

bool FileMenuCommands::OpenRecent(int index)
{
    return m_documents.TextFileOpen(RecentFiles::entry(index), 0);
}

bool FileMenuCommands::OpenClipboardText(const QString &clipboardText)
{
    DocumentHost &host = m_documents.host();
    if (clipboardText.isEmpty()) {
        MessageRequest box;
        box.text = QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞに該当が見付かりません");
        box.title = QStringLiteral("Error");
        box.icon = MessageIcon::Warning;
        host.messageBox(box);
        return false;
    }
    if (!m_documents.SetEditorText(clipboardText, true))
        return false;
    host.setEditorLocked(false);
    const CommonPaths paths;
    const QString folder = host.workingFolder();
    const QString name =
        paths.AppPath(folder) + QLatin1Char('/') +
        paths.GetRandomFileName(QString(), QStringLiteral("Text"), QStringLiteral("clped"), folder);
    m_documents.SetOpenedFileState(name, -1);
    host.setPanelText(1, QString());
    return true;
}

bool FileMenuCommands::OpenInNewWindow(const QString &editorProgram)
{
    DocumentHost &host = m_documents.host();
    const CommonPaths paths;
    FileDialogRequest request = DocumentDialogs(m_documents).openRequest(QString());
    request.title = QStringLiteral("新しいｳｨﾝﾄﾞｳでﾌｧｲﾙを開く");
    request.folder = paths.AppPath2(paths.CPath(host.documentPath(), 2));
    request.flags |= DocumentDialogs::OFN_HIDEREADONLY;
    const std::optional<FileDialogAnswer> answer = host.runFileDialog(request);
    if (!answer)
        return false;
    // The path is the new process's one argument, blanks and all, so the
    // process opens exactly the chosen file.
    const bool started = host.fileRouter().startProgram(editorProgram, {answer->fileName});
    DocumentDialogs::storeOpenFilterIndex(answer->filterIndex);
    return started;
}
