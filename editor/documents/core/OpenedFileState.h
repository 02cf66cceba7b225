#pragma once

#include "DocumentKind.h"
#include "DocumentPresenter.h"
#include "LineEnds.h"

#include <QString>

class DocumentHost;

// Makes everything around the editing box agree with the document that was
// just put into it: document state (which caption, icon, status bar panels,
// the menus and the box's read-only state follow), the HTML items and the
// instance log.
class OpenedFileState
{
public:
    // How a document opens with respect to writing.
    struct ReadOnlyDecision
    {
        // Shown in the status bar (also when empty).
        QString statusText;
        bool readOnly = false;
    };

    explicit OpenedFileState(DocumentHost &host);

    // Caption, icon and status panels, which follow the document state.
    DocumentPresenter &presenter() { return m_presenter; }

    // Sets path, working folder, kind, line ends and read-only state of the
    // document, clears the encoding trouble of the one before, and brings
    // navigation, instance log and gutter up to date. Answers the notice it
    // showed in the status bar ("" when it emptied it).
    QString apply(const QString &path, qint16 readOnlyMode, const LineEnds &lineEnds, bool finalLineEnd);

    // readOnlyMode -1: writable; 1: read-only; any other value: the file's
    // read-only attribute decides, unless [Setting] ReadOnlyCheck lifts it.
    static ReadOnlyDecision decide(qint16 readOnlyMode, bool fileIsReadOnly, bool readOnlyCheck);

    // The folder part of the path in normal form ("/" for an item of the
    // root; the path itself when it has no "/").
    static QString folderOf(const QString &path);

    // Status bar panel 4 for a document kind.
    static QString kindLabel(DocumentKind kind);

private:
    DocumentHost &m_host;
    DocumentPresenter m_presenter;
};
