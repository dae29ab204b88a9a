#include "game.h"

#include <utility>

namespace {

// Nine marks fill the board; the move number then stands one past the last.
constexpr int LastMove = 9;

} // namespace

Game::Game(Mark computer, const Board &board)
    : m_board(board)
    , m_computer(computer)
    , m_person(computer == Mark::Cross ? Mark::Nought : Mark::Cross)
    , m_moveNumber(board.count(Mark::Cross) + board.count(Mark::Nought) + 1)
    , m_table(&ScoringTableFor(computer))
{
}

void Game::start()
{
    if (!started()) {
        m_computer = Mark::Cross; // the computer opens a run's first game
        m_person = Mark::Nought;
    }
    m_moveNumber = 1;
    m_board.clear();
    if (m_computer == Mark::Cross)
        PutMark(m_computer, Centre); // crosses always move first
    m_table = &ScoringTableFor(m_computer);
}

Turn Game::play(Cell cell)
{
    if (over() || !started() || !PutMark(m_person, cell))
        return {};
    const Reply reply = ComputerMove();
    return { true, reply.cell, reply.result };
}

void Game::next()
{
    std::swap(m_computer, m_person);
    m_board.clear();
    m_moveNumber = 1;
    m_result = Result::None;
}

bool Game::PutMark(Mark mark, Cell cell)
{
    if (!m_board.place(mark, cell))
        return false;
    ++m_moveNumber;
    return true;
}

Game::Reply Game::ComputerMove()
{
    if (IsOpeningReply(m_moveNumber, m_computer)) {
        const Cell cell = OpeningReply(m_board, m_random);
        const bool placed = PutMark(m_computer, cell);
        checkInvariant(placed, "the opening reply takes a blank cell");
        return { cell, Result::None }; // the opening reply looks for no result
    }
    const Best best = SelectBest(ScoreCells(m_board, m_computer, scoringTable()));
    // The result comes from the best score alone: a line of the person's that stands adds
    // PersonsLine to every cell, and only a line of the computer's completed on lines 1 to 5
    // reaches ComputersLine.
    if (best.score >= PersonsLine) {
        m_result = Result::PersonWon; // nothing is placed
        return { std::nullopt, m_result };
    }
    Reply reply;
    if (PutMark(m_computer, best.cell)) // a full board takes nothing, and (1,1) was chosen
        reply.cell = best.cell;
    if (best.score >= ComputersLine)
        m_result = Result::ComputerWon;
    else if (m_moveNumber > LastMove)
        m_result = Result::Draw;
    reply.result = m_result;
    return reply;
}

const ScoringTable &Game::scoringTable() const
{
    checkInvariant(m_table, "a game has its scoring table once started");
    return *m_table;
}
