#pragma once

#include <QObject>
#include <QString>

class DocumentState;
class DocumentWindow;

// Shows the document state in the window: the caption, the window icon and
// the status bar's state, line-end and kind panels follow every change of the
// state, so no caller writes them and nobody reads them back.
class DocumentPresenter : public QObject
{
    Q_OBJECT
public:
    // State and window are not owned and outlive the presenter.
    DocumentPresenter(const DocumentState &state, DocumentWindow &window);

    // Writes caption, icon and panels from the state as it stands (also
    // after a setting that changes how they look).
    void show();

    // The caption: the file name, or the full path of a file on disk when
    // `fullPath` is set, followed by the suffix.
    static QString caption(const DocumentState &state, bool fullPath, const QString &suffix);
    // Status bar panel 2: "変更あり" once the text was changed, else
    // "(読取)" for a read-only document, else "".
    static QString stateMark(const DocumentState &state);

private:
    void showIcon();

    const DocumentState &m_state;
    DocumentWindow &m_window;
    // The document the icon was last looked up for: the look-up asks the
    // desktop's file types, so a change of the text alone does not repeat it.
    QString m_iconPath;
    bool m_iconOnDisk = false;
};
