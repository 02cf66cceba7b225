#include "MainSettingsCommands.h"

#include "AppVersion.h"
#include "Commands.h"
#include "EditControl.h"
#include "EditorSettingFrm.h"
#include "HTMLfrm.h"
#include "InstanceLog.h"
#include "MainParts.h"
#include "MainSettings.h"
#include "MainSettingsHost.h"
#include "NoticeBox.h"
#include "SettingsFile.h"
#include "TopMostWindows.h"

#include <QApplication>
#include <QWindow>

MainSettingsCommands::MainSettingsCommands(const MainParts &parts, TopMostWindows &topMost,
                                           MainTagHints &tagHints, MainViewSwitches &viewSwitches,
                                           MainBoxAids &boxAids, QObject *parent)
    : QObject(parent), m_parts(parts), m_topMost(topMost), m_tagHints(tagHints), m_boxAids(boxAids),
      m_viewSwitches(viewSwitches)
{}

MainSettingsCommands *MainSettingsCommands::install(const MainParts &parts, TopMostWindows &topMost,
                                                    MainTagHints &tagHints, MainViewSwitches &viewSwitches,
                                                    MainBoxAids &boxAids)
{
    auto *commands = new MainSettingsCommands(parts, topMost, tagHints, viewSwitches, boxAids, parts.window);
    parts.commands->bind(CommandId::EditorSettings, commands, [commands] { commands->showSettings(); });
    return commands;
}

bool MainSettingsCommands::showSettings()
{
    if (m_parts.instanceLog->countRunningEditors() > 1) {
        NoticeBox::show(m_parts.window, NoticeBox::Critical, AppVersion::title(),
                        AppVersion::severalEditorsText());
        return false;
    }
    // The word processor and the paint program the desktop registers are
    // looked up by the table when their keys are read.
    SettingKeys::Context context = SettingsFile::editor().context();
    context.editorFont = m_parts.mainText->font().family();
    context.editorFontSize = m_parts.mainText->font().pointSizeF();
    const SettingsFile file(m_parts.settings->path(), context);
    MainSettingsHost host(m_parts, m_topMost, m_tagHints, m_boxAids);
    EditorSettingFrm dialog(file, &host, m_parts.window);
    host.setDialog(&dialog);
    // The dialog keeps the other windows above the rest when it loses the
    // focus; with top-most off there is nothing to keep.
    connect(qApp, &QApplication::focusWindowChanged, &dialog, [this, &dialog, &host](QWindow *window) {
        if (dialog.isVisible() && window != dialog.windowHandle() && m_topMost.isOn())
            host.refreshTopMost();
    });
    return dialog.exec() == QDialog::Accepted;
}
