// The main window's bars, panes and the subclassing switch.

#include "AppVersion.h"
#include "ClickMenH.h"
#include "EditControl.h"
#include "FolderPane.h"
#include "HTMLfrm.h"
#include "LineNumberGutter.h"
#include "MainLayout.h"
#include "MainSettingKeys.h"
#include "MainTextProc.h"
#include "MainToolBar.h"
#include "NoticeBox.h"
#include "QorvState.h"
#include "Toolbar1.h"
#include "Twips.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

void HTMLfrm::BarSet(int tool, int status, bool toolDkg, int dirTree)
{
    if (dirTree != 0)
        m_layout->prepareFolderPane(sQorv.NawPath);
    m_layout->showBars(tool, status, toolDkg, dirTree);
    if (status != 0) {
        // The stored height in twips; like the platform's own bar, it never
        // gets lower than its text needs.
        const double twips = MainSettingKeys(m_settings).number("Bar", "StatusBarHeight");
        const int wanted = Twips::toPixels(qint32(qBound(0.0, twips, 1.0e6)));
        statusBar()->setFixedHeight(qMax(wanted, statusBar()->minimumSizeHint().height()));
    }
    // The view menu's ticks follow the bars; a floating bar cannot be hidden there.
    m_toolBarFloating = tool != 0 && toolDkg;
    m_commands->action(CommandId::ViewToolBar)->setChecked(tool != 0);
    m_commands->action(CommandId::ViewStatusBar)->setChecked(status != 0);
    m_commands->action(CommandId::ViewFolderPane)->setChecked(dirTree != 0);
    m_commands->prepare();
}

void HTMLfrm::wireOwnItems()
{
    const CommandId views[] = {CommandId::ViewToolBar, CommandId::ViewStatusBar, CommandId::ViewFolderPane};
    for (int i = 0; i < 3; ++i) {
        QAction *item = m_commands->action(views[i]);
        item->setCheckable(true);
        // The handler inverts the tick itself, as the menu command does.
        const auto floating = [this, i] { return i != 0 || !m_toolBarFloating; };
        m_commands->bind(
            views[i], this,
            [this, item, i] {
                item->setChecked(!item->isChecked());
                MenV_Click(i);
            },
            floating);
    }
    m_commands->bind(CommandId::Redraw, this, [this] { MenV3_Click(1); });
    m_commands->bind(CommandId::FileExit, this, [this] { close(); });
}

void HTMLfrm::dockToolBar()
{
    sQorv.DkgToolBar = false;
    MainSettingKeys keys(m_settings);
    BarSet(keys.int16("Bar", "ToolBarShow0"), keys.int16("Bar", "StatusBar0"), false,
           keys.int16("Bar", "DirTree"));
    Form_Resize();
}

void HTMLfrm::SubClassSwitch(int on)
{
    if (on == 1) {
        if (m_mainText->isSubclassed())
            return;
        m_toolBar->showLineBox(true);
        EofMarkReset();
        m_mainText->setHandler(m_proc.get());
        m_mainText->setSubclassed(true);
        Form_Resize();
        m_mainText->refreshGutter();
        return;
    }
    m_gutter->hide();
    m_gutter->ruler()->hide();
    m_toolBar->showLineBox(false);
    m_mainText->setSubclassed(false);
    Form_Resize();
}

void HTMLfrm::EofMarkReset()
{
    // The mark type is read anew, so that a type chosen in the settings
    // dialog shows at once.
    m_window.EofMarkType = MainSettingKeys(m_settings).int16("Setting", "EofMarkType");
    m_gutter->EofMarkReset(sQorv.EofMark, m_window.EofMarkType);
    m_gutter->show();
    m_gutter->ruler()->show();
}

void HTMLfrm::FocusMainText()
{
    m_mainText->setFocus();
    m_mainText->refreshGutter();
}

void HTMLfrm::MenV_Click(int index)
{
    if (countRunningInstances() > 1) {
        NoticeBox::show(this, NoticeBox::Critical, AppVersion::title(), AppVersion::severalEditorsText());
        return;
    }
    QAction *item = m_items.get(QStringLiteral("MenV"), index);
    if (!item)
        return;
    item->setChecked(!item->isChecked());
    m_layout->storeDirWidth();
    MainSettingKeys keys(m_settings);
    const auto tick = [this](CommandId view) { return m_commands->action(view)->isChecked() ? 1 : 0; };
    const int toolBar = tick(CommandId::ViewToolBar);
    const int status = tick(CommandId::ViewStatusBar);
    const int folders = tick(CommandId::ViewFolderPane);
    BarSet(toolBar, status, sQorv.DkgToolBar, folders);
    keys.writeInt("Bar", "ToolBarShow0", toolBar);
    keys.writeInt("Bar", "StatusBar0", status);
    keys.writeInt("Bar", "DirTree", folders);
    Form_Resize();
}

void HTMLfrm::MenV3_Click(int index)
{
    if (index != 1)
        return;
    Form_Resize();
    update();
    m_mainText->refreshGutter();
}
