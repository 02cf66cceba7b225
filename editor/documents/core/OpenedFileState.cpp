#include "OpenedFileState.h"

#include "CommonPaths.h"
#include "DocumentHost.h"
#include "DocumentSettings.h"

OpenedFileState::OpenedFileState(DocumentHost &host) : m_host(host), m_presenter(host.document(), host) {}

OpenedFileState::ReadOnlyDecision OpenedFileState::decide(qint16 readOnlyMode, bool fileIsReadOnly,
                                                          bool readOnlyCheck)
{
    const QString opened = QStringLiteral("読み取り専用で開きました");
    if (readOnlyMode == -1)
        return {};
    if (readOnlyMode == 1)
        return {opened, true};
    if (!fileIsReadOnly)
        return {};
    if (!readOnlyCheck)
        return {opened, true};
    return {QStringLiteral("読み取り専用を解除して開きました"), false};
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

    // Caption, icon, status panels and the File menu follow the state.
    DocumentState &document = m_host.document();
    document.setPath(path);
    document.setFolder(folderOf(path));
    document.setOnDisk(exists);
    // There are no drives to make current: every path here is absolute, so
    // the process's current folder is left alone.

    document.setKind(paths.FileTypeReturn(path));
    m_host.setTextModified(false);

    const ReadOnlyDecision decision =
        decide(readOnlyMode, paths.IsFileAttribute(path, CommonPaths::FileAttributeReadOnly),
               DocumentSettings::isOn(SettingId::ReadOnlyCheck));
    m_host.messageToStatusBar(decision.statusText);
    document.setLineEnds(lineEnds);
    document.setFinalLineEnd(finalLineEnd);
    // A new document and a saved one hold only what CP932 writes; the opener
    // tells of a file it could not read cleanly after this.
    document.setEncodingTrouble(QString());
    if (m_host.isEditorLocked() != decision.readOnly)
        m_host.setEditorLocked(decision.readOnly);

    if (!m_host.isEditorLocked()) {
        constexpr int disabledIme = 3;
        if (m_host.imeMode() == disabledIme)
            m_host.setImeMode(m_host.savedImeMode());
        else
            m_host.setSavedImeMode(m_host.imeMode());
    }

    // Shown again also when nothing changed: the caption's settings may have.
    m_presenter.show();
    m_host.htmlNavigationRefresh();
    m_host.hideTagHint();
    m_host.writeInstanceLog(path);
    if (DocumentSettings::isOn(SettingId::WINDOWS_Favorites))
        m_host.addToRecentDocuments(path);
    m_host.refreshGutter();
}
