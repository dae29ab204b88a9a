// The program's command line, read before the toolkit starts so that it needs no display.
#pragma once

namespace vcl {

struct ProgramInfo
{
    const char *name; // as typed in a shell
    const char *version;
    const char *description; // one line for --help
};

enum class CommandLine {
    Run, // nothing for us: start the program; Qt reads its own options itself
    Answered, // --help or --version was printed
    Bad, // an unknown option or a stray argument, reported on standard error
};

CommandLine readCommandLine(int argc, char **argv, const ProgramInfo &program);

} // namespace vcl
