// The board screen and the whole game: state, placement, random source, drawing, the computer
// and the mouse.
#pragma once

#include "forms.h"

#include <cstdint>

struct GameState
{
    char Board[3][3];
    char Patterns[17][4]; // three marks and a terminating zero; empty until the first paint
    std::int32_t Weights[17];
    std::int32_t PointerX;
    std::int32_t PointerY;
    std::int32_t MoveNumber;
    std::int32_t CellWidth;
    std::int32_t CellHeight;
    char ComputerMark;
    char PlayerMark;
};

constexpr char Cross = 'X';
constexpr char Nought = '0'; // the digit zero, not the letter
constexpr char Blank = ' ';

extern GameState State;
extern std::uint32_t RandomSeed;

bool TryPlace(char mark, int row, int column);
std::int32_t RandomBelow(std::int32_t n);

bool PutMark(char mark, int row, int column, TPaintBox *paintBox);
void LoadScoringTable(char computerMark);
// The score of every cell for the computer's next mark; taken cells score 0.
void ScoreCells(std::int32_t Scores[3][3]);
// The first cell in row order with the highest score; returns that score.
std::int32_t SelectBest(const std::int32_t Scores[3][3], int &row, int &column);
void ComputerMove(TPaintBox *paintBox);

constexpr vcl::AnsiText PlayerWon = "ПОЗДРАВЛЯЮ, ВЫ ВЫИГРАЛИ!!!";
constexpr vcl::AnsiText ComputerWon = "ИЗВИНИТЕ, Я ВЫИГРАЛА!";
constexpr vcl::AnsiText Draw = "НИЧЬЯ!";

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
};

extern TForm2 *Form2;
