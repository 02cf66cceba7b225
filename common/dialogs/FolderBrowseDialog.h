#pragma once

#include <QDialog>

class QFileDialog;
class QLabel;

// The folder browser: a prompt above Qt's own folder chooser. Its caption
// names the folder that OK would choose, in shortened form.
class FolderBrowseDialog : public QDialog
{
    Q_OBJECT
public:
    FolderBrowseDialog(QWidget *parent, const QString &prompt, const QString &initialFolder);

    // The folder chosen (valid after the dialog was accepted).
    QString chosenFolder() const;
    // The inner chooser.
    QFileDialog *chooser() const { return m_chooser; }

private:
    void showSelection(const QString &folder);

    QFileDialog *m_chooser;
    QLabel *m_prompt;
};
