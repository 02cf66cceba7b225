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
    const QMimeData *data = QApplication::clipboard()->mimeData();
    return data && data->hasText() && !data->text().isEmpty();
}

} // namespace

MainMenuPreparation::MainMenuPreparation(const Parts &parts, QObject *parent)
    : QObject(parent), m_parts(parts)
{
    m_parts.commands.setStateSource([this] { return commandState(); });
    connectCommandState();
}

CommandState MainMenuPreparation::commandState() const
{
    const EditControl *box = m_parts.box;
    CommandState state;
    state.readOnly = m_parts.host.document().isReadOnly();
    state.selection = box->textCursor().hasSelection();
    state.text = !box->document()->isEmpty();
    state.clipboard = m_clipboardText;
    state.canUndo = box->document()->isUndoAvailable();
    state.html = m_htmlAllowed;
    // Revert and the file's properties need the document on disk.
    state.onDisk = m_parts.host.document().isOnDisk();
    return state;
}

void MainMenuPreparation::HtmlNavigationRefresh()
{
    m_htmlAllowed = NavigationSwitches::htmlAllowed(m_parts.host.document().kind(),
                                                    EditorSettings::program().text(SettingId::htmlNAV));
    m_parts.commands.prepare();
}

void MainMenuPreparation::connectCommandState()
{
    Commands *commands = &m_parts.commands;
    m_clipboardText = clipboardHoldsText();
    const auto later = [commands] { commands->schedulePrepare(); };
    connect(m_parts.box, &QPlainTextEdit::selectionChanged, commands, later);
    connect(m_parts.box, &QPlainTextEdit::undoAvailable, commands, later);
    connect(m_parts.box, &QPlainTextEdit::textChanged, commands, later);
    connect(&m_parts.host.document(), &DocumentState::changed, commands, later);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this, commands] {
        m_clipboardText = clipboardHoldsText();
        commands->schedulePrepare();
    });
    connect(commands, &Commands::prepared, this, &MainMenuPreparation::prepareSubmenus);
    for (int k = 0; k < int(m_parts.topMenus.size()); ++k)
        connect(m_parts.topMenus[k], &QMenu::aboutToShow, this, [this, k] { Menu_Click(k); });
    for (int p = 0; p < 7; ++p) {
        if (QMenu *popup = m_parts.clickMenH->popup(p))
            connect(popup, &QMenu::aboutToShow, commands, &Commands::prepare);
    }
}

void MainMenuPreparation::Menu_Click(int index)
{
    m_parts.box->setFocus();
    if (index == 1)
        m_clipboardText = clipboardHoldsText();
    switch (index) {
    case 0:
        m_parts.fileMenu.prepareFileMenu();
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
    m_parts.commands.prepare();
}

void MainMenuPreparation::prepareEditMenu()
{
    Commands &commands = m_parts.commands;
    MainSettingKeys keys(m_parts.settings);
    const QString horZ = keys.text(SettingId::KAKKO_HorZ);
    QAction *fullWidth = m_parts.items.part(MenuPart::BracketWidth);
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
    if (const auto id = number ? CommandTable::slotChoose(n) : std::nullopt) {
        QAction *choice = commands.action(*id);
        choice->setCheckable(true);
        choice->setChecked(true);
    }
}

void MainMenuPreparation::prepareSettingsMenu()
{
    Commands &commands = m_parts.commands;
    QAction *top = commands.action(CommandId::TopMost);
    top->setCheckable(true);
    top->setChecked(m_parts.topMost.isOn());
    QAction *toolBar = commands.action(CommandId::ViewToolBar);
    toolBar->setChecked(m_parts.viewSwitches.toolBarFloating() || !m_parts.toolBar.bar()->isHidden());
    commands.action(CommandId::ViewStatusBar)->setChecked(!m_parts.statusBar->isHidden());
    commands.action(CommandId::ViewFolderPane)->setChecked(!m_parts.folderPane->isHidden());
}

void MainMenuPreparation::prepareSubmenus()
{
    const CommandState state = commandState();
    const MenuItems &items = m_parts.items;
    items.part(MenuPart::LineEnds)->setEnabled(!state.readOnly);
    items.part(MenuPart::SlotSave)->setEnabled(state.text && !state.readOnly);
    items.part(MenuPart::SlotLoad)->setEnabled(!state.readOnly);
}
