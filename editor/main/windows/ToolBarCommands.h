#pragma once

#include "DocumentKind.h"
#include "SettingKeys.h"

#include <QObject>
#include <QString>
#include <QStringList>

class ClickMenH;
class Commands;
class Documents;
class EditControl;
class EditorSettings;
class MainBoxAids;
class MainDocumentHost;
class MainSettings;
class MainToolBar;
class MainViewSwitches;
class QAction;
class QMenu;
class QWidget;
class TopMostWindows;

// The tool bar's commands and drop-down lists, the top-most switch, and the
// outside programs of the Tools menu that the "Tool" list repeats.
class ToolBarCommands : public QObject
{
    Q_OBJECT
public:
    // Binds its commands and fills the buttons' drop-down lists; the window
    // outlives this object.
    ToolBarCommands(QWidget *window, EditControl *mainText, ClickMenH *clickMenH, Commands &commands,
                    MainToolBar &toolBar, MainSettings &settings, Documents &documents,
                    MainDocumentHost &documentHost, TopMostWindows &topMost, MainViewSwitches &viewSwitches);

    // A drop-down item chosen, by its key ("New1", "Run6", "Tool3" ...).
    void Toolbar_ButtonMenuClick(const QString &key);
    // Labels the outside-program items from [PrgReg].
    void SetAppMenu();
    // From now on the items follow their programs in settings.
    void follow(const EditorSettings &settings);
    // Runs registered outside program n (0 to 2).
    void MenOPg_Click(int n);
    void MenOPgPaint_Click();
    void MenOPgWord_Click();

private:
    void bindCommands();
    void prepareButtons();
    void rebuildButtonMenu(const QString &key, QMenu *menu);
    void fillToolList(QMenu *menu);
    QAction *addItem(QMenu *menu, const QString &key, const QString &caption);
    void topMost();
    void run();
    void tool();
    void switchDocking();
    QString registered(int n);
    // Starts the program of [Path] key, the desktop's own one by default.
    // The program of the [Path] key, else the desktop's default application
    // for the MIME types; a message when neither starts.
    void startFixedProgram(SettingId key, const QString &item, const QString &documents,
                           const QStringList &mimeTypes);
    DocumentKind documentKind() const;

    QWidget *m_window;
    EditControl *m_mainText;
    ClickMenH *m_clickMenH;
    Commands &m_commands;
    MainToolBar &m_toolBar;
    MainSettings &m_settings;
    Documents &m_documents;
    MainDocumentHost &m_documentHost;
    TopMostWindows &m_topMost;
    MainViewSwitches &m_viewSwitches;
};
