#pragma once

#include "EditorTagHintHost.h"

// The tag hint of the main window: the editing box and the hint label, with
// the image-hint settings taken from the running settings at each hint, so that
// a change there shows at the next hint.
class MainTagHintHost : public EditorTagHintHost
{
public:
    // Neither is owned; both must outlive this object.
    MainTagHintHost(EditControl *box, HintLabel *label);

    void showHintText(const QString &text) override;
    int hintWrapWidth() const override;

    // Draws a hint at the caret with the image-hint settings.
    void tipComments(const QString &text);
    // Empties the label; with `paramReset` the image-hint numbers
    // start afresh too.
    void tipCommentsReset(bool paramReset);

private:
    HintLabel *m_label;
};
