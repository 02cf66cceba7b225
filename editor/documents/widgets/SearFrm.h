#pragma once

#include "SettingKeys.h"

#include "DocumentHost.h"

#include <QDialog>

#include <functional>

class Documents;
class EditControl;
class GrepPanel;
class HotButton;
class QCheckBox;
class SettingsFile;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// The search and replace window: finds the search text in the editing box
// upward or downward from its selection, replaces every occurrence as one
// undoable step, and keeps the histories of both texts and its options in
// the settings file. It is modeless, and closing it unloads it.
class SearFrm : public QDialog
{
    Q_OBJECT
public:
    struct Host
    {
        EditControl *box = nullptr;
        Documents *documents = nullptr;
        // The main window's settings file ([Setting] options, [StrReg] histories).
        QString settingsPath;
        // The current search text, shared with the main window's commands.
        QString *searchStr = nullptr;
        // The instance mark shown in the caption, as "#01".
        QString instanceMark;
        QString programTitle;
    };

    SearFrm(const Host &host, QWidget *owner);

    // Shows the window (mode 0 modeless, 1 modal) with the box's selection,
    // or the last search text, in the search box.
    void Show2(int mode);
    // Shows the window modeless with the focus in the search box, whose
    // text stays as it is.
    void showKeepingText();
    // Shows the window fully opened, searching files from the folder.
    void OpenGrep(const QString &path);

    // Message boxes; tests replace it.
    std::function<MessageAnswer(const MessageRequest &)> ask;

    // 0 finds the next occurrence, 1 replaces all.
    void SearchB_Click(int index);
    // 0 closes, 1 opens or closes the replacement part, 2 deletes the
    // histories, 3 and 4 open and close the options part.
    void HotButton1_Click(int index);

    QComboBox *keyText(int index) const { return m_keyText[index]; }
    HotButton *searchButton(int index) const { return m_searchB[index]; }
    HotButton *sectionButton(int index) const { return m_hotButton1[index]; }
    QCheckBox *searchCheck() const { return m_searchCheck; }
    QCheckBox *searCheck() const { return m_searCheck; }
    QCheckBox *steCheck() const { return m_steCheck; }
    QRadioButton *upwardOption() const { return m_searOpt[0]; }
    QLabel *searchLabel() const { return m_label1; }
    QLabel *replaceLabel() const { return m_label2; }
    GrepPanel *grepPanel() const { return m_grep; }
    // 0 the search part alone, 1 with the replacement part, 2 also the options.
    int part() const { return m_part; }

protected:
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void KeyText_Change();
    void setPart(int part);
    // Moves the window back onto its screen when a part made it reach past an edge.
    void keepOnScreen();
    void storeOption(SettingId id, bool on);
    // The [Setting] option as the table gives it: checked when it reads "1".
    bool option(SettingId id) const;
    SettingsFile settingsFile() const;
    QString tabBlanks() const;
    int mode() const;
    void replaceAll(const QString &s, const QString &t);
    void SplCheckTo(const QString &text);
    void grepSwitched(bool on);
    void openHit(const QString &path);

    Host m_host;
    QComboBox *m_keyText[2];
    HotButton *m_searchB[2];
    HotButton *m_hotButton1[5];
    QRadioButton *m_searOpt[2];
    QCheckBox *m_searchCheck;
    QCheckBox *m_searCheck;
    QCheckBox *m_steCheck;
    QLabel *m_label1;
    QLabel *m_label2;
    QGroupBox *m_frames[3];
    GrepPanel *m_grep;
    int m_part = 0;
    bool m_saved = false;
};
