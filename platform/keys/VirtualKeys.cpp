/*
 * Translates Qt keys by range where the numbering runs in step, and by a table search for the
 * rest, while modifiers become a sum of bits. Both functions are stateless.
 */
#include "VirtualKeys.h"

#include <QKeyEvent>

namespace {

struct KeyPair
{
    int qt;
    int code;
};

constexpr KeyPair namedKeys[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},     {Qt::Key_Backtab, 9},   {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},   {Qt::Key_Enter, 13},  {Qt::Key_Shift, 16},    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},      {Qt::Key_Pause, 19},  {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},    {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
    {Qt::Key_Home, 36},     {Qt::Key_Left, 37},   {Qt::Key_Up, 38},       {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},     {Qt::Key_Print, 44},  {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46},
    {Qt::Key_Help, 47},     {Qt::Key_Menu, 93},   {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145},
};

} // namespace

int VirtualKeys::keyCode(const QKeyEvent *event)
{
    const int key = event->key();
    // Qt numbers these keys by their ASCII capitals and digits, so Key_A is already 65.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    // F1 is 112, so F5 gives 116 and F24 gives 135.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    for (const KeyPair &pair : namedKeys) {
        if (pair.qt == key)
            return pair.code;
    }
    return 0;
}

int VirtualKeys::shiftState(Qt::KeyboardModifiers mods)
{
    // Ctrl with Shift gives 3; other modifiers, such as Meta, add nothing.
    return (mods & Qt::ShiftModifier ? 1 : 0) | (mods & Qt::ControlModifier ? 2 : 0) |
           (mods & Qt::AltModifier ? 4 : 0);
}
