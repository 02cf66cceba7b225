/*
 * Adapts the caret tag search to an editing box: the box is wrapped as a text source, CaretTag
 * searches from the start of the selection, and the result comes back as the tag's inside or as a
 * kind number.
 */
#include "TagModule.h"

#include "CaretTag.h"
#include "EditControl.h"
#include "EditControlBox.h"

namespace TagModule {

namespace {

CaretTag::Found find(EditControl *box, int mode, const QString &open, const QString &close, int compare)
{
    const EditControlBox source(box);
    const CaretTag::Found found = CaretTag::GetCaretTag(source, box->selStart(), open, close, compare);
    // A caret outside any tag leaves the selection as it was, whatever the mode.
    if (found.inside && mode != 1)
        box->select(found.start, found.length);
    return found;
}

} // namespace

bool GetCaretTag(EditControl *box, int mode, QString &text, const QString &open, const QString &close,
                 int compare)
{
    // Cleared so that a caller does not go on with the text of an earlier tag.
    if (!box) {
        text.clear();
        return false;
    }
    const CaretTag::Found found = find(box, mode, open, close, compare);
    text = found.text;
    return found.inside;
}

int GetCaretTagKind(EditControl *box, int mode, int compare)
{
    if (!box)
        return CaretTag::NotInTag;
    // The selection is read before a mode other than 1 changes it.
    const QString selected = box->selText();
    return CaretTag::kindOf(find(box, mode, QStringLiteral("<"), QStringLiteral(">"), compare), selected);
}

QString GetTagName(const QString &text)
{
    return CaretTag::GetTagName(text);
}

} // namespace TagModule
