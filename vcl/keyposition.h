// Where a key lies on the keyboard, whatever the layout types with it, one implementation for each:
// keyposition_evdev.cpp reads the key codes of X and Wayland, keyposition_plain.cpp knows none.
#pragma once

#include <QChar>
#include <QtGlobal>

namespace vcl {

// Whether the platform Qt runs on reports key codes whose positions are known here.
bool keyPositionsKnown();

// The Latin letter printed on the key of the letter block with this native key code, or none.
QChar letterAtKey(quint32 nativeScanCode);

} // namespace vcl
