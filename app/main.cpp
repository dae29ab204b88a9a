#include "startup.h"

// Exit codes: 0 from the title screen, 2 from the board screen, 3 from the rules screen.
constexpr int NoDisplay = 4;

int main(int argc, char *argv[])
{
    if (!StartUp(argc, argv))
        return NoDisplay;
    RunProgram();
}
