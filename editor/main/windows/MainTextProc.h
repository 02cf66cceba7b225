#pragma once

#include <QColor>

#include "EditControlHandler.h"

#include <QString>

#include <functional>

class ClickMenH;
class LineNumberGutter;
class MainTextEvents;
class QWidget;

// The program's own handling in front of the editing box while subclassing
// is on: it keeps the gutter, ruler and marks in step, shows the program's
// context menu, pastes with tabs expanded as one undo step, selects words on
// a double click between the separator characters and switches text
// dragging around mouse clicks. Switches are read from the running settings at every event.
// The box's key, change and mouse-down events, which run whether or not
// subclassing is on, go on to the main window's handlers.
class MainTextProc : public EditControlHandler
{
public:
    MainTextProc(LineNumberGutter *gutter, ClickMenH *menus, QWidget *hintLabel);

    // The main window's key and mouse-down handlers; not owned, nullptr for none.
    void setEvents(MainTextEvents *events) { m_events = events; }

    // Back to placing the caret on a press on the selection.
    void endTextDrag() { m_dragAutomatic = false; }

    // The colour of the caret-line underline, which follows the colour scheme.
    void setCaretLineColour(const QColor &colour) { m_caretLineColour = colour; }

    // Turns the tabs of pasted text into blanks as the document module does
    // for every text put into the box; unset, pasted text goes in unchanged.
    std::function<QString(const QString &)> tabToSpace;

    bool boxKeyDown(EditControl *box, QKeyEvent *event) override;
    void boxKeyPress(EditControl *box, char32_t &code) override;
    void boxKeyUp(EditControl *box, QKeyEvent *event) override;
    void boxMouseDown(EditControl *box, QMouseEvent *event) override;
    bool boxMouseEvent(EditControl *box, QMouseEvent *event) override;
    bool boxContextMenu(EditControl *box, QContextMenuEvent *event) override;
    bool boxPaste(EditControl *box, const QString &text) override;
    void boxCharDone(EditControl *box, char32_t code) override;
    void boxKeyDone(EditControl *box, QKeyEvent *event) override;
    void boxPaint(EditControl *box, QPainter &painter, const QRect &rect) override;
    void boxGutterRefresh(EditControl *box) override;

private:
    QColor m_caretLineColour{100, 100, 100};
    void repaint(bool full, bool reset);
    bool doubleClick(EditControl *box);
    void drawMark(EditControl *box, QPainter &painter, int line, bool endOfFile);

    LineNumberGutter *m_gutter;
    ClickMenH *m_menus;
    QWidget *m_hintLabel;
    MainTextEvents *m_events = nullptr;
    bool m_dragAutomatic = false;
};
