#pragma once

#include "CommandTable.h"

#include <QHash>
#include <QString>

#include <functional>

class Commands;
class QAction;
class QMenu;
class QObject;
class QWidget;

// The menu items of a window by the names of their control arrays:
// "Edit(2)" for element 2 of the array Edit, "mnuCmpl" for a single item.
// Items that carry a command of CommandTable belong to the window's Commands;
// new code binds those by id (Commands::bind). wire() by name stays as the
// same binding for callers that know an item by its name.
class MenuActions
{
public:
    // The item of an array element, or of a single item when index < 0;
    // nullptr when there is none.
    QAction *get(const QString &name, int index = -1) const;
    // The submenu that an item opens; nullptr when it opens none.
    QMenu *menu(const QString &name, int index = -1) const;

    // Adds an item to the menu. A caption "-" makes a separator; a tab in
    // the caption starts the right-aligned text. The item starts disabled
    // unless enabled is set: its command belongs to whoever wires it.
    QAction *add(QMenu *menu, const QString &name, int index, const QString &caption,
                 const QString &shortcut = QString(), bool enabled = false);
    // Adds an item that opens a new submenu, and answers the submenu.
    QMenu *addMenu(QMenu *menu, const QString &name, int index, const QString &caption);

    // Gives an item its command: for an item of the command table, binds
    // that command (Commands::bind), so the menu preparation decides its
    // enabled state; any other item is enabled and runs command (in
    // context's thread, disconnected with context) when chosen. Answers the
    // item, nullptr when there is none.
    QAction *wire(const QString &name, int index, QObject *context, const std::function<void()> &command);
    // Whether the item has been given a command; items that are not wired
    // stay disabled whatever the menu preparation would allow.
    static bool isWired(const QAction *action);

    // The commands that the items of this holder carry, and where they live.
    void setCommands(Commands *commands, CommandTable::Place place);

    // Number of registered items.
    int count() const { return int(m_actions.size()); }

    static QString key(const QString &name, int index);

private:
    QHash<QString, QAction *> m_actions;
    Commands *m_commands = nullptr;
    CommandTable::Place m_place = CommandTable::Place::Menu;
};
