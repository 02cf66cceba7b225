#pragma once

#include "DocumentKind.h"
#include "LineEnds.h"

#include <QObject>
#include <QString>

// The open document as the rest of the editor sees it: its file, its kind,
// its line ends, whether it may be changed, whether it was changed, and
// whether its bytes could not all be read as text. The caption and the
// status bar show this object; nobody reads them back. Read-only and
// modified are written here and nowhere else: the editing box follows them.
class DocumentState : public QObject
{
    Q_OBJECT
public:
    explicit DocumentState(QObject *parent = nullptr);

    QString path() const { return m_path; }
    void setPath(const QString &path);
    // The folder that the next open and save dialogs start in.
    QString folder() const { return m_folder; }
    void setFolder(const QString &folder);
    // Whether the file is on disk: a new document is not until it is saved.
    bool isOnDisk() const { return m_onDisk; }
    void setOnDisk(bool onDisk);
    // The kind by the file name's extension.
    DocumentKind kind() const { return m_kind; }
    void setKind(DocumentKind kind);
    LineEnd lineEnd() const { return m_lineEnds.kind; }
    const LineEnds &lineEnds() const { return m_lineEnds; }
    void setLineEnds(const LineEnds &lineEnds);
    // A kind chosen for the whole file: every line gets it.
    void setLineEnd(LineEnd lineEnd) { setLineEnds(LineEnds(lineEnd)); }
    // Whether the file goes on with one more line end after the box's last
    // line: the box does not show a file's final CR LF, and a save writes it
    // back (in the kind of the save) only when the file had one. A new
    // document has one.
    bool hasFinalLineEnd() const { return m_finalLineEnd; }
    void setFinalLineEnd(bool finalLineEnd);
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    bool isModified() const { return m_modified; }
    void setModified(bool modified);
    // Empty when the file read cleanly, else what went wrong (shown to the
    // user as it is).
    QString encodingTrouble() const { return m_encodingTrouble; }
    void setEncodingTrouble(const QString &trouble);

    // Gathers the changes of one open, save or new document into a single
    // change(), sent when the outermost update ends. It is sent even when no
    // value differs: a document put into the box again is shown afresh.
    class Update
    {
    public:
        explicit Update(DocumentState &state) : m_state(state) { ++m_state.m_updates; }
        ~Update();
        Update(const Update &) = delete;
        Update &operator=(const Update &) = delete;

    private:
        DocumentState &m_state;
    };

signals:
    // Any of the values changed (once an update ends, while one runs).
    void changed();
    // Sent at once, also inside an update, so that the box never lags.
    void readOnlyChanged(bool readOnly);
    void modifiedChanged(bool modified);

private:
    void notify();
    template <typename T> void assign(T &field, const T &value);
    void assignFlag(bool &field, bool value, void (DocumentState::*follow)(bool));

    int m_updates = 0;

    QString m_path;
    QString m_folder;
    bool m_onDisk = false;
    DocumentKind m_kind = DocumentKind::None;
    LineEnds m_lineEnds;
    bool m_finalLineEnd = true;
    bool m_readOnly = false;
    bool m_modified = false;
    QString m_encodingTrouble;
};
