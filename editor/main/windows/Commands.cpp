/*
 * Keeps one slot per command with its action, handler and own condition, and decides from these
 * and the document's state whether the command may run. Adopted items or actions made on demand
 * fill the slots, bind attaches the work, and a trigger goes through run, which checks again
 * before the handler is called. A zero-interval timer gathers requests for a refresh into one pass
 * over the slots.
 */
#include "Commands.h"

#include "MenuItems.h"

#include <QAction>
#include <QTimer>

Commands::Commands(QObject *parent) : QObject(parent), m_prepareTimer(new QTimer(this))
{
    m_prepareTimer->setSingleShot(true);
    m_prepareTimer->setInterval(0);
    connect(m_prepareTimer, &QTimer::timeout, this, &Commands::prepare);
}

Commands::~Commands()
{
    for (Slot &s : m_slots) {
        if (s.ownAction)
            delete s.action;
    }
}

QAction *Commands::action(CommandId id) const
{
    // s refers to the slot that take fills through self, so the return below already sees the new
    // action.
    const Slot &s = slot(id);
    if (!s.action) {
        // A command no menu carries gets its own action the first time it
        // is asked for.
        auto *self = const_cast<Commands *>(this);
        const CommandTable::Entry &entry = CommandTable::entry(id);
        auto *own = new QAction(entry.caption.isEmpty() ? QString::fromLatin1(entry.key) : entry.caption);
        own->setEnabled(false);
        self->take(id, own);
        self->slot(id).ownAction = true;
    }
    return s.action.data();
}

void Commands::take(CommandId id, QAction *action)
{
    Slot &s = slot(id);
    s.action = action;
    action->setEnabled(false);
    connect(action, &QAction::triggered, this, [this, id] { run(id); });
}

void Commands::adopt(const MenuItems &items)
{
    for (const MenuItems::Placed &item : items.commandItems())
        take(item.id, item.action);
    // Views come after the command items: addView asks for the command's action, and action would
    // create a separate one if the item had not been taken yet.
    for (const MenuItems::Placed &view : items.views())
        addView(view.id, view.action);
}

void Commands::addView(CommandId id, QAction *view)
{
    QAction *main = action(id);
    const auto follow = [main, view] {
        view->setEnabled(main->isEnabled());
        if (view->isCheckable() && main->isCheckable())
            view->setChecked(main->isChecked());
    };
    follow();
    connect(main, &QAction::changed, view, follow);
    connect(main, &QAction::toggled, view, follow);
    // Choosing a checkable item toggles it by itself, so follow puts it back to the command's
    // state afterwards, also when run refused.
    connect(view, &QAction::triggered, this, [this, id, follow] {
        run(id);
        follow();
    });
}

void Commands::bind(CommandId id, QObject *context, std::function<void()> handler,
                    std::function<bool()> available)
{
    QAction *a = action(id);
    Slot &s = slot(id);
    s.context = context;
    s.handler = std::move(handler);
    s.available = std::move(available);
    if (context) {
        connect(context, &QObject::destroyed, this, [this, id] {
            slot(id).handler = nullptr;
            slot(id).available = nullptr;
            if (QAction *a = slot(id).action)
                a->setEnabled(false);
        });
    }
    schedulePrepare();
    // Until the first preparation the command follows the table alone, so
    // that a shortcut works at once.
    a->setEnabled(isAllowed(id));
}

bool Commands::isBound(CommandId id) const
{
    return bool(slot(id).handler);
}

bool Commands::allowedIn(CommandId id, const CommandState &state) const
{
    const Slot &s = slot(id);
    if (!s.handler)
        return false;
    if (s.available && !s.available())
        return false;
    return CommandTable::allowed(CommandTable::entry(id).needs, state);
}

bool Commands::isAllowed(CommandId id) const
{
    return allowedIn(id, m_state ? m_state() : CommandState{});
}

bool Commands::run(CommandId id)
{
    const bool allowed = isAllowed(id);
    // A shortcut can arrive before the timer has refreshed the action, so its enabled state is
    // corrected here even when the command is refused.
    if (QAction *a = slot(id).action)
        a->setEnabled(allowed);
    return allowed && runForDocument(id);
}

bool Commands::runForDocument(CommandId id)
{
    const Slot &s = slot(id);
    if (!s.handler || (s.available && !s.available()))
        return false;
    // The handler may rebind or unbind the command: run a copy.
    const std::function<void()> handler = s.handler;
    handler();
    schedulePrepare();
    return true;
}

void Commands::prepare()
{
    // A direct call also serves a scheduled one that is still pending.
    m_prepareTimer->stop();
    // The state is fetched once, so all commands are judged on the same one.
    const CommandState state = m_state ? m_state() : CommandState{};
    for (int i = 0; i < CommandTable::count(); ++i) {
        const auto id = CommandId(i);
        // Reads the slot instead of calling action, which would create actions for commands nobody
        // has asked for.
        if (QAction *a = slot(id).action)
            a->setEnabled(allowedIn(id, state));
    }
    emit prepared();
}

void Commands::schedulePrepare()
{
    if (!m_prepareTimer->isActive())
        m_prepareTimer->start();
}
