/*
 * Expands the command list into an array on first use and answers lookups from it. Since the enum
 * and the array come from the same rows in the same order, an id serves directly as an index. The
 * family functions add a number to a family's first id, which relies on its members standing
 * together in the list.
 */
#include "CommandTable.h"

#include <array>

namespace {

using Entries = std::array<CommandTable::Entry, CommandTable::count()>;

const Entries &entries()
{
    using namespace CommandNeeds;
    using enum MenuPicture;
    static const Entries table = {{
#define QV_COMMAND_ROW(id, needs, caption, shortcut, picture)                                                \
    {CommandId::id, #id, unsigned(needs), QString::fromUtf8(caption), QStringLiteral(shortcut), picture},
        QV_COMMANDS(QV_COMMAND_ROW)
#undef QV_COMMAND_ROW
    }};
    return table;
}

std::optional<CommandId> numbered(CommandId first, CommandId last, int n)
{
    // The bound comes from the ids themselves: for 0 to 9 the difference is 9, so 9 is accepted
    // and 10 gives nothing.
    if (n < 0 || n > int(last) - int(first))
        return std::nullopt;
    return CommandId(int(first) + n);
}

} // namespace

const CommandTable::Entry &CommandTable::entry(CommandId id)
{
    // at() throws std::out_of_range for CommandId::Count, which has no row.
    return entries().at(std::size_t(id));
}

bool CommandTable::allowed(unsigned needs, const CommandState &state)
{
    using namespace CommandNeeds;
    const std::pair<unsigned, bool> checks[] = {
        {Writable, !state.readOnly},  {Selection, state.selection}, {Text, state.text},
        {Clipboard, state.clipboard}, {CanUndo, state.canUndo},     {Html, state.html},
        {OnDisk, state.onDisk},
    };
    // A state is tested only if its bit is in needs, and one unmet need is enough to refuse. Needs
    // of 0 therefore pass in any state.
    for (const auto &[need, met] : checks) {
        if ((needs & need) && !met)
            return false;
    }
    return true;
}

std::optional<CommandId> CommandTable::recentFile(int n)
{
    return numbered(CommandId::RecentFile0, CommandId::RecentFile9, n);
}

std::optional<CommandId> CommandTable::slotSave(int n)
{
    return numbered(CommandId::SlotSave0, CommandId::SlotSave9, n);
}

std::optional<CommandId> CommandTable::slotLoad(int n)
{
    return numbered(CommandId::SlotLoad0, CommandId::SlotLoad9, n);
}

std::optional<CommandId> CommandTable::slotChoose(int n)
{
    return numbered(CommandId::SlotChoose0, CommandId::SlotChoose9, n);
}

std::optional<CommandId> CommandTable::outsideProgram(int n)
{
    return numbered(CommandId::OutsideProgram0, CommandId::OutsideProgram2, n);
}

std::optional<CommandId> CommandTable::insertTime(int n)
{
    return numbered(CommandId::InsertTime0, CommandId::InsertTime8, n);
}

std::optional<CommandId> CommandTable::viewSwitch(int n)
{
    return numbered(CommandId::ViewToolBar, CommandId::ViewFolderPane, n);
}
