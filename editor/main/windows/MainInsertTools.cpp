/*
 * Opens the insertion tools: the window m_editSub with its three menus, the ASCII art palette and
 * the free indent dialog. The constructor makes m_editSub first, because the commands and tool-bar
 * buttons set up after it use its menus; the palette waits until it is first asked for. The check
 * marks of the two toggling commands follow their windows through signals, since a window can also
 * go away without its command being run.
 */
#include "MainInsertTools.h"

#include "AAFrm.h"
#include "AppVersion.h"
#include "Commands.h"
#include "EditControl.h"
#include "EditSubFrm.h"
#include "FreeIndFrm.h"
#include "MainCompletionHost.h"
#include "MainDocumentHost.h"
#include "MainPickerCommands.h"
#include "MainSettingKeys.h"
#include "MainSettings.h"
#include "MainToolBar.h"
#include "MenuPictures.h"
#include "NumberedListFile.h"
#include "TopMostWindows.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

MainInsertTools::MainInsertTools(QWidget *window, EditControl *mainText, Commands &commands,
                                 MainToolBar &toolBar, MainSettings &settings,
                                 const MainDocumentHost &documentHost, CompletionHost &host,
                                 const TopMostWindows &topMost)
    : QObject(window), m_window(window), m_mainText(mainText), m_commands(commands), m_toolBar(toolBar),
      m_documentHost(documentHost), m_host(host)
{
    m_editSub = new EditSubFrm(m_host, m_documentHost.captionSuffix(), window);
    if (MainSettingKeys(settings).int16(SettingId::MenIcon) == 1)
        m_editSub->setMenuPictures(MenuPictures::icon(MenuPicture::Palette).pixmap(16, 16),
                                   MenuPictures::icon(MenuPicture::Font).pixmap(16, 16));
    MainPickerCommands::equip(*m_editSub, window);
    connect(m_editSub, &EditSubFrm::unloaded, this,
            [this] { m_commands.action(CommandId::ToolMenuBar)->setChecked(false); });
    // topMost is captured by reference, so it has to outlive this connection.
    connect(m_editSub, &EditSubFrm::deactivated, this, [&topMost] { topMost.apply(); });
    bindCommands();
    attachToolButtons();
}

MainInsertTools::~MainInsertTools() = default;

EditSubFrm *MainInsertTools::editSub() const
{
    return m_editSub;
}

AAFrm *MainInsertTools::palette() const
{
    return m_palette;
}

void MainInsertTools::bindCommands()
{
    Commands &c = m_commands;
    using C = CommandId;
    // The order matters: the index in this array is the menu position handed to EditSubFrm::popUp,
    // the same numbering as in attachToolButtons.
    const C popups[] = {C::PopupSpecialChars, C::PopupColours, C::PopupFonts};
    for (int i = 0; i < 3; ++i)
        c.bind(popups[i], this, [this, i] { popUpMenu(i); });
    c.action(C::ToolMenuBar)->setCheckable(true);
    c.bind(C::ToolMenuBar, this, [this] { toggleMenuBar(); });
    c.action(C::ToolAsciiArtPalette)->setCheckable(true);
    c.bind(C::ToolAsciiArtPalette, this, [this] { togglePalette(); });
    c.bind(C::FreeIndent, this, [this] { freeIndent(); });
}

void MainInsertTools::attachToolButtons()
{
    // "Tokusyu" and "Font" open their menus under the button; the arrow of
    // "Color" opens the colour names beside the colour picker.
    const std::pair<const char *, int> buttons[] = {{"Tokusyu", 0}, {"Color", 1}, {"Font", 2}};
    QToolBar *bar = m_toolBar.bar();
    // Buttons are found by the action's object name, so renaming an action in the tool bar would
    // leave its button without a menu. An action whose widget is not a QToolButton is passed over.
    for (QAction *a : bar->actions()) {
        for (const auto &[key, position] : buttons) {
            if (a->objectName() != QLatin1String(key))
                continue;
            auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(a));
            if (!button)
                continue;
            button->setMenu(m_editSub->menu(position));
            // MenuButtonPopup keeps the button's own click apart from its arrow, so the colour
            // button still runs its action; with InstantPopup a click does nothing but open the
            // menu.
            button->setPopupMode(position == 1 ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
        }
    }
}

void MainInsertTools::popUpMenu(int position)
{
    m_editSub->popUp(position, QCursor::pos());
    m_mainText->setFocus();
}

void MainInsertTools::toggleMenuBar()
{
    QAction *item = m_commands.action(CommandId::ToolMenuBar);
    // The check mark is not cleared here: that is left to the handler of unloaded, connected in
    // the constructor.
    if (m_editSub->isVisible()) {
        m_editSub->close();
        return;
    }
    item->setChecked(true);
    // The instance number is known only once the window is up.
    m_editSub->setInstanceMark(m_documentHost.captionSuffix());
    m_editSub->show();
}

void MainInsertTools::togglePalette()
{
    QAction *item = m_commands.action(CommandId::ToolAsciiArtPalette);
    // Hiding keeps the palette object, so the next showing reuses it without reading its file
    // again. The mark is cleared by hand, as this path does not rely on hiddenByUser.
    if (m_palette && m_palette->isVisible()) {
        item->setChecked(false);
        m_palette->hide();
        return;
    }
    if (!m_palette) {
        m_palette = new AAFrm(m_host, m_documentHost.captionSuffix(),
                              NumberedListFile::dataFile(QStringLiteral("AA.lib")), m_window);
        connect(m_palette, &AAFrm::hiddenByUser, this, [this, item] {
            item->setChecked(false);
            m_window->activateWindow();
        });
        // Unloaded with the other tools, it reads AA.lib again at the next showing.
        connect(m_palette, &AAFrm::unloaded, this, [this, item] {
            item->setChecked(false);
            // The signal comes from the palette itself, so deletion is put off until control is
            // back in the event loop; deleting it at once would destroy the sender in the middle
            // of its own signal.
            m_palette->deleteLater();
        });
        Commands &c = m_commands;
        // Tested once, when the palette is made, so the preview command has to be bound before the
        // first showing to be offered. Capturing c by reference refers to the Commands object
        // itself, which stays valid after this function returns.
        if (c.isBound(CommandId::AsciiArtPreview))
            m_palette->setPreview([&c] { c.run(CommandId::AsciiArtPreview); });
    }
    item->setChecked(true);
    m_palette->show();
}

void MainInsertTools::freeIndent()
{
    // A new dialog for each run, so nothing set in it is kept here for the next one.
    FreeIndFrm tool(m_host, m_window);
    tool.exec();
}
