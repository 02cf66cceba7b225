/*
 * Builds the requests for the Open and Save As dialogs, runs them through the document module's
 * user interface and passes the chosen name on to open or save the text. Both requests take their
 * start folder from the same helper, which falls back on the document state. Only the open filter
 * index outlives a dialog, written to the settings after an accepted Open and read back for the
 * next one.
 */
#include "DocumentDialogs.h"

#include "CommonPaths.h"
#include "Documents.h"
#include "DocumentSettings.h"
#include "FileFilters.h"
#include "Folders.h"
#include "VbRuntime.h"

#include <QFileInfo>

QString DocumentDialogs::shownFolder(const QString &folder) const
{
    const CommonPaths paths;
    const QString start = folder.isEmpty() ? m_documents.state().folder() : folder;
    // A folder that has since been removed, or was never set, sends the dialog to My Documents
    // without any message.
    if (start.isEmpty() || !QFileInfo(start).isDir())
        return paths.GetSystemDirectory(Folders::MyDocuments);
    return paths.AppPath2(start);
}

int DocumentDialogs::storedOpenFilterIndex()
{
    // With ExtIndex off the dialog starts on filter 1, even though a stored number may exist.
    if (!DocumentSettings::isOn(SettingId::ExtIndex))
        return 1;
    return VbRuntime::toInt32(DocumentSettings::value(SettingId::ExtIndexNo), 1);
}

void DocumentDialogs::storeOpenFilterIndex(int index)
{
    DocumentSettings::write(SettingId::ExtIndexNo, QString::number(index));
}

FileDialogRequest DocumentDialogs::openRequest(const QString &folder) const
{
    FileDialogRequest request;
    request.title = QStringLiteral("ﾌｧｲﾙを開く");
    request.filter = FileFilters::OpenFilterString(DocumentSettings::value(SettingId::UserExt),
                                                   DocumentSettings::fileArcOpen());
    request.flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    request.folder = shownFolder(folder);
    request.filterIndex = storedOpenFilterIndex();
    return request;
}

FileDialogRequest DocumentDialogs::saveRequest(const QString &folder) const
{
    const CommonPaths paths;
    FileDialogRequest request;
    request.save = true;
    request.title = QStringLiteral("名前を付けて保存");
    request.filter = FileFilters::SaveFilterString();
    // The file need not exist: Save As is for new names above all.
    request.flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOREADONLYRETURN;
    request.folder = shownFolder(folder);
    const QString document = m_documents.state().path();
    const QString prefix = paths.AppPath(request.folder) + QLatin1Char('/');
    // This index must be set before the name is built. If saveFilterCount() were 3, indexes 1 and
    // 2 would drop the extension and 3 would keep it.
    request.filterIndex = FileFilters::saveFilterIndex(paths.CFile(document, 2));
    // A filter of its own supplies the extension; under all files the name
    // keeps the one it has.
    request.fileName =
        prefix + paths.CFile(document, request.filterIndex < FileFilters::saveFilterCount() ? 1 : 0);
    return request;
}

bool DocumentDialogs::showOpen(const QString &folder)
{
    const std::optional<FileDialogAnswer> answer = m_documents.user().runFileDialog(openRequest(folder));
    if (!answer)
        return false;
    // Stored before the open is tried, so the choice is kept even if the file fails to open; a
    // cancelled dialog leaves the old index.
    storeOpenFilterIndex(answer->filterIndex);
    return m_documents.TextFileOpen(answer->fileName, answer->readOnly ? 1 : 0);
}

bool DocumentDialogs::showSaveAs(const QString &folder)
{
    // The name proposed is the opened file's, known once it is read whole.
    m_documents.box().finishTextLoad();
    const std::optional<FileDialogAnswer> answer = m_documents.user().runFileDialog(saveRequest(folder));
    // Callers get false for a cancelled dialog as well as for a failed save.
    if (!answer)
        return false;
    return m_documents.TextFileSave(answer->fileName);
}
