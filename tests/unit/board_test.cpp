/*
 * Checks the board's rules for placing marks and finding lines. A mark goes only on a blank cell
 * inside the board, a refused one changes nothing, and a line counts only for the mark that fills
 * it.
 */
#include "board.h"
#include "board_text.h"

#include <gtest/gtest.h>

namespace {

TEST(Board, PlaceWritesOnlyBlankCellsInsideTheBoard)
{
    Board board;
    // A new board's cells hold None, not Blank, so without this the first place would be refused.
    board.clear();
    EXPECT_TRUE(board.place(Mark::Cross, { 0, 2 }));
    EXPECT_EQ(board.at({ 0, 2 }), Mark::Cross);
    for (const Mark mark : { Mark::Cross, Mark::Nought }) {
        EXPECT_FALSE(board.place(mark, { 0, 2 }));
        EXPECT_EQ(board.at({ 0, 2 }), Mark::Cross);
    }

    // Comparing the whole board shows a mark that landed elsewhere: counted row by row, { 0, 3 }
    // would be the blank cell { 1, 0 }.
    const Board before = board;
    // Row or column 3 is what a click right of the last column or below the last row gives.
    const Cell outside[]
        = { { -1, 0 }, { 0, -1 }, { 3, 0 }, { 0, 3 }, { 3, 3 }, { -2, 1 }, { 1, 99 } };
    for (const Cell cell : outside) {
        SCOPED_TRACE(testing::PrintToString(cell));
        EXPECT_FALSE(board.place(Mark::Nought, cell));
    }
    EXPECT_EQ(board, before);
}

TEST(Board, BeforeTheFirstGameNoCellIsBlank)
{
    Board board;
    for (const Cell cell : Cells) {
        EXPECT_FALSE(board.place(Mark::Cross, cell));
        EXPECT_EQ(board.at(cell), Mark::None);
    }
}

TEST(Board, ALineIsARowAColumnOrADiagonalOfOneMark)
{
    const struct
    {
        const char *board;
        bool crosses, noughts;
    } cases[] = {
        { "XXX 00_ ___", true, false },
        { "0X_ 0X_ 0__", false, true },
        { "X0_ _X0 __X", true, false },
        { "_0X 0X_ X__", true, false },
        { "__0 _X0 X_0", false, true },
        { "X0X X00 0XX", false, false }, // a full board without a line
        { "XX_ 00_ ___", false, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.board);
        const Board board = boardFrom(c.board);
        // A mistyped case, such as one with a cell left out, reads back differently and stops
        // here.
        ASSERT_EQ(textOf(board), c.board);
        EXPECT_EQ(board.hasLine(Mark::Cross), c.crosses);
        EXPECT_EQ(board.hasLine(Mark::Nought), c.noughts);
    }
}

} // namespace
