/*
 * Binds the assistance commands to the completion controller, the tag hints and a local routine
 * that rewrites the tag at the caret. Commands that analyse or list tags check the read-only state
 * first and refuse with a beep and a status bar notice. Favourites, the dictionary list and the
 * tag hint run without that check.
 */
#include "MainAssistCommands.h"

#include "CandidateRow.h"
#include "CaretTag.h"
#include "Commands.h"
#include "CompletionController.h"
#include "DocumentState.h"
#include "EditControl.h"
#include "EditControlBox.h"
#include "MainStatusBar.h"
#include "MainTagHints.h"
#include "NumberedListFile.h"
#include "TagAnalysis.h"

#include <QApplication>

namespace {

void refuse(MainStatusBar &statusBar, const QString &text)
{
    QApplication::beep();
    statusBar.notice(text);
}

// Replaces the inside of the tag at the caret by the tag's default form.
void completeTag(EditControl *edit, const DocumentState &document, MainStatusBar &statusBar)
{
    if (document.isReadOnly()) {
        refuse(statusBar, QStringLiteral("読み取り専用で開かれています"));
        return;
    }
    const EditControlBox box(edit);
    const CaretTag::Found found = CaretTag::GetCaretTag(box, edit->selStart());
    if (!found.inside) {
        refuse(statusBar, QStringLiteral("ﾀｸﾞが取得できません"));
        return;
    }
    // Selected before the lookup, so the tag stays marked even when no default form is found.
    edit->select(found.start, found.length);
    const TagAnalysis::Listing listing = TagAnalysis::lookUp(
        NumberedListFile::dataFile(QStringLiteral("SelectTAG.lib")), CaretTag::GetTagName(found.text));
    QString inside = listing.defaultTag.trimmed();
    if (inside.isEmpty()) {
        refuse(statusBar, QStringLiteral("ﾀｸﾞのﾃﾞﾌｫﾙﾄﾊﾟﾗﾒｰﾀが見つかりませんでした"));
        return;
    }
    // The selection covers only the inside of the tag, so brackets around the default form must
    // go: "<br>" has size 4, and mid(1, 2) leaves "br".
    if (inside.size() >= 2 && inside.startsWith(u'<') && inside.endsWith(u'>'))
        inside = inside.mid(1, inside.size() - 2);
    // A tag that already has its default form is left as it is, without an edit.
    if (edit->selText() == inside)
        return;
    edit->setSelText(inside);
    // Relies on the caret standing behind the inserted text: with a start of 10 and five
    // characters inserted, selStart() is 15 and the selection covers 10 to 15.
    edit->select(found.start, edit->selStart() - found.start);
}

} // namespace

void MainAssistCommands::wire(QWidget *window, EditControl *mainText, const DocumentState &document,
                              Commands &commands, MainStatusBar &statusBar, CompletionController &completion,
                              MainTagHints &tagHints)
{
    // The handlers copy this check but share the document and status bar by reference, so both
    // must outlive the bindings. The state is read at each call.
    const auto writable = [&document, &statusBar] {
        const bool ok = !document.isReadOnly();
        if (!ok)
            refuse(statusBar, QStringLiteral("読み取り専用で開かれています"));
        return ok;
    };
    commands.bind(CommandId::AnalyseTag, window, [&completion, writable] {
        if (writable())
            completion.tagAnalyse();
    });
    const std::pair<CommandId, int> lists[] = {
        {CommandId::TagList, 1}, {CommandId::AttributeList, 2}, {CommandId::ValueList, 3}};
    for (const auto &list : lists) {
        // Copied into the handler, because the loop and its table are gone by the time the command
        // runs.
        const int mode = list.second;
        commands.bind(list.first, window, [&completion, writable, mode] {
            if (writable())
                completion.openList(mode);
        });
    }
    commands.bind(CommandId::FavouriteStrings, window, [&completion] { completion.openFavourites(); });
    commands.bind(CommandId::CallDovrel, window, [mainText, &completion] {
        // Drops any selection and puts the caret at its start before the dictionary list opens.
        mainText->select(mainText->selStart(), 0);
        completion.openList(DictionaryMode);
    });
    commands.bind(CommandId::CompleteTag, window,
                  [mainText, &document, &statusBar] { completeTag(mainText, document, statusBar); });
    commands.bind(CommandId::TagHint, window, [&statusBar, &tagHints] {
        if (!tagHints.seTagHintPriSet())
            statusBar.notice(QStringLiteral("ｶｰｿﾙ位置がﾀｸﾞ内ではありません"));
    });
}
