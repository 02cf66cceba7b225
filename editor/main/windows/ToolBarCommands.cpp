/*
 * Wires the tool bar's buttons, their drop-down lists and the outside programs to the window's
 * commands. The constructor binds the handlers, hangs a menu on each list button and then labels
 * the outside-program items. A list is emptied and refilled each time it is about to open: an
 * entry whose key commandOf knows becomes a view of that command, and the others come back by key
 * through Toolbar_ButtonMenuClick. The captions and data of the outside-program items come from
 * the running settings, and after follow() they are renewed whenever one of those settings
 * changes.
 */
#include "ToolBarCommands.h"

#include "AppVersion.h"
#include "BusyPointer.h"
#include "ClickMenH.h"
#include "Commands.h"
#include "DesktopApplications.h"
#include "Documents.h"
#include "EditBoxUtilities.h"
#include "EditControl.h"
#include "EditorSettings.h"
#include "Folders.h"
#include "MainBoxAids.h"
#include "MainDocumentHost.h"
#include "MainLog.h"
#include "MainSettingKeys.h"
#include "MainSettings.h"
#include "MainToolBar.h"
#include "MainViewSwitches.h"
#include "NoticeBox.h"
#include "OutsidePrograms.h"
#include "ProgramLauncher.h"
#include "ShellVerbs.h"
#include "TopFrm.h"
#include "TopMostWindows.h"

#include <QAction>
#include <QCursor>
#include <QFileInfo>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {

// One line of a drop-down list. The key becomes the item's object name and decides what a click
// does.
struct ListItem
{
    // Null stands for a separator, because fromLatin1 turns it into an empty string and addItem
    // tests for that. The separator still uses up a number, so "New5" is followed by "New7".
    const char *key;
    const char16_t *caption;
};

// The fixed drop-down lists, rebuilt at every opening.
const ListItem NewItems[] = {
    {"New1", u"白紙"},
    {"New2", u"TEXT型新規作成"},
    {"New3", u"HTML型新規作成"},
    {"New4", u"AsciiArt下書き"},
    {"New5", u"新規作成の選択..."},
    {nullptr, u"-"},
    {"New7", u"白紙の新しいｳｨﾝﾄﾞｳを開く"},
};
// "Open5" has no entry in commandOf, so its click is handled by Toolbar_ButtonMenuClick.
const ListItem OpenItems[] = {
    {"Open1", u"開く..."}, {"Open2", u"最近使用したﾌｧｲﾙを開く..."}, {"Open3", u"新しいｳｨﾝﾄﾞｳで開く..."},
    {nullptr, u"-"},       {"Open5", u"ｶﾚﾝﾄﾌｫﾙﾀﾞを開く"},
};
const ListItem SaveItems[] = {
    {"Save1", u"上書き保存"},
    {"Save2", u"名前をつけて保存..."},
};
const ListItem RunItems[] = {
    {"Run1", u"完全実行 [関連付け]"},
    {"Run2", u"ﾃｽﾄ実行 [関連付け]"},
    {"Run3", u"完全実行 [WYSIWYG]"},
    {"Run4", u"ﾃｽﾄ実行 [WYSIWYG]"},
    {nullptr, u"-"},
    {"Run6", u"単一ｺﾝﾊﾟｲﾙ"},
};
const ListItem SearchItems[] = {
    {"Search1U", u"次を検索 [ 上へ ]"},
    {"Search1D", u"次を検索 [ 下へ ]"},
    {"Search2", u"検索．置換のﾌﾟﾛﾊﾟﾃｨ..."},
};
// The first group of the "Tool" list; fillToolList puts the registered outside programs between it
// and ToolHtml.
const ListItem ToolWindows[] = {
    {"Tool1_0", u"MenuBar"},
    {"Tool1_1", u"MiniWebBrowser"},
    {"Tool1_2", u"AsciiArtPalette"},
    {"Tool1_3", u"SubTextWindow"},
};
const ListItem ToolHtml[] = {
    {"Tool6", u"HTMLﾀｸﾞ挿入..."},     {"Tool7", u"ﾀｸﾞの解析"},         {"Tool8", u"ﾀｸﾞ候補一覧[補完]"},
    {"Tool9", u"属性候補一覧[補完]"}, {"Tool10", u"値候補一覧[補完]"},
};

// The command a drop-down item stands for; the items the list handles
// itself (new documents, the folder, docking) have none.
std::optional<CommandId> commandOf(const QString &key)
{
    using C = CommandId;
    // Tool3 to Tool5 must stay in step with fillToolList, which names program n "Tool" plus n + 3.
    // A fourth program would come out as "Tool6", which already means CompleteTag.
    static const QHash<QString, CommandId> table = {
        {"New5", C::FileNew},
        {"Open1", C::FileOpen},
        {"Open2", C::RecentFilesMore},
        {"Open3", C::FileOpenNewWindow},
        {"Save1", C::FileSave},
        {"Save2", C::FileSaveAs},
        {"Run1", C::RunAssociated},
        {"Run2", C::RunAssociatedTest},
        {"Run3", C::WysiwygEditor},
        {"Run4", C::WysiwygEditorTest},
        {"Run6", C::CompileSingle},
        {"Tool1_0", C::ToolMenuBar},
        {"Tool1_1", C::ToolMiniBrowser},
        {"Tool1_2", C::ToolAsciiArtPalette},
        {"Tool1_3", C::ToolSubTextWindow},
        {"Tool3", C::OutsideProgram0},
        {"Tool4", C::OutsideProgram1},
        {"Tool5", C::OutsideProgram2},
        {"Tool6", C::CompleteTag},
        {"Tool7", C::AnalyseTag},
        {"Tool8", C::TagList},
        {"Tool9", C::AttributeList},
        {"Tool10", C::ValueList},
        {"Search1U", C::FindUp},
        {"Search1D", C::FindDown},
        {"Search2", C::SearchProperties},
    };
    const auto it = table.constFind(key);
    // No command is a normal answer: addItem then connects the item to the key handler instead.
    if (it == table.constEnd())
        return std::nullopt;
    return *it;
}

} // namespace

// The window becomes the QObject parent and so deletes this object with itself. The references are
// only borrowed and must stay valid as long as a handler can run.
ToolBarCommands::ToolBarCommands(QWidget *window, EditControl *mainText, ClickMenH *clickMenH,
                                 Commands &commands, MainToolBar &toolBar, MainSettings &settings,
                                 Documents &documents, MainDocumentHost &documentHost,
                                 TopMostWindows &topMost, MainViewSwitches &viewSwitches)
    : QObject(window), m_window(window), m_mainText(mainText), m_clickMenH(clickMenH), m_commands(commands),
      m_toolBar(toolBar), m_settings(settings), m_documents(documents), m_documentHost(documentHost),
      m_topMost(topMost), m_viewSwitches(viewSwitches)
{
    bindCommands();
    prepareButtons();
    SetAppMenu();
}

void ToolBarCommands::bindCommands()
{
    Commands &c = m_commands;
    using C = CommandId;
    // An action shows a check mark only when it is checkable, which the setChecked in topMost()
    // relies on.
    c.action(C::TopMost)->setCheckable(true);
    c.bind(C::TopMost, this, [this] { topMost(); });
    // Format 2 is the one the "New3" item uses. The new text is made only if FileReEditReturn
    // returns true.
    c.bind(C::ToolNewHtml, this, [this] {
        if (m_documents.FileReEditReturn(QStringLiteral("新規")))
            m_documents.NewText(2, true);
    });
    c.bind(C::ToolRun, this, [this] { run(); });
    c.bind(C::ToolTool, this, [this] { tool(); });
    // Each n below count() needs its own entry in CommandTable, since the result is dereferenced
    // directly. The lambdas capture n by value because they run long after the loop has ended.
    for (int n = 0; n < OutsidePrograms::count(); ++n)
        c.bind(
            *CommandTable::outsideProgram(n), this, [this, n] { MenOPg_Click(n); },
            [this, n] {
                // The condition reads the action's data rather than the settings, so it is only as
                // current as the last SetAppMenu.
                return OutsidePrograms::isRegistered(
                    m_commands.action(*CommandTable::outsideProgram(n))->data().toString());
            });
    c.bind(C::OutsidePaint, this, [this] { MenOPgPaint_Click(); });
    c.bind(C::OutsideWordPad, this, [this] { MenOPgWord_Click(); });
}

// Gives each list button an empty menu, which rebuildButtonMenu fills on aboutToShow, the signal
// Qt sends just before the menu appears.
void ToolBarCommands::prepareButtons()
{
    QToolBar *bar = m_toolBar.bar();
    bar->setAcceptDrops(true);
    for (QAction *button : bar->actions()) {
        const QString key = button->objectName();
        // These names must match the branches of rebuildButtonMenu; a name without a branch there
        // would open an empty list.
        static const QStringList lists = {"New", "Open", "ReSave", "Run", "Tool", "Search"};
        if (!lists.contains(key))
            continue;
        auto *menu = new QMenu(m_window);
        menu->setObjectName(key + QStringLiteral("Menu"));
        button->setMenu(menu);
        connect(menu, &QMenu::aboutToShow, this, [this, key, menu] { rebuildButtonMenu(key, menu); });
        // The split style keeps a click on the button itself running its own command, while only
        // the arrow beside it opens the list.
        if (auto *tool = qobject_cast<QToolButton *>(bar->widgetForAction(button)))
            tool->setPopupMode(QToolButton::MenuButtonPopup);
    }
}

// Appends one entry and returns it, or returns null for a separator, which an empty key asks for.
QAction *ToolBarCommands::addItem(QMenu *menu, const QString &key, const QString &caption)
{
    if (key.isEmpty()) {
        menu->addSeparator();
        return nullptr;
    }
    QAction *item = menu->addAction(caption);
    item->setObjectName(key);
    if (const auto id = commandOf(key)) {
        // The item shows its command's state and runs it.
        m_commands.addView(*id, item);
    } else {
        // The key is captured by value, as the caller's string may be a temporary that is gone
        // when the item is clicked.
        connect(item, &QAction::triggered, this, [this, key] { Toolbar_ButtonMenuClick(key); });
    }
    return item;
}

void ToolBarCommands::rebuildButtonMenu(const QString &key, QMenu *menu)
{
    // Clearing deletes the actions the menu owns, so a pointer to an item must not be kept from
    // one opening to the next.
    menu->clear();
    m_commands.prepare();
    // A generic lambda, because the lists are arrays of different lengths and therefore of
    // different types.
    const auto fill = [this, menu](const auto &items) {
        for (const ListItem &item : items)
            addItem(menu, QString::fromLatin1(item.key), QString::fromUtf16(item.caption));
    };
    if (key == QLatin1String("New"))
        fill(NewItems);
    else if (key == QLatin1String("Open"))
        fill(OpenItems);
    else if (key == QLatin1String("ReSave"))
        fill(SaveItems);
    else if (key == QLatin1String("Run"))
        fill(RunItems);
    else if (key == QLatin1String("Search"))
        fill(SearchItems);
    else if (key == QLatin1String("Tool"))
        fillToolList(menu);
}

// Builds the list in four groups: tool windows, registered outside programs, HTML helpers and the
// docking switch. The second group and its separator vanish together when no program is
// registered.
void ToolBarCommands::fillToolList(QMenu *menu)
{
    for (const ListItem &item : ToolWindows)
        addItem(menu, QString::fromLatin1(item.key), QString::fromUtf16(item.caption));
    menu->addSeparator();
    bool any = false;
    // With only the second program stored, n = 1 yields a single item "Tool4" with the number 2 in
    // its caption, and commandOf maps that key to OutsideProgram1.
    for (int n = 0; n < OutsidePrograms::count(); ++n) {
        // Only what the user registered: no stored entry, no item.
        const QString stored = MainSettingKeys(m_settings).storedText(SettingKeys::outsideProgram(n));
        if (!OutsidePrograms::isRegistered(stored))
            continue;
        // The number stays the entry's own, also when an earlier one is left out.
        addItem(menu, QStringLiteral("Tool%1").arg(n + 3), QStringLiteral("外部ｴﾃﾞｨﾀ(%1)...").arg(n + 1));
        any = true;
    }
    // Without this test two separators would stand next to each other when the loop added nothing.
    if (any)
        menu->addSeparator();
    for (const ListItem &item : ToolHtml)
        addItem(menu, QString::fromLatin1(item.key), QString::fromUtf16(item.caption));
    menu->addSeparator();
    // Bar_Dkg on means that the bar floats, as switchDocking sets it, so the caption offers the
    // opposite move: docking while on, detaching while off.
    addItem(menu, QStringLiteral("SettingDk"),
            EditorSettings::program().isOn(SettingId::Bar_Dkg) ? QStringLiteral("ﾂｰﾙﾊﾞｰのﾄﾞｯｷﾝｸﾞ")
                                                               : QStringLiteral("ﾂｰﾙﾊﾞｰの切り離し"));
}

// Commands are tried first, so a key from any list works here, although addItem connects only the
// keys without a command. An unknown key does nothing.
void ToolBarCommands::Toolbar_ButtonMenuClick(const QString &key)
{
    // The format numbers do not follow the key numbers: "New4" stands for format 14, not 3.
    static const QHash<QString, int> newFormats = {{"New1", 0}, {"New2", 1}, {"New3", 2}, {"New4", 14}};
    if (const auto id = commandOf(key)) {
        m_commands.run(*id);
    } else if (newFormats.contains(key)) {
        if (m_documents.FileReEditReturn(QStringLiteral("新規")))
            m_documents.NewText(newFormats.value(key), true);
    } else if (key == QLatin1String("New7")) {
        // This starts a further program and leaves the present document alone, so FileReEditReturn
        // is not asked.
        m_documentHost.fileRouter().startProgram(Folders::programFolder() + QStringLiteral("/Quorvo"), {});
    } else if (key == QLatin1String("Open5")) {
        // absolutePath drops the file name: for /a/b.txt the folder /a is opened.
        ShellVerbs::open(QFileInfo(m_documentHost.documentPath()).absolutePath());
    } else if (key == QLatin1String("SettingDk")) {
        switchDocking();
    }
}

void ToolBarCommands::switchDocking()
{
    // Where the bar really sits decides, not the old setting: a bar whose parent is the main
    // window is docked, so the setting goes on to make it float. Nothing is moved here; that is
    // left to showBars, which must follow the write.
    EditorSettings::program().setOn(SettingId::Bar_Dkg, m_toolBar.bar()->parentWidget() == m_window);
    m_viewSwitches.showBars();
}

void ToolBarCommands::topMost()
{
    m_topMost.set(!m_topMost.isOn());
    // Triggering a checkable action flips its mark by itself. Taking the mark from isOn()
    // afterwards ties it to the state actually reached.
    m_commands.action(CommandId::TopMost)->setChecked(m_topMost.isOn());
    // The switch builds the windows anew, which takes the keyboard focus
    // away: the user goes on typing into the editing box.
    if (m_window->isVisible()) {
        // Activation comes before the focus, as keys reach a widget only in the active window.
        m_window->activateWindow();
        m_mainText->setFocus();
    }
}

DocumentKind ToolBarCommands::documentKind() const
{
    return m_documentHost.document().kind();
}

// Chooses the Run button's command by the document's kind. Basic source falls under the default
// here, whereas tool() compiles it like C source.
void ToolBarCommands::run()
{
    switch (documentKind()) {
    case DocumentKind::CSource:
        m_commands.run(CommandId::CompileSingle);
        break;
    case DocumentKind::AsciiArt:
        m_commands.run(CommandId::AsciiArtPreview);
        break;
    default:
        // Any other kind is edited in the WYSIWYG window, whatever the menu
        // item's HTML condition says.
        m_commands.runForDocument(CommandId::WysiwygEditor);
        break;
    }
}

void ToolBarCommands::tool()
{
    switch (documentKind()) {
    case DocumentKind::Html:
        m_commands.run(CommandId::AnalyseTag);
        break;
    case DocumentKind::CSource:
    case DocumentKind::BasicSource:
        m_commands.run(CommandId::CompileSingle);
        break;
    case DocumentKind::AsciiArt:
        m_commands.run(CommandId::ToolAsciiArtPalette);
        break;
    default:
        // The remaining kinds have no single command for this button, so a menu opens at the mouse
        // pointer instead.
        m_commands.prepare();
        m_clickMenH->popupAt(0, QCursor::pos());
        break;
    }
}

// Reads the running settings, whereas fillToolList asks for the stored entries.
QString ToolBarCommands::registered(int n)
{
    return EditorSettings::program().outsideProgram(n);
}

// Meant to be called once, since each further call would add another connection and repeat the
// relabelling. The connection ends with this object, which is its context.
void ToolBarCommands::follow(const EditorSettings &settings)
{
    // The running values are read by now; the menu shows them from here on.
    SetAppMenu();
    connect(&settings, &EditorSettings::changed, this, [this](SettingId id) {
        for (int n = 0; n < OutsidePrograms::count(); ++n) {
            // One matching id is enough to stop the search, because SetAppMenu renews all the
            // items at once.
            if (id == SettingKeys::outsideProgram(n).id) {
                SetAppMenu();
                return;
            }
        }
    });
}

void ToolBarCommands::SetAppMenu()
{
    for (int n = 0; n < OutsidePrograms::count(); ++n) {
        const QString value = registered(n);
        QAction *item = m_commands.action(*CommandTable::outsideProgram(n));
        QString caption = OutsidePrograms::label(value);
        // Qt takes a single ampersand in a caption as the mark of a shortcut letter. Doubled,
        // "A&B" becomes "A&&B" and is shown as "A&B".
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        item->setText(caption);
        // The data feeds the condition given in bindCommands, so it must change together with the
        // caption.
        item->setData(value);
    }
    // Comes after the loop so that the refresh finds the new data on all the items.
    m_commands.prepare();
}

// Starts program n on the current document. The registered value is a command line that is
// expanded with the document's path and folder; its first part is the program and the rest are the
// arguments.
void ToolBarCommands::MenOPg_Click(int n)
{
    BusyPointer busy;
    const QString value = registered(n);
    // Tested again here because the running value is read afresh, while the command's condition
    // looks at the item's data.
    if (!OutsidePrograms::isRegistered(value)) {
        NoticeBox::show(m_window, NoticeBox::Critical, AppVersion::title(),
                        OutsidePrograms::notRegisteredText(n));
        return;
    }
    const QString path = m_documentHost.documentPath();
    const QStringList command =
        ProgramLauncher::expandCommandLine(value, path, OutsidePrograms::folderOf(path));
    // The empty test must stand first, as first() may not be called on an empty list. Both cases
    // end in the same message.
    if (command.isEmpty() || !ProgramLauncher::startDetached(command.first(), command.mid(1))) {
        qCWarning(lcMain) << "outside program not started:" << value;
        NoticeBox::show(m_window, NoticeBox::Critical, QStringLiteral("ﾌｧｲﾙ実行ｴﾗｰ ") + AppVersion::title(),
                        OutsidePrograms::startFailureText(value));
    }
}

void ToolBarCommands::MenOPgPaint_Click()
{
    startFixedProgram(SettingId::Path_PaintPath, QStringLiteral("ﾍﾟｲﾝﾄ"), QStringLiteral("画像"),
                      DesktopApplications::pictureTypes());
}

void ToolBarCommands::MenOPgWord_Click()
{
    startFixedProgram(SettingId::Path_WordPath, QStringLiteral("ﾜｰﾄﾞﾊﾟｯﾄﾞ"), QStringLiteral("文書"),
                      DesktopApplications::wordProcessorTypes());
}

// A registered path takes precedence, and when it fails to start the user gets a message, with no
// fallback to the desktop's application. The item and document words serve only the notice that no
// application was found.
void ToolBarCommands::startFixedProgram(SettingId key, const QString &item, const QString &documents,
                                        const QStringList &mimeTypes)
{
    BusyPointer busy;
    const QString path = MainSettingKeys(m_settings).text(key);
    if (!path.isEmpty()) {
        if (!ShellVerbs::startProgram(path, {}))
            NoticeBox::show(m_window, NoticeBox::Critical,
                            QStringLiteral("ﾌｧｲﾙ実行ｴﾗｰ ") + AppVersion::title(),
                            OutsidePrograms::startFailureText(path));
        return;
    }
    // Nothing registered: the desktop's own choice for such documents.
    const QString application = DesktopApplications::defaultFor(mimeTypes);
    if (application.isEmpty()) {
        NoticeBox::show(m_window, NoticeBox::Information, AppVersion::title(),
                        OutsidePrograms::noFixedProgramText(item, documents));
        return;
    }
    if (!DesktopApplications::launch(application))
        NoticeBox::show(m_window, NoticeBox::Critical, QStringLiteral("ﾌｧｲﾙ実行ｴﾗｰ ") + AppVersion::title(),
                        OutsidePrograms::startFailureText(application));
}
