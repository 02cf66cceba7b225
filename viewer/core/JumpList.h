#pragma once

#include <QString>

// The rules of the jump list: its entry texts, and what typing a number
// into its number box does to the selected entry and the jump button.
class JumpList
{
public:
    // "0003 ： a.jpg": the 1-based position with at least four digits, then
    // the file name of the full path.
    static QString entryText(int position, const QString &path);

    // What a change of the number box leads to.
    struct Reaction
    {
        int select = -1; // entry to select; -1 leaves the selection alone
        QString text;    // new text of the box; unchanged when it equals the typed one
        bool jumpEnabled = false;
    };

    // text: the box's new text; selected: the selected entry (-1 none);
    // count: the number of entries.
    static Reaction numberChanged(const QString &text, int selected, int count);
};
