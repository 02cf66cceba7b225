#include "CommandTable.h"

#include <QHash>

#include <array>

namespace {

using Entries = std::array<CommandTable::Entry, CommandTable::count()>;

const Entries &entries()
{
    using namespace CommandNeeds;
    using Place = CommandTable::Place;
    static const Entries table = {{
#define QV_COMMAND_ROW(id, name, index, place, needs)                                                        \
    {CommandId::id, #id, QStringLiteral(name), index, Place::place, unsigned(needs)},
        QV_COMMANDS(QV_COMMAND_ROW)
#undef QV_COMMAND_ROW
    }};
    return table;
}

QString lookupKey(CommandTable::Place place, const QString &name, int index)
{
    return QString::number(int(place)) + QLatin1Char(':') + name + QLatin1Char('(') + QString::number(index) +
           QLatin1Char(')');
}

std::optional<CommandId> numbered(CommandId first, CommandId last, int n)
{
    if (n < 0 || n > int(last) - int(first))
        return std::nullopt;
    return CommandId(int(first) + n);
}

} // namespace

const CommandTable::Entry &CommandTable::entry(CommandId id)
{
    return entries().at(std::size_t(id));
}

const std::vector<CommandTable::View> &CommandTable::popupViews()
{
    using C = CommandId;
    static const std::vector<View> views = {
        {C::Undo, QStringLiteral("U"), 0},
        {C::Cut, QStringLiteral("P"), 0},
        {C::Copy, QStringLiteral("P"), 1},
        {C::Paste, QStringLiteral("P"), 2},
        {C::Delete, QStringLiteral("P"), 3},
        {C::SelectAll, QStringLiteral("P"), 5},
        {C::SelectLine, QStringLiteral("P"), 6},
        {C::CompleteTag, QStringLiteral("P"), 8},
        {C::AnalyseTag, QStringLiteral("P"), 9},
        {C::TagList, QStringLiteral("P"), 10},
        {C::AttributeList, QStringLiteral("P"), 11},
        {C::ValueList, QStringLiteral("P"), 12},
        {C::TagHint, QStringLiteral("P"), 13},
        {C::GoToUrl, QStringLiteral("P"), 14},
        {C::SearchProperties, QStringLiteral("menSear"), -1},
        {C::FavouriteStrings, QStringLiteral("nmuFav"), -1},
        {C::CallDovrel, QStringLiteral("menCollWin"), -1},
        {C::FreeIndent, QStringLiteral("mnuFreeInd"), -1},
        {C::FileOpen, QStringLiteral("PopUpMenuOen"), 0},
        {C::FileExplorer, QStringLiteral("PopUpMenuOen"), 1},
        {C::FileSave, QStringLiteral("menFileSaveS"), 0},
        {C::FileSaveAs, QStringLiteral("menFileSaveS"), 1},
    };
    return views;
}

std::optional<CommandId> CommandTable::find(Place place, const QString &name, int index)
{
    static const QHash<QString, CommandId> byItem = [] {
        QHash<QString, CommandId> map;
        for (const Entry &e : entries()) {
            if (!e.name.isEmpty())
                map.insert(lookupKey(e.place, e.name, e.index), e.id);
        }
        for (const View &v : popupViews())
            map.insert(lookupKey(Place::Popup, v.name, v.index), v.id);
        return map;
    }();
    const auto it = byItem.constFind(lookupKey(place, name, index));
    if (it == byItem.constEnd())
        return std::nullopt;
    return *it;
}

bool CommandTable::allowed(unsigned needs, const CommandState &state)
{
    using namespace CommandNeeds;
    const std::pair<unsigned, bool> checks[] = {
        {Writable, !state.readOnly},  {Selection, state.selection}, {Text, state.text},
        {Clipboard, state.clipboard}, {CanUndo, state.canUndo},     {Html, state.html},
        {OnDisk, state.onDisk},
    };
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
