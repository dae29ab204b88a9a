// What the forms ask of the window system beyond what Qt offers, one implementation for each:
// windowsystem_xcb.cpp for X (and Wayland, where it answers as the plain one does),
// windowsystem_plain.cpp for everywhere else, which does nothing and says no.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QWidget>
#include <functional>
#include <memory>

namespace vcl {

// Whether a pointer button is held anywhere: while one is, a window manager may be dragging an
// edge of a window, and a size the program asks for meanwhile is overridden or ignored (KWin and
// xfwm4 ignore it, and the program would then draw for a size the window does not have).
bool pointerButtonHeld();

// Tells the window manager that an ordinary window belongs to another, so that it has no task-bar
// entry of its own and stays above its owner. Qt names only dialogs and tool windows so on X, and
// takes the name away from any other window it shows: this comes right after the showing, in
// the same batch of requests as the map, before the window manager reads the window's hints.
void setOwnerOnX(const QWidget &window, const QWidget &owner);

// While a screen shows over its owner, the owner's name as the window manager reads it ends in a
// character that draws a blank (U+2800, the blank braille pattern): KWin numbers a window whose
// name another window already has (" <2>"), and so would the screen, named as its owner is, that
// shows over it. KWin drops characters that are not printable and trims white space, so neither
// would do. apart false gives the owner its own name back. The name Qt and a screen reader know
// stays as it is.
void setNameApartOnX(const QWidget &owner, bool apart);

// The window a pointer button was pressed in, if the native event of that type is such a press;
// 0 otherwise.
WId clickedWindow(const QByteArray &type, const void *message);

// Asks the window manager to activate the window as a direct action of the person (a click),
// where Qt asks as the program.
void activateAsUser(const QWidget &window);

// While a screen shows over the main window: watches the window manager minimize that screen
// alone, and calls follow when the main window should go with it, once the window manager's own
// steps allow it, and restored when the window manager shows the main window again after hiding
// it (see windowsystem_xcb.cpp). Null where the window system says no more than Qt reports: there
// the forms follow Qt's report of the screen minimized and of the main window restored.
std::unique_ptr<QAbstractNativeEventFilter> watchMinimizing(const QWidget &main,
    const QWidget &modal, std::function<void()> follow, std::function<void()> restored);
// Whether watchMinimizing watches here.
bool watchesMinimizing();

} // namespace vcl
