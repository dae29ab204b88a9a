#include "harness.h"

#include <iostream>
#include <set>
#include <string>

namespace {

using ComputerPlays = ProgramTest;

int blanks()
{
    int count = 0;
    for (const auto &row : State.Board)
        for (const char cell : row)
            count += cell == Blank;
    return count;
}

// A game as the board's paint leaves it, for the computer playing `computer`.
void startGame(char computer)
{
    State = {};
    State.ComputerMark = computer;
    State.PlayerMark = computer == Cross ? Nought : Cross;
    Form2->Label1->Hide();
    Form2->PaintBx1Paint(Form2->PaintBox1);
}

// Puts the marks of a board "X__ _0_ __X" ('_' empty) in place, counting them.
void setBoard(const std::string &rows)
{
    int cell = 0;
    int marks = 0;
    for (const char c : rows) {
        if (c == ' ')
            continue;
        State.Board[cell / 3][cell % 3] = c == '_' ? Blank : c;
        marks += c != '_';
        ++cell;
    }
    State.MoveNumber = marks + 1;
}

TEST_F(ComputerPlays, TheOpeningReplyTakesTheCentreElseARandomCorner)
{
    const struct
    {
        const char *name;
        char computer;
        int row, column; // the person's first mark
        int replyRow, replyColumn;
        std::uint32_t draws;
    } cases[] = {
        { "nought answers a corner in the centre", Nought, 1, 1, 2, 2, 0 },
        { "nought answers an edge in the centre", Nought, 2, 3, 2, 2, 0 },
        // Draws 0,0 / 3,0 / 1,2 / 1,0 / 1,1: the first corner after start-up is (1,1).
        { "nought answers the centre in (1,1)", Nought, 2, 2, 1, 1, 10 },
        { "cross answers an edge in (1,1)", Cross, 1, 2, 1, 1, 10 },
        // (1,1) taken: 0,1 / 0,3 / 0,1 / 3,1 go on to (3,1).
        { "cross answers (1,1) in (3,1)", Cross, 1, 1, 3, 1, 18 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        startGame(c.computer);
        RandomSeed = 0;
        ASSERT_TRUE(PutMark(State.PlayerMark, c.row, c.column, Form2->PaintBox1));
        const int before = State.MoveNumber;
        ComputerMove(Form2->PaintBox1);
        EXPECT_EQ(State.Board[c.replyRow - 1][c.replyColumn - 1], State.ComputerMark);
        EXPECT_EQ(State.MoveNumber, before + 1);
        EXPECT_FALSE(Form2->Label1->Visible());
        std::uint32_t seed = 0;
        for (std::uint32_t i = 0; i < c.draws; ++i)
            seed = seed * 134775813u + 1u;
        EXPECT_EQ(RandomSeed, seed) << "only the corner draws use the random source";
    }
}

TEST_F(ComputerPlays, TheResultIsAnnouncedInTheLabel)
{
    const struct
    {
        const char *board;
        char computer;
        const char *after;
        std::string_view message; // empty: none
    } cases[] = {
        { "X0_ 0X_ ___", Cross, "X0_ 0X_ __X", ComputerWon },
        // Completing a diagonal alone scores 997: the mark goes there, without a word.
        { "0__ _0_ ___", Nought, "0__ _0_ __0", "" },
        { "X0X X00 0X_", Cross, "X0X X00 0XX", Draw },
        // A full board: nothing is placed, and the game is a draw.
        { "X0X X00 0XX", Nought, "X0X X00 0XX", Draw },
        // A line of the person's already stands: nothing is placed.
        { "XXX 00_ ___", Nought, "XXX 00_ ___", PlayerWon },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.board);
        startGame(c.computer);
        setBoard(c.board);
        const int before = State.MoveNumber;
        ComputerMove(Form2->PaintBox1);
        std::string after;
        for (const auto &row : State.Board) {
            if (!after.empty())
                after += ' ';
            for (const char cell : row)
                after += cell == Blank ? '_' : cell;
        }
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(State.MoveNumber, before + (after != c.board));
        TLabel *label = Form2->Label1;
        EXPECT_EQ(label->Visible(), !c.message.empty());
        if (!c.message.empty()) {
            EXPECT_EQ(label->Caption(), c.message);
            EXPECT_EQ(label->pos(), QPoint(137, 238)) << "left and top edges stay";
            EXPECT_EQ(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        }
    }
}

struct Walk
{
    std::set<std::string> games;
    int computerWins = 0;
    int draws = 0;
};

// Every order of the person's clicks and every corner the opening reply could draw.
void walk(Walk &result, const std::string &moves)
{
    TPaintBox *box = Form2->PaintBox1;
    for (int cell = 0; cell < 9; ++cell) {
        const int row = cell / 3 + 1;
        const int column = cell % 3 + 1;
        if (State.Board[row - 1][column - 1] != Blank)
            continue;
        const GameState before = State;
        const std::string afterPerson = moves + char('1' + cell);
        ASSERT_TRUE(PutMark(State.PlayerMark, row, column, box));
        ASSERT_FALSE(hasLine(State.PlayerMark)) << "the person completed a line: " << afterPerson;

        const bool opening = (State.MoveNumber == 2 && State.ComputerMark == Nought)
            || (State.MoveNumber == 3 && State.ComputerMark == Cross);
        std::vector<std::pair<int, int>> replies;
        if (opening && State.Board[1][1] != Blank) {
            for (const auto &corner :
                { std::pair(1, 1), std::pair(1, 3), std::pair(3, 1), std::pair(3, 3) })
                if (State.Board[corner.first - 1][corner.second - 1] == Blank)
                    replies.push_back(corner);
        } else {
            replies.push_back({ 0, 0 }); // the computer's own choice
        }
        const GameState afterMove = State;
        for (const auto &[r, c] : replies) {
            State = afterMove;
            const int empty = blanks();
            if (r)
                ASSERT_TRUE(PutMark(State.ComputerMark, r, c, box));
            else
                ComputerMove(box);
            if (empty > 0) {
                ASSERT_EQ(blanks(), empty - 1)
                    << "the computer must take an empty cell: " << afterPerson;
            }
            std::string afterReply = afterPerson;
            for (int i = 0; i < 9; ++i) {
                if ((&State.Board[0][0])[i] != (&afterMove.Board[0][0])[i])
                    afterReply += char('a' + i); // the computer's cell
            }
            if (Form2->Label1->Visible()) {
                const std::string &game = afterReply;
                const AnsiString message = Form2->Label1->Caption();
                if (message == std::string_view(ComputerWon)) {
                    ASSERT_TRUE(hasLine(State.ComputerMark)) << game;
                    ++result.computerWins;
                } else {
                    ASSERT_EQ(message, std::string_view(Draw)) << game;
                    ASSERT_EQ(blanks(), 0) << game;
                    ASSERT_FALSE(hasLine(State.ComputerMark)) << game;
                    ++result.draws;
                }
                ASSERT_FALSE(hasLine(State.PlayerMark)) << game;
                result.games.insert(game);
                Form2->Label1->Hide();
                continue;
            }
            ASSERT_GT(blanks(), 0) << "a full board without a result: " << afterPerson;
            walk(result, afterReply);
            if (::testing::Test::HasFatalFailure())
                return;
        }
        State = before;
    }
}

TEST_F(ComputerPlays, NoGameEverLetsThePersonCompleteALine)
{
    for (const char computer : { Cross, Nought }) {
        SCOPED_TRACE(computer);
        startGame(computer);
        Walk result;
        walk(result, "");
        ASSERT_FALSE(HasFatalFailure());
        std::cout << "computer on " << computer << ": " << result.games.size() << " games, "
                  << result.computerWins << " won by the computer, " << result.draws << " drawn\n";
        EXPECT_EQ(result.games.size(), size_t(result.computerWins + result.draws));
        EXPECT_GT(result.draws, 0);
        EXPECT_GT(result.computerWins, 0);
    }
}

} // namespace
