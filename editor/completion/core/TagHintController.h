#pragma once

#include <QString>

class TagHintHost;

// When the tag hint is shown, follows the caret, changes and disappears, and
// what it says. The state lives in the hint label's stored text: "" for no
// tag hint, kTagPrefix and a tag name while one is shown, kDismissed after
// the user dismissed it.
class TagHintController
{
public:
    static inline const QString kTagPrefix = QStringLiteral("_TiHeTag00_");
    static inline const QString kDismissed = QStringLiteral("_TiHenOTag00_");

    // The host must outlive the controller.
    explicit TagHintController(TagHintHost &host) : m_host(host) {}

    // Hides the tag hint and forgets it (seTagHide).
    void seTagHide();
    // Key-up: starts, follows or hides the hint for the caret (seTagHint).
    void seTagHint();
    // Shows the hint of the tag at the caret now; true when one is shown.
    bool seTagHintPriSet();
    // The hint timer's work after the clock: keeps a shown hint with the
    // caret. Nothing while the window is minimised or the box lacks the focus.
    void timerTick(bool minimised, bool boxHasFocus);
    // Esc in the box or a click on the label: the hint stays away until the
    // caret leaves every tag.
    void dismiss();

    // The first word of a tag's inside: blanks trimmed, cut before the first blank.
    static QString firstWord(const QString &inside);

private:
    TagHintHost &m_host;
};
