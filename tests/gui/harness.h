// Runs the real program in-process on Qt's offscreen platform and drives it step by step.
#pragma once

#include "application.h"
#include "board.h"
#include "unit1.h"
#include "unit3.h"
#include "unitv2.h"

#include <QTest>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

// Each test starts the program afresh: the three screens created, the game as at a run's start.
class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
};

// Steps run one after the other from the event loop. A step that opens a modal screen does not
// block the next: that one runs inside the modal screen's own loop, as the person's next action
// would. Each step waits until its condition holds (the screen shows, the board is painted).
class Script
{
public:
    using Condition = std::function<bool()>;

    Script &when(Condition condition);
    Script &then(std::function<void()> action);

    // Runs the program's event loop with the steps; returns once the title screen is closed.
    void run();
    // The same, then ends the program as it does (exit code 0).
    [[noreturn]] void runProgram();

private:
    struct Step
    {
        Condition ready;
        std::function<void()> action;
    };
    void schedule();
    void poll();

    QObject m_context; // timers die with the script
    std::deque<Step> m_steps;
    Condition m_nextCondition;
    int m_waited = 0;
};

// Set where the program ending itself is what a test expects.
extern bool programMayExit;

// How often the board's paint handler has run since the test began.
extern int BoardPaints;

bool showing(const TForm *form);
// The nine cells row by row, as one string.
std::string boardText();
// Shown and drawn: the board's paint has run since it was last shown.
bool boardReady();
void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void typeText(const QString &text);
void clickWidget(QWidget *widget);
// Brings the event loop round until nothing is left to paint.
void settle();
