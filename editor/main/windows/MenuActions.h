#pragma once

#include <QHash>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QObject;
class QWidget;

// The menu items of a window by the names of their control arrays:
// "Edit(2)" for element 2 of the array Edit, "mnuCmpl" for a single item.
// Later commands find their items here and connect to them.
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

    // Gives an item its command: enables it, runs command (in context's
    // thread, disconnected with context) when it is chosen, and marks it as
    // wired. Answers the item, nullptr when there is none.
    QAction *wire(const QString &name, int index, QObject *context, const std::function<void()> &command);
    // Whether the item has been given a command; items that are not wired
    // stay disabled whatever the menu preparation would allow.
    static bool isWired(const QAction *action);
    // Enables a wired item when allowed; an item without a command stays
    // disabled.
    static void setAllowed(QAction *action, bool allowed);

    // Number of registered items.
    int count() const { return int(m_actions.size()); }

    static QString key(const QString &name, int index);

private:
    QHash<QString, QAction *> m_actions;
};
