/*
 * Checks TryPlace and RandomBelow, which work on the globals State and RandomSeed. The fixture
 * resets both before each test, so no test depends on the one before; a test that needs free cells
 * then calls blankBoard.
 */
#include "unitv2.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

namespace {

class GameStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This zeroes the cells, and '\0' is not Blank, so TryPlace refuses them.
        State = {};
        RandomSeed = 0;
    }

    static void blankBoard()
    {
        for (auto &row : State.Board)
            for (char &cell : row)
                cell = Blank;
    }
};

TEST_F(GameStateTest, TryPlaceWritesOnlyBlankCellsInsideTheBoard)
{
    blankBoard();
    EXPECT_TRUE(TryPlace(Cross, 1, 3));
    // Rows and columns count from 1 and the array from 0: (1,3) is Board[0][2].
    EXPECT_EQ(State.Board[0][2], Cross);
    for (const char mark : { Cross, Nought }) {
        EXPECT_FALSE(TryPlace(mark, 1, 3));
        EXPECT_EQ(State.Board[0][2], Cross);
    }

    const GameState before = State;
    const struct
    {
        int row, column;
    } outside[] = { { 0, 1 }, { 1, 0 }, { 4, 1 }, { 1, 4 }, { 4, 4 }, { -1, 2 }, { 2, 100 } };
    // Unchecked, (1,4) would index Board[0][3], past the third column.
    for (const auto &cell : outside) {
        SCOPED_TRACE(testing::Message() << cell.row << "," << cell.column);
        EXPECT_FALSE(TryPlace(Nought, cell.row, cell.column));
    }
    EXPECT_EQ(0, memcmp(before.Board, State.Board, sizeof State.Board));
}

TEST_F(GameStateTest, BeforeTheFirstPaintNoCellIsBlank)
{
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 3; ++column)
            EXPECT_FALSE(TryPlace(Cross, row, column));
    for (const auto &row : State.Board)
        for (const char cell : row)
            EXPECT_EQ(cell, '\0');
}

TEST_F(GameStateTest, RandomBelowRepeatsTheSameSequenceEveryRun)
{
    const int expected[] = { 0, 0, 3, 0, 1, 2, 1, 0 };
    for (const int value : expected)
        EXPECT_EQ(RandomBelow(4), value);

    RandomSeed = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::uint32_t before = RandomSeed;
        EXPECT_EQ(RandomBelow(1), 0);
        // Unsigned arithmetic wraps at 2^32. From 0 the seed becomes 1, then 134775814.
        EXPECT_EQ(RandomSeed, before * 134775813u + 1u);
    }
}

TEST_F(GameStateTest, RandomBelowStaysBelowItsBound)
{
    // The last bound is the largest std::int32_t, where an overflow would show as a value out of
    // range.
    for (const std::int32_t n : { 2, 3, 4, 7, 1000, 2147483647 }) {
        std::int32_t highest = 0;
        for (int i = 0; i < 20000; ++i) {
            const std::int32_t value = RandomBelow(n);
            ASSERT_GE(value, 0);
            ASSERT_LT(value, n);
            highest = std::max(highest, value);
        }
        EXPECT_GE(highest, n / 2) << "draws cover the range for " << n;
    }
}

} // namespace
