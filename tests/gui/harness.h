// Runs the real program in-process on Qt's offscreen platform and drives it step by step.
#pragma once

#include "application.h"
#include "board_geometry.h"
#include "unit1.h"
#include "unit3.h"
#include "unitv2.h"

#include <QElapsedTimer>
#include <QTest>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

// Where a step or a wait was written, for its failure's message. std::source_location would do,
// but Debian's clang 14 cannot build libstdc++'s; both compilers know these built-ins.
struct SourceLocation
{
    const char *file;
    int line;

    static constexpr SourceLocation current(
        const char *file = __builtin_FILE(), int line = __builtin_LINE())
    {
        return { file, line };
    }
    const char *file_name() const { return file; }
    int line_number() const { return line; }
};

// How long a step may wait for its condition, or a wait for what it checks: generous, so that
// only a step that can never run trips it. TAVROLI_TEST_TIMEOUT (seconds) stretches it under
// valgrind or a sanitizer.
int timeLimitMs();

// A death test's child that fails an assertion ends at once with this code and the failure's
// message on its standard error; one that runs out of time ends with TimedOut.
constexpr int ExitAssertionFailed = 95;
constexpr int ExitTimedOut = 96;
// Called by main() in a death test's child: any failed assertion ends the child, and a child
// that hangs is ended after a while. Call again after the program sets its signal handlers:
// a signal ends the child as it would any program, so it cannot pass for an exit code.
void guardDeathTestChild();
bool inDeathTestChild();

// Each test starts the program afresh: the title and board screens created (the rules screen
// when first asked for), the game as at a run's start.
class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
};

// Steps run one after the other from the event loop. A step that opens a modal screen does not
// block the next: that one runs inside the modal screen's own loop, as the person's next action
// would. Each step waits until its condition holds (the screen shows, the board is painted).
// Every step runs or the test fails, naming the step: a condition that does not hold in time,
// steps left when the loop ends, or a program that goes on after the last step.
class Script
{
public:
    using Condition = std::function<bool()>;

    // The next step waits until the condition holds; `what` names it in a failure.
    Script &when(Condition condition, std::string what = {},
        SourceLocation where = SourceLocation::current());
    Script &then(std::function<void()> action, SourceLocation where = SourceLocation::current());

    // The end of a test that leaves the program by the title screen: once the title screen alone
    // shows, it is closed.
    Script &closeTitle(SourceLocation where = SourceLocation::current());
    // The board screen closed by its close button, then the title screen once it shows alone.
    Script &closeBoardAndTitle(SourceLocation where = SourceLocation::current());

    // Runs the program's event loop with the steps; returns once the title screen is closed.
    void run();
    // The same, then ends the program as it does (exit code 0).
    [[noreturn]] void runProgram();

    // The first step not yet run, for a failure's message.
    std::string pending() const;

private:
    struct Step
    {
        int number;
        SourceLocation where;
        Condition ready;
        std::string awaited;
        std::function<void()> action;
    };
    static std::string name(const Step &step);
    void schedule();
    void poll();
    void giveUp(const std::string &why);
    void failOnStepsLeft(const char *when);

    QObject m_context; // timers die with the script
    std::deque<Step> m_steps;
    Condition m_nextCondition;
    std::string m_nextAwaited;
    SourceLocation m_nextWhere;
    int m_added = 0;
    int m_taken = 0;
    std::string m_lastRun = "no step";
    QElapsedTimer m_waiting; // since the first step left became the next to run
    // The modal screen under each action still running, innermost last: an action that turns the
    // event loop (a click through the window does) must not run the next step inside it, while
    // one that opens a modal screen runs the next inside that screen's loop.
    std::vector<const TForm *> m_running;
};

// Steps that open the board from the title screen and wait until it is shown and drawn.
void openBoard(Script &script);
// Opens the board screen, runs the checks once it is drawn, and leaves by its close button and
// the title screen's.
void onBoard(std::function<void()> checks, SourceLocation where = SourceLocation::current());
// The same with steps one after the other: the event loop comes round between them (never inside
// one, where it would run the next step).
void onBoard(std::initializer_list<std::function<void()>> steps,
    SourceLocation where = SourceLocation::current());
// Only the title screen shows, and no screen is modal.
bool titleOnly();

// A point inside the cell, in the paint box: on the part of the cell the screen shows, under no
// button. Counted from 0, as the game counts cells.
QPoint cellPoint(Cell cell);
// Moves the mouse over the cell and clicks it, through the board's window.
void clickCell(Cell cell);
// Clicks the cells in row order until the result shows; a click into a taken cell places nothing.
// Whether a result shows is the caller's to check.
void playToResult();

// Set where the program ending itself is what a test expects.
extern bool programMayExit;

// How often the board's paint handler has run since the test began.
extern int BoardPaints;

// How a failed expectation prints the board's pointer and cell size.
inline void PrintTo(TPoint point, std::ostream *out)
{
    *out << '(' << point.X << ", " << point.Y << ')';
}
inline void PrintTo(TSize size, std::ostream *out)
{
    *out << size.cx << " x " << size.cy;
}

bool showing(const TForm *form);
// The program's screens as a test expects one: by what each is, never by the global that holds
// it. The rules screen is made at its first showing, its global null until then, and an
// expectation read from it would be "no screen": met where nothing opened at all.
enum class Screen { None, Title, Board, Rules, Other };
Screen screenOf(const TForm *form);
void PrintTo(Screen screen, std::ostream *out);
// The game after "NEXT", untouched: the person has the crosses, and nothing is played.
void expectUntouchedNextGame();
// The nine cells row by row, as one string.
std::string boardText();
// Shown and drawn: the board's paint has run since it was last shown.
bool boardReady();
void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void typeText(const QString &text);
void clickWidget(QWidget *widget);
// Runs the event loop until the condition holds; fails naming what was awaited when it does not
// hold in time.
bool waitUntil(const std::function<bool()> &condition, std::string_view what,
    SourceLocation where = SourceLocation::current());
// Runs the event loop until a whole turn of it paints nothing and the board has nothing left to
// draw: what a test that checks that something was not painted waits for.
bool waitUntilPainted(SourceLocation where = SourceLocation::current());
