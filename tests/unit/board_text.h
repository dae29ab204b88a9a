// Boards written as text for the tests and benchmarks, row by row with the rows apart by a blank
// and '_' for an empty cell: "X__ _0_ __X".
#pragma once

#include "computer.h"

#include <ostream>
#include <string>
#include <string_view>

// The board the text shows: its marks placed in row order on a blank board.
inline Board boardFrom(std::string_view text)
{
    Board board;
    board.clear();
    std::size_t cell = 0;
    for (const char c : text) {
        if (c == ' ')
            continue;
        if (c != '_' && cell < Cells.size())
            board.place(Mark(c), Cells[cell]);
        ++cell;
    }
    return board;
}

inline std::string textOf(const Board &board)
{
    std::string text;
    for (const Cell cell : Cells) {
        if (cell.column == 0 && cell.row > 0)
            text += ' ';
        const Mark mark = board.at(cell);
        text += mark == Mark::Blank ? '_' : char(mark);
    }
    return text;
}

// A pattern of the scoring table as the original wrote it: "00 ".
template <std::size_t N> std::string textOf(const std::array<Mark, N> &marks)
{
    std::string text;
    for (const Mark mark : marks)
        text += char(mark);
    return text;
}

inline void PrintTo(Mark mark, std::ostream *out)
{
    *out << '\'' << char(mark) << '\'';
}

// As the screen and the names say it: "(1,3)" is row 1, column 3.
inline void PrintTo(Cell cell, std::ostream *out)
{
    *out << '(' << cell.row + 1 << ',' << cell.column + 1 << ')';
}
