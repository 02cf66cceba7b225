#pragma once

#include "SettingKeys.h"

#include "ArchiveTypes.h"
#include "DocumentHost.h"

#include <QDialog>

#include <functional>
#include <memory>

class DirectoryTree;
class HotButton;
class QHBoxLayout;
class QLabel;
class QProgressDialog;

// What the extraction and creation windows share: the destination folder
// tree with its label and the setting [ARC] ARC_PATH, the message boxes, the
// progress of long work, and the end of the process when the window closes
// in its stand-alone mode.
class ArchiveWindowBase : public QDialog
{
    Q_OBJECT
public:
    // standAloneSwitch ("/DA " or "/AC "): closing ends the process when the
    // command line begins with it. caption: "解凍先" or "圧縮先".
    ArchiveWindowBase(const QString &standAloneSwitch, const QString &caption, QWidget *parent = nullptr);
    ~ArchiveWindowBase() override;

    DirectoryTree *DirectoryTree1() const { return m_tree; }
    // The label of the destination folder.
    QLabel *destinationLabel() const { return m_destinationLabel; }

    // Replaces the message box (tests answer without showing one).
    std::function<MessageAnswer(const MessageRequest &)> messageBox;

    // The process's command line as the windows compare it: the arguments
    // joined by blanks. Tests set their own; an empty function restores it.
    static void setCommandLineForTesting(std::function<QString()> commandLine);
    // What ends the process; tests count the calls instead.
    static void setEndProcessForTesting(std::function<void()> endProcess);

    void done(int result) override;

protected:
    // The editor's settings file's [ARC] key, or its default when missing.
    static QString setting(SettingId id);
    static void setSetting(SettingId id, const QString &value);
    // Restores the destination folder from [ARC] ARC_PATH (default the desktop).
    void loadDestination();
    // Writes the window's settings when it closes.
    virtual void saveSettings();

    // A row of flat buttons with those captions, right-aligned; a click
    // calls clicked with the button's index.
    QHBoxLayout *buttonRow(const QStringList &captions, const std::function<void(int)> &clicked,
                           HotButton **buttons);

    MessageAnswer ask(const QString &text, MessageIcon icon, MessageButtons buttons = MessageButtons::Ok,
                      MessageAnswer defaultAnswer = MessageAnswer::Ok);
    // Reports progress in a dialog that shows up when the work takes a while
    // and whose cancel button stops it.
    ArchiveTypes::Progress progress(const QString &label);
    void endProgress();

private:
    QString m_switch;
    QString m_caption;
    DirectoryTree *m_tree;
    QLabel *m_destinationLabel;
    std::unique_ptr<QProgressDialog> m_progress;
};
