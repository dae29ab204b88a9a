#include "commandline.h"
#include "startup.h"

// Exit codes: 0 from the title screen, 2 from the board screen, 3 from the rules screen, 4 when
// there is no display to start on (ExitNoDisplay).
constexpr int BadCommandLine = 1;

constexpr vcl::ProgramInfo Program = {
    "tavroli-bushema",
    TAVROLI_VERSION,
    "Noughts and crosses against the computer.",
};

int main(int argc, char *argv[])
{
    switch (vcl::readCommandLine(argc, argv, Program)) {
    case vcl::CommandLine::Answered:
        return 0;
    case vcl::CommandLine::Bad:
        return BadCommandLine;
    case vcl::CommandLine::Run:
        break;
    }
    StartUp(argc, argv);
    RunProgram();
}
