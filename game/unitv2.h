// The board screen: it turns the pointer's clicks into cells, asks the game, and draws what the
// game holds.
#pragma once

#include "forms.h"
#include "game.h"
#include "translation.h"

#include <optional>

// The pens of the board: its frame and grid, and every mark of either side.
constexpr TColor BoardLinesColour = clPurple;
constexpr TColor MarksColour = clGreen;

// The result messages, drawn over the board from the result label's corner: a translation must
// be no wider than the first of them.
constexpr auto PersonWonMessage = vcl::TranslatableText("TForm2", "ПОЗДРАВЛЯЮ, ВЫ ВЫИГРАЛИ!!!");
constexpr auto ComputerWonMessage = vcl::TranslatableText("TForm2", "ИЗВИНИТЕ, Я ВЫИГРАЛА!");
constexpr auto DrawMessage = vcl::TranslatableText("TForm2", "НИЧЬЯ!");

class TForm2 : public TForm
{
public:
    explicit TForm2(TComponent *Owner);

    TPaintBox *PaintBox1 = nullptr;
    TLabel *Label1 = nullptr;
    TBitBtn *BitBtn2 = nullptr;
    TButton *Button1 = nullptr;

    void PaintBx1Paint(TObject *Sender);
    void PaintBox1MouseMove(TObject *Sender, TShiftState Shift, int X, int Y);
    void PaintBox1Click(TObject *Sender);
    void BitBtn2Click(TObject *Sender);
    void Button1Click(TObject *Sender);

    // What a click into the cell does, for keys and assistive tools as for the mouse: the
    // person's mark and the computer's reply drawn, a result shown. False when refused: a taken
    // cell, one off the board, a result showing, or before the board's first paint.
    bool PlayCell(Cell cell);

    const Game &game() const { return GameState; }

protected:
    void DoShow() override;

private:
    // tests/test_peers.h: a position set up and drawn at once, the pointer and the cell size.
    friend struct TForm2TestPeer;

    void DrawMark(Mark mark, Cell cell);
    // For the screen reader: a cell by its place and mark, and what happened, said aloud.
    AnsiString DescribeCell(Cell cell) const;
    void AnnounceOpening();
    void AnnounceTurn(const Turn &turn);

    Game GameState;
    int PointerX = 0;
    int PointerY = 0;
    int CellWidth = 0;
    int CellHeight = 0;
    bool m_opening = false; // the screen was shown: its paint starts a game to announce
    // The marks the screen shows once a game has ended: the paint that the result message
    // brings starts a fresh game under them. Until NEXT, or the screen's next showing.
    std::optional<Board> m_finalBoard;
    const Board &shownBoard() const { return m_finalBoard ? *m_finalBoard : GameState.board(); }
};

extern TForm2 *Form2;
