// Thousands of games in one process: nothing may pile up from game to game.
#include "harness.h"

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace {

// Plays ten thousand games through the screens and compares the process's resident memory after
// the first game with that at the end. The loop only queues steps on one script, which plays them
// in order when run. The steps update the counter and baseline by reference, so both must outlive
// that call.
long residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

using Soak = ProgramTest;

TEST_F(Soak, TenThousandGamesKeepTheirMemory)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer holds freed memory back, so resident memory says nothing";
#endif
    constexpr int games = 10000;
    long afterFirst = 0;
    int played = 0;
    Script script;
    for (int game = 0; game < games; ++game) {
        script.when([] { return showing(Form1) && !showing(Form2); })
            .then([] { clickWidget(Form1->BitBtn1); })
            .when(boardReady)
            .then([&] {
                playToResult();
                ASSERT_TRUE(Form2->Label1->Visible());
                clickWidget(Form2->Button1);
                // Measured after one full game, so that what start-up and first use allocate
                // doesn't count as growth.
                if (++played == 1)
                    afterFirst = residentBytes();
            });
    }
    script.closeTitle().run();
    const long atEnd = residentBytes();
    std::printf("resident memory after the first game: %ld KiB, after %d games: %ld KiB\n",
        afterFirst / 1024, played, atEnd / 1024);
    EXPECT_EQ(played, games);
    // 1 MiB in all: about 104 bytes for each of the 9,999 games after the baseline.
    EXPECT_LE(atEnd - afterFirst, 1024 * 1024);
}

} // namespace
