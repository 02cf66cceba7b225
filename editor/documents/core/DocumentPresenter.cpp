/*
 * Pushes the document state one way into the window, whenever the state signals a change or show()
 * is called directly. Caption and icon wait for a path, while the three panels are written on each
 * call. The static functions work out the caption and the state mark from their arguments alone.
 */
#include "DocumentPresenter.h"

#include "CommonPaths.h"
#include "DocumentState.h"
#include "DocumentWindow.h"
#include "EditorSettings.h"
#include "OpenedFileState.h"

DocumentPresenter::DocumentPresenter(const DocumentState &state, DocumentWindow &window)
    : m_state(state), m_window(window)
{
    connect(&state, &DocumentState::changed, this, &DocumentPresenter::show);
}

void DocumentPresenter::show()
{
    // Until a document is set, the caption still says that the window loads.
    if (!m_state.path().isEmpty()) {
        // The running value: the settings dialog changes it, a file changed
        // behind the editor's back does not.
        const bool fullPath = EditorSettings::program().captionFilePath();
        m_window.setCaption(caption(m_state, fullPath, m_window.captionSuffix()));
        showIcon();
    }
    m_window.setPanelText(2, stateMark(m_state));
    m_window.setPanelText(3, LineEnds::text(m_state.lineEnd()));
    m_window.setPanelText(4, OpenedFileState::kindLabel(m_state.kind()));
}

void DocumentPresenter::showIcon()
{
    // The remembered path starts empty and show() comes here only with a path that is not, so the
    // first document gets its icon even when it is not on disk.
    if (m_state.path() == m_iconPath && m_state.isOnDisk() == m_iconOnDisk)
        return;
    m_iconPath = m_state.path();
    m_iconOnDisk = m_state.isOnDisk();
    m_window.setDocumentIcon(m_iconPath, m_iconOnDisk);
}

QString DocumentPresenter::caption(const DocumentState &state, bool fullPath, const QString &suffix)
{
    // A document not yet on disk has no real location, so it shows its name alone even with
    // fullPath set.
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
