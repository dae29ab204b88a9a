// The screen reader's view of what Qt cannot see by itself: a paint box that is a board of cells
// (a table whose cells are named by the game and played by an action), and announcements.
// Qt builds these views only while accessibility is active, so a start-up without an
// accessibility bus pays for none of it.
#pragma once

#include <string_view>

class QWidget;
class TPaintBox;

namespace vcl {

// Gives Qt the views of the board and of the announcements; asked only once accessibility is on.
void installAccessibleViews();

// What the board's cells hold may have changed: their names are sent anew.
void cellsChanged(TPaintBox *board);
// The board's cursor cell has the keyboard focus.
void cursorFocused(TPaintBox *board);

// Says the text (in the program's code page) to the screen reader through a notification of the
// window, which nothing shows: it has no size and draws nothing.
void announce(QWidget *window, std::string_view text);

} // namespace vcl
