// What the forms ask of the window system beyond what Qt offers, one implementation for each:
// windowsystem_xcb.cpp for X and Wayland, windowsystem_plain.cpp for everywhere else, which says
// as little as Qt does. Which window system it is, is settled once, at the first question; the
// forms ask what it does (WindowSystemTraits), never which one it is.
//
// What each window manager does, and what answers it: windowquirks.md beside this file.
#pragma once

#include "windowpolicy.h"
#include "xdecoder.h"

#include <QAbstractNativeEventFilter>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace vcl {

struct WindowSystem
{
    windows::WindowSystemTraits traits;
    // Qt blocks the windows a modal one blocks, dropping their input unseen; where the program
    // must see a press there to bring the screen that shows back (Wayland), it blocks them itself.
    bool programBlocksWindows = false;
    // A window shown asks for the keyboard again once the compositor has shown it: the requests
    // Qt makes for the blocked main window may overtake one made at the showing (mutter on
    // Wayland).
    bool activatesOnExpose = false;
    // The compositor sizes the windows (Wayland): it tells a tile by a state the toolkit does not
    // report, so a window is never asked back to its designed size.
    bool compositorSizes = false;
    // The window manager's task bar lists owned windows unless each says it wants no entry (IceWM,
    // fluxbox). Others take such a window for one that cannot be minimized (mutter, xfwm4), so
    // only these are told.
    bool taskBarListsOwnedWindows = false;
    // Some window manager maximizes, moves and focuses windows. false: an X session with no
    // window manager (a kiosk), where the program does so itself.
    bool windowManaged = true;
    // A window that asks to be maximized is maximized by the window manager. false: none runs, or
    // the one that runs does not know the state (i3); the program then gives a screen the work
    // area before it first shows.
    bool windowManagerMaximizes = true;
    // The compositor's first configure of a window is its answer to the maximized state asked
    // (Wayland): a screen refused it there is given the work area at once, before its first frame.
    bool answersAtFirst = false;
};
const WindowSystem &windowSystem();

// Whether a pointer button is held anywhere: while one is, a window manager may be dragging an
// edge of a window, and a size the program asks for meanwhile is overridden or ignored (KWin and
// xfwm4 ignore it, and the program would then draw for a size the window does not have).
bool pointerButtonHeld();

// Whether the window manager says the window is maximized, read now; std::nullopt where only
// the toolkit's report is known.
std::optional<bool> maximizedNow(const QWidget &window);

// Calls changed with the window manager's word whenever it writes whether the window is
// maximized; null where only the toolkit reports it. Qt's report was seen to stay behind: under
// openbox it kept a window it had once reported restored for restored, and so said nothing when
// the person restored it later.
std::unique_ptr<QAbstractNativeEventFilter> watchMaximized(
    const QWidget &window, std::function<void(bool maximized)> changed);

// Tells the window manager, before a window is shown, that it belongs to another and has no
// task-bar entry of its own, where its task bar lists owned windows (taskBarListsOwnedWindows).
void setApartFromTaskBar(const QWidget &window);

// Shows an ordinary window that belongs to another, the window manager told so before it handles
// the map: it keeps the window above its owner and places it by the owner, on the owner's monitor.
// Qt names only dialogs and tool windows so on X, and takes the name away from any other window in
// the same step that maps it.
void showOwned(QWidget &window, const QWidget &owner);

// While a screen shows over its owner, the owner's name as the window manager reads it ends in a
// character that draws a blank (U+2800, the blank braille pattern): KWin numbers a window whose
// name another window already has (" <2>"), on X and on Wayland, and so would the screen, named
// as its owner is, that shows over it. KWin drops characters that are not printable and trims
// white space, so neither would do. apart false gives the owner its own name back. The name Qt
// and a screen reader know stays as it is.
void setNameApart(QWidget &owner, bool apart);

// Asks the window manager to activate the window as a direct action of the person (a click),
// where Qt asks as the program.
void activateAsUser(const QWidget &window);

// Asks the window manager to minimize the window, and nothing else of its state; false where the
// window system takes no such request apart from the toolkit's own (then the toolkit asks).
bool iconify(const QWidget &window);

// Gives the window the keyboard focus where no window manager does (windowManaged false).
void takeFocus(const QWidget &window);

// While a screen shows modally, the keys that the window system still delivers to another window
// of the program reach the screen: X hands keys to the window with the focus until the window
// manager has moved it to the window it maps, some milliseconds later (mutter: up to 200), and Qt
// drops a key to a window that a modal one blocks. So, on X, the toolkit counts the screen as
// focused from its showing on, and follows the window manager's focus again from its next word.
// nullptr: the showing is over.
void directKeysTo(const QWidget *window);

// Marks where the program's requests to the window system stand, right before it shows a screen:
// whatever the window system reports later of an earlier request (the hide of the last showing,
// read late) is told apart by it.
std::uint16_t markRequests();

// While a screen shows over the main window, where the window manager's events are read
// (traits.windowManagerEventsRead): hands each of them about the two windows to notice, as the
// decoder's records, and keeps from Qt those that notice says so of. The first record is the
// showing itself, at the mark taken right before it.
std::unique_ptr<QAbstractNativeEventFilter> watchShowing(const QWidget &main, const QWidget &modal,
    std::uint16_t mark, std::function<bool(const windows::XNotice &)> notice);

} // namespace vcl
