#include "harness.h"
#include "test_peers.h"
#include "unit/board_text.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>
#include <vector>

namespace {

using Board = ProgramTest;

const QColor purple = colorToQColor(BoardLinesColour);
const QColor green = colorToQColor(MarksColour);
const QColor brush = layoutColour("Form2", "PaintBox1");
// The board as the layout sizes it: the paint box, and three cells a side in it.
const QSize box = layoutBox("Form2", "PaintBox1").size();
const TSize cell { CellWidth, CellHeight };
// A probe lies this far into a stroke from the line it is drawn on: the pen is 7 pixels wide.
constexpr int inStroke = 2;
// Any size to drag the board's window to, and any distance to scroll the restored board by: the
// numbers mean nothing to the board.
const QSize anySize(600, 400);
const QPoint anyScroll(200, 100);

// A cell's corners as the board draws it, its marks from corner to corner: its right and bottom
// edges lie on the grid line it shares with the next cell.
struct CellCorners
{
    QPoint topLeft, topRight, bottomLeft, bottomRight;

    QPoint middle() const { return topLeft + QPoint(cell.cx / 2, cell.cy / 2); }
};

CellCorners corners(Cell c)
{
    const int left = c.column * cell.cx;
    const int top = c.row * cell.cy;
    const int right = left + cell.cx;
    const int bottom = top + cell.cy;
    return { { left, top }, { right, top }, { left, bottom }, { right, bottom } };
}

// The point of the straight line from `from` to `to` that lies `dx` pixels from `from` across.
QPoint onLine(QPoint from, QPoint to, int dx)
{
    const QPoint d = to - from;
    const int step = d.x() < 0 ? -dx : dx;
    return from + QPoint(step, qRound(double(step) * d.y() / d.x()));
}

// Points on a cross's two strokes: near each of the cell's corners, where they meet, and a quarter
// of the way along one.
std::vector<QPoint> onCross(Cell c)
{
    constexpr int nearCorner = 4;
    const CellCorners k = corners(c);
    return { onLine(k.topLeft, k.bottomRight, nearCorner), k.middle(),
        onLine(k.bottomRight, k.topLeft, nearCorner), onLine(k.bottomLeft, k.topRight, nearCorner),
        onLine(k.topRight, k.bottomLeft, nearCorner),
        onLine(k.topLeft, k.bottomRight, cell.cx / 4) };
}

// The colour at a point of the board, in logical pixels whatever the display's pixel ratio.
QColor at(QPoint point)
{
    const QImage &surface = TPaintBoxTestPeer::surface(*Form2->PaintBox1);
    const qreal ratio = surface.devicePixelRatio();
    return surface.pixelColor(int(point.x() * ratio), int(point.y() * ratio));
}

bool empty(QPoint point)
{
    return at(point).alpha() == 0;
}

TEST_F(Board, TheFirstPaintSettlesTheSidesAndDrawsFrameGridAndCentreCross)
{
    onBoard([] {
        EXPECT_EQ(BoardPaints, 1);
        EXPECT_EQ(Form2->game().ComputerMark(), Mark::Cross);
        EXPECT_EQ(Form2->game().PlayerMark(), Mark::Nought);
        EXPECT_EQ(Form2->game().MoveNumber(), 2);
        EXPECT_EQ(boardText(), "    X    ");
        EXPECT_EQ(TForm2TestPeer::cellSize(*Form2), cell);
        // Drawn at the display's own density: crisp at any pixel ratio.
        const QImage &surface = TPaintBoxTestPeer::surface(*Form2->PaintBox1);
        EXPECT_EQ(surface.devicePixelRatio(), Form2->devicePixelRatioF());
        EXPECT_EQ(surface.size(), (QSizeF(box) * surface.devicePixelRatio()).toSize());
        EXPECT_EQ(textOf(Form2->game().scoringTable()[0].pattern), "000");
        EXPECT_EQ(Form2->game().scoringTable()[4].weight, ComputersLine);

        // A frame round the paint box's edges; grid lines to them: between the columns at the
        // cell's width and twice it, between the rows at its height and twice it.
        const int w = cell.cx;
        const int h = cell.cy;
        const QPoint firstCell = corners({ 0, 0 }).middle();
        const QPoint lastCell = corners({ 2, 2 }).middle();
        const int lastX = box.width() - 1;
        const int lastY = box.height() - 1;
        const struct
        {
            QPoint point;
            QColor colour;
        } pixels[] = {
            { { inStroke, firstCell.y() }, purple }, // the frame's left side
            { { firstCell.x(), inStroke }, purple }, // its top
            { { box.width() - inStroke, firstCell.y() }, purple }, // its right side
            { { firstCell.x(), box.height() - inStroke }, purple }, // its bottom
            { { w, 0 }, purple }, // the line right of the first column, at the top edge
            { { w, firstCell.y() }, purple },
            { { w, lastY }, purple }, // at the bottom edge
            { { 2 * w, lastCell.y() }, purple },
            { { 0, h }, purple }, // the line below the first row, at the left edge
            { { firstCell.x(), h }, purple },
            { { lastX, h }, purple }, // at the right edge
            { { lastCell.x(), 2 * h }, purple },
        };
        for (const auto &p : pixels) {
            SCOPED_TRACE(testing::Message() << p.point.x() << "," << p.point.y());
            EXPECT_EQ(at(p.point), p.colour);
        }
        for (const QPoint p : onCross(Centre))
            EXPECT_EQ(at(p), green) << "the centre cross at " << p.x() << "," << p.y();
        // The board's background is not drawn: the screen's yellow shows through. In the empty
        // cells, and in the centre one between the cross's upper strokes.
        for (const QPoint p : { firstCell, corners({ 0, 1 }).middle(), lastCell,
                 corners(Centre).middle() - QPoint(0, h / 4) })
            EXPECT_TRUE(empty(p)) << p.x() << "," << p.y();
    });
}

TEST_F(Board, PutMarkDrawsANoughtFilledWithTheBrushAndCountsTheMove)
{
    onBoard([] {
        TPaintBox *box = Form2->PaintBox1;
        ASSERT_TRUE(TForm2TestPeer::putMark(*Form2, Mark::Nought, { 2, 0 }));
        EXPECT_EQ(Form2->game().MoveNumber(), 3);
        EXPECT_EQ(Form2->game().board().at({ 2, 0 }), Mark::Nought);
        // Inscribed in the cell: outlined green, filled with the brush.
        const CellCorners nought = corners({ 2, 0 });
        const QPoint middle = nought.middle();
        EXPECT_EQ(at(middle), brush);
        EXPECT_EQ(at({ middle.x(), nought.topLeft.y() + inStroke }), green);
        EXPECT_EQ(at({ middle.x(), nought.bottomLeft.y() - inStroke }), green);
        EXPECT_EQ(at({ nought.topRight.x() - inStroke, middle.y() }), green);
        // A tenth of the way along the cell's diagonal; the ellipse crosses it at about a seventh.
        const QPoint corner = nought.topLeft + QPoint(cell.cx, cell.cy) / 10;
        EXPECT_TRUE(empty(corner)) << "the corner outside the ellipse";

        const QImage before = TPaintBoxTestPeer::surface(*box);
        EXPECT_FALSE(TForm2TestPeer::putMark(*Form2, Mark::Nought, { 2, 0 }));
        EXPECT_FALSE(TForm2TestPeer::putMark(*Form2, Mark::Cross, { 2, 0 }));
        EXPECT_FALSE(TForm2TestPeer::putMark(*Form2, Mark::Cross, { 3, 0 }));
        EXPECT_EQ(Form2->game().MoveNumber(), 3);
        EXPECT_EQ(TPaintBoxTestPeer::surface(*box), before);

        ASSERT_TRUE(
            TForm2TestPeer::putMark(*Form2, Mark::Cross, { 0, 2 })); // corner to corner of the cell
        for (const QPoint p : onCross({ 0, 2 }))
            EXPECT_EQ(at(p), green) << p.x() << "," << p.y();
        EXPECT_EQ(Form2->game().MoveNumber(), 4);
        EXPECT_EQ(BoardPaints, 1) << "drawing a mark is not a paint";
    });
}

TEST_F(Board, WithTheComputerOnNoughtsTheBoardStartsEmpty)
{
    Script()
        .then([] { clickWidget(Form1->BitBtn1); })
        .when(boardReady)
        .then([] { clickWidget(Form2->Button1); }) // "NEXT": the computer now plays noughts
        .when([] { return !showing(Form2); })
        .then([] { clickWidget(Form1->BitBtn1); })
        .when(boardReady)
        .then([] {
            EXPECT_EQ(Form2->game().ComputerMark(), Mark::Nought);
            EXPECT_EQ(Form2->game().MoveNumber(), 1);
            EXPECT_EQ(boardText(), "         ");
            EXPECT_EQ(textOf(Form2->game().scoringTable()[0].pattern), "XXX");
            EXPECT_EQ(at({ cell.cx, corners({ 0, 0 }).middle().y() }), purple) << "the grid";
            EXPECT_TRUE(empty(cellPoint(Centre))) << "no centre cross";
        })
        .closeBoardAndTitle()
        .run();
}

// The window system redraws a window whenever it likes; what is drawn on the board stays, and
// only showing the board screen starts a game.
TEST_F(Board, WindowActionsKeepTheGameInProgress)
{
    const auto scrollArea = [] { return Form2->findChild<QScrollArea *>(); };
    const struct
    {
        const char *name;
        std::function<void()> act;
    } actions[] = {
        { "restore", [] { Form2->showNormal(); } },
        { "scroll the restored board",
            [&] {
                scrollArea()->horizontalScrollBar()->setValue(anyScroll.x());
                scrollArea()->verticalScrollBar()->setValue(anyScroll.y());
            } },
        { "drag an edge", [] { Form2->resize(anySize); } },
        { "maximize", [] { Form2->showMaximized(); } },
        { "minimize", [] { Form2->showMinimized(); } },
        { "restore from minimized", [] { Form2->showMaximized(); } },
        { "uncover", [] { Form2->repaint(); } },
        { "activate the title screen", [] { Form1->activateWindow(); } },
    };
    QImage drawn;
    Script script;
    script.then([] { clickWidget(Form1->BitBtn1); }).when(boardReady).then([&] {
        TForm2TestPeer::putMark(*Form2, Mark::Nought, { 0, 0 });
        TForm2TestPeer::putMark(*Form2, Mark::Cross, { 2, 2 });
        drawn = TPaintBoxTestPeer::surface(*Form2->PaintBox1);
    });
    // Each action a step of its own, so the window system has answered it before the checks.
    for (const auto &action : actions) {
        script.then(action.act).then([&] {
            SCOPED_TRACE(action.name);
            EXPECT_EQ(BoardPaints, 1);
            EXPECT_EQ(boardText(), "0   X   X");
            EXPECT_EQ(Form2->game().MoveNumber(), 4);
            EXPECT_EQ(TPaintBoxTestPeer::surface(*Form2->PaintBox1), drawn)
                << "the marks are still on the screen";
        });
    }
    script
        .then([&] {
            scrollArea()->horizontalScrollBar()->setValue(0);
            scrollArea()->verticalScrollBar()->setValue(0);
            clickCell({ 1, 0 }); // the game goes on: the person's nought, the computer's reply
            EXPECT_EQ(Form2->game().board().at({ 1, 0 }), Mark::Nought);
            EXPECT_EQ(Form2->game().MoveNumber(), 6);
            EXPECT_EQ(BoardPaints, 1);
        })
        .closeBoardAndTitle()
        .run();
}

TEST_F(Board, ShowingTheResultRepaintsOnlyInsideTheLabelsBox)
{
    onBoard([] {
        TPaintBox *box = Form2->PaintBox1;
        TForm2TestPeer::putMark(*Form2, Mark::Nought, { 1, 0 }); // under the label's box
        TForm2TestPeer::putMark(*Form2, Mark::Cross, { 2, 2 }); // far from it
        Form2->Label1->SetCaption(DrawMessage);
        Form2->Label1->Show();
        waitUntil([] { return BoardPaints == 2; }, "the board's paint under the result counted");
        EXPECT_EQ(BoardPaints, 2);
        EXPECT_EQ(Form2->game().MoveNumber(), 2) << "the paint started a fresh game";
        EXPECT_EQ(boardText(), "    X    ");

        const QRect label = Form2->Label1->geometry().translated(-box->pos());
        const QRect stored = layoutBox("Form2", "Label1");
        EXPECT_EQ(label.topLeft(), stored.topLeft() - PaintBoxOffset);
        EXPECT_GT(label.width(), stored.width()) << "the label sized itself to the message";
        // Inside the box the nought is gone; outside it the finished game stays.
        // Just inside the label's top left corner: where the nought's fill was.
        EXPECT_TRUE(empty(label.topLeft() + QPoint(10, 10)));
        EXPECT_EQ(at(corners({ 1, 0 }).middle()), brush) << "the nought";
        EXPECT_EQ(at(corners({ 2, 2 }).middle()), green) << "the cross";
    });
}

TEST_F(Board, HoverFocusAndKeysDoNotPaintTheBoard)
{
    onBoard([] {
        QWindow *window = Form2->windowHandle();
        for (QWidget *button :
            { static_cast<QWidget *>(Form2->BitBtn2), static_cast<QWidget *>(Form2->Button1) }) {
            QTest::mouseMove(window, button->mapTo(Form2, button->rect().center()));
            waitUntilPainted();
            QTest::mouseMove(window, inBoardWindow(cellPoint(Cell { 0, 0 })));
            waitUntilPainted();
        }
        EXPECT_EQ(TForm2TestPeer::pointer(*Form2).X, cellPoint(Cell { 0, 0 }).x())
            << "the moves reached the board";
        pressKey(Qt::Key_Tab);
        pressKey(Qt::Key_Tab);
        pressKey(Qt::Key_Right);
        pressKey(Qt::Key_X);
        TForm2TestPeer::putMark(*Form2, Mark::Nought, { 0, 0 });
        Form2->update();
        Form2->PaintBox1->update();
        waitUntilPainted();
        EXPECT_EQ(BoardPaints, 1);
        EXPECT_EQ(Form2->game().MoveNumber(), 3);
    });
}

TEST_F(Board, RestoredWithScrollBarsTheBoardKeepsItsSize)
{
    onBoard([] {
        Form2->showNormal();
        waitUntilPainted();
        EXPECT_EQ(Form2->size(), layoutClientSize("Form2"));
        auto *scroll = Form2->findChild<QScrollArea *>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
        EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
        EXPECT_EQ(Form2->PaintBox1->size(), box);
        EXPECT_EQ(TForm2TestPeer::cellSize(*Form2), cell);

        const int paints = BoardPaints;
        TForm2TestPeer::putMark(*Form2, Mark::Nought, { 0, 0 });
        scroll->horizontalScrollBar()->setValue(anyScroll.x());
        scroll->verticalScrollBar()->setValue(anyScroll.y());
        waitUntilPainted();
        EXPECT_EQ(BoardPaints, paints) << "scrolling only shows what is drawn";
        EXPECT_EQ(Form2->game().board().at({ 0, 0 }), Mark::Nought);
    });
}

} // namespace
