#include "BoxSearch.h"

#include "EditControl.h"
#include "TextSearch.h"

bool BoxSearch::find(EditControl *box, const QString &text, int mode, bool upward)
{
    const QString all = box->text();
    const TextSearch search(text, mode);
    const TextSearch::Match hit = upward ? search.findLast(all, box->selStart())
                                         : search.find(all, qsizetype(box->selStart()) + box->selLength());
    if (!hit.found())
        return false;
    // A folded match may be longer or shorter in the box than the text.
    box->select(int(hit.start), int(hit.length));
    box->scrollCaret();
    // The gutter marks the caret's line, which the hit has moved.
    box->refreshGutter();
    return true;
}
