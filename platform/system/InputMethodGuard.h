#pragma once

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

class QInputMethodEvent;
class QWindow;

// Shields every window of the program from habits of Linux input methods
// (seen with ibus and Mozc) that would put text where the user never typed
// it, or lose a composition:
// - Qt commits the composition on our side when the focus moves, when a
//   click falls in the box that shows it, when a native window is made anew
//   (the top-most switch) or when the window is deactivated. The input
//   method then resets its engine, which may commit the same text once
//   more, a few milliseconds later, into whatever has the focus by then: the
//   same box, a dialog's box that just opened. A commit repeating a
//   composition that was just committed as it stood, with nothing typed or
//   composed in between, is dropped. A typed text is always composed first,
//   so it never looks like that.
// - When another program's window takes the focus, Qt finds no focused
//   object to commit to, and ibus hides the composition as the other
//   program's input context takes the focus: it is gone. It is committed
//   where it is shown as soon as the focus leaves, as other desktop programs
//   do, once.
// - An input method may keep a composition that the user cancelled and
//   commit it when another window takes the focus. When a window of ours
//   appears while the focused object shows no composition, the input method
//   is reset first, so there is nothing stale to commit. A composition that
//   is shown is left alone: Qt commits it, as the user expects.
class InputMethodGuard : public QObject, public QAbstractNativeEventFilter
{
public:
    ~InputMethodGuard() override;

    // Watches every event of the application; once is enough, more calls do
    // nothing.
    static void install();

    // While held-back input is delivered again: it was looked at when it
    // first came.
    class Replay
    {
    public:
        Replay();
        ~Replay();
        Replay(const Replay &) = delete;
        Replay &operator=(const Replay &) = delete;

    private:
        QPointer<InputMethodGuard> m_guard;
    };

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    InputMethodGuard();

    bool dropsInput(QObject *target, const QInputMethodEvent *event);
    void commitShownComposition();
    void windowShown(const QWindow *window);

    // The focused object; while the focus changes, the one it leaves.
    QPointer<QObject> m_focus;
    // The composition on screen and the object that shows it.
    QPointer<QObject> m_composingIn;
    QString m_shown;
    // The composition last committed as it stood, until anything else is
    // typed, composed or committed.
    QString m_committed;
    QElapsedTimer m_sinceCommit;
    int m_replays = 0;
};
