// The board of cells as the screen reader sees it: a table whose cells the game names and an
// action plays, told of each change by the board itself (vcl::CellBoardListener). Qt builds the
// screen reader's views only while accessibility is active: without an accessibility bus none is
// made.
#pragma once

namespace vcl {

// Every board of cells is a table to the screen reader from now on; once is enough.
void installBoardViews();

} // namespace vcl
