// The computer's cost: one evaluation of a mid-game position, and one whole game.
#include "application.h"
#include "board_geometry.h"
#include "startup.h"
#include "unit/board_text.h"
#include "unitv2.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void Evaluation(benchmark::State &state)
{
    const Board board = boardFrom("0__ XX0 ___");
    const ScoringTable &table = ScoringTableFor(Mark::Cross);
    for (auto _ : state) {
        Scores scores = ScoreCells(board, Mark::Cross, table);
        benchmark::DoNotOptimize(scores);
    }
}
BENCHMARK(Evaluation);

// The person always takes the first empty cell; the computer answers each mark.
void WholeGame(benchmark::State &state)
{
    TPaintBox *box = Form2->PaintBox1;
    for (auto _ : state) {
        freshGame(Mark::Cross);
        while (!Form2->Label1->Visible()) {
            int cell = 0;
            while (Form2->game().board().at(Cells[cell]) != Mark::Blank)
                ++cell;
            const QPoint point = cellPoint(cell / 3 + 1, cell % 3 + 1);
            Form2->PaintBox1MouseMove(box, 0, point.x(), point.y());
            Form2->PaintBox1Click(box);
        }
    }
}
BENCHMARK(WholeGame);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    StartUp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
