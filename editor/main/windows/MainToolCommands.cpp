#include "MainToolCommands.h"
#include "Documents.h"
#include "MainDocumentHost.h"
#include "MainLayout.h"
#include "MainParts.h"

#include "AppVersion.h"
#include "ClassCommonDialogFile.h"
#include "Commands.h"
#include "CommonText.h"
#include "CompletionController.h"
#include "EditBoxUtilities.h"
#include "EditControl.h"
#include "Folders.h"
#include "HTMLfrm.h"
#include "MainTagHints.h"
#include "NoticeBox.h"
#include "ShellVerbs.h"

#include <QApplication>
#include <QFileInfo>
#include <QMenu>

#include <array>

MainToolCommands::MainToolCommands(const MainParts &parts, MainTagHints &tagHints)
    : QObject(parts.window), chooseTemplate([this] { return askTemplate(); }), m_parts(parts),
      m_tagHints(tagHints)
{}

MainToolCommands *MainToolCommands::install(const MainParts &parts, MainTagHints &tagHints)
{
    auto *commands = new MainToolCommands(parts, tagHints);
    Commands &table = *parts.commands;
    const std::array<CommandId, 4> help = {CommandId::HelpText, CommandId::HelpHtml, CommandId::Readme,
                                           CommandId::History};
    for (int i = 0; i < int(help.size()); ++i)
        table.bind(help[std::size_t(i)], commands, [commands, i] { commands->openHelp(i); });
    table.bind(CommandId::GoToUrl, commands, [commands] { commands->goToUrl(); });
    table.bind(CommandId::InsertTemplate, commands, [commands] { commands->insertTemplate(); });
    table.bind(CommandId::UnloadTools, commands, [commands] { commands->unloadTools(); });
    return commands;
}

QString MainToolCommands::helpFile(int index)
{
    static const std::array<const char *, 4> names = {"/Help.txt", "/Help/Main/Index.htm", "/README.txt",
                                                      "/HIST.txt"};
    if (index < 0 || index >= int(names.size()))
        return QString();
    return Folders::programFolder() + QLatin1String(names[std::size_t(index)]);
}

void MainToolCommands::openHelp(int index)
{
    const QString file = helpFile(index);
    if (file.isEmpty())
        return;
    if (!QFileInfo(file).isFile()) {
        NoticeBox::show(m_parts.window, NoticeBox::Warning, AppVersion::title(),
                        QStringLiteral("ﾍﾙﾌﾟﾌｧｲﾙが見つかりません\r\n\r\n%1").arg(file));
        return;
    }
    if (!ShellVerbs::open(file))
        NoticeBox::show(m_parts.window, NoticeBox::Warning, AppVersion::title(),
                        QStringLiteral("ﾍﾙﾌﾟﾌｧｲﾙを開くｱﾌﾟﾘｹｰｼｮﾝがありません\r\n\r\n%1").arg(file));
}

void MainToolCommands::goToUrl()
{
    const QString target = CommonText().CrLfCurFirstSplitString(m_parts.mainText->selText());
    if (!target.isEmpty())
        ShellVerbs::open(target);
}

QString MainToolCommands::askTemplate()
{
    ClassCommonDialogFile dialog;
    dialog.setOwnerhWnd(m_parts.window);
    dialog.setFilter(QStringLiteral("ﾃﾝﾌﾟﾚｰﾄに使用可能なﾌｧｲﾙ (*.txt;*.htm;*.html)|*.txt;*.htm;*.html|"
                                    "すべてのﾌｧｲﾙ (*.*)|*.*"));
    dialog.setDialogTitle(QStringLiteral("ﾃﾝﾌﾟﾚｰﾄ・ﾌｧｲﾙの挿入"));
    dialog.setFilterIndex(1);
    dialog.setDirectoryName(m_parts.documentHost->workingFolder());
    return dialog.ShowOpen() ? dialog.FileName() : QString();
}

void MainToolCommands::insertTemplate()
{
    const QString file = chooseTemplate();
    if (file.isEmpty())
        return;
    EditControl *box = m_parts.mainText;
    if (box->isReadOnly())
        return;
    QString text;
    if (!CommonText().ReadTextFile(file, text)) {
        NoticeBox::show(m_parts.window, NoticeBox::Warning, QStringLiteral("ｴﾗｰ ") + AppVersion::title(),
                        QStringLiteral("選択されたﾌｧｲﾙは 挿入できません\r\n\r\n"
                                       "・ﾌｧｲﾙｻｲｽﾞが 大きすぎる\r\n・適切なﾌｧｲﾙではない"));
        return;
    }
    EditBoxUtilities::InsertEditText(*m_parts.documents, box, text, false, true);
}

void MainToolCommands::unloadTools()
{
    m_tagHints.TipCommentsReset(false);
    m_parts.completion->unloadAssistantWindows();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QWidget *window = *it;
        const Qt::WindowType type = window->windowType();
        // Menus, tool tips and pop-ups belong to whatever opened them; the
        // floating tool bar stays as the main window does.
        if (window == m_parts.window || window == m_parts.layout->toolbar1() ||
            qobject_cast<QMenu *>(window) || type == Qt::ToolTip || type == Qt::Popup || type == Qt::Desktop)
            continue;
        window->close();
    }
}
