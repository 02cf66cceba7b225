#pragma once

#include "MenuLayout.h"

#include <QList>
#include <QString>

#include <array>
#include <bitset>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QObject;

// The items built from rows of the menu layout. The command items and the
// views go to the window's Commands (Commands::adopt); the parts are
// reached by their MenuPart; every item starts disabled until a command or
// wire() gives it something to run.
class MenuItems
{
public:
    struct Placed
    {
        CommandId id;
        QAction *action;
    };

    // Builds the rows; each top-level Menu row becomes the menu that
    // makeTop answers for its caption. Answers those menus in order.
    QList<QMenu *> build(const std::vector<MenuRow> &rows,
                         const std::function<QMenu *(const QString &)> &makeTop);

    // The items that carry a command, and the views of commands.
    const std::vector<Placed> &commandItems() const { return m_commands; }
    const std::vector<Placed> &views() const { return m_views; }
    // A part; nullptr when these rows have none.
    QAction *part(MenuPart part) const { return m_parts[std::size_t(part)]; }
    // The submenu a part opens; nullptr when it opens none.
    QMenu *menu(MenuPart part) const;
    // The first view of the command among these items; nullptr for none.
    QAction *view(CommandId id) const;

    // Gives a part that carries no command something to run when chosen
    // (in context's thread, disconnected with context) and enables it.
    QAction *wire(MenuPart part, QObject *context, const std::function<void()> &run);
    // Whether wire() gave the part something to run.
    bool isWired(MenuPart part) const { return m_wired.test(std::size_t(part)); }

    // Every item that has a picture, with it.
    struct Pictured
    {
        QAction *action;
        ItemPicture picture;
    };
    const std::vector<Pictured> &pictures() const { return m_pictures; }

private:
    QAction *add(QMenu *menu, const MenuRow &row);

    std::vector<Placed> m_commands;
    std::vector<Placed> m_views;
    std::vector<Pictured> m_pictures;
    std::array<QAction *, std::size_t(MenuPart::Count)> m_parts = {};
    std::bitset<std::size_t(MenuPart::Count)> m_wired;
};
