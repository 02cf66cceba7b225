// The main window's menu preparation: every command's enabled state from the
// document's state, then the captions and check marks of the menus.

#include "ClickMenH.h"
#include "EditControl.h"
#include "FolderPane.h"
#include "HTMLfrm.h"
#include "MainFileMenu.h"
#include "MainSettingKeys.h"
#include "MainToolBar.h"
#include "MainViewSwitches.h"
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

// A null mimeData and an empty text both count as no text, so a clipboard holding only a picture
// gives false.
bool clipboardHoldsText()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    return data && data->hasText() && !data->text().isEmpty();
}

} // namespace

// Takes a snapshot for the menus. Read-only, selection, text and undo are read from the box at
// each call, while the other three are cached members: the clipboard flag is renewed by its signal
// and by the Edit menu, html by HtmlNavigationRefresh and onDisk by setDocumentOnDisk. A change to
// a cached one shows only after its member is set.
CommandState HTMLfrm::commandState() const
{
    CommandState state;
    state.readOnly = m_mainText->isReadOnly();
    state.selection = m_mainText->textCursor().hasSelection();
    state.text = !m_mainText->document()->isEmpty();
    state.clipboard = m_clipboardText;
    state.canUndo = m_mainText->document()->isUndoAvailable();
    state.html = m_htmlAllowed;
    state.onDisk = m_documentOnDisk;
    return state;
}

void HTMLfrm::setDocumentOnDisk(bool onDisk)
{
    m_documentOnDisk = onDisk;
    m_commands->schedulePrepare();
}

void HTMLfrm::connectCommandState()
{
    // Read once here because dataChanged reports only later changes, not what the clipboard
    // already holds.
    m_clipboardText = clipboardHoldsText();
    const auto later = [this] { m_commands->schedulePrepare(); };
    connect(m_mainText, &QPlainTextEdit::selectionChanged, m_commands, later);
    connect(m_mainText, &QPlainTextEdit::undoAvailable, m_commands, later);
    connect(m_mainText, &QPlainTextEdit::textChanged, m_commands, later);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, m_commands, [this] {
        m_clipboardText = clipboardHoldsText();
        m_commands->schedulePrepare();
    });
    connect(m_commands, &Commands::prepared, this, &HTMLfrm::prepareSubmenus);
    // The position in m_menus.top is the index that Menu_Click switches on, so reordering the
    // menus means changing its cases too.
    for (int k = 0; k < int(m_menus.top.size()); ++k)
        connect(m_menus.top[k], &QMenu::aboutToShow, this, [this, k] { Menu_Click(k); });
    for (int p = 0; p < 7; ++p) {
        // Popups have no step of their own and go straight to prepare; an index without a popup is
        // skipped.
        if (QMenu *popup = m_clickMenH->popup(p))
            connect(popup, &QMenu::aboutToShow, m_commands, &Commands::prepare);
    }
}

void HTMLfrm::Menu_Click(int index)
{
    m_mainText->setFocus();
    // The Edit menu reads the clipboard again as it opens, so its state does not rest on the
    // change signal alone. This must come before prepare below.
    if (index == 1)
        m_clipboardText = clipboardHoldsText();
    switch (index) {
    case 0:
        m_fileMenu->prepareFileMenu();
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
    // Runs for every menu, also for those without a case above, such as index 2.
    m_commands->prepare();
}

void HTMLfrm::prepareEditMenu()
{
    MainSettingKeys keys(m_settings);
    const QString horZ = keys.text(SettingId::KAKKO_HorZ);
    QAction *fullWidth = m_menus.items.part(MenuPart::BracketWidth);
    // The caption offers the opposite of the current setting: "0" offers full width, "1" offers
    // half width. Any other value leaves the caption as it was.
    if (horZ == QLatin1String("0"))
        fullWidth->setText(QStringLiteral("・ｶｯｺを全角にする"));
    else if (horZ == QLatin1String("1"))
        fullWidth->setText(QStringLiteral("・ｶｯｺを半角にする"));

    const QString slot = keys.text(SettingId::SaveSlot);
    const QString caption = QStringLiteral("ﾃﾞﾌｫﾙﾄｽﾛｯﾄ(") + slot + QStringLiteral(")  ");
    m_commands->action(CommandId::SlotLoadDefault)->setText(caption);
    m_commands->action(CommandId::SlotSaveDefault)->setText(caption);
    bool number = false;
    const int n = slot.toInt(&number);
    // A slot text that is no number, or a number slotChoose has no command for, ticks nothing.
    // With "3" both captions end in (3) and the choice for slot 3, if there is one, gets the tick.
    if (const auto id = number ? CommandTable::slotChoose(n) : std::nullopt) {
        QAction *choice = m_commands->action(*id);
        choice->setCheckable(true);
        choice->setChecked(true);
    }
}

void HTMLfrm::prepareSettingsMenu()
{
    QAction *top = m_commands->action(CommandId::TopMost);
    top->setCheckable(true);
    top->setChecked(m_topMost->isOn());
    QAction *toolBar = m_commands->action(CommandId::ViewToolBar);
    // A floating tool bar counts as shown even when the docked bar is hidden. isHidden tells of an
    // explicit hide, so it stays false while merely the window around the bar is not shown.
    toolBar->setChecked(m_viewSwitches->toolBarFloating() || !m_toolBar->bar()->isHidden());
    m_commands->action(CommandId::ViewStatusBar)->setChecked(!statusBar()->isHidden());
    m_commands->action(CommandId::ViewFolderPane)->setChecked(!m_dirFrame->isHidden());
}

// Runs after each prepare, through the prepared signal, for submenu entries that are handled apart
// from the commands. An empty, writable document leaves line ends and slot loading enabled but
// slot saving disabled.
void HTMLfrm::prepareSubmenus()
{
    const CommandState state = commandState();
    const MenuItems &items = m_menus.items;
    items.part(MenuPart::LineEnds)->setEnabled(!state.readOnly);
    items.part(MenuPart::SlotSave)->setEnabled(state.text && !state.readOnly);
    items.part(MenuPart::SlotLoad)->setEnabled(!state.readOnly);
}
