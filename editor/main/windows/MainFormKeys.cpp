/*
 * Sets up the window's keyboard shortcuts in the constructor and carries them out. Two of them
 * change the window's state; the arrow keys go through popUpAtCaret, which places a menu by
 * caretPoint.
 */
#include "MainFormKeys.h"

#include "ClickMenH.h"
#include "EditControl.h"
#include "MainMenuPreparation.h"
#include "MenuItems.h"

#include <QMenu>
#include <QScreen>
#include <QShortcut>

MainFormKeys::MainFormKeys(QWidget *window, EditControl *mainText, ClickMenH *clickMenH, MenuItems &items,
                           MainMenuPreparation &menus)
    : QObject(window), m_window(window), m_mainText(mainText), m_clickMenH(clickMenH), m_items(items),
      m_menus(menus)
{
    // Enter of the main keyboard and of the keypad alike.
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        add(Qt::ALT | enter, [this] { toggleMaximised(); });
        add(Qt::SHIFT | Qt::ALT | enter, [this] { m_window->showMinimized(); });
    }
    const std::pair<Qt::Key, MenuPart> submenus[] = {{Qt::Key_Up, MenuPart::SlotMenu},
                                                     {Qt::Key_Left, MenuPart::Advanced1},
                                                     {Qt::Key_Right, MenuPart::Advanced2}};
    for (const auto &[key, part] : submenus)
        add(Qt::ALT | key, [this, part = part] { popUpAtCaret(m_items.menu(part)); });
    add(Qt::ALT | Qt::Key_Down, [this] { popUpAtCaret(m_clickMenH->popup(0)); });
}

void MainFormKeys::add(QKeyCombination key, const std::function<void()> &action)
{
    // The window owns the shortcut, while the connection is tied to this object, so the action is
    // not called once this object is gone.
    auto *shortcut = new QShortcut(QKeySequence(key), m_window);
    connect(shortcut, &QShortcut::activated, this, action);
}

QPoint MainFormKeys::caretPoint() const
{
    const EditControl *box = m_mainText;
    const QPoint caret = box->cursorRect().topLeft();
    // cursorRect is in viewport coordinates, so it is compared with the viewport's rectangle and
    // then mapped to the screen. A caret scrolled out of view fails the test.
    if (box->isVisible() && box->viewport()->rect().contains(caret))
        return box->viewport()->mapToGlobal(caret);
    // On a 1920 by 1080 screen whose left edge is at 1920, the point is 1920 + 640 across and 360
    // down.
    const QRect screen = m_window->screen()->geometry();
    return screen.topLeft() + QPoint(screen.width() / 3, screen.height() / 3);
}

void MainFormKeys::toggleMaximised()
{
    QWidget *window = m_window;
    if (window->isMaximized())
        window->showNormal();
    else
        window->showMaximized();
}

void MainFormKeys::popUpAtCaret(QMenu *menu)
{
    const QPoint at = caretPoint();
    // Preparation comes before exec, which blocks until the menu closes.
    m_menus.Menu_Click(1);
    menu->exec(at);
}
