#include "MenuActions.h"

#include <QAction>
#include <QMenu>

QString MenuActions::key(const QString &name, int index)
{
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
