#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class Commands;
class Documents;
class EditControl;
class FolderPane;
class InstanceLog;
class MainBoxAids;
class MainSettings;
class MainStatusBar;
class MainTagHints;
class QWidget;
class SearFrm;

// The search commands of the main window: the simple search in the editing
// box (search text, next upward and downward), the search and replace
// window, the go-to-line window and the two text statistics.
class MainSearchCommands : public QObject
{
    Q_OBJECT
public:
    MainSearchCommands(QWidget *window, EditControl *mainText, MainStatusBar &statusBar,
                       MainSettings &settings, InstanceLog &instanceLog, Documents &documents,
                       MainTagHints &tagHints, MainBoxAids &boxAids, QObject *parent = nullptr);

    // Gives the commands their handlers; the object lives as long as the window.
    static MainSearchCommands *install(QWidget *window, EditControl *mainText, Commands &commands,
                                       FolderPane *folderPane, MainStatusBar &statusBar,
                                       MainSettings &settings, InstanceLog &instanceLog, Documents &documents,
                                       MainTagHints &tagHints, MainBoxAids &boxAids);

    // Searches the current search text in the box from its selection; with
    // `alert` a miss beeps and is noted in the status bar.
    bool SearchWord(int mode, bool upward, bool alert);
    // Asks for the search text; false when none was entered.
    bool SearchInput();
    // The menu's search commands by index (0 to 6).
    void SearEdit_Click(int index);
    // The search window, created on first use and kept until it is closed.
    SearFrm *searchWindow();
    // The URL extraction window, after the save question; a file given
    // (from the folder pane) is the preset source.
    void showUrlExtraction(const QString &file);

private:
    int menuMode() const;

    QWidget *m_window;
    EditControl *m_mainText;
    MainStatusBar &m_statusBar;
    MainSettings &m_settings;
    InstanceLog &m_instanceLog;
    Documents &m_documents;
    MainTagHints &m_tagHints;
    MainBoxAids &m_boxAids;
    // The word the next search looks for; the search window shares it.
    QString m_searchStr;
    QPointer<SearFrm> m_searFrm;
};
