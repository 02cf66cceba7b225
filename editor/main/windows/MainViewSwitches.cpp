/*
 * Keeps the tool bar, the status bar and the folder pane in step with their switches in the
 * settings. A menu choice flips a tick and writes the ticks to the stored keys and to the running
 * settings. Once follow() listens to those settings, a change comes back through showBars(), which
 * reads the running values and has BarSet() apply them to the layout and the ticks. Changes to the
 * folder pane's filters take a separate, queued way.
 */
#include "MainViewSwitches.h"

#include "AppVersion.h"
#include "Commands.h"
#include "EditControl.h"
#include "EditorSettings.h"
#include "InstanceLog.h"
#include "MainDocumentHost.h"
#include "MainLayout.h"
#include "MainSettingKeys.h"
#include "MainSettings.h"
#include "MainStatusBar.h"
#include "NoticeBox.h"
#include "Toolbar1.h"
#include "Twips.h"

#include <QAction>
#include <QStatusBar>

MainViewSwitches::MainViewSwitches(QWidget *window, InstanceLog &instanceLog, MainDocumentHost &documentHost,
                                   MainStatusBar &statusBar, Commands &commands, MainLayout &layout,
                                   MainSettings &settings, EditControl *box)
    : QObject(window), m_window(window), m_instanceLog(instanceLog), m_documentHost(documentHost),
      m_statusBar(statusBar), m_commands(commands), m_layout(layout), m_settings(settings), m_box(box)
{
    // The commands work from here on, but the bars do not react to changed settings until follow()
    // is called.
    bindCommands();
    connect(&layout, &MainLayout::dockRequested, this, &MainViewSwitches::dockToolBar);
}

// A bar or pane is shown when its number is not 0; toolDkg matters to the floating state only
// while the tool bar is shown.
void MainViewSwitches::BarSet(int tool, int status, bool toolDkg, int dirTree)
{
    if (dirTree != 0)
        m_layout.prepareFolderPane(m_documentHost.workingFolder());
    m_layout.showBars(tool, status, toolDkg, dirTree);
    if (status != 0) {
        // The stored height in twips; like the platform's own bar, it never
        // gets lower than its text needs.
        const double twips = MainSettingKeys(m_settings).number(SettingId::Bar_StatusBarHeight);
        // The limits are applied before the cast so that the value fits a qint32: a stored -50
        // becomes 0, and anything above a million becomes a million.
        const int wanted = Twips::toPixels(qint32(qBound(0.0, twips, 1.0e6)));
        m_statusBar.bar()->setFixedHeight(qMax(wanted, m_statusBar.bar()->minimumSizeHint().height()));
    }
    // The view menu's ticks follow the bars; a floating bar cannot be hidden there.
    m_toolBarFloating = tool != 0 && toolDkg;
    // setChecked() does not emit triggered(), so setting the ticks here does not run the view
    // commands again.
    m_commands.action(CommandId::ViewToolBar)->setChecked(tool != 0);
    m_commands.action(CommandId::ViewStatusBar)->setChecked(status != 0);
    m_commands.action(CommandId::ViewFolderPane)->setChecked(dirTree != 0);
    // Has to follow the change of m_toolBarFloating, which the tool bar command's condition reads.
    m_commands.prepare();
}

void MainViewSwitches::showBars()
{
    const EditorSettings &settings = EditorSettings::program();
    BarSet(settings.number(SettingId::Bar_ToolBarShow0), settings.number(SettingId::Bar_StatusBar0),
           settings.isOn(SettingId::Bar_Dkg), settings.number(SettingId::Bar_DirTree));
    // The layout is done last, when it is settled which bars take up room.
    m_layout.resize();
}

void MainViewSwitches::follow(const EditorSettings &settings)
{
    // Bar_Dkg is not among the watched switches, which is why dockToolBar() calls showBars()
    // itself. With this as context the connection ends with this object.
    connect(&settings, &EditorSettings::changed, this, [this](SettingId id) {
        if (id == SettingId::Bar_ToolBarShow0 || id == SettingId::Bar_StatusBar0 ||
            id == SettingId::Bar_DirTree || id == SettingId::Bar_StatusBarHeight)
            showBars();
        else if (id == SettingId::UserExt || id == SettingId::FileArcOpen || id == SettingId::ExtIndex)
            refreshFiltersLater();
    });
}

void MainViewSwitches::refreshFiltersLater()
{
    // One refill after the dialog has written every key: a changed archive
    // switch also puts the stored filter index back, after its own key.
    if (m_filtersPending)
        return;
    m_filtersPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the refill, so a change arriving during it can queue another. Three
            // filter keys written in one go still give a single refill.
            m_filtersPending = false;
            m_layout.refreshFolderFilters();
        },
        Qt::QueuedConnection);
}

void MainViewSwitches::bindCommands()
{
    const CommandId views[] = {CommandId::ViewToolBar, CommandId::ViewStatusBar, CommandId::ViewFolderPane};
    for (int i = 0; i < 3; ++i) {
        QAction *item = m_commands.action(views[i]);
        item->setCheckable(true);
        // The handler inverts the tick itself, as the menu command does.
        const auto floating = [this, i] { return i != 0 || !m_toolBarFloating; };
        // The last argument is true while the command may run: items 1 and 2 pass at any time,
        // item 0 only while the tool bar does not float.
        m_commands.bind(
            views[i], this,
            [this, item, i] {
                // Qt has already flipped a checkable item when it is triggered. Flipping it back
                // makes the inversion in MenV_Click() count once: off, on by the click, off here,
                // on there. It also leaves the old tick in place when MenV_Click() refuses.
                item->setChecked(!item->isChecked());
                MenV_Click(i);
            },
            floating);
    }
    m_commands.bind(CommandId::Redraw, this, [this] { redraw(); });
}

void MainViewSwitches::dockToolBar()
{
    EditorSettings::program().setOn(SettingId::Bar_Dkg, false);
    showBars();
}

void MainViewSwitches::MenV_Click(int index)
{
    // The refusal comes before the tick or a setting is touched.
    if (m_instanceLog.countRunningEditors() > 1) {
        NoticeBox::show(m_window, NoticeBox::Critical, AppVersion::title(), AppVersion::severalEditorsText());
        return;
    }
    const std::optional<CommandId> view = CommandTable::viewSwitch(index);
    if (!view)
        return;
    QAction *item = m_commands.action(*view);
    item->setChecked(!item->isChecked());
    // Done before the switches change, while the folder pane still has its old layout.
    m_layout.storeDirWidth();
    // The switch's key is written, then its running value, which the bars
    // follow.
    MainSettingKeys keys(m_settings);
    EditorSettings &settings = EditorSettings::program();
    const std::pair<CommandId, SettingId> switches[] = {{CommandId::ViewToolBar, SettingId::Bar_ToolBarShow0},
                                                        {CommandId::ViewStatusBar, SettingId::Bar_StatusBar0},
                                                        {CommandId::ViewFolderPane, SettingId::Bar_DirTree}};
    // The ticks of the three switches are written together, not just the one chosen; a ticked item
    // is stored as 1, an unticked one as 0.
    for (const auto &[command, id] : switches) {
        const int on = m_commands.action(command)->isChecked() ? 1 : 0;
        keys.writeInt(id, on);
        settings.setNumber(id, on);
    }
}

void MainViewSwitches::redraw()
{
    m_layout.resize();
    m_window->update();
    m_box->refreshGutter();
}
