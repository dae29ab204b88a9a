// Inside the real program on a real display: the time from a click's arrival on the board to
// the end of the repaint that shows the computer's mark, over scripted games.
#include "application.h"
#include "board.h"
#include "startup.h"
#include "unit1.h"
#include "unitv2.h"

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Marks the end of the repaint that follows a click: the board window's update request, which
// paints the changed widgets and hands the result to the display.
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool waiting = false;
    Clock::time_point repainted;

    bool notify(QObject *receiver, QEvent *event) override
    {
        const bool update = waiting && event->type() == QEvent::UpdateRequest && Form2
            && (receiver == Form2 || receiver == Form2->windowHandle());
        const bool result = QApplication::notify(receiver, event);
        if (update) {
            repainted = Clock::now();
            waiting = false;
        }
        return result;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    TimedApplication app(argc, argv);
    StartUp(argc, argv);
    std::vector<double> latencies;
    const int games = argc > 1 ? std::atoi(argv[1]) : 20;
    QTimer::singleShot(0, [&] {
        for (int game = 0; game < games; ++game) {
            QTimer::singleShot(0, [&] {
                QWindow *window = Form2->windowHandle();
                while (
                    !Form2->isVisible() || !window->isExposed() || Form2->PaintBox1->paintPending())
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                for (int cell = 0; cell < 9 && !Form2->Label1->Visible(); ++cell) {
                    if (Form2->game().board().at(Cells[cell]) != Mark::Blank)
                        continue;
                    const QPoint point = inBoardWindow(cellPoint(cell / 3 + 1, cell % 3 + 1));
                    // The real pointer too: the board follows it when its window is moved.
                    QCursor::setPos(window->mapToGlobal(point));
                    QTest::mouseMove(window, point);
                    app.waiting = true;
                    bool late = false;
                    QTimer deadline;
                    deadline.setSingleShot(true);
                    QObject::connect(&deadline, &QTimer::timeout, [&] { late = true; });
                    deadline.start(std::chrono::seconds(5));
                    const auto arrived = Clock::now();
                    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point);
                    while (app.waiting && !late)
                        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                    if (late) {
                        std::fprintf(
                            stderr, "no repaint within 5 s of a click into cell %d\n", cell + 1);
                        std::exit(2);
                    }
                    latencies.push_back(
                        std::chrono::duration<double, std::micro>(app.repainted - arrived).count());
                }
                Form2->Button1->click();
            });
            Form1->BitBtn1->click();
        }
        Form1->close();
    });
    Application->Run();
    std::sort(latencies.begin(), latencies.end());
    if (latencies.empty())
        return 1;
    std::printf("click to mark on screen: median %.0f us, min %.0f us, max %.0f us, %zu clicks\n",
        latencies[latencies.size() / 2], latencies.front(), latencies.back(), latencies.size());
    return 0;
}
