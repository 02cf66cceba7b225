#pragma once

#include <Qt>

class QKeyEvent;

// Key events in the terms of the controls' key events: the key code (the
// Windows virtual-key numbers, letters as capitals) and the shift state
// (1 Shift, 2 Ctrl, 4 Alt).
class VirtualKeys
{
public:
    // The key code of the event's key; 0 for a key without one.
    static int keyCode(const QKeyEvent *event);
    // The shift state of the modifiers.
    static int shiftState(Qt::KeyboardModifiers modifiers);
};
