#include "unitv2.h"

#include "accessible.h"
#include "exitcodes.h"

#include <iterator>
#include <string>
#include <string_view>
#include <utility>

extern const std::string_view Unitv2Layout;

TForm2 *Form2 = nullptr;

namespace {

constexpr int PenWidth = 7; // the frame, the grid and every mark

// The digit that plays each cell, row by row, laid out as the numeric keypad.
constexpr int KeypadDigits[BoardSize * BoardSize] = { 7, 8, 9, 4, 5, 6, 1, 2, 3 };

// A cell's size: the box's size split three ways, what is left over staying right and below.
TSize cellSizeIn(const TPaintBox &box)
{
    return { box.Width() / BoardSize, box.Height() / BoardSize };
}

TRect cellRect(TSize size, Cell cell)
{
    return { cell.column * size.cx, cell.row * size.cy, (cell.column + 1) * size.cx,
        (cell.row + 1) * size.cy };
}

AnsiString resultText(Result result)
{
    switch (result) {
    case Result::PersonWon:
        return vcl::tr(PersonWonMessage);
    case Result::ComputerWon:
        return vcl::tr(ComputerWonMessage);
    case Result::Draw:
        return vcl::tr(DrawMessage);
    case Result::None:
        break;
    }
    return {};
}

// The screen reader's words. Rows and columns count from 1, as the person counts them.
constexpr auto BoardName = vcl::TranslatableText("TForm2", "Игровое поле");
//: a cell of the board: %1 its row, %2 its column, %3 its mark or "пусто"
constexpr auto CellName = vcl::TranslatableText("TForm2", "Строка %1, столбец %2: %3");
//: the computer's move: %1 its mark, %2 the row, %3 the column
constexpr auto ComputersMove
    = vcl::TranslatableText("TForm2", "Компьютер: %1, строка %2, столбец %3");
//: when the board opens on a game in play: %1 the person's mark
constexpr auto YourMarkYourMove = vcl::TranslatableText("TForm2", "Ваш знак: %1, ваш ход");
//: when the board opens on a finished game: %1 the person's mark; its result follows
constexpr auto YourMark = vcl::TranslatableText("TForm2", "Ваш знак: %1");
constexpr auto CrossName = vcl::TranslatableText("TForm2", "крестик");
constexpr auto NoughtName = vcl::TranslatableText("TForm2", "нолик");
//: a free cell
constexpr auto BlankName = vcl::TranslatableText("TForm2", "пусто");

AnsiString markName(Mark mark)
{
    return mark == Mark::Cross ? vcl::tr(CrossName)
        : mark == Mark::Nought ? vcl::tr(NoughtName)
                               : vcl::tr(BlankName);
}

// "Компьютер: крестик, строка 1, столбец 3"
AnsiString computersMark(Mark mark, Cell cell)
{
    return vcl::arg(vcl::tr(ComputersMove),
        { markName(mark), std::to_string(cell.row + 1), std::to_string(cell.column + 1) });
}

} // namespace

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

    // The board for the keys and the screen reader, from the game, never from the picture.
    // Created first, it follows the buttons in the tab order, which wraps round.
    PaintBox1->SetCells({ BoardSize, BoardSize, vcl::tr(BoardName),
        // The box measures itself: the cursor's frame is taken off it also while the screen is
        // being destroyed, after the form's own part is gone.
        [box = PaintBox1](int row, int column) {
            return cellRect(cellSizeIn(*box), { row, column });
        },
        [this](int row, int column) {
            return DescribeCell({ row, column });
        },
        [this](int row, int column) {
            return CellWidth != 0 && !GameState.over()
                && GameState.board().at({ row, column }) == Mark::Blank;
        },
        [this](int row, int column) {
            PlayCell({ row, column });
        },
        { std::begin(KeypadDigits), std::end(KeypadDigits) } });
}

void TForm2::DoShow()
{
    m_opening = true;
    m_finalBoard.reset(); // the paint draws a fresh game
}

// Every paint of the board starts a new game: the frame, the grid and the computer's first cross
// drawn over whatever the paint's area shows.
void TForm2::PaintBx1Paint(TObject *Sender)
{
    auto *box = static_cast<TPaintBox *>(Sender);
    TCanvas &canvas = box->Canvas;
    // The cells and the frame measure PaintBox1, the grid Sender. Both are PaintBox1, the only
    // box whose paint runs this handler; the two ways are kept as the original program has them.
    const TSize cell = cellSizeIn(*PaintBox1);
    CellWidth = cell.cx;
    CellHeight = cell.cy;
    GameState.start();
    canvas.Pen.Color = BoardLinesColour;
    canvas.Pen.Width = PenWidth;

    const int W = PaintBox1->Width();
    const int H = PaintBox1->Height();
    canvas.MoveTo(0, 0);
    canvas.LineTo(0, H);
    canvas.LineTo(W, H);
    canvas.LineTo(W, 0);
    canvas.LineTo(0, 0);

    const int Ws = box->Width();
    const int Hs = box->Height();
    canvas.MoveTo(CellWidth, 0);
    canvas.LineTo(CellWidth, Hs);
    canvas.MoveTo(2 * CellWidth, 0);
    canvas.LineTo(2 * CellWidth, Hs);
    canvas.MoveTo(0, CellHeight);
    canvas.LineTo(Ws, CellHeight);
    canvas.MoveTo(0, 2 * CellHeight);
    canvas.LineTo(Ws, 2 * CellHeight);

    canvas.Pen.Color = MarksColour; // the marks' pen until the next paint
    for (const Cell cell : Cells) {
        if (const Mark mark = GameState.board().at(cell); mark != Mark::Blank)
            DrawMark(mark, cell); // the computer's first cross, when it plays crosses
    }

    PaintBox1->cellsChanged();
    if (std::exchange(m_opening, false))
        queueCall([this] { AnnounceOpening(); }); // once the paint is over
}

// Crosses and noughts of both sides alike, in the pen and brush the last paint left.
void TForm2::DrawMark(Mark mark, Cell cell)
{
    TCanvas &canvas = PaintBox1->Canvas;
    const TRect r = cellRect({ CellWidth, CellHeight }, cell);
    if (mark == Mark::Cross) {
        canvas.MoveTo(r.Left, r.Top);
        canvas.LineTo(r.Right, r.Bottom);
        canvas.MoveTo(r.Left, r.Bottom);
        canvas.LineTo(r.Right, r.Top);
    } else {
        canvas.Ellipse(r.Left, r.Top, r.Right, r.Bottom);
    }
}

bool TForm2::PlayCell(Cell cell)
{
    const Turn turn = GameState.play(cell);
    if (!turn.placed)
        return false;
    DrawMark(GameState.PlayerMark(), cell);
    if (turn.reply)
        DrawMark(GameState.ComputerMark(), *turn.reply);
    if (turn.result != Result::None) {
        m_finalBoard = GameState.board();
        Label1->SetCaption(resultText(turn.result));
        Label1->Show(); // its showing repaints the board under it, which starts a fresh game
    }
    PaintBox1->cellsChanged();
    AnnounceTurn(turn);
    return true;
}

AnsiString TForm2::DescribeCell(Cell cell) const
{
    return vcl::arg(vcl::tr(CellName),
        { std::to_string(cell.row + 1), std::to_string(cell.column + 1),
            markName(shownBoard().at(cell)) });
}

// When the board screen opens: the computer's opening cross, if it made one, and the person's
// mark; a result that still stands from before.
void TForm2::AnnounceOpening()
{
    AnsiString text;
    for (const Cell cell : Cells) {
        if (GameState.board().at(cell) == GameState.ComputerMark())
            text += computersMark(GameState.ComputerMark(), cell) + ". ";
    }
    const AnsiString mark = markName(GameState.PlayerMark());
    text += GameState.over() ? vcl::arg(vcl::tr(YourMark), { mark }) + ". " + Label1->Caption()
                             : vcl::arg(vcl::tr(YourMarkYourMove), { mark });
    vcl::announce(this, text);
}

// After the person's move: the computer's reply, and the result when the move ended the game.
void TForm2::AnnounceTurn(const Turn &turn)
{
    AnsiString text;
    if (turn.reply)
        text = computersMark(GameState.ComputerMark(), *turn.reply);
    if (turn.result != Result::None)
        text += (text.empty() ? "" : ". ") + resultText(turn.result);
    vcl::announce(this, text);
}

void TForm2::PaintBox1MouseMove(TObject *, TShiftState, int X, int Y)
{
    PointerX = X;
    PointerY = Y;
}

// The click carries no position: the cell comes from the last mouse move. Integer division
// truncates toward zero, so the column right of the last cell maps to 4 and is refused.
void TForm2::PaintBox1Click(TObject *)
{
    if (CellWidth == 0 || CellHeight == 0)
        return; // no cells before the board's first paint
    PlayCell({ PointerY / CellHeight, PointerX / CellWidth });
}

void TForm2::BitBtn2Click(TObject *)
{
    Halt(ExitFromBoard);
}

void TForm2::Button1Click(TObject *)
{
    GameState.next();
    m_finalBoard.reset();
    Label1->Hide();
    Close();
}
