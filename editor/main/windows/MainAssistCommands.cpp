#include "MainAssistCommands.h"

#include "CandidateRow.h"
#include "CaretTag.h"
#include "Commands.h"
#include "CompletionController.h"
#include "EditControl.h"
#include "EditControlBox.h"
#include "HTMLfrm.h"
#include "MainInsertTools.h"
#include "MainTagHints.h"
#include "NumberedListFile.h"
#include "TagAnalysis.h"

#include <QApplication>
#include <QShortcut>

namespace {

void refuse(HTMLfrm &window, const QString &text)
{
    QApplication::beep();
    window.MessageToStatusBar(text);
}

// Replaces the inside of the tag at the caret by the tag's default form.
void completeTag(HTMLfrm &window)
{
    EditControl *edit = window.MainText();
    if (edit->isReadOnly()) {
        refuse(window, QStringLiteral("読み取り専用で開かれています"));
        return;
    }
    const EditControlBox box(edit);
    const CaretTag::Found found = CaretTag::GetCaretTag(box, edit->selStart());
    if (!found.inside) {
        refuse(window, QStringLiteral("ﾀｸﾞが取得できません"));
        return;
    }
    edit->select(found.start, found.length);
    const TagAnalysis::Listing listing = TagAnalysis::lookUp(
        NumberedListFile::dataFile(QStringLiteral("SelectTAG.lib")), CaretTag::GetTagName(found.text));
    QString inside = listing.defaultTag.trimmed();
    if (inside.isEmpty()) {
        refuse(window, QStringLiteral("ﾀｸﾞのﾃﾞﾌｫﾙﾄﾊﾟﾗﾒｰﾀが見つかりませんでした"));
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

void MainAssistCommands::wire(HTMLfrm &window, const TopMostWindows &topMost, MainTagHints &tagHints)
{
    Commands &commands = window.commands();
    const auto writable = [&window] {
        const bool ok = !window.MainText()->isReadOnly();
        if (!ok)
            refuse(window, QStringLiteral("読み取り専用で開かれています"));
        return ok;
    };
    commands.bind(CommandId::AnalyseTag, &window, [&window, writable] {
        if (writable())
            window.completion().tagAnalyse();
    });
    const std::pair<CommandId, int> lists[] = {
        {CommandId::TagList, 1}, {CommandId::AttributeList, 2}, {CommandId::ValueList, 3}};
    for (const auto &[id, mode] : lists) {
        commands.bind(id, &window, [&window, writable, mode] {
            if (writable())
                window.completion().openList(mode);
        });
    }
    commands.bind(CommandId::FavouriteStrings, &window, [&window] { window.completion().openFavourites(); });
    // The key marked "\" (or the yen sign) with Ctrl, as the menu item shows.
    for (const QKeyCombination key : {Qt::CTRL | Qt::Key_Backslash, Qt::CTRL | Qt::Key_yen}) {
        auto *shortcut = new QShortcut(QKeySequence(key), &window);
        QObject::connect(shortcut, &QShortcut::activated, &window,
                         [&window] { window.commands().run(CommandId::FavouriteStrings); });
    }
    commands.bind(CommandId::CallDovrel, &window, [&window] {
        EditControl *edit = window.MainText();
        edit->select(edit->selStart(), 0);
        window.completion().openList(DictionaryMode);
    });
    commands.bind(CommandId::CompleteTag, &window, [&window] { completeTag(window); });
    commands.bind(CommandId::TagHint, &window, [&window, &tagHints] {
        if (!tagHints.seTagHintPriSet())
            window.MessageToStatusBar(QStringLiteral("ｶｰｿﾙ位置がﾀｸﾞ内ではありません"));
    });
    new MainInsertTools(window, topMost, tagHints);
}
