#include "DocumentPresenter.h"

#include "CommonPaths.h"
#include "DocumentHost.h"
#include "DocumentSettings.h"
#include "OpenedFileState.h"

DocumentPresenter::DocumentPresenter(DocumentHost &host) : m_host(host)
{
    connect(&host.document(), &DocumentState::changed, this, &DocumentPresenter::show);
}

void DocumentPresenter::show()
{
    const DocumentState &state = m_host.document();
    // Until a document is set, the caption still says that the window loads.
    if (!state.path().isEmpty()) {
        const bool fullPath = DocumentSettings::isOn(SettingId::CaptionFilePath);
        m_host.setCaption(caption(state, fullPath, m_host.captionSuffix()));
    }
    m_host.setPanelText(2, stateMark(state));
    m_host.setPanelText(3, LineEnds::text(state.lineEnd()));
    m_host.setPanelText(4, OpenedFileState::kindLabel(state.kind()));
}

QString DocumentPresenter::caption(const DocumentState &state, bool fullPath, const QString &suffix)
{
    const QString shown =
        (fullPath && state.isOnDisk()) ? state.path() : CommonPaths().CFile(state.path(), 0);
    return shown + suffix;
}

QString DocumentPresenter::stateMark(const DocumentState &state)
{
    if (state.isModified())
        return QStringLiteral("変更あり");
    if (state.isReadOnly())
        return QStringLiteral("(読取)");
    return QString();
}
