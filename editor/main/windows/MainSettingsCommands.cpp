#include "MainSettingsCommands.h"

#include "AppVersion.h"
#include "Commands.h"
#include "CommonSettings.h"
#include "EditControl.h"
#include "EditorSettingFrm.h"
#include "Folders.h"
#include "HTMLfrm.h"
#include "NoticeBox.h"

namespace {

constexpr int WordProcessor = 2;
constexpr int PaintProgram = 1;

} // namespace

MainSettingsCommands::MainSettingsCommands(HTMLfrm &main, QObject *parent) : QObject(parent), m_main(main) {}

MainSettingsCommands *MainSettingsCommands::install(HTMLfrm &main)
{
    auto *commands = new MainSettingsCommands(main, &main);
    main.commands().bind(CommandId::EditorSettings, commands, [commands] { commands->showSettings(); });
    return commands;
}

bool MainSettingsCommands::showSettings()
{
    if (m_main.countRunningInstances && m_main.countRunningInstances() > 1) {
        NoticeBox::show(&m_main, NoticeBox::Critical, AppVersion::title(),
                        AppVersion::title() +
                            QStringLiteral("が複数起動されている場合は設定が変更できません"));
        return false;
    }
    SettingKeys::Context context;
    context.programFolder = Folders::programFolder();
    const CommonSettings common;
    context.wordProcessor = common.GetWindowsAppPathForWinINI(WordProcessor);
    context.paintProgram = common.GetWindowsAppPathForWinINI(PaintProgram);
    context.documents = Folders::specialFolder(Folders::MyDocuments);
    context.desktop = Folders::specialFolder(Folders::Desktop);
    context.editorFont = m_main.MainText()->font().family();
    context.editorFontSize = m_main.MainText()->font().pointSizeF();
    const SettingsFile file(m_main.settings().path(), context);
    EditorSettingFrm dialog(file, &m_main);
    return dialog.exec() == QDialog::Accepted;
}
