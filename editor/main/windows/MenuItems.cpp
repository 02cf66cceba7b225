/*
 * Turns a flat run of menu rows into nested menus and files the items by role. build() walks the
 * rows with a stack of open menus and hands each row below the top level to add(), which creates
 * the item and records its command, view, part or picture. The lookups and wire() rely on those
 * records, so they find nothing before build() has run.
 */
#include "MenuItems.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

QList<QMenu *> MenuItems::build(const std::vector<MenuRow> &rows,
                                const std::function<QMenu *(const QString &)> &makeTop)
{
    QList<QMenu *> tops;
    // The menus being filled, innermost last.
    QList<QMenu *> open;
    // Rows Menu A, Command, Menu B, Command, End, End take the stack through A, A B, A and empty.
    // Each Menu row needs its End, and a row other than Menu needs an open menu.
    for (const MenuRow &row : rows) {
        if (row.kind == MenuRow::Kind::End) {
            open.removeLast();
            continue;
        }
        if (row.kind == MenuRow::Kind::Menu && open.isEmpty()) {
            QMenu *top = makeTop(MenuLayout::caption(row));
            top->menuAction()->setObjectName(MenuLayout::objectName(row));
            tops.append(top);
            open.append(top);
            continue;
        }
        QAction *action = add(open.last(), row);
        if (row.kind == MenuRow::Kind::Menu)
            open.append(action->menu());
    }
    return tops;
}

QAction *MenuItems::add(QMenu *menu, const MenuRow &row)
{
    const QString caption = MenuLayout::caption(row);
    QAction *action = nullptr;
    switch (row.kind) {
    case MenuRow::Kind::Separator:
        action = menu->addSeparator();
        break;
    case MenuRow::Kind::Menu:
        action = menu->addMenu(caption)->menuAction();
        break;
    default:
        action = menu->addAction(caption);
        // Every item waits for whoever gives it something to run.
        action->setEnabled(false);
        break;
    }
    action->setObjectName(MenuLayout::objectName(row));
    // Submenu items are left enabled, because a disabled one could not open its menu.
    if (row.kind == MenuRow::Kind::Separator)
        action->setEnabled(false);
    if (row.kind == MenuRow::Kind::Command) {
        const QString shortcut = CommandTable::entry(row.id).shortcut;
        if (!shortcut.isEmpty())
            action->setShortcuts(QKeySequence::listFromString(shortcut));
        m_commands.push_back({row.id, action});
    } else if (row.kind == MenuRow::Kind::View) {
        m_views.push_back({row.id, action});
    }
    if (row.flags & MenuRow::Hidden)
        action->setVisible(false);
    if (row.flags & MenuRow::Checkable)
        action->setCheckable(true);
    // One item per part: a later row with the same part replaces the earlier one.
    if (row.part != MenuPart::None)
        m_parts[std::size_t(row.part)] = action;
    const ItemPicture picture = MenuLayout::picture(row);
    if (!picture.isNull())
        m_pictures.push_back({action, picture});
    return action;
}

QMenu *MenuItems::menu(MenuPart part) const
{
    QAction *action = this->part(part);
    return action ? action->menu() : nullptr;
}

QAction *MenuItems::view(CommandId id) const
{
    const auto it =
        std::find_if(m_views.begin(), m_views.end(), [id](const Placed &p) { return p.id == id; });
    return it == m_views.end() ? nullptr : it->action;
}

QAction *MenuItems::wire(MenuPart part, QObject *context, const std::function<void()> &run)
{
    QAction *action = this->part(part);
    if (!action)
        return nullptr;
    m_wired.set(std::size_t(part));
    action->setEnabled(true);
    // Connections add up: wiring a part twice makes both functions run on one click.
    QObject::connect(action, &QAction::triggered, context, run);
    return action;
}
