// The computer's cost: one evaluation of a mid-game position, and one whole game.
#include "application.h"
#include "board.h"
#include "startup.h"
#include "unitv2.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void midGame()
{
    State = {};
    State.ComputerMark = Cross;
    State.PlayerMark = Nought;
    LoadScoringTable(Cross);
    const char *cells = "0  XX0   ";
    for (int i = 0; i < 9; ++i)
        State.Board[i / 3][i % 3] = cells[i];
    State.MoveNumber = 5;
}

void Evaluation(benchmark::State &state)
{
    midGame();
    std::int32_t scores[3][3];
    for (auto _ : state) {
        ScoreCells(scores);
        benchmark::DoNotOptimize(scores);
    }
}
BENCHMARK(Evaluation);

// The person always takes the first empty cell; the computer answers each mark.
void WholeGame(benchmark::State &state)
{
    TPaintBox *box = Form2->PaintBox1;
    for (auto _ : state) {
        State = {};
        Form2->Label1->Hide();
        Form2->PaintBx1Paint(box);
        while (!Form2->Label1->Visible()) {
            int cell = 0;
            while (State.Board[cell / 3][cell % 3] != Blank)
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
