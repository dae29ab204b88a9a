#include "harness.h"
#include "test_peers.h"
#include "unit/board_text.h"

#include <string>

namespace {

using ComputerPlays = ProgramTest;

// The person's last move into a position, and the result the computer's reply announces.
TEST_F(ComputerPlays, TheResultIsAnnouncedInTheLabel)
{
    const struct
    {
        Mark computer;
        const char *board;
        Cell person;
        std::string_view message; // empty: none
    } cases[] = {
        { Mark::Cross, "___ _X_ ___", { 0, 1 }, "" },
        { Mark::Cross, "X__ 0X_ ___", { 0, 1 }, ComputerWonMessage },
        // A full board: nothing is placed, and the game is a draw.
        { Mark::Nought, "X0X X00 0X_", { 2, 2 }, DrawMessage },
        // A line of the person's stands: nothing is placed.
        { Mark::Nought, "XX_ 00_ ___", { 0, 2 }, PersonWonMessage },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.board);
        freshGame(c.computer);
        const Board position = boardFrom(c.board);
        for (const Cell cell : Cells) {
            const Mark mark = position.at(cell);
            if (mark != Mark::Blank && Form2->game().board().at(cell) != mark) {
                ASSERT_TRUE(TForm2TestPeer::putMark(*Form2, mark, cell));
            }
        }
        ASSERT_EQ(textOf(Form2->game().board()), c.board);
        ASSERT_TRUE(Form2->PlayCell(c.person));
        TLabel *label = Form2->Label1;
        EXPECT_EQ(label->Visible(), !c.message.empty());
        if (!c.message.empty()) {
            EXPECT_EQ(label->Caption(), c.message);
            EXPECT_EQ(label->pos(), layoutBox("Form2", "Label1").topLeft())
                << "left and top edges stay";
            EXPECT_EQ(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
            EXPECT_FALSE(Form2->PlayCell({ 2, 0 })) << "the game is over until NEXT";
        }
    }
}

} // namespace
