/*
 * Supplies the defaults behind the handler interface: the callbacks that answer a bool return
 * false, so that the box goes on with its own handling, and the others do nothing, so that an
 * override has no need to call the base version.
 */
#include "EditControlHandler.h"

EditControlHandler::~EditControlHandler() = default;

bool EditControlHandler::boxKeyDown(EditControl *, QKeyEvent *)
{
    return false;
}

void EditControlHandler::boxKeyPress(EditControl *, char32_t &) {}

void EditControlHandler::boxKeyUp(EditControl *, QKeyEvent *) {}

void EditControlHandler::boxMouseDown(EditControl *, QMouseEvent *) {}

bool EditControlHandler::boxMouseEvent(EditControl *, QMouseEvent *)
{
    return false;
}

bool EditControlHandler::boxContextMenu(EditControl *, QContextMenuEvent *)
{
    return false;
}

bool EditControlHandler::boxPaste(EditControl *, const QString &)
{
    return false;
}

void EditControlHandler::boxCharDone(EditControl *, char32_t) {}

void EditControlHandler::boxKeyDone(EditControl *, QKeyEvent *) {}

void EditControlHandler::boxPaint(EditControl *, QPainter &, const QRect &) {}

void EditControlHandler::boxGutterRefresh(EditControl *) {}
