#pragma once

#include <QObject>

#include <memory>

class EditControl;
class EditorSettings;
class HintLabel;
class MainStatusBar;
class MainTagHintHost;
class QMainWindow;
class QTimer;
class TagHintController;

// The tag hint in the hint label (LabelText) over the editing box, and the
// hint timer TimeP whose ticks keep the hint with the caret and the clock in
// status-bar panel 5 going. A click on the label dismisses the hint.
class MainTagHints : public QObject
{
    Q_OBJECT
public:
    // The parts outlive this object, which the window owns.
    MainTagHints(QMainWindow &window, EditControl *box, HintLabel *label, MainStatusBar &statusBar);
    ~MainTagHints() override;

    // The hint label, also the closing banner.
    HintLabel *label() const { return m_label; }
    // The hint timer TimeP, started once the window is loaded.
    QTimer *timer() const { return m_timer; }
    // Gives the timer the hint speed of settings ([Setting] ClTimer) now
    // and again whenever it changes there.
    void follow(const EditorSettings &settings);

    // Hides the hint; follows, starts or hides it for the caret (key
    // release); shows the hint of the tag at the caret now, true when one
    // is shown; dismisses it until the caret leaves the tag.
    void seTagHide();
    void seTagHint();
    bool seTagHintPriSet();
    void dismiss();
    // Draws a hint (lines joined by CR LF) below the caret and shows it.
    void TipComments(const QString &Comments);
    // Hides and empties the hint label; with ParamReset the image-hint
    // numbers of the running settings start afresh.
    void TipCommentsReset(bool ParamReset);
    // The timer's tick: the clock in panel 5 and the hint kept with the caret.
    void TimeP_Timer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMainWindow &m_window;
    EditControl *m_box;
    HintLabel *m_label;
    MainStatusBar &m_statusBar;
    QTimer *m_timer;
    std::unique_ptr<MainTagHintHost> m_host;
    std::unique_ptr<TagHintController> m_controller;
};
