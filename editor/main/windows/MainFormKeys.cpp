#include "MainFormKeys.h"

#include "ClickMenH.h"
#include "EditControl.h"
#include "HTMLfrm.h"
#include "MainMenuPreparation.h"
#include "MainParts.h"
#include "MenuItems.h"

#include <QMenu>
#include <QScreen>
#include <QShortcut>

MainFormKeys::MainFormKeys(const MainParts &parts, MainMenuPreparation &menus)
    : QObject(parts.window), m_parts(parts), m_menus(menus)
{
    // Enter of the main keyboard and of the keypad alike.
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        add(Qt::ALT | enter, [this] { toggleMaximised(); });
        add(Qt::SHIFT | Qt::ALT | enter, [this] { m_parts.window->showMinimized(); });
    }
    const std::pair<Qt::Key, MenuPart> submenus[] = {{Qt::Key_Up, MenuPart::SlotMenu},
                                                     {Qt::Key_Left, MenuPart::Advanced1},
                                                     {Qt::Key_Right, MenuPart::Advanced2}};
    for (const auto &[key, part] : submenus)
        add(Qt::ALT | key, [this, part = part] { popUpAtCaret(m_parts.items->menu(part)); });
    add(Qt::ALT | Qt::Key_Down, [this] { popUpAtCaret(m_parts.clickMenH->popup(0)); });
}

void MainFormKeys::add(QKeyCombination key, const std::function<void()> &action)
{
    auto *shortcut = new QShortcut(QKeySequence(key), m_parts.window);
    connect(shortcut, &QShortcut::activated, this, action);
}

QPoint MainFormKeys::caretPoint() const
{
    const EditControl *box = m_parts.mainText;
    const QPoint caret = box->cursorRect().topLeft();
    if (box->isVisible() && box->viewport()->rect().contains(caret))
        return box->viewport()->mapToGlobal(caret);
    const QRect screen = m_parts.window->screen()->geometry();
    return screen.topLeft() + QPoint(screen.width() / 3, screen.height() / 3);
}

void MainFormKeys::toggleMaximised()
{
    HTMLfrm *window = m_parts.window;
    if (window->isMaximized())
        window->showNormal();
    else
        window->showMaximized();
}

void MainFormKeys::popUpAtCaret(QMenu *menu)
{
    const QPoint at = caretPoint();
    m_menus.Menu_Click(1);
    menu->exec(at);
}
