#pragma once

#include "DocumentHost.h"

#include <QGroupBox>

#include <functional>

class HotButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTreeWidget;

// The search window's part for searching every file of a folder: the switch,
// the start folder, the sub-folder option and the result list. The search
// runs on a thread of its own while a progress window shows the folder being
// searched and can stop it at once.
class GrepPanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit GrepPanel(QWidget *parent = nullptr);

    bool isOn() const;
    void setOn(bool on);
    QLineEdit *dirText() const { return m_dirText; }
    QTreeWidget *fileList() const { return m_fileList; }
    QLabel *resultLabel() const { return m_kLabel; }

    // Searches the folder of the folder box; `shown` is the search text as
    // the result label names it. Returns when the search has ended.
    void run(const QString &text, const QString &shown, int mode);
    // The warning that names the files the search could not read and those
    // it read although they are not valid CP932.
    static QString skippedFilesText(const QStringList &unreadable, const QStringList &notCp932);

    // Message boxes, as the search window shows them.
    std::function<MessageAnswer(const MessageRequest &)> ask;
    QString programTitle;

signals:
    // The switch was turned; the window updates its buttons.
    void switched(bool on);
    // A result row was double-clicked: the file's full path.
    void chosen(const QString &path);

private:
    QRadioButton *m_option[2];
    QCheckBox *m_subDirSearch;
    QLabel *m_label3;
    QLineEdit *m_dirText;
    HotButton *m_browse;
    QLabel *m_kLabel;
    QTreeWidget *m_fileList;
};
