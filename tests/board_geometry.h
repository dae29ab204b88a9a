// The board's geometry as the board screen's layout gives it, for the tests and benchmarks that
// click into its cells.
#pragma once

#include "stored_layout.h"
#include "unitv2.h"

#include <QPoint>
#include <QTest>
#include <QWindow>

// The board is the paint box, three cells by three.
inline const int CellWidth = layoutBox("Form2", "PaintBox1").width() / 3;
inline const int CellHeight = layoutBox("Form2", "PaintBox1").height() / 3;
// The paint box's top left corner in the client area (it lies left of it and above it).
inline const QPoint PaintBoxOffset = layoutBox("Form2", "PaintBox1").topLeft();

// A point of cell (row, column), each 1 to 3, in the paint box: inside the part of the cell that
// is on screen and not under a button.
inline QPoint cellPoint(int row, int column)
{
    return { (column - 1) * CellWidth + 60, (row - 1) * CellHeight + 60 };
}

// A point of the paint box in the board's window.
inline QPoint inBoardWindow(QPoint point)
{
    return Form2->PaintBox1->mapTo(Form2, point);
}

// Moves the mouse over the board to a point of the paint box, then clicks there. Through the
// window, as the window system delivers it: to whatever lies at that point.
inline void clickBoard(int x, int y)
{
    const QPoint point = inBoardWindow(QPoint(x, y));
    QWindow *window = Form2->windowHandle();
    QTest::mouseMove(window, point);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point);
}

inline void clickCell(int row, int column)
{
    const QPoint point = cellPoint(row, column);
    clickBoard(point.x(), point.y());
}

// A fresh game with the computer on `computer` and no result showing, as the board's paint
// starts it: through the board screen's own handlers, while the screen is not showing.
inline void freshGame(Mark computer)
{
    Form2->PaintBx1Paint(Form2->PaintBox1); // the first paint settles the sides
    if (Form2->game().over())
        Form2->Button1Click(Form2->Button1); // "NEXT" hides the result and exchanges the sides
    if (Form2->game().ComputerMark() != computer)
        Form2->Button1Click(Form2->Button1);
    Form2->PaintBx1Paint(Form2->PaintBox1);
}
