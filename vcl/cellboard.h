// A board of cells in a paint box, for play without a mouse: a cursor cell that the arrows move
// and Space or Enter play, its frame while the board has the focus, and the digits the game gives
// its cells. The screen reader's view of it is vcl/boardview.h, the digits' keys vcl/celldigits.h.
#pragma once

#include "system.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;
class QPainter;
class QWidget;

// What the game tells a paint box about its cells. Rows and columns count from 0; what a cell
// holds and whether it can be played come from the game, never from the picture.
struct TBoardCells
{
    int Rows = 0;
    int Columns = 0;
    AnsiString Name; // the board's name for the screen reader
    std::function<TRect(int row, int column)> Area; // in the box, for the keyboard's cursor
    std::function<AnsiString(int row, int column)> Describe; // the cell's name: where and what
    std::function<bool(int row, int column)> Playable;
    std::function<void(int row, int column)> Play; // exactly what a click into the cell does
    // The digit 1 to 9 that plays each cell, row by row (vcl/celldigits.h); empty where no digit
    // plays the board.
    std::vector<int> Digits;
};

namespace vcl {

// What the screen reader's view of a board (vcl/boardview.h) hears from it.
class CellBoardListener
{
public:
    virtual ~CellBoardListener() = default;
    // What the cells hold may have changed.
    virtual void sendChanges() = 0;
    // The cursor cell took the focus, or the focus moved to another cell.
    virtual void cursorFocused() = 0;

protected:
    CellBoardListener() = default;
    CellBoardListener(const CellBoardListener &) = default;
    CellBoardListener &operator=(const CellBoardListener &) = default;
};

// The cells of a board drawn in a box, which hands on to it its keys, its focus, its showing and
// the end of its paint. A child of the box, it goes with it.
class CellBoard : public QObject
{
public:
    // Every play, by a key or the screen reader's action, goes through requestPlay: the box's one
    // way in for plays, which carries each out through play().
    CellBoard(
        QWidget *box, TBoardCells cells, std::function<void(int row, int column)> requestPlay);

    // The board a widget is, or null.
    static CellBoard *of(const QObject *widget);

    const TBoardCells &cells() const { return m_cells; }
    QWidget *box() const { return m_box; }
    QPoint cursor() const { return m_cursor; } // x the column, y the row
    bool contains(int row, int column) const
    {
        return row >= 0 && row < m_cells.Rows && column >= 0 && column < m_cells.Columns;
    }
    // The digit that plays the cell, 0 for none.
    int digitOf(int row, int column) const;
    // The cell a digit plays (x the column, y the row), or none.
    std::optional<QPoint> cellOfDigit(int digit) const;

    // A play that a key or the screen reader asks for: it goes the way every play goes.
    void requestPlay(int row, int column) { m_requestPlay(row, column); }
    // Plays a cell as a click into it would, and makes it the cursor cell.
    void play(int row, int column);
    // What the cells hold may have changed: the screen reader hears of it.
    void changed();

    // The program showed the box: a new game, the cursor starts from the centre.
    void boxShown();
    // The arrows, Space and Enter without Shift, Ctrl or Alt; false for any other key.
    bool keyPressed(const QKeyEvent &key);
    void focusIn();
    void focusOut();
    // The cursor cell's frame while the box has the focus, over its picture and never into it:
    // nothing of it stays behind when the focus leaves.
    void paintCursor(QPainter &painter) const;

private:
    void moveCursor(QPoint to);
    void cursorFocused();
    QRect cursorArea() const;
    void repaintCursor();

    QWidget *m_box;
    TBoardCells m_cells;
    std::function<void(int row, int column)> m_requestPlay;
    QPoint m_cursor;
};

} // namespace vcl
