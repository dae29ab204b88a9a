// The board played from the keyboard: the digits in the numeric keypad's layout, the cursor cell
// that the arrows move, its focus frame, and the board as the screen reader sees it.
#include "harness.h"
#include "test_peers.h"
#include "unit/board_text.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using BoardKeys = ProgramTest;

// The numeric keypad as printed on it: the digit over each cell of the board, row by row.
constexpr std::string_view Keypad = "789456123";

struct Key
{
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// The cell under a digit, and the digit over a cell.
Cell cellOfDigit(int digit)
{
    const int index = int(Keypad.find(char('0' + digit)));
    return { index / 3, index % 3 };
}

int digitOf(Cell cell)
{
    return Keypad[std::size_t(cell.row * 3 + cell.column)] - '0';
}

Mark markAt(Cell cell)
{
    return Form2->game().board().at(cell);
}

// The keyboard's way to the board; the tab order itself is checked below.
void focusBoard()
{
    Form2->PaintBox1->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), Form2->PaintBox1);
}

TEST_F(BoardKeys, TheBoardComesAfterTheButtonsInTheTabOrder)
{
    onBoard([] {
        EXPECT_EQ(QApplication::focusWidget(), Form2->BitBtn2); // the first showing's focus
        const QWidget *order[] = { Form2->Button1, Form2->PaintBox1, Form2->BitBtn2 };
        for (const QWidget *next : order) {
            pressKey(Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), next);
        }
        pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), Form2->PaintBox1);
    });
}

TEST_F(BoardKeys, EachKeyPlaysItsCell)
{
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const struct
    {
        const char *name;
        bool focusOnBoard;
        std::vector<Key> keys;
        std::optional<Cell> nought; // where the person's nought goes; none when nothing is played
    } cases[] = {
        { "main-row 7", false, { { Qt::Key_7 } }, Cell { 0, 0 } },
        { "main-row 9", false, { { Qt::Key_9 } }, Cell { 0, 2 } },
        { "main-row 4", false, { { Qt::Key_4 } }, Cell { 1, 0 } },
        { "main-row 1", false, { { Qt::Key_1 } }, Cell { 2, 0 } },
        { "main-row 3", false, { { Qt::Key_3 } }, Cell { 2, 2 } },
        { "main-row 5: the computer's centre cross", false, { { Qt::Key_5 } }, {} },
        { "keypad 8, NumLock on", false, { { Qt::Key_8, keypad } }, Cell { 0, 1 } },
        { "keypad 6, NumLock on", false, { { Qt::Key_6, keypad } }, Cell { 1, 2 } },
        { "keypad 2, NumLock on", false, { { Qt::Key_2, keypad } }, Cell { 2, 1 } },
        { "keypad 7, NumLock off", false, { { Qt::Key_Home, keypad } }, Cell { 0, 0 } },
        { "keypad 8, NumLock off", false, { { Qt::Key_Up, keypad } }, Cell { 0, 1 } },
        { "keypad 9, NumLock off", false, { { Qt::Key_PageUp, keypad } }, Cell { 0, 2 } },
        { "keypad 4, NumLock off", false, { { Qt::Key_Left, keypad } }, Cell { 1, 0 } },
        { "keypad 5, NumLock off", false, { { Qt::Key_Clear, keypad } }, {} },
        { "keypad 6, NumLock off", false, { { Qt::Key_Right, keypad } }, Cell { 1, 2 } },
        { "keypad 1, NumLock off", false, { { Qt::Key_End, keypad } }, Cell { 2, 0 } },
        { "keypad 2, NumLock off", false, { { Qt::Key_Down, keypad } }, Cell { 2, 1 } },
        { "keypad 3, NumLock off", false, { { Qt::Key_PageDown, keypad } }, Cell { 2, 2 } },
        { "a digit with the focus on the board", true, { { Qt::Key_9 } }, Cell { 0, 2 } },
        { "Ctrl with a digit", false, { { Qt::Key_7, Qt::ControlModifier } }, {} },
        { "Alt with a digit", false, { { Qt::Key_7, Qt::AltModifier } }, {} },
        { "arrows without the focus on the board", false,
            { { Qt::Key_Up }, { Qt::Key_Left }, { Qt::Key_Down } }, {} },
        { "Space on the cursor's first cell, the centre", true, { { Qt::Key_Space } }, {} },
        { "up, left, Space", true, { { Qt::Key_Up }, { Qt::Key_Left }, { Qt::Key_Space } },
            Cell { 0, 0 } },
        { "the arrows stop at the top left edges", true,
            { { Qt::Key_Up }, { Qt::Key_Up }, { Qt::Key_Up }, { Qt::Key_Left }, { Qt::Key_Left },
                { Qt::Key_Left }, { Qt::Key_Return } },
            Cell { 0, 0 } },
        { "the arrows stop at the bottom right edges", true,
            { { Qt::Key_Down }, { Qt::Key_Down }, { Qt::Key_Right }, { Qt::Key_Right },
                { Qt::Key_Return } },
            Cell { 2, 2 } },
        { "Shift with the arrows moves no cursor", true,
            { { Qt::Key_Up, Qt::ShiftModifier }, { Qt::Key_Left, Qt::ShiftModifier },
                { Qt::Key_Space } },
            {} },
        { "Home and Page Up move no cursor", true,
            { { Qt::Key_Home }, { Qt::Key_PageUp }, { Qt::Key_Space } }, {} },
        { "right, keypad Enter", true, { { Qt::Key_Right }, { Qt::Key_Enter, keypad } },
            Cell { 1, 2 } },
        { "down, Shift+Space", true, { { Qt::Key_Down }, { Qt::Key_Space, Qt::ShiftModifier } },
            {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        onBoard([&c] {
            ASSERT_EQ(boardText(), "    X    ");
            const TPoint pointer = TForm2TestPeer::pointer(*Form2);
            if (c.focusOnBoard)
                focusBoard();
            for (const Key &key : c.keys)
                pressKey(key.key, key.modifiers);
            EXPECT_TRUE(showing(Form2));
            if (!c.nought) {
                EXPECT_EQ(boardText(), "    X    ");
                EXPECT_EQ(Form2->game().MoveNumber(), 2);
            } else {
                EXPECT_EQ(markAt(*c.nought), Mark::Nought);
                // The computer replied at once: a cross more, and nothing else on the board.
                EXPECT_EQ(Form2->game().MoveNumber(), 4);
                EXPECT_EQ(Form2->game().board().count(Mark::Cross), 2);
            }
            EXPECT_EQ(TForm2TestPeer::pointer(*Form2), pointer); // keys move no pointer
        });
    }
}

// The ways into a cell: its digit, and the mouse's handlers as a move and a click over it run
// them. Each plays the cells under the digits 1 to 9 in turn until the result shows, from a run's
// start; the same game in the model, fed the same cells, gives the replies and the result the
// screen must show.
struct WayIntoACell
{
    const char *name;
    void (*play)(Cell cell);
};

void PrintTo(const WayIntoACell &way, std::ostream *out)
{
    *out << way.name;
}

class EachWayIntoACell : public ProgramTest, public ::testing::WithParamInterface<WayIntoACell>
{
};

TEST_P(EachWayIntoACell, PlaysTheGameTheModelPlays)
{
    Game model;
    model.start();
    onBoard([&model] {
        int moves = 0;
        for (int digit = 1; digit <= 9 && !Form2->Label1->Visible(); ++digit) {
            const Cell cell = cellOfDigit(digit);
            SCOPED_TRACE(::testing::Message() << "digit " << digit);
            const int moveNumber = Form2->game().MoveNumber();
            GetParam().play(cell);
            const bool played
                = Form2->game().MoveNumber() != moveNumber || Form2->Label1->Visible();
            ASSERT_EQ(played, model.play(cell).placed);
            moves += played;
            // Once a result shows, the board's paint has started a new game under it, or will at
            // once: the result is what the move left.
            if (model.over())
                EXPECT_EQ(Form2->game().result(), model.result());
            else
                EXPECT_EQ(textOf(Form2->game().board()), textOf(model.board()));
        }
        EXPECT_TRUE(Form2->Label1->Visible());
        EXPECT_GE(moves, 2);
    });
}

INSTANTIATE_TEST_SUITE_P(BoardKeys, EachWayIntoACell,
    ::testing::Values(
        WayIntoACell { "Keys", [](Cell cell) { pressKey(Qt::Key_0 + digitOf(cell)); } },
        WayIntoACell { "Clicks",
            [](Cell cell) {
                const QPoint point = cellPoint(cell);
                Form2->PaintBox1MouseMove(Form2->PaintBox1, 0, point.x(), point.y());
                Form2->PaintBox1Click(Form2->PaintBox1);
            } }),
    [](const ::testing::TestParamInfo<WayIntoACell> &info) {
        return std::string(info.param.name);
    });

TEST_F(BoardKeys, AFinishedGameTakesNoKey)
{
    onBoard({ [] {
                 for (int digit = 1; digit <= 9 && !Form2->Label1->Visible(); ++digit)
                     pressKey(Qt::Key_0 + digit);
                 ASSERT_TRUE(Form2->Label1->Visible());
             },
        [] {
            // The result's paint has started a fresh game under it; keys change nothing.
            const std::string board = boardText();
            const int moves = Form2->game().MoveNumber();
            for (int digit = 1; digit <= 9; ++digit)
                pressKey(Qt::Key_0 + digit);
            focusBoard();
            for (const int key : { Qt::Key_Up, Qt::Key_Space, Qt::Key_Left, Qt::Key_Return })
                pressKey(key);
            EXPECT_EQ(boardText(), board);
            EXPECT_EQ(Form2->game().MoveNumber(), moves);
            EXPECT_TRUE(Form2->Label1->Visible());
        } });
}

// The window system may hand over several keys at once: a digit right behind Enter on "NEXT" must
// not reach the board, which is already leaving.
TEST_F(BoardKeys, ADigitRightBehindNextDoesNotReachTheBoard)
{
    Script script;
    openBoard(script);
    script
        .then([] {
            Form2->Button1->setFocus();
            const struct
            {
                Qt::Key key;
                const char *text;
            } keys[] = { { Qt::Key_Return, "\r" }, { Qt::Key_3, "3" } };
            for (const auto &k : keys) {
                QCoreApplication::postEvent(Form2->Button1,
                    new QKeyEvent(
                        QEvent::KeyPress, k.key, Qt::NoModifier, QString::fromLatin1(k.text)));
            }
        })
        .when([] { return !showing(Form2); })
        .then([] { expectUntouchedNextGame(); })
        .closeTitle()
        .run();
}

TEST_F(BoardKeys, EscWithTheFocusOnTheBoardLeavesWithExitCode2)
{
    EXPECT_EXIT(
        {
            Script script;
            openBoard(script);
            script
                .then([] {
                    focusBoard();
                    pressKey(Qt::Key_7);
                    pressKey(Qt::Key_Escape);
                })
                .runProgram();
        },
        ::testing::ExitedWithCode(2), "");
}

QImage picture(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST_F(BoardKeys, TheFocusFrameShowsOnlyWhileTheBoardHasTheFocus)
{
    onBoard([] {
        TPaintBox *board = Form2->PaintBox1;
        // A click never gives the board the focus.
        // The pointer is put over the cell through the mouse-move handler: the offscreen
        // platform drops a move to where it last saw the pointer.
        const QPoint topLeft = cellPoint(Cell { 0, 0 });
        Form2->PaintBox1MouseMove(board, 0, topLeft.x(), topLeft.y());
        QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier, topLeft);
        EXPECT_EQ(Form2->game().board().at({ 0, 0 }), Mark::Nought);
        EXPECT_NE(QApplication::focusWidget(), board);
        const QImage afterClick = picture(board);
        const QImage surface = TPaintBoxTestPeer::surface(*board);

        focusBoard();
        const QImage focused = picture(board);
        // The frame lies inside the cursor's cell, the centre, and nowhere else.
        const QRect centre(QPoint(CellWidth, CellHeight), QSize(CellWidth, CellHeight));
        bool framed = false;
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                if (focused.pixel(x, y) == afterClick.pixel(x, y))
                    continue;
                framed = true;
                ASSERT_TRUE(centre.contains(QPoint(x, y) / focused.devicePixelRatio()))
                    << x << "," << y;
            }
        }
        EXPECT_TRUE(framed);
        EXPECT_EQ(TPaintBoxTestPeer::surface(*board),
            surface); // the frame is not drawn into the retained picture
        pressKey(Qt::Key_Right);
        EXPECT_NE(picture(board), focused); // the frame moved with the cursor

        pressKey(Qt::Key_Tab); // the focus leaves: nothing stays behind
        EXPECT_NE(QApplication::focusWidget(), board);
        EXPECT_EQ(picture(board), afterClick);
    });
}

TEST_F(BoardKeys, AMouseGameLooksAsItDid)
{
    onBoard([] {
        TPaintBox *board = Form2->PaintBox1;
        for (const Cell cell : { Cell { 0, 0 }, Cell { 0, 1 }, Cell { 1, 2 }, Cell { 2, 0 } }) {
            clickCell(cell);
            EXPECT_NE(QApplication::focusWidget(), board);
            // What shows is exactly the retained picture: no frame over it.
            QImage shown = picture(board);
            QImage drawn(shown.size(), QImage::Format_ARGB32_Premultiplied);
            drawn.setDevicePixelRatio(shown.devicePixelRatio());
            drawn.fill(board->palette().color(QPalette::Window)); // the screen's yellow behind it
            {
                QPainter painter(&drawn);
                painter.drawImage(QPoint(0, 0), TPaintBoxTestPeer::surface(*board));
            }
            EXPECT_EQ(shown, drawn);
        }
    });
}

TEST_F(BoardKeys, TheScreenReaderSeesATableOfNamedCells)
{
    onBoard([] {
        QAccessibleInterface *board = QAccessible::queryAccessibleInterface(Form2->PaintBox1);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->role(), QAccessible::Table);
        EXPECT_EQ(board->text(QAccessible::Name), QStringLiteral("Игровое поле"));
        QAccessibleTableInterface *table = board->tableInterface();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->rowCount(), 3);
        EXPECT_EQ(table->columnCount(), 3);
        EXPECT_EQ(board->childCount(), 9);

        QAccessibleInterface *centre = table->cellAt(1, 1);
        QAccessibleInterface *corner = table->cellAt(0, 2);
        ASSERT_TRUE(centre && corner);
        EXPECT_EQ(centre->text(QAccessible::Name), QStringLiteral("Строка 2, столбец 2: крестик"));
        EXPECT_EQ(corner->text(QAccessible::Name), QStringLiteral("Строка 1, столбец 3: пусто"));
        EXPECT_TRUE(centre->state().disabled);
        EXPECT_FALSE(corner->state().disabled);
        EXPECT_EQ(board->indexOfChild(corner), 2);
        EXPECT_EQ(corner->tableCellInterface()->rowIndex(), 0);
        EXPECT_EQ(corner->tableCellInterface()->columnIndex(), 2);

        // The cell's action plays it as a click does; the name follows the game.
        corner->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(markAt({ 0, 2 }), Mark::Nought);
        EXPECT_EQ(corner->text(QAccessible::Name), QStringLiteral("Строка 1, столбец 3: нолик"));
        EXPECT_TRUE(corner->state().disabled);
        EXPECT_EQ(Form2->game().MoveNumber(), 4);
        centre->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(Form2->game().MoveNumber(), 4); // a taken cell takes nothing

        // The cursor cell is the focused one while the board has the focus.
        EXPECT_FALSE(centre->state().focused);
        focusBoard();
        EXPECT_TRUE(centre->state().focused);
        pressKey(Qt::Key_Up);
        EXPECT_FALSE(centre->state().focused);
        EXPECT_TRUE(table->cellAt(0, 1)->state().focused);
        EXPECT_EQ(board->focusChild(), table->cellAt(0, 1));
    });
}

// The screen reader tells the key that plays each cell: the digit over it on the numeric keypad.
TEST_F(BoardKeys, EachCellTellsTheScreenReaderItsDigit)
{
    onBoard([] {
        QAccessibleTableInterface *table
            = QAccessible::queryAccessibleInterface(Form2->PaintBox1)->tableInterface();
        ASSERT_NE(table, nullptr);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                SCOPED_TRACE(
                    ::testing::Message() << "row " << row + 1 << ", column " << column + 1);
                QAccessibleActionInterface *cell = table->cellAt(row, column)->actionInterface();
                ASSERT_NE(cell, nullptr);
                const QStringList keys
                    = cell->keyBindingsForAction(QAccessibleActionInterface::pressAction());
                EXPECT_EQ(keys.join(u' ').toStdString(), std::string(1, Keypad[row * 3 + column]));
            }
        }
    });
}

// From the last move until NEXT the screen shows the final marks, with the result over them: the
// screen reader reads those, every cell disabled, however the game ended. The paint that the
// result message brings starts a fresh game underneath, which the screen does not show. Each
// ending in a program of its own: a result stands until NEXT.
struct Ending
{
    const char *name;
    bool secondGame; // after a first game and NEXT: the person plays crosses and opens
    std::vector<int> digits; // the person's moves, the computer replying to each at once
    Result result;
};

void PrintTo(const Ending &ending, std::ostream *out)
{
    *out << ending.name;
}

class FinalBoard : public ProgramTest, public ::testing::WithParamInterface<Ending>
{
};

TEST_P(FinalBoard, TheScreenReaderReadsTheMarksOnScreenUntilNext)
{
    const Ending &ending = GetParam();
    const auto nameOf = [](char mark) {
        return mark == char(Mark::Cross) ? QStringLiteral("крестик")
            : mark == char(Mark::Nought) ? QStringLiteral("нолик")
                                         : QStringLiteral("пусто");
    };
    std::string final;
    int paints = 0;
    Script script;
    script.when(titleOnly).then([] { pressKey(Qt::Key_Return); }).when(boardReady);
    if (ending.secondGame) {
        script
            .then([] {
                for (const int digit : { Qt::Key_7, Qt::Key_8, Qt::Key_4 })
                    pressKey(digit);
                ASSERT_TRUE(Form2->game().over());
                clickWidget(Form2->Button1); // "NEXT"
            })
            .when(titleOnly)
            .then([] { pressKey(Qt::Key_Return); })
            .when(boardReady);
    }
    script
        .then([&] {
            paints = BoardPaints;
            for (const int digit : ending.digits)
                pressKey(digit);
            final = boardText(); // as drawn, before the result's paint
            EXPECT_EQ(Form2->game().result(), ending.result) << final;
        })
        .when([&] { return BoardPaints > paints; }, "the paint the result message brings")
        .then([&] {
            EXPECT_NE(boardText(), final) << "the game underneath is a fresh one";
            QAccessibleTableInterface *table
                = QAccessible::queryAccessibleInterface(Form2->PaintBox1)->tableInterface();
            ASSERT_NE(table, nullptr);
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 3; ++column) {
                    QAccessibleInterface *cell = table->cellAt(row, column);
                    ASSERT_NE(cell, nullptr);
                    EXPECT_EQ(cell->text(QAccessible::Name),
                        QStringLiteral("Строка %1, столбец %2: %3")
                            .arg(row + 1)
                            .arg(column + 1)
                            .arg(nameOf(final[std::size_t(row * 3 + column)])));
                    EXPECT_TRUE(cell->state().disabled);
                }
            }
        })
        .closeBoardAndTitle()
        .run();
}

INSTANTIATE_TEST_SUITE_P(Endings, FinalBoard,
    ::testing::Values(Ending { "ComputersWinningReply", false, { Qt::Key_7, Qt::Key_8, Qt::Key_4 },
                          Result::ComputerWon },
        Ending { "FullBoardByTheComputersReply", false,
            { Qt::Key_7, Qt::Key_9, Qt::Key_2, Qt::Key_4 }, Result::Draw },
        Ending { "FullBoardByThePersonsMove", true,
            { Qt::Key_7, Qt::Key_8, Qt::Key_1, Qt::Key_6, Qt::Key_3 }, Result::Draw }),
    [](const ::testing::TestParamInfo<Ending> &info) { return std::string(info.param.name); });

} // namespace
