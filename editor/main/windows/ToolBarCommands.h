#pragma once

#include "DocumentKind.h"
#include "SettingKeys.h"

#include <QObject>
#include <QString>
#include <QStringList>

class EditorSettings;
struct MainParts;
class MainBoxAids;
class QAction;
class QMenu;
class MainViewSwitches;
class TopMostWindows;

// The tool bar's commands and drop-down lists, the top-most switch, and the
// outside programs of the Tools menu that the "Tool" list repeats.
class ToolBarCommands : public QObject
{
    Q_OBJECT
public:
    // Binds its commands and fills the buttons' drop-down lists; the window
    // outlives this object.
    ToolBarCommands(const MainParts &parts, TopMostWindows &topMost, MainViewSwitches &viewSwitches);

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

    const MainParts &m_parts;
    TopMostWindows &m_topMost;
    MainViewSwitches &m_viewSwitches;
};
