#pragma once

#include <QString>

class QWidget;

// The folder browser behind properties: set the owner, the prompt and the
// folder to start on, call ShowBrowse, read Path, drop the object.
class ClassCommonDialogFolder
{
public:
    ClassCommonDialogFolder();
    ~ClassCommonDialogFolder();
    ClassCommonDialogFolder(const ClassCommonDialogFolder &) = delete;
    ClassCommonDialogFolder &operator=(const ClassCommonDialogFolder &) = delete;

    // Shows the browser; true when the user chose a folder that exists (Path
    // then holds it). A chosen folder that cannot be reached is reported in a
    // critical message box and answers false; so does cancel, silently.
    bool ShowBrowse();

    // Window that owns the dialog; nullptr for none.
    QWidget *hWnd() const { return m_owner; }
    void setHWnd(QWidget *owner) { m_owner = owner; }
    // Folder selected at start ("" for the dialog's own choice); the chosen
    // folder after the dialog.
    QString Path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }
    // Prompt shown above the folders.
    QString DialogTitle() const { return m_dialogTitle; }
    void setDialogTitle(const QString &title) { m_dialogTitle = title; }

private:
    QWidget *m_owner = nullptr;
    QString m_path;
    QString m_dialogTitle = QStringLiteral("CommonDialogBox");
};
