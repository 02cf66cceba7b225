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

QString OpenedFileState::apply(const QString &path, qint16 readOnlyMode, const LineEnds &lineEnds,
                               bool finalLineEnd)
{
    const CommonPaths paths;
    const bool exists = paths.PathExists(path);

    // Caption, icon, status panels, menus and the box follow the state, all
    // at once when its update ends; also when nothing changed, as the
    // caption's settings may have.
    DocumentState &document = m_host.document();
    const DocumentState::Update update(document);
    document.setPath(path);
    document.setFolder(folderOf(path));
    document.setOnDisk(exists);
    // There are no drives to make current: every path here is absolute, so
    // the process's current folder is left alone.

    document.setKind(paths.FileTypeReturn(path));
    document.setModified(false);

    const ReadOnlyDecision decision =
        decide(readOnlyMode, paths.IsFileAttribute(path, CommonPaths::FileAttributeReadOnly),
               DocumentSettings::isOn(SettingId::ReadOnlyCheck));
    m_host.messageToStatusBar(decision.statusText);
    document.setLineEnds(lineEnds);
    document.setFinalLineEnd(finalLineEnd);
    // A new document and a saved one hold only what CP932 writes; the opener
    // tells of a file it could not read cleanly after this.
    document.setEncodingTrouble(QString());
    document.setReadOnly(decision.readOnly);

    if (!document.isReadOnly()) {
        constexpr int disabledIme = 3;
        if (m_host.imeMode() == disabledIme)
            m_host.setImeMode(m_host.savedImeMode());
        else
            m_host.setSavedImeMode(m_host.imeMode());
    }

    m_host.htmlNavigationRefresh();
    m_host.hideTagHint();
    m_host.writeInstanceLog(path);
    if (DocumentSettings::isOn(SettingId::WINDOWS_Favorites))
        m_host.addToRecentDocuments(path);
    m_host.refreshGutter();
    return decision.statusText;
}
