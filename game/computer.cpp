#include "computer.h"

#include <algorithm>

std::int32_t RandomSource::RandomBelow(std::int32_t n)
{
    m_seed = m_seed * Multiplier + Increment;
    return std::int32_t((std::uint64_t(m_seed) * std::uint32_t(n)) >> 32);
}

namespace {

struct Variants
{
    char computerCross[4];
    char computerNought[4];
    std::int32_t weight;
};

constexpr Variants Rows[] = {
    { "000", "XXX", PersonsLine }, // P P P
    { "00X", "XX0", Block }, // P P C
    { "X00", "0XX", Block }, // C P P
    { "0X0", "X0X", Block }, // P C P
    { "XXX", "000", ComputersLine }, // C C C
    { "XX ", "00 ", TwoOfTheComputers }, // C C _
    { " XX", " 00", TwoOfTheComputers }, // _ C C
    { "X X", "0 0", TwoOfTheComputers }, // C _ C
    { "0  ", "X  ", LonePersons }, // P _ _
    { " 0 ", " X ", LonePersons }, // _ P _
    { "  0", "  X", LonePersons }, // _ _ P
    // One mark of each side and a blank: the same texts whichever side the computer plays, so
    // these six rows are not exchanged with the sides (the last two only change places).
    { "0 X", "0 X", MixedEnds },
    { "X 0", "X 0", MixedEnds },
    { "0X ", "0X ", MixedNeighbours },
    { "X0 ", "X0 ", MixedNeighbours },
    { " X0", " 0X", MixedNeighbours },
    { " 0X", " X0", MixedNeighbours },
};

constexpr bool isPatternMark(char c)
{
    return c == char(Mark::Cross) || c == char(Mark::Nought) || c == char(Mark::Blank);
}

constexpr ScoringTable variant(bool computerCross)
{
    ScoringTable table {};
    static_assert(std::size(Rows) == std::tuple_size_v<ScoringTable>);
    for (std::size_t k = 0; k < table.size(); ++k) {
        const char *text = computerCross ? Rows[k].computerCross : Rows[k].computerNought;
        for (std::size_t i = 0; i < 3; ++i)
            table[k].pattern[i] = Mark(text[i]);
        table[k].weight = Rows[k].weight;
    }
    return table;
}

constexpr bool allPatternMarks()
{
    return std::all_of(std::begin(Rows), std::end(Rows), [](const Variants &row) {
        return std::all_of(row.computerCross, row.computerCross + 3, isPatternMark)
            && std::all_of(row.computerNought, row.computerNought + 3, isPatternMark);
    });
}
static_assert(allPatternMarks(), "a pattern holds only marks and blanks");

constexpr ScoringTable ForCross = variant(true);
constexpr ScoringTable ForNought = variant(false);

bool matches(const Board &board, const Line &line, const std::array<Mark, 3> &pattern)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (board.at(line[i]) != pattern[i])
            return false;
    }
    return true;
}

} // namespace

const ScoringTable &ScoringTableFor(Mark computer)
{
    return computer == Mark::Cross ? ForCross : ForNought;
}

Scores ScoreCells(const Board &board, Mark computer, const ScoringTable &table)
{
    Scores scores;
    for (const Cell cell : Cells) {
        Board trial = board;
        if (!trial.place(computer, cell))
            continue;
        std::int32_t &score = scores.at(cell);
        for (const ScoringRow &row : table) {
            for (std::size_t line = 0; line < Lines.size(); ++line) {
                if (matches(trial, Lines[line], row.pattern))
                    score += line < LinesAtFullWeight ? row.weight : row.weight - LastLinesLess;
            }
        }
    }
    return scores;
}

Best SelectBest(const Scores &scores)
{
    Best best { Cells[0], scores.at(Cells[0]) };
    for (const Cell cell : Cells) {
        if (scores.at(cell) > best.score) // on a tie the earlier cell stays
            best = { cell, scores.at(cell) };
    }
    return best;
}

bool IsOpeningReply(int moveNumber, Mark computer)
{
    // Crosses move first, so the person's first mark is move 1 or 2.
    return (moveNumber == 2 && computer == Mark::Nought)
        || (moveNumber == 3 && computer == Mark::Cross);
}

Cell OpeningReply(const Board &board, RandomSource &random)
{
    if (board.at(Centre) == Mark::Blank)
        return Centre; // no number is drawn
    // Two draws a try, the row's first. The draws are the original's 1-based numbers 0 to 3, of
    // which only 1 and 3 name a corner's row or column; any other pair, or a taken corner, is
    // dropped whole. At least three corners are free, so the tries end.
    constexpr std::int32_t Draws = 4;
    const auto isCorner = [](std::int32_t n) { return n == 1 || n == 3; };
    for (;;) {
        const std::int32_t row = random.RandomBelow(Draws);
        const std::int32_t column = random.RandomBelow(Draws);
        if (!isCorner(row) || !isCorner(column))
            continue;
        const Cell corner { row - 1, column - 1 };
        if (board.at(corner) == Mark::Blank)
            return corner;
    }
}
