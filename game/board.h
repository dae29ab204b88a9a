// The board: nine cells, each blank or holding a mark, and the eight lines through them.
#pragma once

#include "check.h"

#include <array>

// A cell's content and a side's mark, as the original's characters: the nought is the digit zero.
// None is what a run starts with, before its first game: neither a blank nor a mark, so no cell
// takes a mark and no side has one.
enum class Mark : char { None = '?', Cross = 'X', Nought = '0', Blank = ' ' };

struct Cell
{
    int row, column; // 0-based; the screen and the names say "row 1"

    friend constexpr bool operator==(Cell, Cell) = default;
};

constexpr int BoardSize = 3;

// Every cell in row order: (1,1), (1,2), (1,3), (2,1) and so on.
constexpr std::array<Cell, 9> Cells = { { { 0, 0 }, { 0, 1 }, { 0, 2 }, { 1, 0 }, { 1, 1 },
    { 1, 2 }, { 2, 0 }, { 2, 1 }, { 2, 2 } } };

constexpr Cell Centre { 1, 1 };

using Line = std::array<Cell, 3>;

// Rows, columns, then the diagonals, each cell in the order its line's text is read. The computer
// counts the last three lines less, so the order is part of the game.
constexpr std::array<Line, 8> Lines = { {
    { { { 0, 0 }, { 0, 1 }, { 0, 2 } } },
    { { { 1, 0 }, { 1, 1 }, { 1, 2 } } },
    { { { 2, 0 }, { 2, 1 }, { 2, 2 } } },
    { { { 0, 0 }, { 1, 0 }, { 2, 0 } } },
    { { { 0, 1 }, { 1, 1 }, { 2, 1 } } },
    { { { 0, 2 }, { 1, 2 }, { 2, 2 } } },
    { { { 0, 0 }, { 1, 1 }, { 2, 2 } } },
    { { { 0, 2 }, { 1, 1 }, { 2, 0 } } },
} };

class Board
{
public:
    // Before a run's first game no cell is blank.
    constexpr Board() { m_cells.fill(Mark::None); }

    static constexpr bool contains(Cell cell)
    {
        return cell.row >= 0 && cell.row < BoardSize && cell.column >= 0 && cell.column < BoardSize;
    }

    constexpr Mark at(Cell cell) const
    {
        checkInvariant(contains(cell), "a cell read is on the board");
        return m_cells[index(cell)];
    }

    // The original's TryPlace, the one writer of single cells: false for a taken cell or one off
    // the board, a normal answer, not an error. Writes whatever mark it is given.
    bool place(Mark mark, Cell cell);
    // Every cell blank.
    void clear() { m_cells.fill(Mark::Blank); }

    int count(Mark mark) const;
    // Whether the mark fills a row, a column or a diagonal.
    bool hasLine(Mark mark) const;

    friend bool operator==(const Board &, const Board &) = default;

private:
    static constexpr int index(Cell cell) { return cell.row * BoardSize + cell.column; }

    std::array<Mark, BoardSize * BoardSize> m_cells {};
};
