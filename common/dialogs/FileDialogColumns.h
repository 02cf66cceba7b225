#pragma once

#include <QObject>

class QFileDialog;
class QTreeView;

// Keeps the columns of Qt's own file dialog wide enough for their headers
// and entries. Qt sizes them for English ("128.88 GB", "mp3Folder"); the
// Japanese headers and file kinds are wider and would be cut off.
class FileDialogColumns : public QObject
{
    Q_OBJECT
public:
    // Watches the dialog, whose child this object becomes.
    static void attach(QFileDialog *dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FileDialogColumns(QFileDialog *dialog);
    void watchView();
    void fit();

    QFileDialog *m_dialog;
    QTreeView *m_view = nullptr;
    bool m_fitPending = false;
};
