/*
 * Drives the hint label from key-up and timer events, using the label's stored text as its only
 * state. Key-up may start a hint; the timer merely maintains one whose text carries the tag
 * prefix. Both find the tag at the caret anew each time and go through seTagHintPriSet when the
 * name has changed.
 */
#include "TagHintController.h"

#include "CaretTag.h"
#include "TagHintHost.h"
#include "TagHintText.h"

TagHintHost::~TagHintHost() = default;

namespace {

CaretTag::Found tagAtCaret(const TagHintHost &host)
{
    return CaretTag::GetCaretTag(host.hintBoxText(), host.hintBoxCaret());
}

} // namespace

// Cuts at a space only: "a href=x" gives "a", while a tab or line break inside stays part of the
// word.
QString TagHintController::firstWord(const QString &inside)
{
    const QStringView trimmed = CaretTag::trimBlanks(inside);
    const qsizetype blank = trimmed.indexOf(u' ');
    return (blank >= 0 ? trimmed.first(blank) : trimmed).toString();
}

void TagHintController::seTagHide()
{
    if (!m_host.hintLabelTag().isEmpty())
        m_host.setHintLabelTag(QString());
    if (m_host.hintLabelVisible())
        m_host.setHintLabelVisible(false);
}

// The mark is set last because seTagHide empties the stored text.
void TagHintController::dismiss()
{
    seTagHide();
    m_host.setHintLabelTag(kDismissed);
}

void TagHintController::seTagHint()
{
    if (!m_host.hintCaretPointAvailable()) {
        m_host.moveHintLabelOutOfSight();
        return;
    }
    if (!tagAtCaret(m_host).inside) {
        // Leaving the tag also clears the dismissed mark, so the next tag entered can show its
        // hint. Moving straight from one tag into another keeps it.
        if (!m_host.hintLabelTag().isEmpty())
            seTagHide();
        return;
    }
    if (m_host.hintLabelTag() != kDismissed)
        seTagHintPriSet();
}

// Does not check the dismissed mark, so a direct call shows the hint even after a dismissal.
bool TagHintController::seTagHintPriSet()
{
    const CaretTag::Found found = tagAtCaret(m_host);
    if (!found.inside) {
        seTagHide();
        return false;
    }
    const QString name = CaretTag::GetTagName(found.text);
    if (name.isEmpty() || name.startsWith(u'/') || name.endsWith(u'=')) {
        seTagHide();
        return false;
    }
    // Same tag as before: the label keeps its text and no new lookup is made.
    if (m_host.hintLabelTag() == kTagPrefix + name) {
        m_host.setHintLabelVisible(true);
        return true;
    }
    m_host.setHintLabelTag(kTagPrefix + name);
    const auto hint = TagHintText::lookup(m_host.hintSelectTagPath(), name);
    // seTagHide also removes the name stored just above, so a tag without an entry is looked up
    // again next time.
    if (!hint) {
        seTagHide();
        return false;
    }
    m_host.showHintText(TagHintText::TipTagHelpStrings(*hint, m_host.hintWrapWidth()));
    return true;
}

void TagHintController::timerTick(bool minimised, bool boxHasFocus)
{
    if (minimised || !boxHasFocus)
        return;
    if (!m_host.hintCaretPointAvailable()) {
        m_host.moveHintLabelOutOfSight();
        return;
    }
    if (m_host.hintLabelTag().startsWith(kTagPrefix)) {
        const CaretTag::Found found = tagAtCaret(m_host);
        if (!found.inside) {
            seTagHide();
            return;
        }
        if (m_host.hintLabelTag() != kTagPrefix + firstWord(found.text)) {
            seTagHintPriSet();
            return;
        }
        m_host.hintLabelFollowCaret();
    } else if (m_host.hintLabelVisible()) {
        // A visible label without the tag prefix is only moved, never changed or hidden here.
        m_host.hintLabelFollowCaret();
    }
}
