#pragma once

class EditControl;
class QContextMenuEvent;
class QKeyEvent;
class QMouseEvent;
class QPainter;
class QRect;
class QString;

// What the owner of an EditControl learns of it and may change. Every member
// has a default that leaves the box's own behaviour untouched, so an owner
// overrides only what it needs.
//
// The key and mouse-down members are the box's events and are always called.
// The members marked "subclassed" stand for the owner's window procedure in
// front of the box: they are called only while EditControl::isSubclassed().
class EditControlHandler
{
public:
    virtual ~EditControlHandler();

    // A real key went down in the box; never called for characters that the
    // program sends with EditControl::sendChar(). Returning true cancels the
    // key: the box neither acts on it nor types a character for it.
    virtual bool boxKeyDown(EditControl *box, QKeyEvent *event);

    // A character is about to be typed, from a key or from sendChar() alike.
    // Setting `code` to 0 drops it; another code types that one instead. The
    // handler may itself send characters to the box (they arrive here again,
    // nested) before it returns.
    virtual void boxKeyPress(EditControl *box, char32_t &code);

    // A key went up in the box.
    virtual void boxKeyUp(EditControl *box, QKeyEvent *event);

    // A mouse button went down on the text, before the box acts on it.
    virtual void boxMouseDown(EditControl *box, QMouseEvent *event);

    // Subclassed: a mouse press, release, move or double click on the text,
    // before the box acts on it. Returning true keeps the box from acting.
    virtual bool boxMouseEvent(EditControl *box, QMouseEvent *event);

    // Subclassed: the context menu is asked for. Returning true keeps the
    // box's own menu from showing.
    virtual bool boxContextMenu(EditControl *box, QContextMenuEvent *event);

    // Subclassed: paste was asked for (keys, menu or EditControl::paste()) on
    // a writable box; `text` is the clipboard's plain text in CR LF form, ""
    // when the clipboard holds none. Returning true means the handler did the
    // pasting (or chose to do nothing); false lets the box insert the text.
    virtual bool boxPaste(EditControl *box, const QString &text);

    // Subclassed: the box has handled a character (typed or sent).
    virtual void boxCharDone(EditControl *box, char32_t code);

    // Subclassed: the box has handled a key that went down (after boxKeyDown
    // and any character it typed).
    virtual void boxKeyDone(EditControl *box, QKeyEvent *event);

    // Subclassed: the box has painted its text; `painter` draws on the text
    // area (viewport coordinates) within `rect`.
    virtual void boxPaint(EditControl *box, QPainter &painter, const QRect &rect);

    // Subclassed: EditControl::refreshGutter() was called.
    virtual void boxGutterRefresh(EditControl *box);
};
