#include "MainAssistCommands.h"

#include "CandidateRow.h"
#include "CaretTag.h"
#include "Commands.h"
#include "CompletionController.h"
#include "EditControl.h"
#include "EditControlBox.h"
#include "HTMLfrm.h"
#include "MainDocumentHost.h"
#include "MainInsertTools.h"
#include "MainParts.h"
#include "MainStatusBar.h"
#include "MainTagHints.h"
#include "NumberedListFile.h"
#include "TagAnalysis.h"

#include <QApplication>

namespace {

void refuse(const MainParts &parts, const QString &text)
{
    QApplication::beep();
    parts.statusBar->notice(text);
}

// Replaces the inside of the tag at the caret by the tag's default form.
void completeTag(const MainParts &parts)
{
    EditControl *edit = parts.mainText;
    if (parts.documentHost->document().isReadOnly()) {
        refuse(parts, QStringLiteral("読み取り専用で開かれています"));
        return;
    }
    const EditControlBox box(edit);
    const CaretTag::Found found = CaretTag::GetCaretTag(box, edit->selStart());
    if (!found.inside) {
        refuse(parts, QStringLiteral("ﾀｸﾞが取得できません"));
        return;
    }
    edit->select(found.start, found.length);
    const TagAnalysis::Listing listing = TagAnalysis::lookUp(
        NumberedListFile::dataFile(QStringLiteral("SelectTAG.lib")), CaretTag::GetTagName(found.text));
    QString inside = listing.defaultTag.trimmed();
    if (inside.isEmpty()) {
        refuse(parts, QStringLiteral("ﾀｸﾞのﾃﾞﾌｫﾙﾄﾊﾟﾗﾒｰﾀが見つかりませんでした"));
        return;
    }
    if (inside.size() >= 2 && inside.startsWith(u'<') && inside.endsWith(u'>'))
        inside = inside.mid(1, inside.size() - 2);
    if (edit->selText() == inside)
        return;
    edit->setSelText(inside);
    edit->select(found.start, edit->selStart() - found.start);
}

} // namespace

void MainAssistCommands::wire(const MainParts &parts, const TopMostWindows &topMost, MainTagHints &tagHints)
{
    Commands &commands = *parts.commands;
    const auto writable = [&parts] {
        const bool ok = !parts.documentHost->document().isReadOnly();
        if (!ok)
            refuse(parts, QStringLiteral("読み取り専用で開かれています"));
        return ok;
    };
    commands.bind(CommandId::AnalyseTag, parts.window, [&parts, writable] {
        if (writable())
            parts.completion->tagAnalyse();
    });
    const std::pair<CommandId, int> lists[] = {
        {CommandId::TagList, 1}, {CommandId::AttributeList, 2}, {CommandId::ValueList, 3}};
    for (const auto &list : lists) {
        const int mode = list.second;
        commands.bind(list.first, parts.window, [&parts, writable, mode] {
            if (writable())
                parts.completion->openList(mode);
        });
    }
    commands.bind(CommandId::FavouriteStrings, parts.window,
                  [&parts] { parts.completion->openFavourites(); });
    commands.bind(CommandId::CallDovrel, parts.window, [&parts] {
        EditControl *edit = parts.mainText;
        edit->select(edit->selStart(), 0);
        parts.completion->openList(DictionaryMode);
    });
    commands.bind(CommandId::CompleteTag, parts.window, [&parts] { completeTag(parts); });
    commands.bind(CommandId::TagHint, parts.window, [&parts, &tagHints] {
        if (!tagHints.seTagHintPriSet())
            parts.statusBar->notice(QStringLiteral("ｶｰｿﾙ位置がﾀｸﾞ内ではありません"));
    });
    new MainInsertTools(parts, topMost, tagHints);
}
