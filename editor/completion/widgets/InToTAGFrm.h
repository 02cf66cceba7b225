#pragma once

#include "CompletionSession.h"

#include <QWidget>

class CompletionHost;
class EditControlBox;
class EditControl;
class QLabel;
class QPropertyAnimation;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

// The completion pop-up. Creating it reads every candidate list (the rows
// stay until it is destroyed); the main window then sets the mode, places it
// at the caret and pops it up. While it is open it holds the keyboard: it
// types the printable characters and Backspace into the editing box and
// searches its rows as the word grows, and Tab, Enter or a double click
// replaces the typed word by the chosen row. Esc, Left, Right, a Backspace
// past the word's start or the loss of activation closes it.
class InToTAGFrm : public QWidget
{
    Q_OBJECT
public:
    // Reads the lists at once (Form_Load). The host must outlive the pop-up.
    explicit InToTAGFrm(CompletionHost &host, QWidget *parent = nullptr);
    ~InToTAGFrm() override;

    // The list mode: 1 tags, 2 attributes, 3 values, 5 dictionary words.
    // A new mode marks its rows; in mode 5 without rows the pop-up shows a
    // notice in the hint label and closes.
    int EditMode() const { return m_session.mode(); }
    void setEditMode(int inE);
    // The notice of mode 5 without rows; the pop-up closes.
    void noDictionaryNotice();

    // True when the pop-up was placed above the caret (it then slides away
    // downwards).
    bool UpClose() const { return m_upClose; }
    void setUpClose(bool inB) { m_upClose = inB; }

    // Takes the word before the caret of the box for the next opening and
    // pre-selects the row that begins like it; Index becomes the word's
    // width in twips. False (Index unchanged) for an empty box or a caret at
    // the start.
    bool Preset(EditControl *cntTextBox, int &Index);

    // Shows the pop-up where it stands, activates it and gives its list the
    // keyboard, the word starting at the caret (or where Preset found it).
    void popUp();
    // Hides the pop-up (sliding when [Setting] HintAnimation is 1); with
    // `focus` the editing box gets the keyboard back.
    void HideList(bool focus);
    // True while the pop-up is up for typing (shown, not sliding away).
    bool isOpen() const { return isVisible() && !m_slide; }
    // A key, or text committed by an input method, that reached the editing
    // box while the pop-up is open: the window manager had not yet given the
    // pop-up the keyboard. It is handled as if typed into the pop-up, so
    // that keys typed quickly after the one that opened it keep their order.
    void takeInput(QEvent *event);

    // True when every step of the load ran (no switch failed to read).
    bool loadComplete() const { return m_loadComplete; }
    const CompletionSession &session() const { return m_session; }
    QTreeWidget *list() const { return m_list; }
    QStatusBar *statusBar() const { return m_statusBar; }
    // The tip shown for the selected row.
    QString tipText() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void formLoad();
    void formResize();
    void remark();
    void formActivate();
    void showRowTip(QTreeWidgetItem *item);
    void handleChar(char32_t code);
    void afterInsert();
    void stopSlide();
    EditControlBox editBox() const;

    CompletionHost &m_host;
    CompletionSession m_session;
    QTreeWidget *m_list = nullptr;
    QStatusBar *m_statusBar = nullptr;
    QLabel *m_tipIcon = nullptr;
    QLabel *m_tipText = nullptr;
    int m_tipKind = 0;
    QPropertyAnimation *m_slide = nullptr;
    bool m_upClose = false;
    bool m_loadComplete = false;
    bool m_reEditAfterInsert = false;
    bool m_hintAfterInsert = false;
};
