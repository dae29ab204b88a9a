#include "harness.h"
#include "test_peers.h"

#include <QCursor>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <optional>

namespace {

using Mouse = ProgramTest;

QPoint at(TPoint point)
{
    return { point.X, point.Y };
}

void moveAndClick(int x, int y)
{
    Form2->PaintBox1MouseMove(Form2->PaintBox1, 0, x, y);
    Form2->PaintBox1Click(Form2->PaintBox1);
}

void moveAndClick(QPoint point)
{
    moveAndClick(point.x(), point.y());
}

TEST_F(Mouse, ThePointerPositionMapsToACell)
{
    // The cells' edges as the layout sizes the paint box: three cells a side, the pixels that
    // do not divide by three left over at the right and bottom edges.
    const int w = CellWidth;
    const int h = CellHeight;
    const QSize box = layoutBox("Form2", "PaintBox1").size();
    ASSERT_GT(box.height(), 3 * h) << "the bottom edge has pixels left over";
    // The middles of the first row and column, and of the middle column: the other coordinate of
    // a point across an edge.
    const int firstRow = h / 2;
    const int firstColumn = w / 2;
    const int middleColumn = w + w / 2;
    // Far right of the box and far below it: any numbers that far will do.
    const int farRight = 5000;
    const int farBelow = 100000;
    const struct
    {
        int x, y;
        std::optional<Cell> cell; // none: nothing placed
    } cases[] = {
        { 0, 0, Cell { 0, 0 } },
        { w - 1, h - 1, Cell { 0, 0 } },
        { w, 0, Cell { 0, 1 } },
        { 2 * w - 1, firstRow, Cell { 0, 1 } },
        { 2 * w, 0, Cell { 0, 2 } },
        { 3 * w - 1, h - 1, Cell { 0, 2 } },
        { 0, h, Cell { 1, 0 } },
        { middleColumn, 2 * h - 1, Cell { 1, 1 } },
        { firstColumn, 2 * h, Cell { 2, 0 } },
        { 3 * w - 1, 3 * h - 1, Cell { 2, 2 } },
        { 3 * w, firstRow, {} },
        { firstColumn, 3 * h, {} },
        { firstColumn, box.height() - 1, {} },
        { 3 * w, box.height() - 1, {} },
        { farRight, firstRow, {} },
        { firstColumn, farBelow, {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        freshGame(Mark::Nought); // empty, so any cell is free
        moveAndClick(c.x, c.y);
        if (!c.cell) {
            EXPECT_EQ(boardText(), "         ");
            EXPECT_EQ(Form2->game().MoveNumber(), 1);
        } else {
            EXPECT_EQ(Form2->game().board().at(*c.cell), Mark::Cross);
            EXPECT_EQ(Form2->game().MoveNumber(), 3) << "the computer answered at once";
        }
    }
}

TEST_F(Mouse, TheClickUsesTheLastMouseMove)
{
    freshGame(Mark::Nought);
    const QPoint first = cellPoint(Cell { 0, 1 });
    Form2->PaintBox1MouseMove(Form2->PaintBox1, 0, first.x(), first.y());
    moveAndClick(cellPoint(Cell { 2, 0 })); // the last move counts
    EXPECT_EQ(Form2->game().board().at({ 2, 0 }), Mark::Cross);
    EXPECT_EQ(Form2->game().board().at(Centre), Mark::Nought);
}

TEST_F(Mouse, AClickBeforeTheFirstPaintPlacesNothing)
{
    ASSERT_EQ(TForm2TestPeer::cellSize(*Form2), TSize {});
    moveAndClick(cellPoint(Cell { 0, 1 }));
    EXPECT_EQ(Form2->game().MoveNumber(), 0);
    EXPECT_FALSE(Form2->PlayCell({ 0, 1 }));
    EXPECT_FALSE(Form2->Label1->Visible());
}

TEST_F(Mouse, AClickOnAMarkedCellChangesNothing)
{
    freshGame(Mark::Nought);
    moveAndClick(cellPoint(Cell { 0, 0 })); // a cross in the top left, the nought in the centre
    const std::string board = boardText();
    const QImage screen = TPaintBoxTestPeer::surface(*Form2->PaintBox1);
    for (const Cell cell : { Cell { 0, 0 }, Centre }) {
        moveAndClick(cellPoint(cell));
        EXPECT_EQ(boardText(), board);
        EXPECT_EQ(Form2->game().MoveNumber(), 3);
        EXPECT_EQ(TPaintBoxTestPeer::surface(*Form2->PaintBox1), screen);
    }
}

// The pointer's position over the board changes without a move of the mouse when the board
// appears under it or is scrolled under it; the click then goes where the pointer is.
TEST_F(Mouse, ThePointerIsReportedWhereTheBoardAppearsOrScrollsUnderIt)
{
    const QPoint cell21 = cellPoint(Cell { 1, 0 }); // inside the restored window too
    const QPoint anyScroll(200, 100); // any distance to scroll the restored board by
    Script()
        .then([&] {
            // The mouse rests where the board will show; the title screen is clicked by keys.
            QCursor::setPos(Form1->clientArea()->mapToGlobal(cell21 + PaintBoxOffset));
            pressKey(Qt::Key_Return);
        })
        .when(boardReady)
        .then([&] {
            EXPECT_EQ(at(TForm2TestPeer::pointer(*Form2)), cell21);
            Form2->PaintBox1Click(Form2->PaintBox1);
            EXPECT_EQ(Form2->game().board().at({ 1, 0 }), Mark::Nought) << "under the pointer";
            Form2->showNormal(); // the window moves and shrinks under the pointer
        })
        .then([&] {
            const QPoint pointer = Form2->PaintBox1->mapFromGlobal(QCursor::pos());
            EXPECT_EQ(at(TForm2TestPeer::pointer(*Form2)), pointer);
            auto *scroll = Form2->findChild<QScrollArea *>();
            scroll->horizontalScrollBar()->setValue(anyScroll.x());
            scroll->verticalScrollBar()->setValue(anyScroll.y());
            EXPECT_EQ(at(TForm2TestPeer::pointer(*Form2)), pointer + anyScroll);
        })
        .closeBoardAndTitle()
        .run();
}

// Whole games with real mouse events on the shown board, "NEXT" between them.
TEST_F(Mouse, GamesAlternateSidesAndEndWithAResult)
{
    std::vector<Mark> computerSides;
    Script script;
    for (int game = 0; game < 3; ++game) {
        script.when([] { return showing(Form1) && !showing(Form2); })
            .then([] { clickWidget(Form1->BitBtn1); })
            .when(boardReady)
            .then([&] {
                const Game &game = Form2->game();
                computerSides.push_back(game.ComputerMark());
                EXPECT_EQ(game.MoveNumber(), game.ComputerMark() == Mark::Cross ? 2 : 1);
                playToResult();
                ASSERT_TRUE(Form2->Label1->Visible())
                    << boardText() << " " << game.MoveNumber() << " " << BoardPaints;
                const AnsiString message = Form2->Label1->Caption();
                EXPECT_TRUE(message == std::string_view(ComputerWonMessage)
                    || message == std::string_view(DrawMessage));
                // The label's paint starts a fresh game under it.
                waitUntil([] { return !Form2->PaintBox1->paintPending(); },
                    "the board's paint under the result");
                const std::string board = boardText();
                clickCell(Cell { 0, 0 });
                clickCell(Cell { 2, 2 });
                EXPECT_EQ(boardText(), board) << "clicks are ignored while the result shows";
                clickWidget(Form2->Button1);
                EXPECT_FALSE(Form2->Label1->Visible());
                EXPECT_EQ(boardText(), "         ");
                EXPECT_EQ(game.MoveNumber(), 1);
            });
    }
    script.closeTitle().run();
    EXPECT_EQ(computerSides, (std::vector<Mark> { Mark::Cross, Mark::Nought, Mark::Cross }));
}

TEST_F(Mouse, NextInTheMiddleOfAGameDropsItAndSwapsTheSides)
{
    Script()
        .then([] { clickWidget(Form1->BitBtn1); })
        .when(boardReady)
        .then([] {
            clickCell(Cell { 0, 0 });
            ASSERT_EQ(Form2->game().MoveNumber(), 4);
            clickWidget(Form2->Button1);
        })
        .when([] { return !showing(Form2); })
        .then([] {
            EXPECT_EQ(Form2->game().ComputerMark(), Mark::Nought);
            EXPECT_EQ(Form2->game().PlayerMark(), Mark::Cross);
            clickWidget(Form1->BitBtn1);
        })
        .when(boardReady)
        .then([] {
            EXPECT_EQ(boardText(), "         ");
            EXPECT_EQ(Form2->game().MoveNumber(), 1);
        })
        .closeBoardAndTitle()
        .run();
}

// The window system may hand over several events at once: a click on the board that comes
// right behind "NEXT" must not reach the board, which is already leaving.
TEST_F(Mouse, AClickRightBehindNextDoesNotReachTheBoard)
{
    Script()
        .then([] { clickWidget(Form1->BitBtn1); })
        .when(boardReady)
        .then([] {
            const QPoint next = Form2->Button1->rect().center();
            const QPoint cell = cellPoint(Cell { 2, 1 });
            auto post = [](QWidget *to, QEvent::Type type, QPoint at) {
                QCoreApplication::postEvent(to,
                    new QMouseEvent(type, at, to->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                        Qt::NoModifier));
            };
            post(Form2->Button1, QEvent::MouseButtonPress, next);
            post(Form2->Button1, QEvent::MouseButtonRelease, next);
            QCoreApplication::postEvent(Form2->PaintBox1,
                new QMouseEvent(QEvent::MouseMove, cell, Form2->PaintBox1->mapToGlobal(cell),
                    Qt::NoButton, Qt::NoButton, Qt::NoModifier));
            post(Form2->PaintBox1, QEvent::MouseButtonPress, cell);
            post(Form2->PaintBox1, QEvent::MouseButtonRelease, cell);
        })
        .when([] { return !showing(Form2); })
        .then([] { expectUntouchedNextGame(); })
        .closeTitle()
        .run();
}

TEST_F(Mouse, LeavingByTheCloseButtonKeepsTheSidesAndTheResult)
{
    Script()
        .then([] { clickWidget(Form1->BitBtn1); })
        .when(boardReady)
        .then([] {
            playToResult();
            ASSERT_TRUE(Form2->Label1->Visible());
            Form2->close();
        })
        .when([] { return !showing(Form2); })
        .then([] { clickWidget(Form1->BitBtn1); })
        .when(boardReady)
        .then([] {
            EXPECT_EQ(Form2->game().ComputerMark(), Mark::Cross);
            EXPECT_TRUE(Form2->Label1->Visible());
            EXPECT_EQ(boardText(), "    X    ") << "a new board lies under the result";
            clickCell(Cell { 0, 0 });
            EXPECT_EQ(Form2->game().MoveNumber(), 2) << "clicks stay ignored until NEXT";
        })
        .closeBoardAndTitle()
        .run();
}

} // namespace
