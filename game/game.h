// The game: the two sides, the board, the move number and the result, changed by what the board
// screen's paint, a move into a cell and "NEXT" do.
#pragma once

#include "board.h"
#include "computer.h"

#include <optional>

enum class Result { None, PersonWon, ComputerWon, Draw };

// What the person's move did, for the screen to draw in this order.
struct Turn
{
    bool placed = false; // the person's mark stands in the cell; otherwise nothing happened
    std::optional<Cell> reply; // where the computer put its mark, if it put one
    Result result = Result::None; // the game's end, when this move ended it
};

class Game
{
public:
    // A run's start: no sides yet and no blank cell; the first start() settles them.
    Game() = default;
    // A game in progress: the computer on `computer`, the board as given, the move number counted
    // from its marks, no result yet, and the random source as at a run's start.
    Game(Mark computer, const Board &board);

    // The start of a game, at every paint of the board: the computer takes crosses at a run's
    // first game, the board is blanked, the computer's first cross goes to the centre when it
    // plays crosses, and its table is loaded. The sides and a result that stands stay: once a
    // result has been announced, moves are refused until next().
    void start();
    // The person's move into a cell, answered at once by the computer. Nothing happens before the
    // first start, while a result stands, or for a taken cell or one off the board.
    Turn play(Cell cell);
    // "NEXT": the sides change marks, the board is blanked, the result is gone.
    void next();

    const Board &board() const { return m_board; }
    Mark ComputerMark() const { return m_computer; }
    Mark PlayerMark() const { return m_person; }
    // The number of the next move: 1 when a game starts, 10 once all nine cells are filled.
    int MoveNumber() const { return m_moveNumber; }
    Result result() const { return m_result; }
    bool over() const { return m_result != Result::None; }
    // Whether the sides have been settled by a first start.
    bool started() const { return m_computer == Mark::Cross || m_computer == Mark::Nought; }
    const ScoringTable &scoringTable() const;
    const RandomSource &random() const { return m_random; }

private:
    // Places one mark of either side and counts the move; false (nothing changes) for a taken
    // cell or one off the board.
    bool PutMark(Mark mark, Cell cell);
    struct Reply
    {
        std::optional<Cell> cell; // none on a full board, or when a line of the person's stands
        Result result = Result::None;
    };
    // The computer's reply to the person's mark: its opening reply, or the best cell by the table.
    Reply ComputerMove();

    Board m_board;
    Mark m_computer = Mark::None;
    Mark m_person = Mark::None;
    int m_moveNumber = 0;
    Result m_result = Result::None;
    const ScoringTable *m_table = nullptr; // loaded at a game's start
    RandomSource m_random; // runs on from game to game until the program ends
};
