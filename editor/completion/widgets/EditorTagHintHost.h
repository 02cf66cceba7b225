#pragma once

#include "EditControlBox.h"
#include "TagHintHost.h"

#include <QPoint>

class HintLabel;

// The tag hint's view of the main window: the editing box and the hint
// label in the same client area, the caret point taken from the box.
class EditorTagHintHost : public TagHintHost
{
public:
    // Neither is owned; both must outlive this object. `selectTagPath` is
    // the tag candidate list.
    EditorTagHintHost(EditControl *box, HintLabel *label, QString selectTagPath);

    const TextSource &hintBoxText() const override { return m_text; }
    int hintBoxCaret() const override;
    bool hintCaretPointAvailable() const override;
    QString hintLabelTag() const override;
    void setHintLabelTag(const QString &tag) override;
    bool hintLabelVisible() const override;
    void setHintLabelVisible(bool visible) override;
    void moveHintLabelOutOfSight() override;
    void hintLabelFollowCaret() override;
    void showHintText(const QString &text) override;
    QString hintSelectTagPath() const override { return m_selectTagPath; }
    int hintWrapWidth() const override;

    // The caret point in twips in the label's container (below the caret's
    // line); DLLModule::NULL_LONG twice when the caret is out of view.
    QPoint caretPoint() const;

private:
    EditControlBox m_text;
    HintLabel *m_label;
    QString m_selectTagPath;
};
