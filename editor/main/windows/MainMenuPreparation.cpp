/*
 * Feeds the commands with the state of the document, box and clipboard, and refreshes menu
 * captions and check marks. Changes in these sources schedule a prepare, while an opening menu
 * asks for one at once; the prepared signal then leads to the submenus. Two answers are cached
 * between prepares: m_clipboardText, renewed by the clipboard signal and the Edit menu, and
 * m_htmlAllowed, renewed only by HtmlNavigationRefresh().
 */
#include "MainMenuPreparation.h"

#include "ClickMenH.h"
#include "Commands.h"
#include "EditControl.h"
#include "EditorSettings.h"
#include "FolderPane.h"
#include "MainDocumentHost.h"
#include "MainFileMenu.h"
#include "MainSettingKeys.h"
#include "MainToolBar.h"
#include "MainViewSwitches.h"
#include "MenuItems.h"
#include "NavigationSwitches.h"
#include "TopMostWindows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QTextDocument>
#include <QToolBar>

namespace {

bool clipboardHoldsText()
{
    // The clipboard may have no data object, and an empty text counts as no text, so paste needs
    // at least one character.
    const QMimeData *data = QApplication::clipboard()->mimeData();
    return data && data->hasText() && !data->text().isEmpty();
}

} // namespace

MainMenuPreparation::MainMenuPreparation(Commands &commands, MenuItems &items,
                                         const std::array<QMenu *, 5> &topMenus, ClickMenH *clickMenH,
                                         EditControl *box, MainSettings &settings, MainDocumentHost &host,
                                         MainFileMenu &fileMenu, TopMostWindows &topMost,
                                         MainViewSwitches &viewSwitches, MainToolBar &toolBar,
                                         QStatusBar *statusBar, FolderPane *folderPane, QObject *parent)
    : QObject(parent), m_commands(commands), m_items(items), m_topMenus(topMenus), m_clickMenH(clickMenH),
      m_box(box), m_settings(settings), m_host(host), m_fileMenu(fileMenu), m_topMost(topMost),
      m_viewSwitches(viewSwitches), m_toolBar(toolBar), m_statusBar(statusBar), m_folderPane(folderPane)
{
    // The source is set before any signal is connected, so a prepare started by one can already
    // ask for the state.
    m_commands.setStateSource([this] { return commandState(); });
    connectCommandState();
}

// Reads the box and the document afresh at each call but takes the clipboard and HTML answers from
// the cached flags, so those must be renewed before a prepare.
CommandState MainMenuPreparation::commandState() const
{
    const EditControl *box = m_box;
    CommandState state;
    state.readOnly = m_host.document().isReadOnly();
    state.selection = box->textCursor().hasSelection();
    state.text = !box->document()->isEmpty();
    state.clipboard = m_clipboardText;
    state.canUndo = box->document()->isUndoAvailable();
    state.html = m_htmlAllowed;
    // Revert and the file's properties need the document on disk.
    state.onDisk = m_host.document().isOnDisk();
    return state;
}

// Has to be called when the document's kind or the htmlNAV setting changes, as no connection made
// here does it. Until the first call the HTML state is false.
void MainMenuPreparation::HtmlNavigationRefresh()
{
    m_htmlAllowed = NavigationSwitches::htmlAllowed(m_host.document().kind(),
                                                    EditorSettings::program().text(SettingId::htmlNAV));
    m_commands.prepare();
}

void MainMenuPreparation::connectCommandState()
{
    Commands *commands = &m_commands;
    // dataChanged reports only later changes, so the first answer is fetched here.
    m_clipboardText = clipboardHoldsText();
    // Captures the pointer by value, since the lambda outlives this function. Typing can fire
    // several of these signals at once, so they schedule a prepare instead of running it.
    const auto later = [commands] { commands->schedulePrepare(); };
    connect(m_box, &QPlainTextEdit::selectionChanged, commands, later);
    connect(m_box, &QPlainTextEdit::undoAvailable, commands, later);
    connect(m_box, &QPlainTextEdit::textChanged, commands, later);
    connect(&m_host.document(), &DocumentState::changed, commands, later);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this, commands] {
        m_clipboardText = clipboardHoldsText();
        commands->schedulePrepare();
    });
    connect(commands, &Commands::prepared, this, &MainMenuPreparation::prepareSubmenus);
    for (int k = 0; k < int(m_topMenus.size()); ++k)
        connect(m_topMenus[k], &QMenu::aboutToShow, this, [this, k] { Menu_Click(k); });
    for (int p = 0; p < 7; ++p) {
        // popup() may give null for some numbers, and those are passed over.
        if (QMenu *popup = m_clickMenH->popup(p))
            connect(popup, &QMenu::aboutToShow, commands, &Commands::prepare);
    }
}

void MainMenuPreparation::Menu_Click(int index)
{
    m_box->setFocus();
    // Reads the clipboard again for the Edit menu, so a change that no signal reported still
    // counts in the prepare below.
    if (index == 1)
        m_clipboardText = clipboardHoldsText();
    switch (index) {
    case 0:
        m_fileMenu.prepareFileMenu();
        break;
    case 1:
        prepareEditMenu();
        break;
    case 3:
        prepareSettingsMenu();
        break;
    default:
        break;
    }
    // Runs last, with the clipboard flag renewed; menus 2 and 4 need nothing more than this.
    m_commands.prepare();
}

void MainMenuPreparation::prepareEditMenu()
{
    Commands &commands = m_commands;
    MainSettingKeys keys(m_settings);
    // The caption names the change a click makes, not the present state: "0" offers full-width
    // brackets, "1" half-width ones. Any other value leaves the caption as it was.
    const QString horZ = keys.text(SettingId::KAKKO_HorZ);
    QAction *fullWidth = m_items.part(MenuPart::BracketWidth);
    if (horZ == QLatin1String("0"))
        fullWidth->setText(QStringLiteral("・ｶｯｺを全角にする"));
    else if (horZ == QLatin1String("1"))
        fullWidth->setText(QStringLiteral("・ｶｯｺを半角にする"));

    const QString slot = keys.text(SettingId::SaveSlot);
    const QString caption = QStringLiteral("ﾃﾞﾌｫﾙﾄｽﾛｯﾄ(") + slot + QStringLiteral(")  ");
    commands.action(CommandId::SlotLoadDefault)->setText(caption);
    commands.action(CommandId::SlotSaveDefault)->setText(caption);
    bool number = false;
    const int n = slot.toInt(&number);
    // A slot text that is no number, or a number without a command, checks no item. The action
    // must be checkable to show its mark.
    if (const auto id = number ? CommandTable::slotChoose(n) : std::nullopt) {
        QAction *choice = commands.action(*id);
        choice->setCheckable(true);
        choice->setChecked(true);
    }
}

void MainMenuPreparation::prepareSettingsMenu()
{
    Commands &commands = m_commands;
    QAction *top = commands.action(CommandId::TopMost);
    top->setCheckable(true);
    top->setChecked(m_topMost.isOn());
    QAction *toolBar = commands.action(CommandId::ViewToolBar);
    // A floating bar counts as shown. isHidden() tells the part's own switch, so the marks do not
    // depend on the window being on screen.
    toolBar->setChecked(m_viewSwitches.toolBarFloating() || !m_toolBar.bar()->isHidden());
    commands.action(CommandId::ViewStatusBar)->setChecked(!m_statusBar->isHidden());
    commands.action(CommandId::ViewFolderPane)->setChecked(!m_folderPane->isHidden());
}

void MainMenuPreparation::prepareSubmenus()
{
    const CommandState state = commandState();
    const MenuItems &items = m_items;
    items.part(MenuPart::LineEnds)->setEnabled(!state.readOnly);
    // Saving to a slot also needs text: an empty writable document can load from a slot but not
    // save to one.
    items.part(MenuPart::SlotSave)->setEnabled(state.text && !state.readOnly);
    items.part(MenuPart::SlotLoad)->setEnabled(!state.readOnly);
}
