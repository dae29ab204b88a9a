/*
 * Places single marks, counts them and looks for a filled line, all over the same nine cells.
 */
#include "board.h"

#include <algorithm>

bool Board::place(Mark mark, Cell cell)
{
    // The range test must come first: row 0, column 3 gives index 3, which is the cell at row 1,
    // column 0.
    if (!contains(cell) || m_cells[index(cell)] != Mark::Blank)
        return false;
    m_cells[index(cell)] = mark;
    return true;
}

int Board::count(Mark mark) const
{
    return int(std::count(m_cells.begin(), m_cells.end(), mark));
}

bool Board::hasLine(Mark mark) const
{
    return std::any_of(Lines.begin(), Lines.end(), [&](const Line &line) {
        return std::all_of(line.begin(), line.end(), [&](Cell cell) { return at(cell) == mark; });
    });
}
