/*
 * Opens the settings dialog modally, once it is certain that this is the only editor running. Each
 * run builds its own settings file and host on the stack, and the dialog works through these two:
 * the file for the stored values, the host for the live main window. Several of the parts kept as
 * members are there mainly to be handed to that host.
 */
#include "MainSettingsCommands.h"

#include "AppVersion.h"
#include "Commands.h"
#include "EditControl.h"
#include "EditorSettingFrm.h"
#include "InstanceLog.h"
#include "MainSettings.h"
#include "MainSettingsHost.h"
#include "NoticeBox.h"
#include "SettingsFile.h"
#include "TopMostWindows.h"

#include <QApplication>
#include <QWindow>

MainSettingsCommands::MainSettingsCommands(QWidget *window, EditControl *mainText, MainLayout &layout,
                                           MainStatusBar &statusBar, MainSettings &settings,
                                           InstanceLog &instanceLog, CompletionController &completion,
                                           TopMostWindows &topMost, MainTagHints &tagHints,
                                           MainViewSwitches &viewSwitches, MainBoxAids &boxAids,
                                           QObject *parent)
    : QObject(parent), m_window(window), m_mainText(mainText), m_layout(layout), m_statusBar(statusBar),
      m_settings(settings), m_instanceLog(instanceLog), m_completion(completion), m_topMost(topMost),
      m_tagHints(tagHints), m_boxAids(boxAids), m_viewSwitches(viewSwitches)
{}

MainSettingsCommands *
MainSettingsCommands::install(QWidget *window, EditControl *mainText, Commands &commands, MainLayout &layout,
                              MainStatusBar &statusBar, MainSettings &settings, InstanceLog &instanceLog,
                              CompletionController &completion, TopMostWindows &topMost,
                              MainTagHints &tagHints, MainViewSwitches &viewSwitches, MainBoxAids &boxAids)
{
    // The window is passed as the parent, so it deletes this object.
    auto *made = new MainSettingsCommands(window, mainText, layout, statusBar, settings, instanceLog,
                                          completion, topMost, tagHints, viewSwitches, boxAids, window);
    commands.bind(CommandId::EditorSettings, made, [made] { made->showSettings(); });
    return made;
}

bool MainSettingsCommands::showSettings()
{
    // The count includes this editor: 1 means it is alone and may go on, while 2 or more refuses.
    if (m_instanceLog.countRunningEditors() > 1) {
        NoticeBox::show(m_window, NoticeBox::Critical, AppVersion::title(), AppVersion::severalEditorsText());
        return false;
    }
    // The word processor and the paint program the desktop registers are
    // looked up by the table when their keys are read.
    SettingKeys::Context context = SettingsFile::editor().context();
    // Fills in a local copy of the context with the font the box shows now, so the context held by
    // SettingsFile::editor() is not changed.
    context.editorFont = m_mainText->font().family();
    context.editorFontSize = m_mainText->font().pointSizeF();
    const SettingsFile file(m_settings.path(), context);
    MainSettingsHost host(m_window, m_mainText, m_layout, m_statusBar, m_completion, m_topMost, m_tagHints,
                          m_boxAids);
    EditorSettingFrm dialog(file, &host, m_window);
    // The dialog needs the host in its constructor, so the host can learn of the dialog only
    // afterwards. The file and the host are declared before the dialog and therefore outlive it.
    host.setDialog(&dialog);
    // The dialog keeps the other windows above the rest when it loses the
    // focus; with top-most off there is nothing to keep.
    connect(qApp, &QApplication::focusWindowChanged, &dialog, [this, &dialog, &host](QWindow *window) {
        // The new focus window is null when the whole application loses the focus, which also
        // counts as leaving the dialog. The dialog is the connection's context, so the connection
        // ends with it and the captured locals are not used after this method returns.
        if (dialog.isVisible() && window != dialog.windowHandle() && m_topMost.isOn())
            host.refreshTopMost();
    });
    return dialog.exec() == QDialog::Accepted;
}
