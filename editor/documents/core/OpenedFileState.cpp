#include "OpenedFileState.h"

#include "CommonPaths.h"
#include "DocumentHost.h"
#include "DocumentSettings.h"

OpenedFileState::ReadOnlyDecision OpenedFileState::decide(qint16 readOnlyMode, bool fileIsReadOnly,
                                                          bool readOnlyCheck)
{
    const QString opened = QStringLiteral("読み取り専用で開きました");
    const QString mark = QStringLiteral("(読取)");
    if (readOnlyMode == -1)
        return {};
    if (readOnlyMode == 1)
        return {opened, mark, true};
    if (!fileIsReadOnly)
        return {};
    if (!readOnlyCheck)
        return {opened, mark, true};
    return {QStringLiteral("読み取り専用を解除して開きました"), QString(), false};
}

QString OpenedFileState::folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return CommonPaths().AppPath2(path);
    if (slash == 0)
        return QStringLiteral("/");
    return CommonPaths().AppPath2(path.left(slash));
}

QString OpenedFileState::kindLabel(DocumentKind kind)
{
    if (kind == DocumentKind::Html)
        return QStringLiteral("HTML");
    if (kind == DocumentKind::AsciiArt)
        return QStringLiteral("AA");
    return QString();
}

void OpenedFileState::apply(const QString &path, qint16 readOnlyMode, const LineEnds &lineEnds,
                            bool finalLineEnd)
{
    const CommonPaths paths;
    const bool exists = paths.PathExists(path);

    m_host.setDocumentPath(path);
    m_host.setWorkingFolder(folderOf(path));
    m_host.document().setPath(path);
    m_host.document().setFolder(folderOf(path));
    // There are no drives to make current: every path here is absolute, so
    // the process's current folder is left alone.

    const DocumentKind kind = paths.FileTypeReturn(path);
    m_host.document().setKind(kind);
    m_host.setPanelText(4, kindLabel(kind));
    m_host.setDocumentIcon(path, exists);
    m_host.setTextModified(false);
    m_host.document().setModified(false);

    const bool fullPath = DocumentSettings::isOn("Setting", QStringLiteral("CaptionFilePath"));
    const QString shown = (fullPath && exists) ? path : paths.CFile(path, 0);
    m_host.setCaption(shown + m_host.captionSuffix());

    const ReadOnlyDecision decision =
        decide(readOnlyMode, paths.IsFileAttribute(path, CommonPaths::FileAttributeReadOnly),
               DocumentSettings::isOn("Setting", QStringLiteral("ReadOnlyCheck")));
    m_host.messageToStatusBar(decision.statusText);
    if (m_host.panelText(2) != decision.mark)
        m_host.setPanelText(2, decision.mark);
    m_host.document().setLineEnds(lineEnds);
    m_host.document().setFinalLineEnd(finalLineEnd);
    m_host.setPanelText(3, LineEnds::text(lineEnds.kind));
    if (m_host.isEditorLocked() != decision.readOnly)
        m_host.setEditorLocked(decision.readOnly);
    m_host.document().setReadOnly(decision.readOnly);

    if (!m_host.isEditorLocked()) {
        constexpr int disabledIme = 3;
        if (m_host.imeMode() == disabledIme)
            m_host.setImeMode(m_host.savedImeMode());
        else
            m_host.setSavedImeMode(m_host.imeMode());
    }

    m_host.setRevertEnabled(exists);
    m_host.htmlNavigationRefresh(path);
    m_host.hideTagHint();
    m_host.writeInstanceLog(path);
    if (DocumentSettings::isOn("Setting", QStringLiteral("WINDOWS_Favorites")))
        m_host.addToRecentDocuments(path);
    m_host.refreshGutter();
}
