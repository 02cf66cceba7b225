#pragma once

// How a subsystem wires its commands, from its own file, on the window's one
// Commands object it was handed:
//
//     commands.bind(CommandId::ColorReference, this, [this] { showPicker(); });
//     // optional: a condition of its own on top of what the table asks
//     commands.bind(CommandId::FolderViewer, this, [this] { open(); },
//                   [this] { return viewerInstalled(); });
//
// The ids are in CommandTable.h. A command shows enabled only while it is
// bound, its own condition holds and the document allows it (read-only,
// selection ... as the table says); an unbound command stays disabled in
// the menus, the tool bar and the pop-up menus alike. Shortcuts re-check the
// same before the handler runs.

#include "CommandTable.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <vector>

class MenuItems;
class QAction;
class QTimer;

// One QAction per command, shared by every place the command shows, and the
// one function that decides which commands are enabled.
class Commands : public QObject
{
    Q_OBJECT
public:
    explicit Commands(QObject *parent = nullptr);
    ~Commands() override;

    // The command's action, never nullptr: the item of the menus that
    // carries it, or an action of its own for a command shown only on the
    // tool bar.
    QAction *action(CommandId id) const;

    // Gives a command its handler; the handler runs in context's thread and
    // is dropped with context. available, when set, must also hold. A second
    // bind replaces the first.
    void bind(CommandId id, QObject *context, std::function<void()> handler,
              std::function<bool()> available = {});
    bool isBound(CommandId id) const;
    // Whether the command may run now, from the document's present state.
    bool isAllowed(CommandId id) const;
    // Runs the command when it may run now; false (and nothing done) when not.
    bool run(CommandId id);
    // Runs the command's handler without the table's document conditions, for
    // a caller that picked the command for the document itself (the tool
    // bar's "Run" edits any kind of document in the WYSIWYG window); false
    // when it is not bound or its own condition fails.
    bool runForDocument(CommandId id);

    // Takes the items built from the menu layout: each command item becomes
    // the action of its command, each view follows its command. The menus
    // that carry the commands' own items are adopted before those with
    // views of them.
    void adopt(const MenuItems &items);
    // A further item showing a command (a tool-bar button, a pop-up item
    // with its own caption): it follows the command's enabled and checked
    // states and runs the command when chosen.
    void addView(CommandId id, QAction *view);

    // Where the document's present state comes from.
    void setStateSource(std::function<CommandState()> source) { m_state = std::move(source); }
    // Brings every command's enabled state up to date.
    void prepare();
    // The same once control returns to the event loop; many calls, one run.
    void schedulePrepare();

signals:
    // The state was brought up to date; owners set their captions and checks.
    void prepared();

private:
    struct Slot
    {
        // An adopted item belongs to its menu holder and may be destroyed
        // before this object (the pop-up holder at exit): it is forgotten
        // then, never touched again.
        QPointer<QAction> action;
        bool ownAction = false;
        QPointer<QObject> context;
        std::function<void()> handler;
        std::function<bool()> available;
    };

    Slot &slot(CommandId id) { return m_slots[std::size_t(id)]; }
    const Slot &slot(CommandId id) const { return m_slots[std::size_t(id)]; }
    void take(CommandId id, QAction *action);
    bool allowedIn(CommandId id, const CommandState &state) const;

    std::array<Slot, CommandTable::count()> m_slots;
    std::function<CommandState()> m_state;
    QTimer *m_prepareTimer;
};
