#include "board_text.h"
#include "computer.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(RandomSource, RepeatsTheSameSequenceEveryRun)
{
    RandomSource random;
    const std::int32_t expected[] = { 0, 0, 3, 0, 1, 2, 1, 0 };
    for (const std::int32_t value : expected)
        EXPECT_EQ(random.RandomBelow(4), value);

    RandomSource ones;
    for (int i = 0; i < 1000; ++i) {
        const std::uint32_t before = ones.RandomSeed();
        EXPECT_EQ(ones.RandomBelow(1), 0);
        EXPECT_EQ(ones.RandomSeed(), before * RandomSource::Multiplier + RandomSource::Increment);
    }
}

TEST(RandomSource, StaysBelowItsBound)
{
    RandomSource random;
    for (const std::int32_t n : { 2, 3, 4, 7, 1000, 2147483647 }) {
        std::int32_t highest = 0;
        for (int i = 0; i < 20000; ++i) {
            const std::int32_t value = random.RandomBelow(n);
            ASSERT_GE(value, 0);
            ASSERT_LT(value, n);
            highest = std::max(highest, value);
        }
        EXPECT_GE(highest, n / 2) << "draws cover the range for " << n;
    }
}

TEST(ScoringTable, BothVariantsMatchEachOtherWithTheMarksExchanged)
{
    const ScoringTable &forCross = ScoringTableFor(Mark::Cross);
    const ScoringTable &forNought = ScoringTableFor(Mark::Nought);
    EXPECT_EQ(textOf(forCross[0].pattern), "000");
    EXPECT_EQ(forCross[0].weight, 10000);
    for (std::size_t k = 0; k < forNought.size(); ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(forNought[k].weight, forCross[k].weight);
        std::array<Mark, 3> swapped = forCross[k].pattern;
        for (Mark &mark : swapped) {
            mark = mark == Mark::Cross ? Mark::Nought : mark == Mark::Nought ? Mark::Cross : mark;
        }
        if (k < 11) {
            EXPECT_EQ(forNought[k].pattern, swapped);
        }
        for (std::size_t other = 0; other < k; ++other) {
            EXPECT_NE(forNought[k].pattern, forNought[other].pattern);
            EXPECT_NE(forCross[k].pattern, forCross[other].pattern);
        }
    }
    // The six mixed texts are the same in both variants, rows 16 and 17 in the other order.
    for (std::size_t k = 11; k < 15; ++k)
        EXPECT_EQ(forNought[k].pattern, forCross[k].pattern);
    EXPECT_EQ(forNought[15].pattern, forCross[16].pattern);
    EXPECT_EQ(forNought[16].pattern, forCross[15].pattern);
}

struct Position
{
    const char *board;
    Mark computer;
    std::int32_t scores[3][3];
};

void expectScores(const Position &position)
{
    const Board board = boardFrom(position.board);
    ASSERT_EQ(textOf(board), position.board);
    const Scores scores = ScoreCells(board, position.computer, ScoringTableFor(position.computer));
    for (const Cell cell : Cells) {
        EXPECT_EQ(scores.at(cell), position.scores[cell.row][cell.column])
            << "cell " << testing::PrintToString(cell);
    }
}

TEST(Computer, ScoresEveryCellAndChoosesTheFirstBest)
{
    const struct
    {
        Position position;
        Cell best;
    } cases[] = {
        // Four cells tie at 112; lines 6 to 8 counting 3 less keep (1,3) and (3,1) behind.
        { { "X__ _0_ __X", Mark::Nought, { { 0, 112, 111 }, { 112, 0, 112 }, { 111, 112, 0 } } },
            { 0, 1 } },
        // Two 29s: the earlier one.
        { { "0__ _X0 __X", Mark::Cross, { { 0, 23, 17 }, { 8, 0, 0 }, { 29, 29, 0 } } }, { 2, 0 } },
        // A weight-1 match on a diagonal adds -2: scores can be negative.
        { { "__X _0_ ___", Mark::Nought, { { 11, 15, 0 }, { 11, 0, 15 }, { -1, 11, 11 } } },
            { 0, 1 } },
        // Completing the diagonal scores only 997.
        { { "0__ _0_ ___", Mark::Nought, { { 0, 27, 24 }, { 27, 0, 17 }, { 24, 17, 997 } } },
            { 2, 2 } },
        // A full board: nothing to score, the first cell is chosen.
        { { "X0X 0X0 0X0", Mark::Nought, { { 0, 0, 0 }, { 0, 0, 0 }, { 0, 0, 0 } } }, { 0, 0 } },
        { { "___ ___ ___", Mark::Cross, { { 0, 0, 0 }, { 0, 0, 0 }, { 0, 0, 0 } } }, { 0, 0 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.position.board);
        expectScores(c.position);
        const Board board = boardFrom(c.position.board);
        const Best best = SelectBest(
            ScoreCells(board, c.position.computer, ScoringTableFor(c.position.computer)));
        EXPECT_EQ(best.cell, c.best);
        EXPECT_EQ(best.score, c.position.scores[c.best.row][c.best.column]);
    }
}

// P P P matches no line through the scored cell, which holds the computer's mark: the person's
// row adds PersonsLine to every empty cell alike, on top of what the cell scores otherwise.
TEST(Computer, ACompletedLineOfThePersonsAddsToEveryCell)
{
    expectScores(
        { "XXX 00_ ___", Mark::Nought, { { 0, 0, 0 }, { 0, 0, 11016 }, { 10015, 10017, 10023 } } });
}

TEST(Computer, TheOpeningReplyIsTheCentreElseACornerDrawnByPairs)
{
    const struct
    {
        const char *board;
        Cell reply;
        int draws;
    } cases[] = {
        { "X__ ___ ___", Centre, 0 },
        { "___ __X ___", Centre, 0 },
        // Draws 0,0 / 3,0 / 1,2 / 1,0 / 1,1: the first corner after start-up is (1,1).
        { "___ _X_ ___", { 0, 0 }, 10 },
        { "_0_ _X_ ___", { 0, 0 }, 10 },
        // (1,1) taken: 0,1 / 0,3 / 0,1 / 3,1 go on to (3,1).
        { "0__ _X_ ___", { 2, 0 }, 18 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.board);
        RandomSource random;
        EXPECT_EQ(OpeningReply(boardFrom(c.board), random), c.reply);
        RandomSource expected;
        for (int i = 0; i < c.draws; ++i)
            expected.RandomBelow(4);
        EXPECT_EQ(random.RandomSeed(), expected.RandomSeed())
            << "the centre draws nothing; a corner two draws a try";
    }
}

} // namespace
