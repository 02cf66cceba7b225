/*
 * Formats the numbered entries and works out, without touching a widget, what a typed number does
 * to selection, text and button.
 */
#include "JumpList.h"

#include "CommonPaths.h"
#include "VbRuntime.h"

QString JumpList::entryText(int position, const QString &path)
{
    return VbRuntime::Format(position, u"0000") + QStringLiteral(" ： ") + CommonPaths().CFile(path, 0);
}

JumpList::Reaction JumpList::numberChanged(const QString &text, int selected, int count)
{
    Reaction reaction;
    reaction.text = text;
    if (!VbRuntime::IsNumeric(text))
        return reaction;
    // A number beyond the 16-bit range cannot be a position: the button stays off.
    const std::optional<qint16> number = VbRuntime::CInt(QStringView(text));
    if (!number)
        return reaction;
    reaction.jumpEnabled = true;
    const int n = *number;
    // The number of the entry already selected leaves the selection alone, and the button stays
    // on.
    if (n - 1 == selected || count == 0)
        return reaction;
    if (n > 0 && n <= count) {
        reaction.select = n - 1;
    } else if (n > count) {
        // With 5 entries, typing 9 selects index 4, rewrites the box to "5" and turns the button
        // off.
        reaction.select = count - 1;
        reaction.text = QString::number(count);
        reaction.jumpEnabled = false;
    } else {
        reaction.select = 0;
        reaction.text = QStringLiteral("1");
        reaction.jumpEnabled = false;
    }
    return reaction;
}
