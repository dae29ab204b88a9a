#include "harness.h"
#include "test_peers.h"
#include "unit/board_text.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

namespace {

using Board = ProgramTest;

const QColor purple = colorToQColor(BoardLinesColour);
const QColor green = colorToQColor(MarksColour);
const QColor brush = layoutColour("Form2", "PaintBox1");
// The board as the layout sizes it: the paint box, and three cells a side in it.
const QSize box = layoutBox("Form2", "PaintBox1").size();
const TSize cell { CellWidth, CellHeight };

// The colour at a point of the board, in logical pixels whatever the display's pixel ratio.
QColor at(int x, int y)
{
    const QImage &surface = TPaintBoxTestPeer::surface(*Form2->PaintBox1);
    const qreal ratio = surface.devicePixelRatio();
    return surface.pixelColor(int(x * ratio), int(y * ratio));
}

bool empty(int x, int y)
{
    return at(x, y).alpha() == 0;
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

        // A frame round the paint box's edges; grid lines to them.
        const int w = cell.cx;
        const int h = cell.cy;
        const struct
        {
            int x, y;
            QColor colour;
        } pixels[] = {
            { 2, 100, purple },
            { 100, 2, purple },
            { box.width() - 3, 100, purple },
            { 100, box.height() - 3, purple },
            { w, 1, purple },
            { w, 80, purple },
            { w, 3 * h, purple },
            { 2 * w, 400, purple },
            { 1, h, purple },
            { 100, h, purple },
            { 3 * w, h, purple },
            { 600, 2 * h, purple },
            { 225, 163, green },
            { 331, 240, green },
            { 438, 317, green },
            { 225, 317, green },
            { 438, 163, green },
            { 276, 200, green },
        };
        for (const auto &p : pixels) {
            SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
            EXPECT_EQ(at(p.x, p.y), p.colour);
        }
        // The board's background is not drawn: the screen's yellow shows through.
        for (const QPoint p :
            { QPoint(100, 80), QPoint(331, 100), QPoint(550, 400), QPoint(300, 200) })
            EXPECT_TRUE(empty(p.x(), p.y())) << p.x() << "," << p.y();
    });
}

TEST_F(Board, PutMarkDrawsANoughtFilledWithTheBrushAndCountsTheMove)
{
    onBoard([] {
        TPaintBox *box = Form2->PaintBox1;
        ASSERT_TRUE(TForm2TestPeer::putMark(*Form2, Mark::Nought, { 2, 0 }));
        EXPECT_EQ(Form2->game().MoveNumber(), 3);
        EXPECT_EQ(Form2->game().board().at({ 2, 0 }), Mark::Nought);
        // Inscribed in 0, 320, 221, 480: outlined green, filled with the brush.
        EXPECT_EQ(at(110, 400), brush);
        EXPECT_EQ(at(110, 322), green);
        EXPECT_EQ(at(110, 477), green);
        EXPECT_EQ(at(219, 400), green);
        EXPECT_TRUE(empty(20, 340)) << "the corner outside the ellipse";

        const QImage before = TPaintBoxTestPeer::surface(*box);
        EXPECT_FALSE(TForm2TestPeer::putMark(*Form2, Mark::Nought, { 2, 0 }));
        EXPECT_FALSE(TForm2TestPeer::putMark(*Form2, Mark::Cross, { 2, 0 }));
        EXPECT_FALSE(TForm2TestPeer::putMark(*Form2, Mark::Cross, { 3, 0 }));
        EXPECT_EQ(Form2->game().MoveNumber(), 3);
        EXPECT_EQ(TPaintBoxTestPeer::surface(*box), before);

        ASSERT_TRUE(
            TForm2TestPeer::putMark(*Form2, Mark::Cross, { 0, 2 })); // corner to corner of the cell
        EXPECT_EQ(at(444, 2), green);
        EXPECT_EQ(at(553, 80), green);
        EXPECT_EQ(at(660, 157), green);
        EXPECT_EQ(at(444, 157), green);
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
            EXPECT_EQ(at(cell.cx, 80), purple);
            const QPoint centre = cellPoint(Centre);
            EXPECT_TRUE(empty(centre.x(), centre.y())) << "no centre cross";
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
                scrollArea()->horizontalScrollBar()->setValue(200);
                scrollArea()->verticalScrollBar()->setValue(100);
            } },
        { "drag an edge", [] { Form2->resize(600, 400); } },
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
            clickBoard(100, 250); // the game goes on: the person's nought, the computer's reply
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
        EXPECT_TRUE(empty(label.left() + 10, label.top() + 10));
        EXPECT_EQ(at(100, 240), brush);
        EXPECT_EQ(at(553, 400), green);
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
            QTest::mouseMove(window, Form2->PaintBox1->mapTo(Form2, QPoint(100, 100)));
            waitUntilPainted();
        }
        EXPECT_EQ(TForm2TestPeer::pointer(*Form2).X, 100) << "the moves reached the board";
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
        scroll->horizontalScrollBar()->setValue(200);
        scroll->verticalScrollBar()->setValue(100);
        waitUntilPainted();
        EXPECT_EQ(BoardPaints, paints) << "scrolling only shows what is drawn";
        EXPECT_EQ(Form2->game().board().at({ 0, 0 }), Mark::Nought);
    });
}

} // namespace
