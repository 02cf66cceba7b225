#pragma once

#include <QObject>
#include <QString>

class DocumentHost;
class DocumentState;

// Shows the document state in the window: the caption and the status bar's
// state, line-end and kind panels follow every change of the state, so no
// caller writes them and nobody reads them back.
class DocumentPresenter : public QObject
{
    Q_OBJECT
public:
    // The host is not owned and outlives the presenter.
    explicit DocumentPresenter(DocumentHost &host);

    // Writes caption and panels from the state as it stands (also after a
    // setting that changes how they look).
    void show();

    // The caption: the file name, or the full path of a file on disk when
    // `fullPath` is set, followed by the suffix.
    static QString caption(const DocumentState &state, bool fullPath, const QString &suffix);
    // Status bar panel 2: "変更あり" once the text was changed, else
    // "(読取)" for a read-only document, else "".
    static QString stateMark(const DocumentState &state);

private:
    DocumentHost &m_host;
};
