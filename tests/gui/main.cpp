#include "application.h"
#include "fonts.h"
#include "harness.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <unistd.h>

bool programMayExit = false;

namespace {

// The program ends itself with exit codes that can be 0: outside a death test that must not
// pass for a successful run.
void failOnEarlyExit()
{
    if (!programMayExit) {
        std::fprintf(stderr, "the program ended in the middle of a test\n");
        std::fflush(stderr);
        _exit(99);
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    bool deathTestChild = false;
    for (int i = 1; i < argc; ++i)
        deathTestChild |= std::strstr(argv[i], "internal_run_death_test") != nullptr;
    ::testing::InitGoogleTest(&argc, argv);
    // Exit codes are checked in a child that starts the test binary afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (!deathTestChild)
        std::atexit(failOnEarlyExit);
    vcl::useOwnFontSet(); // as the program does before the toolkit starts
    QApplication app(argc, argv);
    Application->Initialize(argc, argv);
    if (deathTestChild)
        guardDeathTestChild(); // after the program has set its signal handlers
    const int result = RUN_ALL_TESTS();
    programMayExit = true;
    return result;
}
