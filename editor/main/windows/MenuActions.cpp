/*
 * Registers a window's menu items under textual keys while the menus are built, so that later code
 * can find an item by name and give it a command. Adding comes first, since wiring looks the item
 * up. A command then goes either to the shared command table, if one is set and knows the name, or
 * straight to the item's own signal.
 */
#include "MenuActions.h"

#include "Commands.h"

#include <QAction>
#include <QMenu>

namespace {

const char *const WiredProperty = "qvWired";

} // namespace

QString MenuActions::key(const QString &name, int index)
{
    // Index 0 still gets its brackets; just a negative index leaves the name bare.
    return index < 0 ? name : name + QStringLiteral("(%1)").arg(index);
}

QAction *MenuActions::get(const QString &name, int index) const
{
    return m_actions.value(key(name, index));
}

QMenu *MenuActions::menu(const QString &name, int index) const
{
    QAction *action = get(name, index);
    return action ? action->menu() : nullptr;
}

QAction *MenuActions::add(QMenu *menu, const QString &name, int index, const QString &caption,
                          const QString &shortcut, bool enabled)
{
    QAction *action = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
    action->setObjectName(key(name, index));
    if (!shortcut.isEmpty())
        action->setShortcut(QKeySequence(shortcut));
    action->setEnabled(enabled);
    // A key used twice keeps the later item; the earlier one stays in its menu but is no longer
    // found by name.
    m_actions.insert(key(name, index), action);
    return action;
}

QMenu *MenuActions::addMenu(QMenu *menu, const QString &name, int index, const QString &caption)
{
    QMenu *sub = menu->addMenu(caption);
    sub->menuAction()->setObjectName(key(name, index));
    m_actions.insert(key(name, index), sub->menuAction());
    return sub;
}

QAction *MenuActions::wire(const QString &name, int index, QObject *context,
                           const std::function<void()> &command)
{
    QAction *action = get(name, index);
    if (!action)
        return nullptr;
    // setCommands() has to run before wire() for this branch to be taken.
    if (m_commands) {
        if (const auto id = CommandTable::find(m_place, name, index)) {
            m_commands->bind(*id, context, command);
            return action;
        }
    }
    action->setProperty(WiredProperty, true);
    action->setEnabled(true);
    // Connections add up: wiring the same item twice runs both commands.
    QObject::connect(action, &QAction::triggered, context, command);
    return action;
}

bool MenuActions::isWired(const QAction *action)
{
    return action && action->property(WiredProperty).toBool();
}

void MenuActions::setCommands(Commands *commands, CommandTable::Place place)
{
    m_commands = commands;
    m_place = place;
}
