// Deliberately broken tests: each must fail, with a message that names what went wrong, or the
// runner's guards have lost their teeth. Run one at a time by expect_failure.sh, never in the
// gui suite.
#include "harness.h"

#include <csignal>

namespace {

using Broken = ProgramTest;

TEST_F(Broken, AStepAfterTheTitleCloses)
{
    // If the second step did run, its own failure text would say so, which tells that case apart
    // from a step that was left over.
    Script()
        .when(titleOnly)
        .then([] { Form1->close(); })
        .then([] { ADD_FAILURE() << "a step after the title closed ran"; })
        .run();
}

TEST_F(Broken, AConditionThatNeverHolds)
{
    // The step that closes the title sits behind the condition, so this script cannot reach its
    // own ending.
    Script()
        .when([] { return false; }, "a condition that never holds")
        .then([] { Form1->close(); })
        .run();
}

TEST_F(Broken, AWaitThatNeverEnds)
{
    // Here the wait blocks inside a running step, not between two steps as in the test above.
    onBoard([] { waitUntil([] { return false; }, "a wait that never ends"); });
}

TEST_F(Broken, AFailedAssertionInAnExitChild)
{
    EXPECT_EXIT(
        {
            Script script;
            script.when(titleOnly).then([] {
                // A failed ASSERT_TRUE returns from this lambda only, skipping the click; the
                // failure is recorded in the child process, not in the parent.
                ASSERT_TRUE(showing(Form2)) << "a deliberate failure before the exit";
                clickWidget(Form1->BitBtn2);
            });
            script.runProgram();
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(Broken, AnExitChildKilledByASignal)
{
    // ExitedWithCode accepts only a normal exit, so death by SIGTERM fails it whatever code is
    // given.
    EXPECT_EXIT(
        {
            Script script;
            script.when(titleOnly).then([] { std::raise(SIGTERM); });
            script.runProgram();
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(Broken, AStepAfterTheProgramEnds)
{
    // An exit with code 0 during the first step would satisfy the predicate, so the code alone
    // cannot reveal the leftover step.
    EXPECT_EXIT(
        {
            Script script;
            script.when(titleOnly).then([] { clickWidget(Form1->BitBtn2); }).then([] {
                std::fprintf(stderr, "a step after the exit ran\n");
            });
            script.runProgram();
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(Broken, AnExitChildWhoseConditionNeverHolds)
{
    // EXPECT_EXIT sets no time limit on its child.
    EXPECT_EXIT(
        {
            Script script;
            script.when([] { return false; }, "a condition that never holds").then([] {
                clickWidget(Form1->BitBtn2);
            });
            script.runProgram();
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
