/*
 * Turns one typed character into an action from the box's state, the switches and the text around
 * the caret, changing nothing itself. The first test that applies settles the answer, so a
 * read-only box or a program-sent character never reaches the key cases.
 */
#include "CompletionTrigger.h"

#include "CandidateRow.h"
#include "CaretTag.h"
#include "TextSource.h"

namespace {

bool documentTakesPart(const CompletionTrigger::Context &context)
{
    return context.htmlNAV != 1 || context.htmlDocument;
}

} // namespace

CompletionTrigger::Decision CompletionTrigger::decide(char32_t code, const Context &context,
                                                      const TextSource &text, int caret, QStringView selText)
{
    if (context.readOnly)
        return {Action::Drop};
    // Characters the program sends itself come without a key and pass, so
    // that the pop-up's own typing never starts completion again.
    if (!context.realKey)
        return {Action::Pass};

    switch (code) {
    case U'<':
        if (context.selLength != 0 || context.htmlNAVkeyB != 0 || !documentTakesPart(context))
            return {Action::Pass};
        return {Action::Open, TagMode};
    case U' ':
    case U'=': {
        // Tested before the selection, so a blank in ASCII-art text goes to the other aids even
        // with text selected.
        if (code == U' ' && context.asciiArtDocument)
            return {Action::OtherAid};
        if (context.selLength != 0)
            return {Action::HideHint};
        if (context.htmlNAVkeyB != 0)
            return {Action::Pass};
        if (CaretTag::GetCaretTagKind(text, caret, selText) != CaretTag::StartTag)
            return {Action::Pass};
        if (!documentTakesPart(context))
            return {Action::Pass};
        if (code == U' ')
            return {Action::Open, AttributeMode};
        // A start tag is found only with the caret past 0, so caret - 1 is valid. In "<a href" an
        // "=" opens the values; in "<a href=" a second one passes.
        const QChar before = text.at(caret - 1);
        if (before == u' ' || before == u'"' || before == u'=')
            return {Action::Pass};
        return {Action::Open, ValueMode};
    }
    case 28: // Ctrl+\ opens the favourites palette and types nothing
        return {Action::Drop};
    default:
        return {Action::OtherAid};
    }
}
