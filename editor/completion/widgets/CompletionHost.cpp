#include "CompletionHost.h"

#include "EditControl.h"

#include <QFontDatabase>

CompletionHost::~CompletionHost() = default;

QStringList CompletionHost::screenFonts() const
{
    return QFontDatabase::families();
}

void CompletionHost::insertEditText(const QString &text)
{
    EditControl *box = completionBox();
    if (!box)
        return;
    const QString converted = tabToSpace(text);
    box->setSelText(converted);
    if (!converted.isEmpty())
        box->select(box->selStart() - int(converted.size()), int(converted.size()));
    box->setFocus();
}
