#pragma once

#include <QString>

class TextSource;

// What the tag hint needs of the main window: the editing box, the hint
// label and its stored text (`Tag`), and the label's placement at the caret.
class TagHintHost
{
public:
    virtual ~TagHintHost();

    // The editing box's text and the selection's start in it.
    virtual const TextSource &hintBoxText() const = 0;
    virtual int hintBoxCaret() const = 0;
    // False when the caret lies above or left of the box's visible text.
    virtual bool hintCaretPointAvailable() const = 0;

    // The label's stored text, its `Tag`.
    virtual QString hintLabelTag() const = 0;
    virtual void setHintLabelTag(const QString &tag) = 0;
    virtual bool hintLabelVisible() const = 0;
    virtual void setHintLabelVisible(bool visible) = 0;
    // Moves the label just out of sight above and left of the client area,
    // without hiding it.
    virtual void moveHintLabelOutOfSight() = 0;
    // Moves the label along with the caret, keeping its size.
    virtual void hintLabelFollowCaret() = 0;
    // Draws the text into the label at the caret and shows it (TipComments).
    virtual void showHintText(const QString &text) = 0;

    // The tag candidate list to look tags up in.
    virtual QString hintSelectTagPath() const = 0;
    // Wrap width of hint texts in characters ([IMGTint] Worp).
    virtual int hintWrapWidth() const = 0;
};
