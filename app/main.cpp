/*
 * Settles the command line first, so a request it answers or rejects returns its exit code before
 * StartUp needs a display.
 */
#include "commandline.h"
#include "exitcodes.h"
#include "startup.h"

constexpr vcl::ProgramInfo Program = {
    "tavroli-bushema",
    TAVROLI_VERSION,
    "Noughts and crosses against the computer.",
};

int main(int argc, char *argv[])
{
    switch (vcl::readCommandLine(argc, argv, Program)) {
    case vcl::CommandLine::Answered:
        return ExitNormally;
    case vcl::CommandLine::Bad:
        return ExitBadCommandLine;
    case vcl::CommandLine::Run:
        break;
    }
    // RunProgram never returns, so no exit code follows it.
    StartUp(argc, argv);
    RunProgram();
}
