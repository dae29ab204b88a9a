// The computer player: its random source, its opening reply, and the scoring of every empty cell
// against a table of seventeen line patterns.
#pragma once

#include "board.h"

#include <cstdint>

// The game's random source: a 32-bit linear congruential generator that starts from 0 in every run
// and is never seeded from the clock, so the computer's random choices repeat from run to run.
class RandomSource
{
public:
    static constexpr std::uint32_t Multiplier = 134775813; // 08088405 in hexadecimal
    static constexpr std::uint32_t Increment = 1;

    // 0 to n - 1 for n of 1 or more: the upper half of the 64-bit product of the new seed and n.
    std::int32_t RandomBelow(std::int32_t n);
    std::uint32_t RandomSeed() const { return m_seed; }

private:
    std::uint32_t m_seed = 0;
};

// The weights of the scoring table. C stands for the computer's mark, P for the person's, _ for a
// blank; the scored cell holds C.
constexpr int PersonsLine = 10000; // P P P: no other sum of eight lines reaches it
constexpr int ComputersLine = 1000; // C C C
constexpr int Block = 100; // two of P held off by one C
constexpr int TwoOfTheComputers = 10; // C C and a blank
constexpr int MixedNeighbours = 5; // a P and a C side by side, a blank at an end
constexpr int MixedEnds = 4; // a P and a C at the two ends
constexpr int LonePersons = 1; // one P and two blanks
// Lines 6 to 8 (the third column and the diagonals) add each weight less this: the original
// counted them so. It decides real positions (with crosses in two opposite corners the nought
// takes an edge, not a corner), lets a weight of 1 add -2, and keeps a line of the computer's
// completed there at 997, below the ComputersLine that announces its win.
constexpr int LastLinesLess = 3;
constexpr int LinesAtFullWeight = 5;

struct ScoringRow
{
    std::array<Mark, 3> pattern; // a line's text, its cells in the line's order
    std::int32_t weight;
};
using ScoringTable = std::array<ScoringRow, 17>;

// The table in its variant for the computer's mark, as a game's start loads it.
const ScoringTable &ScoringTableFor(Mark computer);

class Scores
{
public:
    std::int32_t at(Cell cell) const { return m_scores[cell.row][cell.column]; }
    std::int32_t &at(Cell cell) { return m_scores[cell.row][cell.column]; }

private:
    std::array<std::array<std::int32_t, BoardSize>, BoardSize> m_scores {};
};

// Each empty cell scored with the computer's mark tried in it; taken cells score 0.
Scores ScoreCells(const Board &board, Mark computer, const ScoringTable &table);

struct Best
{
    Cell cell;
    std::int32_t score;
};

// The first cell in row order with the highest score; taken cells take part with their 0.
Best SelectBest(const Scores &scores);

// Whether the computer's move is its reply to the person's first mark.
bool IsOpeningReply(int moveNumber, Mark computer);

// The opening reply: the centre if it is blank, else a free corner drawn by pairs.
Cell OpeningReply(const Board &board, RandomSource &random);
