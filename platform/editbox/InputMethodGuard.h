#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class EditControl;
class QInputMethodEvent;

// Shields an editing box from two habits of Linux input methods (seen with
// ibus), which would otherwise put text into the box that the user never
// meant to type:
// - An input method may keep a composition that the user cancelled and
//   commit it when another window takes the focus. When a window of ours
//   appears while the box has the focus and shows no composition, the input
//   method is reset first, so there is nothing stale to commit. A composition
//   the box does show is left alone: Qt commits it, as the user expects.
// - A click in the box while composing commits the composition: on the
//   press, or on the release when the click falls on the composition's line.
//   The input method then resets its engine, which may commit the same text
//   once more (ibus does so for Mozc), and that would land at the click. A
//   commit repeating the click's own, arriving right after it with nothing
//   typed or composed in between, is dropped.
class InputMethodGuard : public QObject
{
public:
    explicit InputMethodGuard(EditControl *box);

    // Around the box's own handling of a mouse press or release.
    void clickStarts();
    void clickEnds();
    // A key reached the box: whatever is committed next is new input.
    void keyTyped();
    // Looks at every input-method event before the box handles it; true
    // when the event is the repeated commit and must be dropped.
    bool dropsEvent(const QInputMethodEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    EditControl *m_box;
    bool m_inClick = false;
    QString m_clickCommit;
    QElapsedTimer m_sinceClickCommit;
};
