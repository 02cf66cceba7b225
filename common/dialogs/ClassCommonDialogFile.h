#pragma once

#include <QString>

#include "FileDialogFlags.h"

#include <functional>

class QFileDialog;
class QWidget;

// The Open and Save As dialogs behind properties: set what is needed, call
// ShowOpen or ShowSave, read the results, drop the object.
//
// Flags are the open-file dialog bits the callers pass: OFN_READONLY (1, the
// read-only box ticked, in and out), OFN_OVERWRITEPROMPT (2),
// OFN_HIDEREADONLY (4), OFN_PATHMUSTEXIST (0x800), OFN_FILEMUSTEXIST
// (0x1000, open only) and OFN_NOREADONLYRETURN (0x8000); other bits pass
// through unchanged.
class ClassCommonDialogFile : public FileDialogFlags
{
public:
    // Called with the dialog after it is set up and before it is shown.
    using Hook = std::function<void(QFileDialog &)>;

    // Sets every property back to its default; DirectoryName keeps its value.
    void UdtClear();
    // Shows the Open dialog; true when the user chose a file (FileName then
    // holds its path). FilterIndex and Flags take the dialog's last state
    // either way.
    bool ShowOpen();
    // Shows the Save As dialog; as ShowOpen. A name typed without extension
    // gets that of the chosen filter.
    bool ShowSave();

    // Pairs of description and patterns, every part separated by "|".
    QString Filter() const { return m_filter; }
    void setFilter(const QString &filter) { m_filter = filter; }
    // 1-based filter shown at start (0 means the first), and the one chosen.
    int FilterIndex() const { return m_filterIndex; }
    void setFilterIndex(int index) { m_filterIndex = index; }
    // Name proposed at start (a name or a full path); the chosen path after.
    QString FileName() const { return m_fileName; }
    void setFileName(const QString &name) { m_fileName = name; }
    // Folder shown at start.
    QString DirectoryName() const { return m_directoryName; }
    void setDirectoryName(const QString &folder) { m_directoryName = folder; }
    QString DialogTitle() const { return m_dialogTitle; }
    void setDialogTitle(const QString &title) { m_dialogTitle = title; }
    // Window that owns the dialog; nullptr for none.
    QWidget *OwnerhWnd() const { return m_owner; }
    void setOwnerhWnd(QWidget *owner) { m_owner = owner; }
    int Flags() const { return m_flags; }
    void setFlags(int flags) { m_flags = flags; }
    // Kept for callers that set it; it has no meaning here.
    quintptr Instance() const { return m_instance; }
    void setInstance(quintptr instance) { m_instance = instance; }
    // Used only when set.
    Hook HookAddress() const { return m_hook; }
    void setHookAddress(Hook hook) { m_hook = std::move(hook); }
    // 1 when the read-only box was ticked, else 0.
    int ReadOnly() const { return (m_flags & OFN_READONLY) ? 1 : 0; }

private:
    bool show(bool save);

    quintptr m_instance = 0;
    QWidget *m_owner = nullptr;
    // File must exist, path must exist, read-only box hidden.
    int m_flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    QString m_filter = QStringLiteral("All Files (*.*)|*.*");
    int m_filterIndex = 0;
    QString m_dialogTitle = QStringLiteral("CommonDialogBox");
    QString m_fileName;
    QString m_directoryName;
    Hook m_hook;
};
