#include "startup.h"

// Exit codes: 0 from the title screen, 2 from the board screen, 3 from the rules screen, 4 when
// there is no display to start on.
int main(int argc, char *argv[])
{
    StartUp(argc, argv);
    RunProgram();
}
