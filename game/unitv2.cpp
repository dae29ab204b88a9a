#include "unitv2.h"

#include <string_view>
#include <utility>

extern const std::string_view Unitv2Layout;

TForm2 *Form2 = nullptr;

// ---- State and placement

GameState State; // one for the whole run, zero at start
std::uint32_t RandomSeed = 0;

bool TryPlace(char mark, int row, int column)
{
    if (row < 1 || row > 3 || column < 1 || column > 3)
        return false;
    char &cell = State.Board[row - 1][column - 1];
    if (cell != Blank)
        return false; // a taken cell is a normal answer, not an error
    cell = mark;
    return true;
}

// The same linear congruential generator in every run, never seeded from the clock, so the
// computer's random choices repeat from run to run.
std::int32_t RandomBelow(std::int32_t n)
{
    RandomSeed = RandomSeed * 134775813u + 1u;
    return std::int32_t((std::uint64_t(RandomSeed) * std::uint32_t(n)) >> 32);
}

// ---- Drawing

bool PutMark(char mark, int row, int column, TPaintBox *paintBox)
{
    TCanvas &canvas = paintBox->Canvas;
    if (!TryPlace(mark, row, column))
        return false;
    State.MoveNumber = State.MoveNumber + 1;
    const int x0 = (column - 1) * State.CellWidth;
    const int y0 = (row - 1) * State.CellHeight;
    if (mark == Cross) {
        canvas.MoveTo(x0, y0);
        canvas.LineTo(x0 + State.CellWidth, y0 + State.CellHeight);
        canvas.MoveTo(x0, y0 + State.CellHeight);
        canvas.LineTo(x0 + State.CellWidth, y0);
    } else {
        canvas.Ellipse(x0, y0, x0 + State.CellWidth, y0 + State.CellHeight);
    }
    return true;
}

constexpr TColor BoardLines = 0x800080; // purple
constexpr TColor Marks = 0x008000; // green

// Every paint of the board starts a new game; the sides stay as they were.
void TForm2::PaintBx1Paint(TObject *Sender)
{
    auto *box = static_cast<TPaintBox *>(Sender);
    TCanvas &canvas = box->Canvas;
    if (State.ComputerMark != Cross && State.ComputerMark != Nought) {
        State.ComputerMark = Cross; // the computer opens the first game of a run
        State.PlayerMark = Nought;
    }
    // The cells and the frame measure the box through Form2, the grid through Sender. Both are
    // PaintBox1, the only box whose paint runs this handler; the two ways are kept as the
    // original program has them.
    State.CellWidth = Form2->PaintBox1->Width() / 3;
    State.CellHeight = Form2->PaintBox1->Height() / 3;
    State.MoveNumber = 1;
    canvas.Pen.Color = BoardLines;
    canvas.Pen.Width = 7;
    for (auto &row : State.Board) {
        for (char &cell : row)
            cell = Blank;
    }

    const int W = Form2->PaintBox1->Width();
    const int H = Form2->PaintBox1->Height();
    canvas.MoveTo(0, 0);
    canvas.LineTo(0, H);
    canvas.LineTo(W, H);
    canvas.LineTo(W, 0);
    canvas.LineTo(0, 0);

    const int Ws = box->Width();
    const int Hs = box->Height();
    canvas.MoveTo(State.CellWidth, 0);
    canvas.LineTo(State.CellWidth, Hs);
    canvas.MoveTo(2 * State.CellWidth, 0);
    canvas.LineTo(2 * State.CellWidth, Hs);
    canvas.MoveTo(0, State.CellHeight);
    canvas.LineTo(Ws, State.CellHeight);
    canvas.MoveTo(0, 2 * State.CellHeight);
    canvas.LineTo(Ws, 2 * State.CellHeight);

    canvas.Pen.Color = Marks;
    if (State.ComputerMark == Cross)
        PutMark(State.ComputerMark, 2, 2, box); // crosses always move first
    LoadScoringTable(State.ComputerMark);
}

// ---- The computer

namespace {

struct ScoringRow
{
    const char *computerCross;
    const char *computerNought;
    std::int32_t weight;
};

// C is the computer's mark, P the person's, _ a blank.
constexpr ScoringRow ScoringTable[17] = {
    { "000", "XXX", 10000 }, // P P P: the person has a line
    { "00X", "XX0", 100 }, // P P C
    { "X00", "0XX", 100 }, // C P P
    { "0X0", "X0X", 100 }, // P C P
    { "XXX", "000", 1000 }, // C C C: the computer has a line
    { "XX ", "00 ", 10 }, // C C _
    { " XX", " 00", 10 }, // _ C C
    { "X X", "0 0", 10 }, // C _ C
    { "0  ", "X  ", 1 }, // P _ _
    { " 0 ", " X ", 1 }, // _ P _
    { "  0", "  X", 1 }, // _ _ P
    // One mark of each side and a blank: the same texts whichever side the computer plays, so
    // these six rows are not exchanged with the sides (the last two only change places).
    { "0 X", "0 X", 4 },
    { "X 0", "X 0", 4 },
    { "0X ", "0X ", 5 },
    { "X0 ", "X0 ", 5 },
    { " X0", " 0X", 5 },
    { " 0X", " X0", 5 },
};

// Rows, columns, then the diagonals; lines 6 to 8 count three less.
constexpr int Lines[8][3][2] = {
    { { 1, 1 }, { 1, 2 }, { 1, 3 } },
    { { 2, 1 }, { 2, 2 }, { 2, 3 } },
    { { 3, 1 }, { 3, 2 }, { 3, 3 } },
    { { 1, 1 }, { 2, 1 }, { 3, 1 } },
    { { 1, 2 }, { 2, 2 }, { 3, 2 } },
    { { 1, 3 }, { 2, 3 }, { 3, 3 } },
    { { 1, 1 }, { 2, 2 }, { 3, 3 } },
    { { 1, 3 }, { 2, 2 }, { 3, 1 } },
};

bool LineMatches(int line, const char *pattern)
{
    for (int i = 0; i < 3; ++i) {
        if (State.Board[Lines[line][i][0] - 1][Lines[line][i][1] - 1] != pattern[i])
            return false;
    }
    return true;
}

} // namespace

void LoadScoringTable(char computerMark)
{
    for (int k = 0; k < 17; ++k) {
        const char *pattern = computerMark == Cross ? ScoringTable[k].computerCross
                                                    : ScoringTable[k].computerNought;
        for (int i = 0; i < 4; ++i)
            State.Patterns[k][i] = pattern[i];
        State.Weights[k] = ScoringTable[k].weight;
    }
}

void ScoreCells(std::int32_t Scores[3][3])
{
    for (int row = 1; row <= 3; ++row) {
        for (int column = 1; column <= 3; ++column) {
            std::int32_t &score = Scores[row - 1][column - 1];
            score = 0;
            if (!TryPlace(State.ComputerMark, row, column))
                continue;
            for (int k = 0; k < 17; ++k) {
                for (int line = 0; line < 8; ++line) {
                    if (LineMatches(line, State.Patterns[k]))
                        score += line < 5 ? State.Weights[k] : State.Weights[k] - 3;
                }
            }
            State.Board[row - 1][column - 1] = Blank; // the trial is taken back
        }
    }
}

std::int32_t SelectBest(const std::int32_t Scores[3][3], int &row, int &column)
{
    std::int32_t best = Scores[0][0];
    row = 1;
    column = 1;
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            if (Scores[r - 1][c - 1] > best) { // on a tie the earlier cell stays
                best = Scores[r - 1][c - 1];
                row = r;
                column = c;
            }
        }
    }
    return best;
}

void ComputerMove(TPaintBox *paintBox)
{
    const char mark = State.ComputerMark;
    if ((State.MoveNumber == 2 && mark == Nought) || (State.MoveNumber == 3 && mark == Cross)) {
        // The reply to the person's first mark: the centre, else a corner drawn at random.
        if (State.Board[1][1] == Blank) {
            PutMark(mark, 2, 2, paintBox);
            return;
        }
        for (;;) {
            const int r = RandomBelow(4);
            const int c = RandomBelow(4);
            if ((r == 1 || r == 3) && (c == 1 || c == 3) && PutMark(mark, r, c, paintBox))
                return;
        }
    }

    std::int32_t Scores[3][3];
    ScoreCells(Scores);
    int bestRow = 1;
    int bestColumn = 1;
    const std::int32_t best = SelectBest(Scores, bestRow, bestColumn);

    TLabel *result = Form2->Label1;
    if (best >= 10000) {
        result->SetCaption(PlayerWon);
        result->Show();
        return;
    }
    PutMark(mark, bestRow, bestColumn, paintBox);
    if (best >= 1000) {
        result->SetCaption(ComputerWon);
        result->Show();
    } else if (State.MoveNumber >= 10) {
        result->SetCaption(Draw);
        result->Show();
    }
}

// ---- The mouse and the buttons

TForm2::TForm2(TComponent *Owner)
    : TForm(Owner)
{
    LoadLayout(Unitv2Layout,
        { Field("PaintBox1", PaintBox1), Field("Label1", Label1), Field("BitBtn2", BitBtn2),
            Field("Button1", Button1) },
        { Handler("PaintBx1Paint", this, &TForm2::PaintBx1Paint),
            Handler("PaintBox1MouseMove", this, &TForm2::PaintBox1MouseMove),
            Handler("PaintBox1Click", this, &TForm2::PaintBox1Click),
            Handler("BitBtn2Click", this, &TForm2::BitBtn2Click),
            Handler("Button1Click", this, &TForm2::Button1Click) });
}

void TForm2::PaintBox1MouseMove(TObject *, TShiftState, int X, int Y)
{
    State.PointerX = X;
    State.PointerY = Y;
}

// The click carries no position: the cell comes from the last mouse move. Integer division
// truncates toward zero, so the column right of the last cell maps to 4 and is refused.
void TForm2::PaintBox1Click(TObject *Sender)
{
    if (Label1->Visible())
        return; // the game is over until "NEXT"
    if (State.CellWidth == 0 || State.CellHeight == 0)
        return; // no cells before the board's first paint
    const int column = State.PointerX / State.CellWidth + 1;
    const int row = State.PointerY / State.CellHeight + 1;
    auto *box = static_cast<TPaintBox *>(Sender);
    if (PutMark(State.PlayerMark, row, column, box))
        ComputerMove(box);
}

void TForm2::BitBtn2Click(TObject *)
{
    Halt(2);
}

void TForm2::Button1Click(TObject *)
{
    std::swap(State.ComputerMark, State.PlayerMark);
    for (auto &row : State.Board) {
        for (char &cell : row)
            cell = Blank;
    }
    State.MoveNumber = 1;
    Label1->Hide();
    Close();
}
