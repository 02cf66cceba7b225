#include "BoxSearch.h"

#include "EditControl.h"
#include "TextSearch.h"

bool BoxSearch::find(EditControl *box, const QString &text, int mode, bool upward)
{
    const QString all = box->text();
    const TextSearch search(text, mode);
    const qsizetype at = upward ? search.lastIndexIn(all, box->selStart())
                                : search.indexIn(all, qsizetype(box->selStart()) + box->selLength());
    if (at < 0)
        return false;
    box->select(int(at), int(text.size()));
    box->scrollCaret();
    // The gutter marks the caret's line, which the hit has moved.
    box->refreshGutter();
    return true;
}
