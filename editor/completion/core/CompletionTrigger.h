#pragma once

#include <QStringView>

class TextSource;

// What a character typed into the editing box does to completion: the
// decision of the box's key-press handler, without the box.
class CompletionTrigger
{
public:
    enum class Action
    {
        Pass,     // the box types the character as it is
        Drop,     // the character is dropped
        Open,     // type the character as the program's own, then open the pop-up in `mode`
        HideHint, // hide the tag hint, then the box types the character
        OtherAid, // not a completion key: the main window's other editing aids decide
    };

    struct Decision
    {
        Action action = Action::Pass;
        int mode = 0; // 1 tag, 2 attribute, 3 value; with Action::Open only
        bool operator==(const Decision &) const = default;
    };

    // The box's state and the editor's switches at the moment of the key.
    struct Context
    {
        bool readOnly = false;
        bool realKey = true; // a key went down for it (or an input method committed it)
        int selLength = 0;
        int htmlNAV = 1;               // 1: keyboard completion only in HTML documents
        int htmlNAVkeyB = 0;           // not 0: no completion from the keyboard
        bool htmlDocument = true;      // the document kind is HTML
        bool asciiArtDocument = false; // the document kind is ASCII-art text
    };

    // `caret` is the selection's start, `selText` the selected text.
    static Decision decide(char32_t code, const Context &context, const TextSource &text, int caret,
                           QStringView selText);
};
