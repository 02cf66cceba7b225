#include "MainViewSwitches.h"

#include "AppVersion.h"
#include "Commands.h"
#include "EditControl.h"
#include "HTMLfrm.h"
#include "MainLayout.h"
#include "MainSettingKeys.h"
#include "MenuActions.h"
#include "NoticeBox.h"
#include "QorvState.h"
#include "Twips.h"

#include <QAction>
#include <QStatusBar>

MainViewSwitches::MainViewSwitches(HTMLfrm &window, Commands &commands, MenuActions &items,
                                   MainLayout &layout, MainSettings &settings, EditControl *box)
    : QObject(&window), m_window(window), m_commands(commands), m_items(items), m_layout(layout),
      m_settings(settings), m_box(box)
{
    bindCommands();
    connect(&layout, &MainLayout::dockRequested, this, &MainViewSwitches::dockToolBar);
}

void MainViewSwitches::BarSet(int tool, int status, bool toolDkg, int dirTree)
{
    if (dirTree != 0)
        m_layout.prepareFolderPane(sQorv.NawPath);
    m_layout.showBars(tool, status, toolDkg, dirTree);
    if (status != 0) {
        // The stored height in twips; like the platform's own bar, it never
        // gets lower than its text needs.
        const double twips = MainSettingKeys(m_settings).number("Bar", "StatusBarHeight");
        const int wanted = Twips::toPixels(qint32(qBound(0.0, twips, 1.0e6)));
        m_window.statusBar()->setFixedHeight(qMax(wanted, m_window.statusBar()->minimumSizeHint().height()));
    }
    // The view menu's ticks follow the bars; a floating bar cannot be hidden there.
    m_toolBarFloating = tool != 0 && toolDkg;
    m_commands.action(CommandId::ViewToolBar)->setChecked(tool != 0);
    m_commands.action(CommandId::ViewStatusBar)->setChecked(status != 0);
    m_commands.action(CommandId::ViewFolderPane)->setChecked(dirTree != 0);
    m_commands.prepare();
}

void MainViewSwitches::bindCommands()
{
    const CommandId views[] = {CommandId::ViewToolBar, CommandId::ViewStatusBar, CommandId::ViewFolderPane};
    for (int i = 0; i < 3; ++i) {
        QAction *item = m_commands.action(views[i]);
        item->setCheckable(true);
        // The handler inverts the tick itself, as the menu command does.
        const auto floating = [this, i] { return i != 0 || !m_toolBarFloating; };
        m_commands.bind(
            views[i], this,
            [this, item, i] {
                item->setChecked(!item->isChecked());
                MenV_Click(i);
            },
            floating);
    }
    m_commands.bind(CommandId::Redraw, this, [this] { redraw(); });
}

void MainViewSwitches::dockToolBar()
{
    sQorv.DkgToolBar = false;
    MainSettingKeys keys(m_settings);
    BarSet(keys.int16("Bar", "ToolBarShow0"), keys.int16("Bar", "StatusBar0"), false,
           keys.int16("Bar", "DirTree"));
    m_layout.resize();
}

void MainViewSwitches::MenV_Click(int index)
{
    if (m_window.countRunningInstances() > 1) {
        NoticeBox::show(&m_window, NoticeBox::Critical, AppVersion::title(),
                        AppVersion::severalEditorsText());
        return;
    }
    QAction *item = m_items.get(QStringLiteral("MenV"), index);
    if (!item)
        return;
    item->setChecked(!item->isChecked());
    m_layout.storeDirWidth();
    MainSettingKeys keys(m_settings);
    const auto tick = [this](CommandId view) { return m_commands.action(view)->isChecked() ? 1 : 0; };
    const int toolBar = tick(CommandId::ViewToolBar);
    const int status = tick(CommandId::ViewStatusBar);
    const int folders = tick(CommandId::ViewFolderPane);
    BarSet(toolBar, status, sQorv.DkgToolBar, folders);
    keys.writeInt("Bar", "ToolBarShow0", toolBar);
    keys.writeInt("Bar", "StatusBar0", status);
    keys.writeInt("Bar", "DirTree", folders);
    m_layout.resize();
}

void MainViewSwitches::redraw()
{
    m_layout.resize();
    m_window.update();
    m_box->refreshGutter();
}
