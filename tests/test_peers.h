// What the tests reach inside the screens, and the program never asks for: each peer is a friend
// of its class, so none of this is part of the product's headers.
#pragma once

#include "controls.h"
#include "forms.h"
#include "unitv2.h"

#include <QImage>
#include <QSize>

struct TPaintBoxTestPeer
{
    // The retained image that paints copy from.
    static const QImage &surface(const TPaintBox &box) { return box.m_surface; }
};

struct TFormTestPeer
{
    // The client size the stored layout gave, whatever the window's size now.
    static QSize designedClientSize(const TForm &form) { return form.m_clientSize; }
};

struct TForm2TestPeer
{
    // The pointer's last position over the board, as its mouse moves reported it.
    static TPoint pointer(const TForm2 &form) { return { form.PointerX, form.PointerY }; }
    // The cell size the last paint measured; empty before the first paint.
    static TSize cellSize(const TForm2 &form) { return { form.CellWidth, form.CellHeight }; }
    // A position set up by hand: one mark of either side placed, counted and drawn at once, as
    // the original's PutMark does; false, and nothing drawn, for a taken cell or one off the
    // board. The game goes on from the new position with the same sides.
    static bool putMark(TForm2 &form, Mark mark, Cell cell)
    {
        Board board = form.GameState.board();
        if (!board.place(mark, cell))
            return false;
        form.GameState = Game(form.GameState.ComputerMark(), board);
        form.DrawMark(mark, cell);
        return true;
    }
};
