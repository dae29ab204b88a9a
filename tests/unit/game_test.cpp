/*
 * Takes Game through start, play and next, and checks the marks, board, move number, result and
 * random seed they leave behind. The order of calls matters: play refuses a move until start has
 * settled the sides, and again once a result stands, until next clears it. Some tests reach their
 * position through startedGame, others build a Game straight from a board text. The last one
 * searches the tree of possible games, copying the Game at each branch so that the branches share
 * nothing but the tally.
 */
#include "board_text.h"
#include "game.h"

#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// A game as the board's paint starts it, with the computer on `computer`.
Game startedGame(Mark computer)
{
    Game game;
    game.start();
    // A new game's first start gives the computer crosses, so noughts need another round: next
    // swaps the sides and a second start begins that game. Asked for Cross, the game comes back
    // with the centre taken and move number 2; asked for Nought, with a blank board and move
    // number 1.
    if (game.ComputerMark() != computer) {
        game.next();
        game.start();
    }
    return game;
}

TEST(Game, TheFirstStartSettlesTheSidesAndTheComputerOpensInTheCentre)
{
    Game game;
    EXPECT_FALSE(game.started());
    for (const Cell cell : Cells)
        EXPECT_FALSE(game.play(cell).placed) << "no cell is blank before the first start";
    EXPECT_EQ(game.MoveNumber(), 0);

    game.start();
    EXPECT_EQ(game.ComputerMark(), Mark::Cross);
    EXPECT_EQ(game.PlayerMark(), Mark::Nought);
    EXPECT_EQ(textOf(game.board()), "___ _X_ ___");
    // The number is that of the move to come: the cross in the centre was move 1, so the person is
    // about to make move 2.
    EXPECT_EQ(game.MoveNumber(), 2);
    // Addresses are compared, so the game has to refer to the very table ScoringTableFor returns;
    // an equal copy would fail.
    EXPECT_EQ(&game.scoringTable(), &ScoringTableFor(Mark::Cross));

    game.next();
    EXPECT_EQ(game.ComputerMark(), Mark::Nought);
    EXPECT_EQ(game.PlayerMark(), Mark::Cross);
    EXPECT_EQ(textOf(game.board()), "___ ___ ___");
    EXPECT_EQ(game.MoveNumber(), 1);
    game.start();
    EXPECT_EQ(textOf(game.board()), "___ ___ ___") << "the person opens with crosses";
    EXPECT_EQ(game.MoveNumber(), 1);
    EXPECT_EQ(&game.scoringTable(), &ScoringTableFor(Mark::Nought));
    game.next();
    EXPECT_EQ(game.ComputerMark(), Mark::Cross);
}

// "NEXT" before the first start exchanges two sides that are not settled yet: the first start
// still gives the computer crosses, and until then no move is taken.
TEST(Game, NextBeforeTheFirstStartLeavesTheSidesUnsettled)
{
    Game game;
    game.next();
    EXPECT_EQ(game.ComputerMark(), Mark::None);
    EXPECT_EQ(game.PlayerMark(), Mark::None);
    EXPECT_EQ(textOf(game.board()), "___ ___ ___");
    EXPECT_EQ(game.MoveNumber(), 1);
    // A blank board and move number 1 are not enough for a move: play still refuses while both
    // sides are Mark::None.
    EXPECT_FALSE(game.play({ 0, 0 }).placed);
    EXPECT_EQ(textOf(game.board()), "___ ___ ___");
    game.start();
    EXPECT_EQ(game.ComputerMark(), Mark::Cross);
    EXPECT_EQ(game.MoveNumber(), 2);
}

TEST(Game, ARefusedMoveChangesNothing)
{
    Game game = startedGame(Mark::Cross);
    ASSERT_TRUE(game.play({ 0, 1 }).placed);
    const std::string board = textOf(game.board());
    const int move = game.MoveNumber();
    // The seed is kept too, because a refused move that used up a draw would leave the board alone
    // and show only later, as a different corner.
    const std::uint32_t seed = game.random().RandomSeed();
    // Taken by either side, or off the board as a click right of or below the cells.
    for (const Cell cell : { Cell { 0, 1 }, Centre, Cell { 0, 3 }, Cell { 3, 0 } }) {
        SCOPED_TRACE(testing::PrintToString(cell));
        const Turn turn = game.play(cell);
        EXPECT_FALSE(turn.placed);
        EXPECT_FALSE(turn.reply);
        EXPECT_EQ(turn.result, Result::None);
        EXPECT_EQ(textOf(game.board()), board);
        EXPECT_EQ(game.MoveNumber(), move);
        EXPECT_EQ(game.random().RandomSeed(), seed);
    }
}

TEST(Game, ThePersonsFirstMarkGetsTheOpeningReply)
{
    const struct
    {
        Mark computer;
        Cell person, reply;
        // How many RandomBelow(4) calls the reply costs: 0 where the centre is free, since the
        // computer takes it without drawing.
        int draws;
    } cases[] = {
        { Mark::Nought, { 0, 0 }, Centre, 0 },
        { Mark::Nought, { 1, 2 }, Centre, 0 },
        // The first corner drawn after start-up is (1,1); with (1,1) taken, (3,1).
        { Mark::Nought, Centre, { 0, 0 }, 10 },
        { Mark::Cross, { 0, 1 }, { 0, 0 }, 10 },
        { Mark::Cross, { 0, 0 }, { 2, 0 }, 18 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << testing::PrintToString(c.computer) << " answers "
                                        << testing::PrintToString(c.person));
        Game game = startedGame(c.computer);
        const int move = game.MoveNumber();
        const Turn turn = game.play(c.person);
        EXPECT_TRUE(turn.placed);
        EXPECT_EQ(turn.reply, c.reply);
        EXPECT_EQ(turn.result, Result::None) << "the opening reply looks for no result";
        EXPECT_EQ(game.board().at(c.person), game.PlayerMark());
        EXPECT_EQ(game.board().at(c.reply), c.computer);
        // Two moves were made, the person's and the reply: from 1 to 3 with the computer on
        // noughts, from 2 to 4 with it on crosses.
        EXPECT_EQ(game.MoveNumber(), move + 2);
        // A fresh source is advanced by the expected number of draws. Equal seeds then show that
        // the game drew exactly that often, which the chosen corner alone would not tell.
        RandomSource expected;
        for (int i = 0; i < c.draws; ++i)
            expected.RandomBelow(4);
        EXPECT_EQ(game.random().RandomSeed(), expected.RandomSeed())
            << "only the corner draws use the random source";
    }
}

TEST(Game, TheComputersReplyAnnouncesTheResult)
{
    const struct
    {
        const char *board;
        Mark computer;
        Cell person;
        std::optional<Cell> reply;
        const char *after;
        Result result;
    } cases[] = {
        { "X__ 0X_ ___", Mark::Cross, { 0, 1 }, Cell { 2, 2 }, "X0_ 0X_ __X", Result::ComputerWon },
        // Two crosses in the first row: the nought blocks them, and the game goes on.
        { "X__ _0_ ___", Mark::Nought, { 0, 1 }, Cell { 0, 2 }, "XX0 _0_ ___", Result::None },
        { "X0X X0_ 0X_", Mark::Cross, { 1, 2 }, Cell { 2, 2 }, "X0X X00 0XX", Result::Draw },
        // The person fills the board: nothing is placed, and the game is a draw.
        { "X0X X00 0X_", Mark::Nought, { 2, 2 }, std::nullopt, "X0X X00 0XX", Result::Draw },
        // The person completes a line: nothing is placed.
        { "XX_ 00_ ___", Mark::Nought, { 0, 2 }, std::nullopt, "XXX 00_ ___", Result::PersonWon },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.board);
        Game game(c.computer, boardFrom(c.board));
        ASSERT_EQ(textOf(game.board()), c.board);
        const int move = game.MoveNumber();
        const Turn turn = game.play(c.person);
        EXPECT_TRUE(turn.placed);
        EXPECT_EQ(turn.reply, c.reply);
        EXPECT_EQ(textOf(game.board()), c.after);
        // has_value() adds 1 or 0: the number rises by two when the computer replies, and by one
        // when the person's mark ends the game.
        EXPECT_EQ(game.MoveNumber(), move + 1 + c.reply.has_value());
        EXPECT_EQ(turn.result, c.result);
        EXPECT_EQ(game.result(), c.result);
        EXPECT_EQ(game.over(), c.result != Result::None);
    }
}

// The board's paint starts a game also when the result label's showing repaints it: the new
// game lies under the result, and moves stay refused until "NEXT".
TEST(Game, AStartWhileAResultStandsKeepsTheResult)
{
    Game game(Mark::Cross, boardFrom("X__ 0X_ ___"));
    ASSERT_EQ(game.play({ 0, 1 }).result, Result::ComputerWon);
    game.start();
    EXPECT_EQ(textOf(game.board()), "___ _X_ ___");
    EXPECT_EQ(game.MoveNumber(), 2);
    EXPECT_EQ(game.result(), Result::ComputerWon);
    EXPECT_FALSE(game.play({ 0, 0 }).placed);
    EXPECT_EQ(game.MoveNumber(), 2);
    game.next();
    EXPECT_EQ(game.result(), Result::None);
    // next has cleared the result, and the new start leaves (0,0) free whichever side opens, so
    // the move refused above is now taken.
    game.start();
    EXPECT_TRUE(game.play({ 0, 0 }).placed);
}

struct Walk
{
    // The finished games, written as their moves: a digit from '1' for the person's cell, a letter
    // from 'a' for the computer's. A cross the computer opened with is not in the text, as the
    // walk begins with an empty string after start.
    std::set<std::string> games;
    int computerWins = 0;
    int draws = 0;
};

// Every order of the person's moves and every corner the opening reply could draw.
void walk(Walk &result, const Game &before, const std::string &moves)
{
    for (std::size_t i = 0; i < Cells.size(); ++i) {
        const Cell cell = Cells[i];
        if (before.board().at(cell) != Mark::Blank)
            continue;
        const std::string movesAfterPerson = moves + char('1' + i);
        Board afterPerson = before.board();
        // The person's mark is first put on a copy of the board, to check for a line and to see
        // which corners stay free before any reply is made.
        ASSERT_TRUE(afterPerson.place(before.PlayerMark(), cell));
        ASSERT_FALSE(afterPerson.hasLine(before.PlayerMark()))
            << "the person completed a line: " << movesAfterPerson;

        std::vector<std::optional<Cell>> replies;
        // The person's mark takes move before.MoveNumber(), so the reply is the move after it. The
        // search branches only where the opening reply finds the centre taken; with the centre
        // free the reply needs no draw. When the computer has opened in the centre, the person's
        // (0,0) leaves three corners to follow.
        if (IsOpeningReply(before.MoveNumber() + 1, before.ComputerMark())
            && afterPerson.at(Centre) != Mark::Blank) {
            for (const Cell corner : { Cell { 0, 0 }, Cell { 0, 2 }, Cell { 2, 0 }, Cell { 2, 2 } })
                if (afterPerson.at(corner) == Mark::Blank)
                    replies.push_back(corner);
        } else {
            replies.push_back(std::nullopt); // the computer's own choice
        }
        for (const std::optional<Cell> &corner : replies) {
            // A copy for each branch, so that a reply tried here leaves the position for the next
            // one untouched.
            Game game = before;
            const int empty = afterPerson.count(Mark::Blank);
            std::optional<Cell> reply = corner;
            if (corner) {
                // Every corner the random source could draw: the game goes on from each.
                Board board = afterPerson;
                ASSERT_TRUE(board.place(before.ComputerMark(), *corner));
                // play would make its own draw and reach just one corner, so the game is rebuilt
                // from the board that already holds both marks.
                game = Game(before.ComputerMark(), board);
            } else {
                const Turn turn = game.play(cell);
                ASSERT_TRUE(turn.placed) << movesAfterPerson;
                reply = turn.reply;
            }
            // Zero means the person's mark filled the last cell, and then no reply is due.
            // Otherwise exactly one blank cell must go.
            if (empty > 0) {
                ASSERT_TRUE(reply) << "the computer must take an empty cell: " << movesAfterPerson;
                ASSERT_EQ(game.board().count(Mark::Blank), empty - 1) << movesAfterPerson;
            }
            std::string afterReply = movesAfterPerson;
            if (reply)
                afterReply += char('a' + reply->row * BoardSize + reply->column);
            if (game.over()) {
                const std::string &played = afterReply;
                if (game.result() == Result::ComputerWon) {
                    ASSERT_TRUE(game.board().hasLine(game.ComputerMark())) << played;
                    ++result.computerWins;
                } else {
                    ASSERT_EQ(game.result(), Result::Draw) << played;
                    ASSERT_EQ(game.board().count(Mark::Blank), 0) << played;
                    ASSERT_FALSE(game.board().hasLine(game.ComputerMark())) << played;
                    ++result.draws;
                }
                ASSERT_FALSE(game.board().hasLine(game.PlayerMark())) << played;
                result.games.insert(played);
                continue;
            }
            ASSERT_GT(game.board().count(Mark::Blank), 0)
                << "a full board without a result: " << movesAfterPerson;
            walk(result, game, afterReply);
            // A failed ASSERT returns only from the function it stands in, so a failure deeper in
            // the recursion has to be looked for here to stop the whole search.
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }
}

TEST(Game, NoGameEverLetsThePersonCompleteALine)
{
    for (const Mark computer : { Mark::Cross, Mark::Nought }) {
        SCOPED_TRACE(testing::PrintToString(computer));
        Walk result;
        walk(result, startedGame(computer), "");
        ASSERT_FALSE(HasFatalFailure());
        std::cout << "computer on " << char(computer) << ": " << result.games.size() << " games, "
                  << result.computerWins << " won by the computer, " << result.draws << " drawn\n";
        // The set drops repeated texts while the counters do not, so equal totals show that no
        // game was walked twice.
        EXPECT_EQ(result.games.size(), size_t(result.computerWins + result.draws));
        // Both kinds of ending must turn up; a search that ended too early could otherwise pass
        // with nothing checked.
        EXPECT_GT(result.draws, 0);
        EXPECT_GT(result.computerWins, 0);
    }
}

} // namespace
