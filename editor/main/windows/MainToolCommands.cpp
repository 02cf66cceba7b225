/*
 * Runs menu commands that reach beyond typing in the editing box: opening help files or the
 * selected address with the desktop, putting a template file into the text, and closing the tool
 * windows. install() creates one object, owned by the window, and binds its methods to command
 * ids, so the command table drives everything afterwards. The box, documents and layout are shared
 * with the rest of the main window and not owned. Template insertion goes through a replaceable
 * file chooser, whose empty answer means that nothing is to be done.
 */
#include "MainToolCommands.h"
#include "Documents.h"
#include "MainDocumentHost.h"
#include "MainLayout.h"

#include "AppVersion.h"
#include "ClassCommonDialogFile.h"
#include "Commands.h"
#include "CommonText.h"
#include "CompletionController.h"
#include "EditBoxUtilities.h"
#include "EditControl.h"
#include "Folders.h"
#include "MainTagHints.h"
#include "NoticeBox.h"
#include "ShellVerbs.h"
#include "Toolbar1.h"

#include <QApplication>
#include <QFileInfo>
#include <QMenu>

#include <array>

// chooseTemplate starts out as the file dialog of askTemplate() and may be replaced later. The
// references are kept as they are, so the objects behind them must outlive this one, which goes
// with window.
MainToolCommands::MainToolCommands(QWidget *window, EditControl *mainText, MainLayout &layout,
                                   Documents &documents, MainDocumentHost &documentHost,
                                   CompletionController &completion, MainTagHints &tagHints)
    : QObject(window), chooseTemplate([this] { return askTemplate(); }), m_window(window),
      m_mainText(mainText), m_layout(layout), m_documents(documents), m_documentHost(documentHost),
      m_completion(completion), m_tagHints(tagHints)
{}

MainToolCommands *MainToolCommands::install(QWidget *window, EditControl *mainText, Commands &commands,
                                            MainLayout &layout, Documents &documents,
                                            MainDocumentHost &documentHost, CompletionController &completion,
                                            MainTagHints &tagHints)
{
    auto *made =
        new MainToolCommands(window, mainText, layout, documents, documentHost, completion, tagHints);
    Commands &table = commands;
    const std::array<CommandId, 4> help = {CommandId::HelpText, CommandId::HelpHtml, CommandId::Readme,
                                           CommandId::History};
    // i is captured by value because the loop is over when a command runs. The order of help has
    // to match the names in helpFile(): Readme is element 2 there and opens /README.txt.
    for (int i = 0; i < int(help.size()); ++i)
        table.bind(help[std::size_t(i)], made, [made, i] { made->openHelp(i); });
    table.bind(CommandId::GoToUrl, made, [made] { made->goToUrl(); });
    table.bind(CommandId::InsertTemplate, made, [made] { made->insertTemplate(); });
    table.bind(CommandId::UnloadTools, made, [made] { made->unloadTools(); });
    return made;
}

QString MainToolCommands::helpFile(int index)
{
    static const std::array<const char *, 4> names = {"/Help.txt", "/Help/Main/Index.htm", "/README.txt",
                                                      "/HIST.txt"};
    // An index outside 0 to 3 gives an empty name, which openHelp() takes as nothing to open.
    if (index < 0 || index >= int(names.size()))
        return QString();
    return Folders::programFolder() + QLatin1String(names[std::size_t(index)]);
}

void MainToolCommands::openHelp(int index)
{
    const QString file = helpFile(index);
    if (file.isEmpty())
        return;
    // Testing for the file before opening it lets the two notices tell a missing file from a
    // missing application.
    if (!QFileInfo(file).isFile()) {
        NoticeBox::show(m_window, NoticeBox::Warning, AppVersion::title(),
                        QStringLiteral("ﾍﾙﾌﾟﾌｧｲﾙが見つかりません\r\n\r\n%1").arg(file));
        return;
    }
    if (!ShellVerbs::open(file))
        NoticeBox::show(m_window, NoticeBox::Warning, AppVersion::title(),
                        QStringLiteral("ﾍﾙﾌﾟﾌｧｲﾙを開くｱﾌﾟﾘｹｰｼｮﾝがありません\r\n\r\n%1").arg(file));
}

void MainToolCommands::goToUrl()
{
    const QString target = CommonText().CrLfCurFirstSplitString(m_mainText->selText());
    // An empty selection ends here without a notice, and a failed opening is not reported either.
    if (!target.isEmpty())
        ShellVerbs::open(target);
}

QString MainToolCommands::askTemplate()
{
    ClassCommonDialogFile dialog;
    dialog.setOwnerhWnd(m_window);
    dialog.setFilter(QStringLiteral("ﾃﾝﾌﾟﾚｰﾄに使用可能なﾌｧｲﾙ (*.txt;*.htm;*.html)|*.txt;*.htm;*.html|"
                                    "すべてのﾌｧｲﾙ (*.*)|*.*"));
    dialog.setDialogTitle(QStringLiteral("ﾃﾝﾌﾟﾚｰﾄ・ﾌｧｲﾙの挿入"));
    dialog.setFilterIndex(1);
    dialog.setDirectoryName(m_documentHost.workingFolder());
    // Cancelling gives the empty string that insertTemplate() reads as no choice.
    return dialog.ShowOpen() ? dialog.FileName() : QString();
}

void MainToolCommands::insertTemplate()
{
    const QString file = chooseTemplate();
    if (file.isEmpty())
        return;
    EditControl *box = m_mainText;
    // A read-only document ends the command silently, before the file is read.
    if (m_documentHost.document().isReadOnly())
        return;
    QString text;
    // When reading fails, the box and its selection stay untouched.
    if (!CommonText().ReadTextFile(file, text)) {
        NoticeBox::show(m_window, NoticeBox::Warning, QStringLiteral("ｴﾗｰ ") + AppVersion::title(),
                        QStringLiteral("選択されたﾌｧｲﾙは 挿入できません\r\n\r\n"
                                       "・ﾌｧｲﾙｻｲｽﾞが 大きすぎる\r\n・適切なﾌｧｲﾙではない"));
        return;
    }
    EditBoxUtilities::InsertEditText(m_documents, box, text, false, true);
}

void MainToolCommands::unloadTools()
{
    m_tagHints.TipCommentsReset(false);
    m_completion.unloadAssistantWindows();
    // The list is a copy and also holds hidden windows, so closing one does not disturb the walk.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QWidget *window = *it;
        const Qt::WindowType type = window->windowType();
        // Menus, tool tips and pop-ups belong to whatever opened them; the
        // floating tool bar stays as the main window does.
        if (window == m_window || window == m_layout.toolbar1() || qobject_cast<QMenu *>(window) ||
            type == Qt::ToolTip || type == Qt::Popup || type == Qt::Desktop)
            continue;
        // close() asks the window first, so a window that ignores its close event stays open.
        window->close();
    }
}
