/*
 * Keeps a keyboard cursor on a board of cells that the game describes through TBoardCells, draws
 * it while the paint box has the focus, and turns keys into moves and play requests. A play moves
 * the cursor, runs the game's Play and then reports what changed. Reports go to the box's
 * accessibility view, which is looked up anew for each one and skipped while accessibility is off.
 */
#include "cellboard.h"

#include "graphics.h"
#include "keymodifiers.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <utility>

namespace vcl {

namespace {

    constexpr int CursorFrameWidth = 3;

    // Asking Qt for the box's view also builds it if there is none yet. The cast gives null when
    // that view is not a board's, so callers test the result.
    CellBoardListener *viewOf(const CellBoard &board)
    {
        if (!QAccessible::isActive())
            return nullptr;
        return dynamic_cast<CellBoardListener *>(
            QAccessible::queryAccessibleInterface(board.box()));
    }

} // namespace

CellBoard::CellBoard(
    QWidget *box, TBoardCells cells, std::function<void(int row, int column)> requestPlay)
    : QObject(box)
    , m_box(box)
    , m_cells(std::move(cells))
    , m_requestPlay(std::move(requestPlay))
{
    Q_ASSERT(m_cells.Rows > 0 && m_cells.Columns > 0);
    Q_ASSERT(m_cells.Digits.empty()
        || m_cells.Digits.size() == std::size_t(m_cells.Rows) * std::size_t(m_cells.Columns));
}

CellBoard *CellBoard::of(const QObject *widget)
{
    for (QObject *child : widget->children()) {
        if (auto *board = dynamic_cast<CellBoard *>(child))
            return board;
    }
    return nullptr;
}

int CellBoard::digitOf(int row, int column) const
{
    if (m_cells.Digits.empty() || !contains(row, column))
        return 0;
    return m_cells.Digits[std::size_t(row) * std::size_t(m_cells.Columns) + std::size_t(column)];
}

// The inverse of digitOf: with 3 columns, index 5 gives QPoint(2, 1), which is row 1, column 2.
// Digit 0 is refused because digitOf uses it for no digit.
std::optional<QPoint> CellBoard::cellOfDigit(int digit) const
{
    const auto found = std::find(m_cells.Digits.begin(), m_cells.Digits.end(), digit);
    if (digit == 0 || found == m_cells.Digits.end())
        return std::nullopt;
    const int index = int(found - m_cells.Digits.begin());
    return QPoint(index % m_cells.Columns, index / m_cells.Columns);
}

void CellBoard::play(int row, int column)
{
    if (!contains(row, column))
        return;
    moveCursor(QPoint(column, row));
    m_cells.Play(row, column);
    changed();
}

void CellBoard::changed()
{
    if (CellBoardListener *view = viewOf(*this))
        view->sendChanges();
}

void CellBoard::cursorFocused()
{
    CellBoardListener *view = viewOf(*this);
    if (view && m_box->hasFocus())
        view->cursorFocused();
}

void CellBoard::boxShown()
{
    m_cursor = QPoint(m_cells.Columns / 2, m_cells.Rows / 2);
}

QRect CellBoard::cursorArea() const
{
    // Inside the cell, clear of the grid's lines that run along its edges.
    constexpr int inset = 8;
    return rectToQRect(m_cells.Area(m_cursor.y(), m_cursor.x()))
        .adjusted(inset, inset, -inset, -inset);
}

// The pen is centred on the frame's edge and paints outside it too, so the area grows by the pen's
// width.
void CellBoard::repaintCursor()
{
    m_box->update(cursorArea().adjusted(
        -CursorFrameWidth, -CursorFrameWidth, CursorFrameWidth, CursorFrameWidth));
}

void CellBoard::paintCursor(QPainter &painter) const
{
    if (!m_box->hasFocus())
        return;
    painter.setPen(QPen(Qt::black, CursorFrameWidth, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cursorArea());
}

void CellBoard::moveCursor(QPoint to)
{
    if (to == m_cursor)
        return;
    // repaintCursor works from m_cursor, so it runs before the change to clear the old cell's
    // frame and again after it to draw the new one.
    if (m_box->hasFocus())
        repaintCursor();
    m_cursor = to;
    if (m_box->hasFocus()) {
        repaintCursor();
        cursorFocused();
    }
}

bool CellBoard::keyPressed(const QKeyEvent &key)
{
    if (heldModifiers(key))
        return false;
    // The arrows stop at the board's edges.
    QPoint to = m_cursor;
    switch (key.key()) {
    case Qt::Key_Left:
        to.rx() = std::max(0, to.x() - 1);
        break;
    case Qt::Key_Right:
        to.rx() = std::min(m_cells.Columns - 1, to.x() + 1);
        break;
    case Qt::Key_Up:
        to.ry() = std::max(0, to.y() - 1);
        break;
    case Qt::Key_Down:
        to.ry() = std::min(m_cells.Rows - 1, to.y() + 1);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        requestPlay(m_cursor.y(), m_cursor.x());
        return true;
    default:
        return false;
    }
    // An arrow at the edge still counts as handled: with 3 columns, Right from column 2 stays at
    // 2, and moveCursor does nothing.
    moveCursor(to);
    return true;
}

// Call this once the box has the focus: paintCursor and cursorFocused both test hasFocus.
void CellBoard::focusIn()
{
    repaintCursor();
    cursorFocused();
}

void CellBoard::focusOut()
{
    repaintCursor();
}

} // namespace vcl
