/*
 * Feeds the tag hint logic by passing its queries and commands on to the editing box and the hint
 * label. The text and caret position come from the box, while visibility, tag and placement go to
 * the label. Showing a hint or moving it after the caret works out the caret point afresh, so a
 * scroll or caret move between two calls is picked up.
 */
#include "EditorTagHintHost.h"

#include "ClassCommon.h"
#include "DLLModule.h"
#include "EditControl.h"
#include "HintLabel.h"

EditorTagHintHost::EditorTagHintHost(EditControl *box, HintLabel *label, QString selectTagPath)
    : m_text(box), m_label(label), m_selectTagPath(std::move(selectTagPath))
{}

int EditorTagHintHost::hintBoxCaret() const
{
    return m_text.box()->selStart();
}

QPoint EditorTagHintHost::caretPoint() const
{
    const QPoint inBox = DLLModule::GetCaretScreenPoint(nullptr, m_text.box(), 0, 0);
    if (inBox.x() == DLLModule::NULL_LONG || inBox.y() == DLLModule::NULL_LONG)
        return inBox;
    // The point is in the box's container; the label may sit in another one.
    QWidget *container = m_text.box()->parentWidget();
    QWidget *labelContainer = m_label->parentWidget();
    if (!container || !labelContainer || container == labelContainer)
        return inBox;
    const ClassCommon c1;
    // Both containers are measured against the label's window, so their difference is the pixel
    // offset between them. It is converted before adding because the caret point is in twips: at
    // 15 twips a pixel, a container 40 pixels further right adds 600.
    const QPoint shift = container->mapTo(labelContainer->window(), QPoint(0, 0)) -
                         labelContainer->mapTo(labelContainer->window(), QPoint(0, 0));
    return inBox + QPoint(c1.ConvTwipX(shift.x()), c1.ConvTwipY(shift.y()));
}

bool EditorTagHintHost::hintCaretPointAvailable() const
{
    return caretPoint().x() != DLLModule::NULL_LONG;
}

QString EditorTagHintHost::hintLabelTag() const
{
    return m_label->tag();
}

void EditorTagHintHost::setHintLabelTag(const QString &tag)
{
    m_label->setTag(tag);
}

bool EditorTagHintHost::hintLabelVisible() const
{
    return m_label->isVisible();
}

void EditorTagHintHost::setHintLabelVisible(bool visible)
{
    m_label->setVisible(visible);
}

void EditorTagHintHost::moveHintLabelOutOfSight()
{
    m_label->moveOutOfSight();
}

void EditorTagHintHost::hintLabelFollowCaret()
{
    m_label->followCaret(caretPoint());
}

void EditorTagHintHost::showHintText(const QString &text)
{
    m_label->TipComments(text, caretPoint());
}

int EditorTagHintHost::hintWrapWidth() const
{
    return m_label->imageSettings().IMGWorp;
}
