#include "unitv2.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A board written row by row, rows apart by a blank: "X__ _0_ __X"; '_' is an empty cell.
void setBoard(const std::string &rows, char computer)
{
    State = {};
    State.ComputerMark = computer;
    State.PlayerMark = computer == Cross ? Nought : Cross;
    LoadScoringTable(computer);
    int cell = 0;
    for (const char c : rows) {
        if (c == ' ')
            continue;
        State.Board[cell / 3][cell % 3] = c == '_' ? Blank : c;
        ++cell;
    }
    ASSERT_EQ(cell, 9);
}

TEST(ScoringTable, BothVariantsMatchEachOtherWithTheMarksExchanged)
{
    LoadScoringTable(Cross);
    GameState forCross = State;
    LoadScoringTable(Nought);
    for (int k = 0; k < 17; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(std::string(State.Patterns[k]).size(), 3u);
        EXPECT_EQ(State.Weights[k], forCross.Weights[k]);
        std::string swapped = forCross.Patterns[k];
        for (char &c : swapped)
            c = c == Cross ? Nought : c == Nought ? Cross : c;
        if (k < 11) {
            EXPECT_EQ(std::string(State.Patterns[k]), swapped);
        }
        for (int other = 0; other < k; ++other) {
            EXPECT_STRNE(State.Patterns[k], State.Patterns[other]);
        }
    }
    // The six mixed texts are the same in both variants, rows 16 and 17 in the other order.
    for (int k = 11; k < 15; ++k)
        EXPECT_STREQ(State.Patterns[k], forCross.Patterns[k]);
    EXPECT_STREQ(State.Patterns[15], forCross.Patterns[16]);
    EXPECT_STREQ(State.Patterns[16], forCross.Patterns[15]);
}

TEST(Computer, ScoresEveryCellAndChoosesTheFirstBest)
{
    const struct
    {
        const char *board;
        char computer;
        std::int32_t scores[3][3];
        int row, column;
    } cases[] = {
        // Four cells tie at 112; lines 6 to 8 counting 3 less keep (1,3) and (3,1) behind.
        { "X__ _0_ __X", Nought, { { 0, 112, 111 }, { 112, 0, 112 }, { 111, 112, 0 } }, 1, 2 },
        // Two 29s: the earlier one.
        { "0__ _X0 __X", Cross, { { 0, 23, 17 }, { 8, 0, 0 }, { 29, 29, 0 } }, 3, 1 },
        // A weight-1 match on a diagonal adds -2: scores can be negative.
        { "__X _0_ ___", Nought, { { 11, 15, 0 }, { 11, 0, 15 }, { -1, 11, 11 } }, 1, 2 },
        // Completing the diagonal scores only 997.
        { "0__ _0_ ___", Nought, { { 0, 27, 24 }, { 27, 0, 17 }, { 24, 17, 997 } }, 3, 3 },
        // A full board: nothing to score, the first cell is chosen.
        { "X0X 0X0 0X0", Nought, { { 0, 0, 0 }, { 0, 0, 0 }, { 0, 0, 0 } }, 1, 1 },
        { "___ ___ ___", Cross, { { 0, 0, 0 }, { 0, 0, 0 }, { 0, 0, 0 } }, 1, 1 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.board);
        setBoard(c.board, c.computer);
        const GameState before = State;
        std::int32_t scores[3][3];
        ScoreCells(scores);
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 3; ++col)
                EXPECT_EQ(scores[r][col], c.scores[r][col]) << "cell " << r + 1 << "," << col + 1;
        EXPECT_EQ(0, memcmp(before.Board, State.Board, sizeof State.Board))
            << "trial marks are taken back";
        EXPECT_EQ(State.MoveNumber, before.MoveNumber);
        int row = 0;
        int column = 0;
        SelectBest(scores, row, column);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(column, c.column);
    }
}

TEST(Computer, ACompletedLineOfThePersonsAddsToEveryCell)
{
    setBoard("XXX 00_ ___", Nought);
    std::int32_t scores[3][3];
    ScoreCells(scores);
    int row = 0;
    int column = 0;
    EXPECT_GE(SelectBest(scores, row, column), 10000);
}

} // namespace
