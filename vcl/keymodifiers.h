// The modifiers that change what a key means to the program's keys: Shift, Ctrl and Alt. The
// keypad's flag says where a key is, not what is held with it, and is left out.
#pragma once

#include <QKeyEvent>

namespace vcl {

inline Qt::KeyboardModifiers heldModifiers(const QKeyEvent &key)
{
    return key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

} // namespace vcl
